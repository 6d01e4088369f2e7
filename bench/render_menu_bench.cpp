// Whole frames of the running game on a menu screen (the menu scene's stadium behind the main menu),
// drawn offscreen at 960x640 and 1920x1080 through the engine's own loop. Each frame is finished by the
// rasteriser before the next starts, so a frame's time is its whole cost. The counters split a frame
// into its 3D view and its GUI pass, each drawn and finished on its own.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <spdlog/spdlog.h>

#include "game_main.h"
#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/resources.h"
#include "shell/game_state_handler.h"
#include "ui/image_textures.h"
#include "ui/ui.h"

namespace crease {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

void BM_MainMenuFrame(benchmark::State& state) {
  spdlog::set_level(spdlog::level::err);
  const fs::path scratch = fs::temp_directory_path() / ("crease-bench-" + std::to_string(::getpid()));
  RunOptions options;
  options.headless = true;
  options.seed = 1;
  options.frames = 1 << 30;
  options.width = static_cast<int>(state.range(0));
  options.height = static_cast<int>(state.range(1));
  options.dataDir = (scratch / "profile").string();
  options.screenshotDir = (scratch / "shots").string();  // headless with pictures: drawn offscreen
  // The game's statics outlive an engine; benchmark runs of this function follow one another.
  GameStateHandler::reset();
  ui::reset();
  ImageTextures::ReleaseAllImages();
  GameDefinition game;
  game.firstScene = "MainMenu";
  game.registerComponents = registerGameComponents;
  {
    Engine engine(options, game);
    std::string error;
    if (!engine.start(&error)) {
      state.SkipWithError(("no offscreen game: " + error).c_str());
      return;
    }
    Renderer& r = engine.display().renderer();
    engine.runFrame();  // start-up: the first run's daily bonus comes up; the main menu is asked for
    GameStateHandler::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    for (int i = 0; i < 3; ++i) engine.runFrame();  // its pictures load
    r.finish();
    for (auto _ : state) {
      engine.runFrame();
      r.finish();
    }
    // The two passes of the last frame, each drawn and finished alone.
    double sceneMs = 0, guiMs = 0;
    constexpr int kPassFrames = 10;
    for (int i = 0; i < kPassFrames; ++i) {
      r.beginFrame(engine.display().size());
      auto t = Clock::now();
      r.renderScene(engine.scene());
      r.finish();
      sceneMs += msSince(t);
      t = Clock::now();
      r.renderGui(Gui::drawList());
      r.finish();
      guiMs += msSince(t);
      r.endFrame();
    }
    state.counters["scene_ms"] = sceneMs / kPassFrames;
    state.counters["gui_ms"] = guiMs / kPassFrames;
    state.counters["gui_items"] = static_cast<double>(Gui::drawList().items.size());
    engine.shutdown();
  }
  std::error_code ec;
  fs::remove_all(scratch, ec);
}
BENCHMARK(BM_MainMenuFrame)
    ->Args({960, 640})
    ->Args({1920, 1080})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace crease
