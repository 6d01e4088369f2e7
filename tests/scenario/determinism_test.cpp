// The same seed and the same input give the same run: everything in the report but the wall-clock figures.

#include <gtest/gtest.h>

#include "support/game_process.h"

namespace crease {
namespace {

nlohmann::json withoutWallClock(nlohmann::json report) {
  report.erase("timing");
  report.erase("wall_seconds");
  return report;
}

TEST(Determinism, SameSeedAndScriptGiveTheSameReport) {
  // Claim the bonus, choose a team, look at the points table and go into the match-up screen.
  const std::string script =
      "at 0.5 tap 699 412\nat 1.0 tap 225 315\nat 1.5 tap 700 336\nat 2.0 tap 865 586\n"
      "at 2.5 tap 865 586\nat 3.0 tap 495 510\nat 3.5 quit\n";
  nlohmann::json runs[2];
  for (auto& r : runs) {
    testing::HeadlessGame game;
    r = withoutWallClock(game.play(script, {"--seed", "11"}));
    ASSERT_EQ(game.lastExitCode(), 0);
  }
  ASSERT_FALSE(runs[0].is_null());
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_EQ(runs[0]["game_state"], "TOUR_TEAMS_MATCH");
}

}  // namespace
}  // namespace crease
