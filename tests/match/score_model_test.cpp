// The innings, over and result rules, driven through the score model's own operations. A small subclass
// stands in for the rest of the match and records what the rules asked of it.

#include "match/score_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "shell/player_details.h"

namespace crease {
namespace {

using T = BALL_TYPE;

// Runs the scoring rules without a scene: the subclass answers what they ask (state, bowler, over
// limit, difficulty) from plain fields and counts what they request (next bowler, innings end,
// match end, coins). Tests either bowl ball by ball through bowl(), whose recount closes overs and
// can end the innings, or write the totals directly and call CheckGameStatus(). The table tests
// start each case with a new Score, so no counter carries over from one case to the next.
struct Score : ScoreModel {
  // Handed to the rules by address, so the overs, maidens and runs they credit can be read back
  // here.
  Player_Details bowler;
  int runsWhenBowlerSet = 0;
  // With a limit of 1 a bowler is used up after his first over; a test that needs him longer
  // raises it.
  int limit = 1;
  // The pitch view is the default because a full over closes there; in BOWLER_RETURN_BACK the same
  // recount leaves it open.
  INGAME_STATES state = INGAME_STATES::SHOW_PITCH;
  int d = 0;
  // awards counts the payments and coins their sum, so a second payment shows even where only the
  // number of calls matters.
  int nextBowler = 0, inningsEnded = 0, matchEnded = 0, strikeChanges = 0, coins = 0, awards = 0;

  INGAME_STATES inGameState() const override { return state; }
  Player_Details* currentBowler() override { return &bowler; }
  int bowlerRunsAtStartOfOver() const override { return runsWhenBowlerSet; }
  int overLimit() const override { return limit; }
  void markStrikeChange() override { ++strikeChanges; }
  void askForNextBowler() override { ++nextBowler; }
  void endInnings() override { ++inningsEnded; }
  int difficulty() const override { return d; }
  void awardCoins(int c) override {
    coins += c;
    ++awards;
  }
  void endMatch() override { ++matchEnded; }

