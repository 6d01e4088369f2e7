// Whole frames of the running game on a menu screen (the menu scene's stadium behind the main menu),
// drawn offscreen at 960x640 and 1920x1080 through the engine's own loop. Each frame is finished by the
// rasteriser before the next starts, so a frame's time is its whole cost. A still menu keeps its last
// frame, so the time is that of a frame kept; drawn_ms is a frame drawn whole all the same, and the
// counters scene_ms and gui_ms split it into its 3D view and its GUI pass, each drawn and finished alone
// (a kept view is copied into the frame in the GUI pass, when the pass knows the frame has changed).

#include "game_run.h"
#include "platform/gui.h"
#include "platform/render/gles_renderer.h"
#include "shell/game_state_handler.h"

namespace crease::bench {
namespace {

void BM_MainMenuFrame(benchmark::State& state) {
  GameRun game(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!game.ok()) return;
  game.frame();  // start-up: the first run's daily bonus comes up; the main menu is asked for
  GameStateHandler::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  for (int i = 0; i < 3; ++i) game.frame();  // its pictures load
  for (auto _ : state) game.frame();
  auto& r = static_cast<GlesRenderer&>(game.renderer());
  constexpr int kPassFrames = 10;
  auto start = Clock::now();
  for (int i = 0; i < kPassFrames; ++i) {
    r.redrawNextFrame();
    game.frame();
  }
  state.counters["drawn_ms"] = msSince(start) / kPassFrames;
  // The two passes of the last frame, each drawn and finished alone.
  double sceneMs = 0, guiMs = 0;
  for (int i = 0; i < kPassFrames; ++i) {
    r.redrawNextFrame();
    r.beginFrame(game.engine().display().size());
    auto t = Clock::now();
    r.renderScene(game.engine().scene());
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
}
BENCHMARK(BM_MainMenuFrame)->Apply(atBothScreenSizes);

}  // namespace
}  // namespace crease::bench
