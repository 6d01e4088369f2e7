// The crease in a real match, played through the screen as a person would: an over bowled with taps (the
// cursor dragged and confirmed, the meter stopped, the spin chosen) is six legal deliveries on the score
// board; an over batted with swipes timed to the ball meets the ball and scores runs, and the same swipes
// sent late never meet it.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "match/in_game_controller.h"
#include "support/match_driver.h"

namespace crease::testing {
namespace {

struct Over {
  int deliveries = 0, strokes = 0, hits = 0, runs = 0;
  bool played = false;
};

// Plays a three-over match until the side the player is (`batting` or bowling) has finished its first
// over, and counts that over.
Over firstOver(bool batting, const std::function<std::optional<float>()>& swipeAt, const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("crease_over_test-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(dir);
  MatchDriver::Plan plan;
  plan.difficulty = 1;
  plan.seed = 3;
  Over over;
  {
    MatchDriver driver(dir, plan);
    driver.swipeAtZ = swipeAt;
    over.played = driver.playUntil(
        [&] {
          const InGamecontroller* m = InGamecontroller::SharedInstance();
          return m && m->isPlayerBatting == batting && m->NoOfOversDone == 1;
        },
        400'000);
    for (const DeliverySeen& d : driver.deliveries())
      if (d.playerBatting == batting) {
        ++over.deliveries;
        over.strokes += d.stroke != BATSMAN_STATES::NONE;
        over.hits += d.hit;
        over.runs += d.runs;
      }
    if (!over.played) ADD_FAILURE() << "the over was not played: " << driver.describe();
  }
  std::filesystem::remove_all(dir);
  return over;
}

TEST(CreaseOver, TheBowlersOverIsSixLegalDeliveriesOfTapsOnTheScreen) {
  const Over over = firstOver(false, {}, "bowling");
  ASSERT_TRUE(over.played);
  // Each delivery the player saw leave the hand; an extra (a wide or no-ball) is bowled again.
  EXPECT_GE(over.deliveries, 6);
  EXPECT_LE(over.deliveries, 8);
}

TEST(CreaseOver, SwipesTimedToTheBallScoreRunsAndTheSameSwipesSentLateMiss) {
  const Over timed = firstOver(true, {}, "timed");
  ASSERT_TRUE(timed.played);
  EXPECT_GE(timed.strokes, 4);
  EXPECT_GE(timed.hits, 3) << "a timed stroke meets the ball";
  EXPECT_GT(timed.runs, 0);
  // Sent as the ball reaches the striker's crease: too late for any stroke to meet it.
  const Over late = firstOver(
      true, [] { return std::optional<float>(24.5f); }, "late");
  ASSERT_TRUE(late.played);
  EXPECT_GE(late.strokes, 3);
  EXPECT_EQ(late.hits, 0) << "a late stroke misses";
}

}  // namespace
}  // namespace crease::testing