  // A delivery as the bowler records it, then the pitch view's recount.
  void bowl(T type, int runs = 0) {
    // The ball and its runs go in before the recount, which works from the list and the total;
    // runs added after it would miss the over that a sixth legal ball closes.
    ++NoOfBallsThrown;
    BallsTypeList.push_back(type);
    CurrentMatchRuns += runs;
    setOverDetails();
  }
};

Score freshInnings(int overs) {
  Score s;
  s.TotalOversToPlay = overs;
  return s;
}

TEST(ScoreModel, AnOverClosesAtItsSixthLegalDeliveryWhateverTheExtras) {
  struct Case {
    std::string name;
    std::vector<T> balls;
    int closesAfter;  // deliveries bowled when the over is done (0: it stays open)
    int extras;       // OverExtras just before the over closes
  } cases[] = {
      {"six good balls",
       {T::GOOD_BALL, T::GOOD_BALL, T::GOOD_BALL, T::GOOD_BALL, T::GOOD_BALL, T::GOOD_BALL},
       6,
       0},
      {"a wide and a no-ball",
       {T::GOOD_BALL, T::WIDE_BALL, T::GOOD_BALL, T::NO_BALL, T::GOOD_BALL, T::GOOD_BALL, T::GOOD_BALL,
        T::GOOD_BALL},
       8,
       2},
      {"five legal balls and extras",
       {T::WIDE_BALL, T::GOOD_BALL, T::GOOD_BALL, T::NO_BALL, T::GOOD_BALL, T::GOOD_BALL, T::GOOD_BALL},
       0,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Score s = freshInnings(3);
    for (size_t i = 0; i < c.balls.size(); ++i) {
      // With closesAfter 0 this is never true, so the open over is checked after each of its
      // deliveries.
      const bool last = static_cast<int>(i + 1) == c.closesAfter;
      s.bowl(c.balls[i]);
      if (!last) {
        EXPECT_EQ(s.NoOfOversDone, 0) << "after delivery " << i + 1;
        // The extras are read one delivery early, while the over is still open. For the over of
        // eight this is at i = 6, after the seventh ball, when the wide and the no-ball make 2.
        if (static_cast<int>(i + 2) == c.closesAfter) {
          EXPECT_EQ(s.OverExtras, c.extras);
        }
      }
    }
    EXPECT_EQ(s.NoOfOversDone, c.closesAfter ? 1 : 0);
    // The open over has seven deliveries of which two are extras, leaving 5 legal balls; closing
    // an over sets the count back to 0.
    EXPECT_EQ(s.goodBallCnt, c.closesAfter ? 0 : 5);
    EXPECT_EQ(s.BallsTypeList.empty(), c.closesAfter != 0);
    EXPECT_EQ(s.NoOfBallsThrown, c.closesAfter ? 0 : static_cast<int>(c.balls.size()));
    EXPECT_EQ(s.bowler.OverCount, c.closesAfter ? 1 : 0);
    EXPECT_EQ(s.strikeChanges, c.closesAfter ? 1 : 0) << "the batsmen swap ends at the over's end";
  }
}

TEST(ScoreModel, RecountingTheSameBallCountsNothingTwiceAndTheWalkBackNeverClosesTheOver) {
  Score s = freshInnings(3);
  for (int i = 0; i < 5; ++i) s.bowl(T::GOOD_BALL);
  // A recount without a new ball must give 5 again, so the count has to be rebuilt from the list
  // and not added to.
  s.setOverDetails();
  EXPECT_EQ(s.goodBallCnt, 5);
  s.state = INGAME_STATES::BOWLER_RETURN_BACK;
  s.bowl(T::GOOD_BALL);
  EXPECT_EQ(s.NoOfOversDone, 0) << "not while the ball is still being returned";
  // Six legal balls can therefore stand in an over that is not yet done, and code reading
  // goodBallCnt must allow for 6.
  EXPECT_EQ(s.goodBallCnt, 6);
  s.state = INGAME_STATES::SHOW_PITCH;
  s.setOverDetails();
  // The first of these two calls closes the over and empties the list, so the second finds nothing
  // to close.
  s.setOverDetails();
  EXPECT_EQ(s.NoOfOversDone, 1) << "the pitch view that follows closes it, once";
  EXPECT_EQ(s.nextBowler, 1);
}

TEST(ScoreModel, AMaidenIsAnOverWithoutARunSinceTheBowlerWasSet) {
  struct Case {
    int runsInOver;
    int maidens;
  } cases[] = {{0, 1}, {1, 0}, {6, 0}};
  for (const Case& c : cases) {
    Score s = freshInnings(3);
    // The innings and the bowler both start above zero, so a maiden can only be recognised by
    // comparing with the values at the over's start, not with 0.
    s.CurrentMatchRuns = s.RunsAtStartOfOver = 12;
    s.runsWhenBowlerSet = 4;
    s.bowler.BowlerRuns = 4;
    // The runs fall on the third ball, which makes the maiden depend on the whole over and not on
    // its last delivery.
    for (int i = 0; i < 6; ++i) s.bowl(T::GOOD_BALL, i == 2 ? c.runsInOver : 0);
    EXPECT_EQ(s.bowler.Maidens, c.maidens) << c.runsInOver << " runs";
    EXPECT_EQ(s.bowler.BowlerRuns, 4 + c.runsInOver);
  }
}

TEST(ScoreModel, ABowlerWhoReachesTheLimitIsNoLongerAvailable) {
  Score s = freshInnings(5);
  // Two of five overs: the bowler runs out while the innings goes on, which separates his limit
  // from the innings' length.
  s.limit = 2;
  for (int over = 1; over <= 2; ++over) {
    for (int i = 0; i < 6; ++i) s.bowl(T::GOOD_BALL);
    EXPECT_EQ(s.bowler.OverCount, over);
    EXPECT_EQ(s.bowler.isBowlerAvailable, over < 2) << "after over " << over;
  }
  EXPECT_EQ(s.nextBowler, 2) << "overs remain, so each over's end asks for the next bowler";
}

TEST(ScoreModel, TheRunRateCountsLegalBallsAndKeepsItsValueAtTheOversEnd) {
  Score s = freshInnings(3);
  s.bowl(T::GOOD_BALL, 4);
  s.bowl(T::WIDE_BALL, 1);
  // The wide adds its run to the total but no ball to the divisor: 5 / 1 * 6 = 30.
  EXPECT_FLOAT_EQ(s.RunRate, 30.0f) << "5 runs from 1 legal ball";
  for (int i = 0; i < 5; ++i) s.bowl(T::GOOD_BALL, 1);
  // At the fifth legal ball the total is 5 + 4 = 9, giving 10.8. The sixth brings it to 10 runs,
  // but working the rate out again would give 10.0, so the expected value shows that the closing
  // ball leaves it alone.
  EXPECT_NEAR(s.RunRate, 9.0f / 5.0f * 6.0f, 1e-4) << "the over's end keeps the rate of its fifth legal ball";
  s.bowl(T::GOOD_BALL, 2);
  // The next over's first ball makes 12 runs from 6 + 1 = 7 legal balls, so balls of completed
  // overs count too.
  EXPECT_NEAR(s.RunRate, 12.0f / 7.0f * 6.0f, 1e-4);
}

TEST(ScoreModel, TheFirstInningsEndsOnItsOversOrTenWickets) {
  struct Case {
    int oversDone, wickets;
    bool ends;
    int extraOvers = 0, extraWickets = 0;  // the premium extra over and extra batsman
  } cases[] = {{3, 2, true},        {2, 10, true},      {2, 9, false},        {0, 0, false},
               {3, 2, false, 1, 0}, {4, 2, true, 1, 0}, {2, 10, false, 0, 1}, {2, 11, true, 0, 1}};
  // The extras move the limits one at a time: with an extra over, 3 overs of 3 + 1 go on and 4 end
  // the innings; with an extra batsman, 10 wickets go on and 11 end it.
  for (const Case& c : cases) {
    Score s = freshInnings(3);
    s.NoOfOversDone = c.oversDone;
    s.WicketCount = c.wickets;
    s.extraOvers = c.extraOvers;
    s.extraWickets = c.extraWickets;
    s.CheckGameStatus();
    EXPECT_EQ(s.inningsEnded, c.ends ? 1 : 0) << c.oversDone << " overs, " << c.wickets << " wickets, "
                                              << c.extraOvers << "+" << c.extraWickets << " extra";
    EXPECT_EQ(s.matchEnded, 0);
  }
}

TEST(ScoreModel, TheLastOverOfAnInningsEndsItInsteadOfAskingForABowler) {
  Score s = freshInnings(1);
  // The sixth ball closes the only over, and the innings check has to come before the request for
  // a bowler, or both counters would rise.
  for (int i = 0; i < 6; ++i) s.bowl(T::GOOD_BALL);
  EXPECT_EQ(s.nextBowler, 0);
  EXPECT_EQ(s.inningsEnded, 1);
}

TEST(ScoreModel, TheChaseEndsAtTheTargetAndTheResultFollowsTheRuns) {
  struct Case {
    bool playerChases;
    int runs, oversDone, wickets;
    bool decided, playerWins, tie;
    int extraOvers = 0, extraWickets = 0;
  } cases[] = {
      {true, 51, 1, 0, true, true, false},           // target passed early
      {true, 50, 3, 2, true, false, true},           // level at the end of the overs
      {true, 49, 3, 2, true, false, false},          // short
      {true, 40, 1, 10, true, false, false},         // all out
      {true, 40, 1, 3, false, false, false},         // still chasing
      {false, 51, 2, 1, true, false, false},         // the computer passes the target
      {false, 49, 3, 4, true, true, false},          // the player defends
      {false, 50, 3, 4, true, false, true},          // a tie after bowling
      {true, 40, 3, 2, false, false, false, 1, 0},   // the extra over is still to come
      {true, 49, 4, 2, true, false, false, 1, 0},    // and when it is done
      {true, 40, 1, 10, false, false, false, 0, 1},  // the extra batsman is still in
      {true, 40, 1, 11, true, false, false, 0, 1},   // and out
  };
  for (const Case& c : cases) {
    Score s = freshInnings(3);
    s.extraOvers = c.extraOvers;
    s.extraWickets = c.extraWickets;
    s.inningChange = true;
    // A target of 51 stands for a first innings of 50, so 50 runs are level, 51 win the chase and
    // 49 lose it.
    s.TargetRuns = 51;
    s.isPlayerBatting = c.playerChases;
    s.CurrentMatchRuns = c.runs;
    s.NoOfOversDone = c.oversDone;
    s.WicketCount = c.wickets;
    // The totals are written without a recount, so the rate is set by hand; a player's win works
    // out its coins from it.
    s.RunRate = 7.5f;
    s.CheckGameStatus();
    SCOPED_TRACE(std::to_string(c.runs) + " runs, chased by " +
                 (c.playerChases ? "the player" : "the computer"));
    EXPECT_EQ(s.matchEnded, c.decided ? 1 : 0);
    // A loss, a tie and an undecided match all leave this flag false; only together with
    // matchEnded and the tie flag does it tell the result.
    EXPECT_EQ(s.isPlayerTeamWin, c.playerWins);
    EXPECT_EQ(s.isMatchDraw, c.tie);
  }
}

TEST(ScoreModel, AWinEarnsCoinsByDifficultyAndTheRunRate) {
  struct Case {
    int difficulty;
    float runRate;
    int coins;
  } cases[] = {{0, 7.5f, 100},  {0, 5.0f, 75},   {0, 10.5f, 125}, {1, 5.01f, 175},
               {1, 10.0f, 175}, {2, 12.0f, 400}, {2, 3.0f, 300}};
  // The rate falls into three bands whose upper limits belong to the lower band: at difficulty 0,
  // 5.0 still earns 75 and 7.5 earns 100, while at difficulty 1, 10.0 earns the same 175 as 5.01.
  // Above 10 the top amount is paid.
  for (const Case& c : cases) {
    Score s = freshInnings(3);
    s.d = c.difficulty;
    s.RunRate = c.runRate;
    s.calculateCoinsEarned();
    EXPECT_EQ(s.coins, c.coins) << "difficulty " << c.difficulty << ", run rate " << c.runRate;
    EXPECT_EQ(s.CurrentCoinsEarned, c.coins);
  }
  Score none = freshInnings(3);
  // Zero runs divided by zero balls give NaN in floating point, and comparisons such as < or >
  // with it are false, so it needs a refusal of its own.
  none.RunRate = std::nanf("");
  none.calculateCoinsEarned();
  // The same Score is used for both refusals, so a payment in either would show in awards.
  none.d = 7;
  none.RunRate = 6;
  none.calculateCoinsEarned();
  EXPECT_EQ(none.awards, 0) << "no coins for a run rate that is no number, nor for an unknown difficulty";
}

TEST(ScoreModel, TheResultIsDecidedOnceHoweverManyCallersAsk) {
  Score s = freshInnings(3);
  s.inningChange = true;
  s.isPlayerBatting = true;
  s.TargetRuns = 30;
  s.CurrentMatchRuns = 31;
  s.RunRate = 11;
  s.d = 2;
  // Both entry points are called, since either may be the first to see the target passed. Paid at
  // each of the three calls, the 400 coins would come to 1200.
  s.CheckGameDecision();
  s.CheckGameStatus();
  s.CheckGameDecision();
  EXPECT_EQ(s.matchEnded, 1);
  EXPECT_EQ(s.awards, 1);
  EXPECT_EQ(s.coins, 400);
}

TEST(ScoreModel, TheSecondInningsChasesTheFirstTotalPlusOne) {
  Score s = freshInnings(3);
  s.CurrentMatchRuns = 47;
  s.WicketCount = 4;
  s.NoOfOversDone = 3;
  s.TotalGameExtras = 5;
  s.BallsTypeList = {T::GOOD_BALL};
  s.resetForSecondInnings();
  EXPECT_EQ(s.TargetRuns, 48);
  EXPECT_EQ(s.CurrentMatchRuns, 0);
  EXPECT_EQ(s.WicketCount + s.NoOfOversDone + s.TotalGameExtras, 0);
  EXPECT_TRUE(s.BallsTypeList.empty());
  // Called after the reset, because it works from the cleared score: 48 - 0 runs are needed, from
  // 3 * 6 = 18 balls.
  s.CalculateRequiredRunRate();
  EXPECT_EQ(s.runsRequireToWin, 48);
  EXPECT_EQ(s.ballsRemaining, 18);
}

}  // namespace
}  // namespace crease
