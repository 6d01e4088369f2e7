// The striker's rules: strokes fitted to the length, the strike after runs and at the over's end, and the
// computer batsman's choice of stroke and whether it can connect.

#include <gtest/gtest.h>

#include <map>

#include "ball/crease_fixture.h"
#include "shell/prefs.h"

namespace crease::testing {
namespace {

using B = BATSMAN_STATES;
using L = BALL_LENGTH_TYPES;

struct StrikerRules : CreaseFixture {
  // The cursor at a length's marker, `x` across the pitch.
  void cursorAt(L length, float x = 0) {
    const Vec3 marker = scene->find(enumName(length).data())->transform().position();
    scene->find("BallCursor")->transform().setPosition({x, 0, marker.z});
    indicator->ballLenghtType = length;
  }
};

TEST_F(StrikerRules, ThePlayersStrokeIsFittedToBouncersAndShortBalls) {
  startAtTheCrease(true);
  const struct {
    B stroke;
    L length;
    B played;
  } cases[] = {
      {B::PULL, L::SHORT_PITCHED, B::PULL_BOUNCE},
      {B::PULL, L::GOOD_LENGTH, B::PULL},
      {B::PULL, L::BOUNCER, B::PULL_BOUNCE},
      {B::HOOK, L::SHORT_PITCHED, B::HOOK},
      {B::HOOK, L::BOUNCER, B::HOOK_BOUNCE},
      {B::LEG_GLANCE, L::BOUNCER, B::LEG_GLANCE_BOUNCE},
      {B::LEG_GLANCE, L::SHORT_PITCHED, B::LEG_GLANCE},
      {B::SQUARE_CUT, L::SHORT_PITCHED, B::SQUARE_CUT_BOUNCE},
      {B::LATE_CUT, L::BOUNCER, B::LATE_CUT_BOUNCE},
      {B::LATE_CUT, L::FULL_PITCHED, B::LATE_CUT},
      {B::COVER_DRIVE, L::BOUNCER, B::COVER_DRIVE},
      {B::SQUARE_CUT, L::YORKER, B::SQUARE_CUT},
  };
  for (const auto& c : cases) {
    freshBall();
    cursorAt(c.length);
    striker->setCurrentStateTo(c.stroke);
    EXPECT_EQ(striker->currentState, c.played) << enumName(c.stroke) << " at a " << enumName(c.length);
  }
  // The computer's strokes come fitted already: a pull at a short ball stays a pull.
  match->isPlayerBatting = false;
  freshBall();
  cursorAt(L::SHORT_PITCHED);
  striker->setCurrentStateTo(B::PULL);
  EXPECT_EQ(striker->currentState, B::PULL);
}

// Runs are completed over the crease line and end at the crease's end; the records swap at the next
// IDLE_STAND when the batsmen crossed an odd number of times.
TEST_F(StrikerRules, TheStrikeChangesAfterOddRunsButNotAfterACancelledOne) {
  startAtTheCrease(true);
  const auto a = std::make_shared<Player_Details>(), b = std::make_shared<Player_Details>();
  auto run = [&] {
    striker->setCurrentStateTo(B::RUN);
    striker->onTriggerEnter(tagged("CreaseLine"));
    striker->onTriggerEnter(tagged("CreaseEnd"));
  };
  for (int runs : {0, 1, 2, 3, 4}) {
    freshBall();
    striker->BatsmanObject = a;
    striker->RunnerObject = b;
    striker->isStrikeChanged = false;
    striker->RunningRuns = 0;
    striker->currentRunIndex = -1;
    for (int i = 0; i < runs; ++i) run();
    EXPECT_EQ(striker->RunningRuns, runs);
    striker->setCurrentStateTo(B::IDLE_STAND);
    EXPECT_EQ(striker->BatsmanObject, runs % 2 ? b : a) << runs << " runs";
  }
  // Turned back before the far crease: the run does not count and the strike stays.
  freshBall();
  striker->BatsmanObject = a;
  striker->isStrikeChanged = false;
  striker->RunningRuns = 0;
  striker->setCurrentStateTo(B::RUN);
  striker->setCurrentStateTo(B::CANCEL_RUN);
  frame();  // the turn back
  striker->onTriggerEnter(tagged("CreaseLine"));
  striker->onTriggerEnter(tagged("CreaseEnd"));
  EXPECT_EQ(striker->RunningRuns, 0);
  striker->setCurrentStateTo(B::IDLE_STAND);
  EXPECT_EQ(striker->BatsmanObject, a);
}

// At the over's end the batsmen change ends: the one who faced the last ball (of a dot) is the
// non-striker for the next over, and one who took a single off it keeps the strike.
TEST_F(StrikerRules, AtTheOversEndTheEndsChangeOnTopOfTheRunsOfItsLastBall) {
  startAtTheCrease(true);
  const auto a = std::make_shared<Player_Details>(), b = std::make_shared<Player_Details>();
  bowler->BowlerObject = std::make_shared<Player_Details>();
  for (int lastBallRuns : {0, 1, 2}) {
    freshBall();
    striker->BatsmanObject = a;
    striker->RunnerObject = b;
    striker->isStrikeChanged = false;
    striker->currentRunIndex = -1;
    for (int i = 0; i < lastBallRuns; ++i) {
      striker->setCurrentStateTo(B::RUN);
      striker->onTriggerEnter(tagged("CreaseLine"));
      striker->onTriggerEnter(tagged("CreaseEnd"));
    }
    match->BallsTypeList.assign(6, BALL_TYPE::GOOD_BALL);
    match->setOverDetails();
    striker->setCurrentStateTo(B::IDLE_STAND);
    EXPECT_EQ(striker->BatsmanObject, lastBallRuns % 2 ? a : b) << lastBallRuns << " off the last ball";
  }
}

// A stroke's bat collider reaches well ahead of him: running, it is off, so the crease line counts his
// run when he, not his bat, gets there (and he is not left short of his ground, run out).
TEST_F(StrikerRules, TheBatCollidersAreOffWhileHeRuns) {
  startAtTheCrease(true);
  striker->StartBatsMan();
  auto anyOn = [&] {
    for (Collider* c : striker->shotColliders)
      if (c && c->enabled()) return true;
    return false;
  };
  for (B between : {B::RUN, B::CANCEL_RUN}) {
    freshBall();
    striker->currentState = B::IDLE_TAP;
    ball->isInAccuracyZone = true;
    cursorAt(L::GOOD_LENGTH);
    striker->setCurrentStateTo(B::PULL);
    ASSERT_TRUE(anyOn()) << "the pull's bat is live";
    striker->setCurrentStateTo(B::RUN);  // called during the follow-through
    if (between == B::CANCEL_RUN) striker->setCurrentStateTo(B::CANCEL_RUN);
    frame();
    EXPECT_FALSE(anyOn()) << enumName(between);
  }
}

// The computer's strokes by length, spin and where the cursor lies (mirrored for a left-hander).
TEST_F(StrikerRules, TheComputerPlaysTheStrokeOfItsTableForTheDelivery) {
  startAtTheCrease(false);
  prefs().setInt("DifficultyIndex", 2);
  const struct {
    L length;
    int spin;
    float cursorX;
    BATSMAN_TYPE hand;
    B stroke;
    bool movedToBat;  // the ball is struck at the bat point
  } cases[] = {
      {L::GOOD_LENGTH, 0, 0, BATSMAN_TYPE::RH_BATSMAN, B::ON_DRIVE, false},
      {L::GOOD_LENGTH, 0, -0.6f, BATSMAN_TYPE::RH_BATSMAN, B::STRAIGHT_DRIVE, true},
      {L::GOOD_LENGTH, 0, 0.6f, BATSMAN_TYPE::LH_BATSMAN, B::STRAIGHT_DRIVE, true},
      {L::GOOD_LENGTH, -2, -4.5f, BATSMAN_TYPE::RH_BATSMAN, B::SKIP_SHOT, true},
      {L::SHORT_PITCHED, 0, 3.1f, BATSMAN_TYPE::RH_BATSMAN, B::PULL, true},
      {L::SHORT_PITCHED, 0, 3.0f, BATSMAN_TYPE::RH_BATSMAN, B::LEG_GLANCE, true},
      {L::SHORT_PITCHED, 0, 1.8f, BATSMAN_TYPE::RH_BATSMAN, B::LEG_GLANCE, true},
      {L::SHORT_PITCHED, 2, -2.5f, BATSMAN_TYPE::RH_BATSMAN, B::OFF_DRIVE, false},
      {L::YORKER, 0, 1.0f, BATSMAN_TYPE::RH_BATSMAN, B::BIG_SHOT, false},
      {L::FULL_PITCHED, 1, -3.5f, BATSMAN_TYPE::RH_BATSMAN, B::SQUARE_CUT, true},
      {L::BOUNCER, 0, -4.5f, BATSMAN_TYPE::RH_BATSMAN, B::SKIP_SHOT, true},
  };
  for (const auto& c : cases) {
    freshBall();
    striker->setBatsManType(c.hand);
    striker->currentState = B::IDLE_TAP;
    cursorAt(c.length, c.cursorX);
    indicator->ballSpinDirection = c.spin;
    striker->setopponentState();
    EXPECT_EQ(striker->currentState, c.stroke)
        << enumName(c.length) << " spin " << c.spin << " cursor " << c.cursorX << " " << enumName(c.hand);
    EXPECT_EQ(ball->isUsedBatPos, c.movedToBat) << enumName(c.stroke);
  }
  // The spin dial's rare 3: no stroke at all.
  freshBall();
  striker->currentState = B::IDLE_TAP;
  indicator->ballSpinDirection = 3;
  striker->setopponentState();
  EXPECT_EQ(striker->currentState, B::IDLE_TAP);
}

// How often the computer leaves a bouncer, and how often its stroke may connect, by difficulty.
TEST_F(StrikerRules, TheComputerLeavesBouncersAndMissesByDifficultyInItsShares) {
  startAtTheCrease(false);
  auto share = [&](auto&& deliver, auto&& counts) {
    int n = 0;
    for (int i = 0; i < 400; ++i) {
      freshBall();
      striker->currentState = B::IDLE_TAP;
      deliver();
      striker->setopponentState();
      n += counts() ? 1 : 0;
    }
    return n / 400.0;
  };
  auto bouncerAt = [&](int spin, float x) {
    return [=, this] {
      cursorAt(L::BOUNCER, x);
      indicator->ballSpinDirection = spin;
    };
  };
  auto left = [&] { return striker->currentState == B::SKIP_SHOT; };
  EXPECT_NEAR(share(bouncerAt(0, 0), left), 0.21, 0.05);
  EXPECT_NEAR(share(bouncerAt(0, 3.3f), left), 0.69, 0.06);
  EXPECT_NEAR(share(bouncerAt(-2, 3.6f), left), 0.21, 0.05) << "spun away, still played at the far end";
  EXPECT_EQ(share(bouncerAt(1, -4.5f), left), 1.0);
  const std::map<int, double> connects = {{0, 0.93}, {1, 0.96}, {2, 1.0}, {5, 0.0}};
  for (const auto& [difficulty, expected] : connects) {
    prefs().setInt("DifficultyIndex", difficulty);
    const double got =
        share([&] { cursorAt(L::GOOD_LENGTH); }, [&] { return striker->isAIShotColliderEnable; });
    EXPECT_NEAR(got, expected, 0.03) << "difficulty " << difficulty;
  }
}

}  // namespace
}  // namespace crease::testing
