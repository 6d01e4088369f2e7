// The frames in which a menu screen changes to the next, through the engine's own loop offscreen: the
// new screen's pictures are loaded and uploaded in them (the catalogue lets the old screen's go). The
// first walk through the screens starts with nothing uploaded; later walks find pictures of earlier
// screens in the renderer's pool. Counters: the worst and the middle change of each, by its longest frame.

#include <algorithm>
#include <vector>

#include "game_run.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"

namespace crease::bench {
namespace {

const GAME_STATE kScreens[] = {GAME_STATE::MAIN_MENU,
                               GAME_STATE::SETTINGS,
                               GAME_STATE::HELP,
                               GAME_STATE::ABOUT_US,
                               GAME_STATE::STORE,
                               GAME_STATE::SELECT_TEAM_TOUR,
                               GAME_STATE::GROUP_POINTS_TABLE,
                               GAME_STATE::TOUR_TEAMS_MATCH,
                               GAME_STATE::DAILY_BONUS};

// Every screen once, each shown for a few frames; for each change, its longest frame of those (the new
// screen's pictures may go up over more than one).
std::vector<double> walk(GameRun& game) {
  std::vector<double> ms;
  for (GAME_STATE s : kScreens) {
    GameStateHandler::SetCurrent_State_TO(s);
    double longest = 0;
    for (int i = 0; i < 4; ++i) {
      const auto t = Clock::now();
      game.frame();
      longest = std::max(longest, msSince(t));
    }
    ms.push_back(longest);
  }
  return ms;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void BM_ScreenChange(benchmark::State& state) {
  GameRun game(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!game.ok()) return;
  game.frame();
  GameManager* gm = GameManager::SharedInstance();
  gm->TournamentplayerTeamIndex = 2;
  gm->setTournamentParameters();
  const std::vector<double> first = walk(game);
  std::vector<double> later;
  for (auto _ : state) {
    const std::vector<double> w = walk(game);
    later.insert(later.end(), w.begin(), w.end());
  }
  state.counters["first_max_ms"] = *std::max_element(first.begin(), first.end());
  state.counters["first_p50_ms"] = median(first);
  state.counters["later_max_ms"] = later.empty() ? 0 : *std::max_element(later.begin(), later.end());
  state.counters["later_p50_ms"] = median(later);
}
BENCHMARK(BM_ScreenChange)
    ->Args({960, 640})
    ->Args({1920, 1080})
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace crease::bench
