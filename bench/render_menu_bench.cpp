// Whole frames of the running game on a menu screen (the menu scene's stadium behind the main menu),
// drawn offscreen at 960x640 and 1920x1080 through the engine's own loop. Each frame is finished by the
// rasteriser before the next starts, so a frame's time is its whole cost. A still menu keeps its last
// frame, so the time is that of a frame kept; drawn_ms is a frame drawn whole all the same, and the
// counters scene_ms and gui_ms split it into its 3D view and its GUI pass, each drawn and finished alone
// (a kept view is copied into the frame in the GUI pass, when the pass knows the frame has changed).
// BM_MenuScreenDrawn draws each menu screen whole, its pictures up, and counts each one's frame; with
// CREASE_SCREENSHOT_DIR set it also writes each screen's last frame there, to be looked at.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "game_run.h"
#include "platform/gui.h"
#include "platform/render/gles_renderer.h"
#include "shell/game_manager.h"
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

struct MenuScreen {
  const char* name;  // its counter is name_ms
  GAME_STATE state;
};
const MenuScreen kMenuScreens[] = {
    {"main_menu", GAME_STATE::MAIN_MENU},
    {"settings", GAME_STATE::SETTINGS},
    {"help", GAME_STATE::HELP},
    {"about", GAME_STATE::ABOUT_US},
    {"store", GAME_STATE::STORE},
    {"team_choice", GAME_STATE::SELECT_TEAM_TOUR},
    {"points_table", GAME_STATE::GROUP_POINTS_TABLE},
    {"match_up", GAME_STATE::TOUR_TEAMS_MATCH},
    {"daily_bonus", GAME_STATE::DAILY_BONUS},
};

// Each screen drawn whole (view and GUI pass) a few times once its pictures are up; the time of one
// frame of it, and the slowest screen's.
void BM_MenuScreenDrawn(benchmark::State& state) {
  GameRun game(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!game.ok()) return;
  game.frame();
  GameManager* gm = GameManager::SharedInstance();
  gm->TournamentplayerTeamIndex = 2;
  gm->setTournamentParameters();
  auto& r = static_cast<GlesRenderer&>(game.renderer());
  constexpr int kFrames = 4;
  const char* shots = std::getenv("CREASE_SCREENSHOT_DIR");
  const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
  double sums[std::size(kMenuScreens)] = {};
  for (auto _ : state) {
    for (size_t s = 0; s < std::size(kMenuScreens); ++s) {
      GameStateHandler::SetCurrent_State_TO(kMenuScreens[s].state);
      for (int i = 0; i < 8; ++i) game.frame();  // its pictures go up
      const auto start = Clock::now();
      for (int i = 0; i < kFrames; ++i) {
        r.redrawNextFrame();
        game.frame();
      }
      sums[s] += msSince(start) / kFrames;
      if (shots)
        r.screenshot(std::filesystem::path(shots) /
                     (std::string(kMenuScreens[s].name) + "_" + size + ".png"));
    }
  }
  double worst = 0;
  for (size_t s = 0; s < std::size(kMenuScreens); ++s) {
    const double ms = sums[s] / static_cast<double>(state.iterations());
    state.counters[std::string(kMenuScreens[s].name) + "_ms"] = ms;
    worst = std::max(worst, ms);
  }
  state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_MenuScreenDrawn)
    ->Args({960, 640})
    ->Args({1920, 1080})
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace crease::bench
