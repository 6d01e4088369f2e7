#pragma once
// Start-up, the frame loop and shut-down of the game engine.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/display.h"
#include "platform/kvstore.h"
#include "platform/options.h"
#include "platform/scene.h"

namespace crease {

// What the game gives the engine.
struct GameDefinition {
  std::string firstScene;
  std::function<void()> registerComponents;
  // Adds the game's part of the --report document (game_state, coins, matches, ...).
  std::function<void(nlohmann::json&)> fillReport;
  // Headless runs without --frames stop when this says the game is done (e.g. the test player finished).
  std::function<bool()> finished;
  // Called once per frame before the scene's updates (the test player reads the last GUI pass and acts).
  std::function<void()> beforeFrame;
};

class Engine {
 public:
  Engine(RunOptions options, GameDefinition game);
  ~Engine();

  // Runs the whole program: store queries, or start-up, the loop and the report. Returns the exit code.
  int run();

  static Engine& current();
  static KvStore& store();
  const RunOptions& options() const { return options_; }
  Scene& scene() { return *scene_; }
  Display& display() { return *display_; }
  // Monotonic start of the process, for startup_ms; set by the first statement of main().
  static void markProcessStart();

  // Start-up without the loop, for tests: opens the store and builds the first scene headless.
  bool start(std::string* error);
  // One frame of the loop; false once the game should stop.
  bool runFrame();
  void shutdown();

 private:
  int queryStore();
  void writeReport();
  void takeScreenshot(const std::string& name);

  RunOptions options_;
  GameDefinition game_;
  std::unique_ptr<KvStore> store_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<Scene> scene_;
  struct Loop;
  std::unique_ptr<Loop> loop_;
};

}  // namespace crease
