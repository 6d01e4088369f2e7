// The fielding side's verdicts reaching the score: the catch and its appeal, the keeper's run-outs and
// stumpings, his wide and height no-ball calls, the umpire's boundaries and no-balls with their follow-up
// signals and the free hit after a no-ball.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "players/fielding_side_fixture.h"

namespace crease {
namespace {

using D = UMPIRE_DECISION;
using testing::FieldingSideFixture;

using FieldingSide = FieldingSideFixture;

TEST_F(FieldingSide, AnAppealGivesTheCatchOutOnlyWhenItCountsAndTakesBackTheRunsBeingRun) {
  struct Case {
    std::string name;
    bool hitBat, freeHit, noBall, ballMad, batMad;
    D decision;
    bool out;
  } cases[] = {
      {"caught off the bat", true, false, false, false, false, D::OUT, true},
      {"it never touched the bat", false, false, false, false, false, D::NODDING, false},
      {"caught off a free hit", true, true, false, false, false, D::NODDING, false},
      {"caught off a no-ball", true, false, true, false, false, D::NO_BALL, false},
      {"the ball-mad umpire gives everything", false, false, true, true, false, D::OUT, true},
      {"the bat-mad umpire gives nothing", true, false, false, true, true, D::NODDING, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    scoreBefore(10, 5, 2);  // two runs completed while the ball was in the air
    ball->isHitToBat = c.hitBat;
    match->isFreeHit = c.freeHit;
    indicator->isNoBall = c.noBall;
    match->use_Power_BallMadUmpire = c.ballMad;
    match->use_Power_BatMadUmpire = c.batMad;
    fielder->setCurrentStateTo(FIELDER_STATES::APPEAL);
    play(1.7f);  // the appeal, and the umpire's answer as it ends
    ASSERT_FALSE(signals.empty());
    EXPECT_EQ(signals.front(), enumName(c.decision));
    EXPECT_EQ(match->WicketCount, c.out ? 1 : 0);
    EXPECT_EQ(match->CurrentMatchRuns, c.out ? 8 : 10);
    EXPECT_EQ(striker->BatsmanObject->BatsmanRuns, c.out ? 3 : 5);
    EXPECT_EQ(match->record.innings(0).dismissals[static_cast<size_t>(DISMISSAL::CAUGHT)], c.out ? 1 : 0);
    if (c.out) {
      EXPECT_EQ(striker->BatsmanObject->outStatus, "Caught out");
      EXPECT_EQ(bowler->BowlerObject->Wickets, 1);
      EXPECT_TRUE(striker->isBatsManOut);
    }
    TearDown();
  }
}

// The keeper's catch off an edge: out when it carried into his gloves, a ball taken as any other when it
// bounced first or came to him off his boots.
TEST_F(FieldingSide, AnEdgeThatCarriesToTheKeeperIsCaught) {
  struct Case {
    std::string name;
    bool bounced;
    float high;
    bool out;
  } cases[] = {
      {"carried to his gloves", false, 2.4f, true},
      {"bounced first", true, 2.4f, false},
      {"a half-volley off his boots", false, 0.2f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    scoreBefore(10, 5, 1);  // they set off for a run
    ball->isHitToBat = true;
    ball->isBallGrounded = c.bounced;
    ball->transform().setPosition(keeper->transform().position() + Vec3(0.5f, c.high, 0.8f));
    ball->setBallAtWKeeper();
    play(2.5f);
    EXPECT_EQ(match->WicketCount, c.out ? 1 : 0);
    EXPECT_EQ(match->record.innings(0).dismissals[static_cast<size_t>(DISMISSAL::CAUGHT)], c.out ? 1 : 0);
    EXPECT_EQ(match->CurrentMatchRuns, c.out ? 9 : 10) << "the run being run does not count";
    EXPECT_EQ(signals, c.out ? std::vector<std::string>{"OUT"} : std::vector<std::string>{});
    TearDown();
  }
}

TEST_F(FieldingSide, TheKeeperBreaksTheWicketWithTheBatsmanNearerItShortOfHisGround) {
  struct Case {
    std::string name;
    float strikerZ, runnerZ;
    int ran;       // runs completed on this ball
    bool running;  // a run was started on this ball
    bool thrown;   // the ball came from a fielder
    DISMISSAL kind;
    bool out, strikeChanged;
    int runsAfter;
  } cases[] = {
      // Down the pitch to a spinner and beaten: nothing run, the ball straight from the bowler.
      {"stumped", 24.0f, -28.6f, 0, false, false, DISMISSAL::STUMPED, true, false, 10},
      // Coming back for a fourth: three completed, one of them taken off again.
      {"run out going for a fourth", 21.0f, -21.0f, 3, true, true, DISMISSAL::RUN_OUT, true, false, 9},
      // After they crossed, the non-striker is the one nearer the keeper's end.
      {"the non-striker run out", -22.0f, 22.0f, 1, true, true, DISMISSAL::RUN_OUT, true, true, 10},
      // Set off for a bye and beaten by the keeper himself: a run-out, not a stumping.
      {"run out going for a bye", 22.0f, -22.0f, 0, true, false, DISMISSAL::RUN_OUT, true, false, 10},
      // Running in, his bat stretched out over the line a metre ahead of him: home. (Standing there
      // without a run, as the stumped striker above, he would be out.)
      {"his bat grounded over the line", 23.5f, -23.5f, 0, true, true, DISMISSAL::RUN_OUT, false, false, 10},
      // The nearer batsman has made his ground; the other one is far from this wicket.
      {"home by a stride", 27.0f, -10.0f, 1, true, true, DISMISSAL::RUN_OUT, false, false, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    scoreBefore(10, 4, c.ran);
    const auto strikerRecord = striker->BatsmanObject;
    striker->transform().setPosition({2.4f, 0, c.strikerZ});
    runner->transform().setPosition({-2.4f, 0, c.runnerZ});
    striker->currentRunIndex = c.running ? 2 : -1;
    ball->isBallThrownAtWeeketKeeper = c.thrown;
    ball->isBallAtWicketKeeper = true;
    keeper->stumpRightSide = true;
    keeper->setCurrentStateTo(WICKET_KEEPER_STATES::STUMP_RIGHT);
    play(1.0f);
    ASSERT_FALSE(signals.empty());
    EXPECT_EQ(signals.front(), c.out ? "OUT" : "NODDING");
    EXPECT_EQ(match->WicketCount, c.out ? 1 : 0);
    EXPECT_EQ(match->CurrentMatchRuns, c.runsAfter);
    const auto& dismissals = match->record.innings(0).dismissals;
    EXPECT_EQ(dismissals[static_cast<size_t>(c.kind)], c.out ? 1 : 0);
    EXPECT_EQ(dismissals[static_cast<size_t>(DISMISSAL::STUMPED)] +
                  dismissals[static_cast<size_t>(DISMISSAL::RUN_OUT)],
              c.out ? 1 : 0);
    // The record marked out is the one of the batsman who was short.
    EXPECT_EQ(striker->BatsmanObject != strikerRecord, c.strikeChanged);
    if (c.out) {
      EXPECT_EQ(striker->BatsmanObject->outStatus, "Run out");
    }
    TearDown();
  }
}

TEST_F(FieldingSide, TheKeepersWideAndHeightNoBallReachTheScoreWithTheirExtra) {
  struct Case {
    std::string name;
    std::function<void(FieldingSideFixture&)> delivery;
    BALL_TYPE called;
    std::vector<std::string> signals;
  } cases[] = {
      {"a wide he dives for",
       [](FieldingSideFixture& t) {
         t.ball->isWideBall = true;
         t.ball->isBallAtWicketKeeper = true;
         t.keeper->setCurrentStateTo(WICKET_KEEPER_STATES::DIVE_RIGHT);
       },
       BALL_TYPE::WIDE_BALL,
       {"WIDE", "IDLE"}},
      {"a full toss over his head",
       [](FieldingSideFixture& t) {
         t.ball->transform().setPosition(t.keeper->transform().position() + Vec3(0, 14, -1));
         t.keeper->setWicketKeeperState();
       },
       BALL_TYPE::NO_BALL,
       {"NO_BALL", "IDLE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    scoreBefore(10, 4, 0);
    c.delivery(*this);
    play(2.5f);
    EXPECT_EQ(signals, c.signals) << "a height no-ball gives no free hit";
    EXPECT_EQ(match->BallsTypeList.back(), c.called);
    EXPECT_EQ(match->CurrentMatchRuns, 11);
    EXPECT_EQ(match->TotalGameExtras, 1);
    EXPECT_EQ(bowler->BowlerObject->BowlerExtras, 1);
    EXPECT_EQ(striker->BatsmanObject->BallsPlayed, 0) << "an extra is no ball faced";
    EXPECT_FALSE(match->isFreeHit);
    EXPECT_EQ(match->states.back(), INGAME_STATES::BOWLER_RETURN_BACK);
    TearDown();
  }
}

TEST_F(FieldingSide, TheUmpiresBoundaryAndNoBallCallsScoreAndChainTheirSignals) {
  struct Case {
    std::string name;
    D call;
    bool noBall, fourFlag, sixFlag;
    int ran;
    std::vector<std::string> signals;
    int runsAfter, fours, sixes;
    bool freeHit;
    INGAME_STATES then;
  } cases[] = {
      {"a four after two were run",
       D::FOUR,
       false,
       false,
       false,
       2,
       {"FOUR", "IDLE"},
       12,
       1,
       0,
       false,
       INGAME_STATES::BOWLER_RETURN_BACK},
      {"a six",
       D::SIX,
       false,
       false,
       false,
       0,
       {"SIX", "IDLE"},
       16,
       0,
       1,
       false,
       INGAME_STATES::BOWLER_RETURN_BACK},
      {"a four off a no-ball",
       D::NO_BALL,
       true,
       true,
       false,
       0,
       {"NO_BALL", "FOUR", "FREE_HIT", "IDLE"},
       14,
       1,
       0,
       true,
       INGAME_STATES::BOWLER_RETURN_BACK},
      {"a six off a no-ball",
       D::NO_BALL,
       true,
       false,
       true,
       0,
       {"NO_BALL", "SIX", "FREE_HIT", "IDLE"},
       16,
       0,
       1,
       true,
       INGAME_STATES::BOWLER_RETURN_BACK},
      {"a no-ball called at the delivery",
       D::NO_BALL,
       true,
       false,
       false,
       0,
       {"NO_BALL", "FREE_HIT", "IDLE"},
       10,
       0,
       0,
       true,
       INGAME_STATES::BOWLER_RETURN_BACK},
      {"run out off a no-ball",
       D::OUT,
       true,
       false,
       false,
       0,
       {"OUT", "FREE_HIT"},
       10,
       0,
       0,
       true,
       INGAME_STATES::BATSMAN_EXIT_GROUND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    scoreBefore(10, 4, c.ran);
    indicator->isNoBall = c.noBall;
    umpire->showFourDecision = c.fourFlag;
    umpire->showSixDecision = c.sixFlag;
    umpire->setUmpireDecisionTo(c.call);
    play(1.5f);
    EXPECT_EQ(signals, c.signals);
    EXPECT_EQ(match->CurrentMatchRuns, c.runsAfter);
    EXPECT_EQ(striker->BatsmanObject->Fours, c.fours);
    EXPECT_EQ(striker->BatsmanObject->Sixes, c.sixes);
    EXPECT_EQ(striker->BatsmanObject->BatsmanRuns, c.runsAfter - 10 + 4)
        << "the striker's runs go with the total";
    EXPECT_EQ(match->isFreeHit, c.freeHit);
    EXPECT_EQ(match->record.innings(0).free_hits, c.freeHit ? 1 : 0);
    EXPECT_FALSE(indicator->isNoBall) << "the no-ball is dealt with";
    EXPECT_EQ(match->states.back(), c.then);
    TearDown();
  }
}

// A struck ball sent at the fielder from 30 in front of him, `high` above the ground: at `arrives` (x across
// him, y high) when it reaches him, at `groundSpeed` along the ground. A ball sent and arriving along the
// ground rolls there.
void sendAt(FieldingSideFixture& t, float high, Vec3 arrives, float groundSpeed) {
  const Vec3 from(0, high, 30);
  constexpr float k = 0.35f, g = 28.9f;
  const Vec3 flatTo(arrives.x, 0, 0);
  const Vec3 along = flatTo - Vec3(from.x, 0, from.z);
  const float seconds = -std::log(1 - glm::length(along) * k / groundSpeed) / k;
  const float decay = (1 - std::exp(-k * seconds)) / k;
  const float up = (arrives.y - from.y + g * seconds / k) / decay - g / k;
  Rigidbody* rb = t.ball->body();
  rb->setDrag(k);
  rb->setKinematic(false);
  t.ball->transform().setPosition(from);
  const bool rolls = high < 0.2f && arrives.y < 0.2f;
  rb->setVelocity(glm::normalize(along) * groundSpeed + Vec3(0, rolls ? 0 : up, 0));
  t.ball->isBallGrounded = rolls;
  t.ball->setRendererON();
}

TEST_F(FieldingSide, AFielderCatchesWhatCarriesToHimPutsDownAHardChanceAndDivesForOneWideOfHim) {
  struct Case {
    std::string name;
    float high;
    Vec3 arrives;
    float speed;
    bool caught, dives;
  } cases[] = {
      {"at his chest", 3, {0.4f, 4, 0}, 35, true, false},
      {"dying in front of him", 3, {0, -6, 0}, 30, false, false},
      {"hard and high at the end of his reach", 3, {2.2f, 7.8f, 0}, 70, false, false},
      {"hard along the ground, nine wide", 0.14f, {9, 0.14f, 0}, 70, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    scoreBefore(0, 0, 0);
    ball->isHitToBat = true;
    fielder->StartFielder();
    Fielder::fieldingActivated = true;  // the ball is out of the square
    fielder->activate = true;
    sendAt(*this, c.high, c.arrives, c.speed);
    bool dived = false, caught = false;
    for (int i = 0; i < 4 * 60; ++i) {
      play(1 / 60.0f);
      dived |= fielder->currentState == FIELDER_STATES::DIVE_LEFT ||
               fielder->currentState == FIELDER_STATES::DIVE_RIGHT;
      caught |= fielder->currentState == FIELDER_STATES::APPEAL;
    }
    EXPECT_EQ(caught, c.caught);
    EXPECT_EQ(match->WicketCount, c.caught ? 1 : 0);
    EXPECT_EQ(dived, c.dives);
    // Caught or not, the ball ends in his hands and, when it was not a catch, goes back to the keeper.
    EXPECT_EQ(ball->isBallThrownAtWeeketKeeper, !c.caught);
    TearDown();
  }
}

// Every struck ball ends in a fielder's hands: one put down before any chase had begun (in the square,
// where the outfield does not go yet) and one lying still where no one went for it are fetched and
// thrown in.
TEST_F(FieldingSide, ALooseBallThatNoOneWentForIsFetchedAndThrownIn) {
  struct Case {
    std::string name;
    std::function<void(FieldingSideFixture&)> leave;
  } cases[] = {
      {"put down, hard at the end of his reach, before a chase began",
       [](FieldingSideFixture& t) {
         sendAt(t, 3, {2.2f, 5, 0}, 70);
       }},
      {"lying still twenty in front of him",
       [](FieldingSideFixture& t) {
         t.ball->transform().setPosition({3, 0.14f, 20});
         t.ball->body()->setKinematic(false);
         t.ball->isBallGrounded = true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    scoreBefore(0, 0, 0);
    match->Fielders = {fielder};
    ball->isHitToBat = true;
    fielder->StartFielder();
    c.leave(*this);
    play(6);
    EXPECT_TRUE(ball->isBallThrownAtWeeketKeeper || ball->isBallAtWicketKeeper);
    TearDown();
  }
}

// The race of a single: the batsmen set off from their guards and the keeper, the ball in his gloves,
// breaks the wicket a while later. A real single takes about 2.5 s once the batsmen are going: a wicket
// broken well inside that beats the non-striker coming to this end; one broken after it finds his bat
// grounded.
TEST_F(FieldingSide, ASingleIsBeatenByAQuickBreakAndHomeAgainstALateOne) {
  struct Case {
    std::string name;
    bool playerBats;
    float breakAfter;  // seconds from the call to the keeper going for the stumps
    bool out;
  } cases[] = {
      {"the player's pair, the ball back in a second", true, 1.0f, true},
      {"the player's pair, the ball back in two seconds", true, 2.0f, false},
      {"the computer's pair, the ball back in 1.2 s", false, 1.2f, true},
      {"the computer's pair, the ball back in 2.4 s", false, 2.4f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    scoreBefore(10, 4, 0);
    match->isPlayerBatting = c.playerBats;
    runner->StartRunner();
    striker->transform().setPosition({1, 0, 26.6f});
    striker->transform().setEulerAngles({0, 180, 0});  // facing the bowler's end
    runner->transform().setPosition({2.4f, 0, -26.6f});
    striker->setCurrentStateTo(BATSMAN_STATES::RUN);
    play(c.breakAfter);
    ball->isBallThrownAtWeeketKeeper = ball->isBallAtWicketKeeper = true;
    keeper->stumpRightSide = true;
    keeper->setCurrentStateTo(WICKET_KEEPER_STATES::STUMP_RIGHT);
    play(1.0f);
    ASSERT_FALSE(signals.empty());
    EXPECT_EQ(signals.front(), c.out ? "OUT" : "NODDING")
        << "the non-striker at z " << runner->transform().position().z;
    EXPECT_EQ(match->record.innings(0).dismissals[static_cast<size_t>(DISMISSAL::RUN_OUT)], c.out ? 1 : 0);
    TearDown();
  }
}

// The computer's batsmen run to a loose ball clear of the field, not to one a fielder is on or one by
// the keeper's stumps; chancing it, to any loose ball; never once it has crossed the rope.
TEST_F(FieldingSide, TheComputersBatsmenRunOnlyToABallClearOfTheField) {
  struct Case {
    std::string name;
    Vec3 ball, fielder;
    bool boundary, chancing, run;
  } cases[] = {
      {"loose in the deep, the fielder 40 away", {-60, 0.14f, -80}, {-60, 0, -120}, false, false, true},
      {"a fielder five from it", {-60, 0.14f, -80}, {-64, 0, -83}, false, false, false},
      {"ten from the keeper's stumps", {6, 0.14f, 21}, {-60, 0, -120}, false, false, false},
      {"chancing it with a fielder on it", {-60, 0.14f, -80}, {-64, 0, -83}, false, true, true},
      {"over the rope", {-60, 0.14f, -200}, {-60, 0, -120}, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    match->Fielders = {fielder};
    Fielder::fieldingActivated = true;
    ball->isHitToBat = true;
    ball->isHitToBoundaryLine = c.boundary;
    ball->transform().setPosition(c.ball);
    fielder->transform().setPosition(c.fielder);
    EXPECT_EQ(ball->computerWouldRun(c.chancing), c.run);
    TearDown();
  }
}

TEST(ShortOfGround, TheBatsmanNearerTheBrokenWicketIsOutIfHeHasNotMadeHisGround) {
  constexpr float kCrease = 25.9f;
  struct Case {
    float striker, nonStriker;
    ShortOfGround out;
  } cases[] = {
      {26.6f, -28.6f, ShortOfGround::None},        // at the crease, nobody running
      {24.0f, -28.6f, ShortOfGround::Striker},     // down the pitch
      {10.0f, -10.0f, ShortOfGround::Striker},     // before they cross, the striker is nearer
      {-10.0f, 10.0f, ShortOfGround::NonStriker},  // after they cross
      {-26.0f, 25.9f, ShortOfGround::None},        // on the line is in
  };
  for (const Case& c : cases)
    EXPECT_EQ(shortAtKeeperEnd(c.striker, c.nonStriker, kCrease), c.out)
        << c.striker << " / " << c.nonStriker;
}

}  // namespace
}  // namespace crease
