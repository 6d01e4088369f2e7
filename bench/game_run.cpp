/*
 * Starts an engine on a profile in a scratch folder, runs it a frame at a time and takes both down
 * with the object. ok_ records whether the start succeeded, and so whether there is anything to
 * shut down.
 */
#include "game_run.h"

#include <unistd.h>

#include <spdlog/spdlog.h>

#include "game_main.h"

namespace crease::bench {

namespace fs = std::filesystem;

GameRun::GameRun(benchmark::State& state, int width, int height, const std::string& scene,
                 const std::string& camera, bool drawn) {
  spdlog::set_level(spdlog::level::err);
  scratch_ = fs::temp_directory_path() / ("crease-bench-" + std::to_string(::getpid()));
  RunOptions options;
  options.headless = true;
  options.seed = 1;
  options.frames = 1 << 30;
  options.width = width;
  options.height = height;
  options.dataDir = (scratch_ / "profile").string();
  if (drawn) options.screenshotDir = (scratch_ / "shots").string();  // headless with pictures: offscreen
  options.scene = scene;
  options.camera = camera;
  // The game's statics outlive an engine; benchmark runs follow one another in one process.
  resetGameStatics();
  GameDefinition game;
  game.firstScene = "MainMenu";
  game.registerComponents = registerGameComponents;
  engine_ = std::make_unique<Engine>(options, game);
  std::string error;
  ok_ = engine_->start(&error);
  if (!ok_) state.SkipWithError(("no game: " + error).c_str());
}

GameRun::~GameRun() {
  if (ok_) engine_->shutdown();
  // The engine goes before the folder that holds its profile. The folder's name depends only on
  // the process id, so removing it gives the next run in this process an empty one; the error_code
  // form keeps a failed removal from throwing here.
  engine_.reset();
  std::error_code ec;
  fs::remove_all(scratch_, ec);
}

void GameRun::frame() {
  engine_->runFrame();
  renderer().finish();
}

}  // namespace crease::bench
