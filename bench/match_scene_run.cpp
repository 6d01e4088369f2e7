#include "match_scene_run.h"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include "game_main.h"
#include "shell/game_state_handler.h"

namespace crease::bench {

MatchSceneRun::MatchSceneRun(benchmark::State& state, const std::string& name) {
  spdlog::set_level(spdlog::level::err);
  resetGameStatics();
  scratch_ =
      std::filesystem::temp_directory_path() / ("crease-" + name + "-bench-" + std::to_string(::getpid()));
  RunOptions options;
  options.headless = true;
  options.seed = 1;
  options.frames = 1 << 30;
  options.dataDir = (scratch_ / "profile").string();
  options.scene = "InGame";
  GameDefinition game;
  game.firstScene = "MainMenu";
  game.registerComponents = registerGameComponents;
  engine_ = std::make_unique<Engine>(options, game);
  std::string error;
  if (!engine_->start(&error)) {
    state.SkipWithError(("no engine: " + error).c_str());
    return;
  }
  for (int i = 0; i < 30; ++i) engine_->runFrame();
  GameStateHandler::SetCurrent_State_TO(GAME_STATE::INGAME);
  ok_ = true;
}

MatchSceneRun::~MatchSceneRun() {
  if (engine_) engine_->shutdown();
  engine_.reset();
  std::error_code ec;
  std::filesystem::remove_all(scratch_, ec);
}

}  // namespace crease::bench
