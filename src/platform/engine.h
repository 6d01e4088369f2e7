#pragma once
// Start-up, the frame loop and shut-down of the game engine.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/data_folder_lock.h"
#include "platform/display.h"
#include "platform/kvstore.h"
#include "platform/options.h"
#include "platform/scene.h"

namespace crease {

// What the game gives the engine.
struct GameDefinition {
  std::string firstScene;  // empty: start with an empty scene
  std::function<void()> registerComponents;
  // Adds the game's part of the --report document (game_state, coins, matches, ...).
  std::function<void(nlohmann::json&)> fillReport;
  // Headless runs without --frames stop when this says the game is done (e.g. the test player finished).
  std::function<bool()> finished;
  // Called once per frame before the scene's updates (the test player reads the last GUI pass and acts).
  std::function<void()> beforeFrame;
  // A scene after the first one could not be loaded (the reason is logged). Returns true when the game
  // has a way on (back to its menu); otherwise the run ends with the failure.
  std::function<bool(const std::string& scene)> sceneLoadFailed;
  // The exit status of a run that ended normally (the test player's verdict); 0 when not given.
  std::function<int()> exitStatus;
};

class Engine {
 public:
  Engine(RunOptions options, GameDefinition game);
  ~Engine();

  // Runs the whole program: store queries, or start-up, the loop and the report. Returns the exit status
  // (ExitStatus in options.h); a failure is told on the terminal and, with a window, in a dialog.
  int run();

  static Engine& current();
  static KvStore& store();
  const RunOptions& options() const { return options_; }
  Scene& scene() { return *scene_; }
  Display& display() { return *display_; }
  // Monotonic start of the process, for startup_ms; set by the first statement of main().
  static void markProcessStart();

  // Start-up without the loop, for tests: takes the data folder's lock, opens the store and builds the
  // first scene. False, with the reason, when the run cannot start.
  bool start(std::string* error);
  // One frame of the loop; false once the game should stop.
  bool runFrame();
  // Writes the screenshot NAME.png at the end of the next frame (with a screenshot folder).
  void requestScreenshot(const std::string& name);
  void shutdown();

 private:
  int queryStore();
  // Empty, or why the report could not be written.
  std::string writeReport();
  void takeScreenshot(const std::string& name);
  void sceneLoadFailed(const Scene::LoadFailure& failure);
  void fail(const std::string& message) const;

  RunOptions options_;
  GameDefinition game_;
  std::unique_ptr<DataFolderLock> lock_;
  std::unique_ptr<KvStore> store_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<Scene> scene_;
  struct Loop;
  std::unique_ptr<Loop> loop_;
  std::string failure_;  // what ended the run early, for run() to tell
};

}  // namespace crease
