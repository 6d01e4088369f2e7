// The same seed and the same input give the same run, a whole match long: everything in the report but
// the wall-clock figures. Another seed gives another match.

#include <gtest/gtest.h>

#include "support/match_script.h"

namespace crease {
namespace {

using testing::at;

nlohmann::json withoutWallClock(nlohmann::json report) {
  report.erase("timing");
  report.erase("wall_seconds");
  return report;
}

TEST(Determinism, AWholeMatchReplaysTheSameForItsSeedAndOtherwiseForAnother) {
  testing::HeadlessGame game;
  testing::MatchScript match(game, testing::MatchChoice{});
  ASSERT_TRUE(match.prepare());
  const double end = match.matchStart() + 680;
  const std::string script = match.upTo(end) + at(end, "quit");
  nlohmann::json runs[2];
  for (auto& r : runs) {
    game.freshProfile();
    r = withoutWallClock(match.play(script));
    ASSERT_EQ(game.lastExitCode(), 0);
  }
  ASSERT_EQ(runs[0]["matches"].size(), 1u) << "the runs hold a whole match";
  EXPECT_EQ(runs[0], runs[1]);
  game.freshProfile();
  const nlohmann::json other = withoutWallClock(game.play(script, {"--seed", "6"}));
  EXPECT_NE(other, runs[0]) << "the seed decides the match";
}

}  // namespace
}  // namespace crease
