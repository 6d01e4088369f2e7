// The ball's rules on a bare pitch: the bounce of each length and bowler type, where deliveries go as a
// follower of the game sees them, the wide zone for both hands, four against six at the rope, bowled
// against not out, and the lob to the keeper.

#include <gtest/gtest.h>

#include <cmath>

#include "ball/crease_fixture.h"

namespace crease::testing {
namespace {

using L = BALL_LENGTH_TYPES;
using T = BOWLER_TYPE;

struct BallRules : CreaseFixture {
  // Bowls at a length marker (moved across by `line`) and follows the ball until it is past the striker;
  // notes where it pitched, how it left the pitch and how it passed the stumps.
  struct Flight {
    Vec3 pitched{0}, launch{0}, atStumps{0};
  };
  Flight bowl(L length, T type, int spin, float line = 0) {
    freshBall();
    indicator->ballSpinDirection = spin;
    const Vec3 marker = scene->find(enumName(length).data())->transform().position();
    release(marker + Vec3(line, 0, 0), type);
    Flight f;
    EXPECT_TRUE(stepUntil([&] { return ball->useTranslate != 1; })) << "the aimed flight ends";
    f.pitched = ball->transform().position();
    EXPECT_TRUE(stepUntil([&] { return ball->useTranslate == -1; }));
    f.launch = body().velocity();
    EXPECT_TRUE(stepUntil([&] { return ball->transform().position().z >= 29.5f; }));
    f.atStumps = ball->transform().position();
    return f;
  }
};

TEST_F(BallRules, EachLengthLeavesThePitchAtItsAngleWithItsBowlersSpeedAndTurn) {
  startAtTheCrease(true);
  const struct {
    L length;
    T type;
    int spin;
    float angle, speed, yaw;
  } cases[] = {
      {L::YORKER, T::FAST_BOWLER, 0, 3.9f, 0.7f * 120, 0},
      {L::FULL_PITCHED, T::MEDIUM_FAST_BOWLER, 2, 4.875f, 0.65f * 120, 5},
      {L::GOOD_LENGTH, T::SPIN_BOWLER, 2, 6.5f, 0.6f * 120, 6},
      {L::SHORT_PITCHED, T::FAST_BOWLER, -1, 9.75f, 0.7f * 120, -2},
      {L::BOUNCER, T::ALL_ROUNDER, 1, 19.5f, 0.6f * 120, 3},
      {L::BOUNCER, T::NONE, -2, 19.5f, 0.6f * 120, -6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(enumName(c.length)) + " by " + std::string(enumName(c.type)));
    const Flight f = bowl(c.length, c.type, c.spin);
    const Vec3 v = f.launch;  // a step or two after the launch: gravity has taken 0.3 to 0.6 off its rise
    EXPECT_NEAR(glm::degrees(std::atan2(v.y, std::hypot(v.x, v.z))), c.angle, 0.5f);
    EXPECT_NEAR(glm::length(v), c.speed, c.speed * 0.01f);
    EXPECT_NEAR(glm::degrees(std::atan2(v.x, v.z)), c.yaw, 0.1f);
    const Vec3 cursor = scene->find("BallCursor")->transform().position();
    // It meets the pitch as it comes down to its own radius, a little short of the point it flies at.
    EXPECT_LT(glm::distance(Vec3(f.pitched.x, 0, f.pitched.z), cursor), 1.3f) << "it pitches at the cursor";
  }
}

// What a follower of the game sees: a yorker at the feet, a bouncer over the stumps and about the
// batsman's head (about 6 units tall), a spinner's ball turning off the straight.
TEST_F(BallRules, DeliveriesGoWhereTheirLengthsSay) {
  startAtTheCrease(true);
  const Flight yorker = bowl(L::YORKER, T::FAST_BOWLER, 0);
  EXPECT_NEAR(yorker.pitched.z, 25.6f, 0.5f) << "at the popping crease, at his toes";
  EXPECT_LT(yorker.atStumps.y, 1.0f);
  const Flight good = bowl(L::GOOD_LENGTH, T::FAST_BOWLER, 0);
  EXPECT_GT(good.atStumps.y, 0.6f) << "over the toes";
  EXPECT_LT(good.atStumps.y, 2.4f) << "no higher than the bails";
  const Flight bouncer = bowl(L::BOUNCER, T::FAST_BOWLER, 0);
  EXPECT_GT(bouncer.atStumps.y, 4.5f) << "well over the stumps";
  EXPECT_LT(bouncer.atStumps.y, 8.0f) << "not out of his reach";
  const Flight turning = bowl(L::GOOD_LENGTH, T::SPIN_BOWLER, 2);
  EXPECT_GT(turning.atStumps.x - turning.pitched.x, 1.2f) << "a bat's width and more off the straight";
}

TEST_F(BallRules, AWideIsOutsideTheStrikersLegStumpLineForHisHand) {
  startAtTheCrease(true);
  const struct {
    BATSMAN_TYPE hand;
    float strikerX, ballX;
    bool wide;
  } cases[] = {
      {BATSMAN_TYPE::RH_BATSMAN, 1.0f, 2.0f, true},
      {BATSMAN_TYPE::RH_BATSMAN, 1.0f, 0.9f, false},
      {BATSMAN_TYPE::RH_BATSMAN, 2.5f, 2.0f, false},
      {BATSMAN_TYPE::RH_BATSMAN, 1.0f, -3.0f, false},
      {BATSMAN_TYPE::LH_BATSMAN, -1.0f, -2.0f, true},
      {BATSMAN_TYPE::LH_BATSMAN, -1.0f, -0.9f, false},
      {BATSMAN_TYPE::LH_BATSMAN, -1.0f, 3.0f, false},
      // The left-hander's test mirrors his x: stepped to -2.5 he is still wide at -2.
      {BATSMAN_TYPE::LH_BATSMAN, -2.5f, -2.0f, true},
  };
  for (const auto& c : cases) {
    freshBall();
    striker->batsManType = c.hand;
    striker->transform().setPosition({c.strikerX, 0, 26.6f});
    ball->transform().setPosition({c.ballX, 1, 29.2f});
    ball->onTriggerEnter(tagged("WideZone"));
    EXPECT_EQ(ball->isWideBall, c.wide)
        << enumName(c.hand) << " at " << c.strikerX << ", ball at " << c.ballX;
  }
  // Never a wide: a no-ball, or a ball that has met the bat.
  striker->batsManType = BATSMAN_TYPE::RH_BATSMAN;
  striker->transform().setPosition({1, 0, 26.6f});
  freshBall();
  ball->transform().setPosition({2, 1, 29.2f});
  indicator->isNoBall = true;
  ball->onTriggerEnter(tagged("WideZone"));
  EXPECT_FALSE(ball->isWideBall) << "a no-ball";
  indicator->isNoBall = false;
  ball->isHitToBat = true;
  ball->onTriggerEnter(tagged("WideZone"));
  EXPECT_FALSE(ball->isWideBall) << "off the bat";
}

TEST_F(BallRules, AtTheRopeABallThatBouncedIsFourAndOneOnTheFullIsSixUnlessAnUmpirePowerUpSays) {
  startAtTheCrease(true);
  const struct {
    bool grounded, batMad, ballMad, noBall;
    UMPIRE_DECISION call;
  } cases[] = {
      {true, false, false, false, UMPIRE_DECISION::FOUR},
      {false, false, false, false, UMPIRE_DECISION::SIX},
      {true, true, false, false, UMPIRE_DECISION::SIX},
      {false, false, true, false, UMPIRE_DECISION::FOUR},
      {true, true, true, false, UMPIRE_DECISION::FOUR},
      {true, false, false, true, UMPIRE_DECISION::NO_BALL},
      {false, false, false, true, UMPIRE_DECISION::NO_BALL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "grounded " << c.grounded << ", bat-mad " << c.batMad
                                      << ", ball-mad " << c.ballMad << ", no-ball " << c.noBall);
    freshBall();
    match->use_Power_BatMadUmpire = c.batMad;
    match->use_Power_BallMadUmpire = c.ballMad;
    indicator->isNoBall = c.noBall;
    ball->isBallGrounded = c.grounded;
    ball->onTriggerEnter(tagged("Rope"));
    EXPECT_TRUE(ball->isHitToBoundaryLine);
    const bool six = !c.ballMad && (c.batMad || !c.grounded);
    // The call: a four 0.4 s after the crossing; a six as soon as the ball is down (it lands at 0.3 s).
    const float crossed = Time::time();
    ASSERT_TRUE(stepUntil(
        [&] {
          if (Time::time() - crossed >= 0.3f) ball->isBallGrounded = true;
          return umpire->currentDecision != UMPIRE_DECISION::IDLE;
        },
        60));
    EXPECT_EQ(umpire->currentDecision, c.call);
    const float after = Time::time() - crossed;
    // (A six is looked for every 0.1 s: on the full it is called within 0.1 s of the landing.)
    EXPECT_NEAR(after, six ? (c.grounded ? 0.1f : 0.35f) : 0.4f, 0.065f) << "when the umpire calls it";
    EXPECT_EQ(umpire->showSixDecision, c.noBall && six);
    EXPECT_EQ(umpire->showFourDecision, c.noBall && !six);
  }
}

// A ball over the rope that never touches the ground (it stays in the stands) would hold the match for
// ever if the umpire waited for its landing.
TEST_F(BallRules, ASixThatNeverComesDownIsStillCalled) {
  startAtTheCrease(true);
  freshBall();
  ball->isBallGrounded = false;
  ball->onTriggerEnter(tagged("Rope"));
  const float crossed = Time::time();
  ASSERT_TRUE(stepUntil([&] { return umpire->currentDecision != UMPIRE_DECISION::IDLE; }, 600));
  EXPECT_EQ(umpire->currentDecision, UMPIRE_DECISION::SIX);
  EXPECT_NEAR(Time::time() - crossed, 3.0f, 0.15f) << "when the umpire calls it";
}

// One that lands in the stands (on anything solid beyond the rope, not the grass) is called as it lands.
TEST_F(BallRules, ASixThatLandsInTheStandsIsCalledAsItLands) {
  startAtTheCrease(true);
  freshBall();
  ball->isBallGrounded = false;
  ball->onTriggerEnter(tagged("Rope"));
  for (int i = 0; i < 20; ++i) frame();
  Collision stand;  // a seat: solid, without a tag
  stand.gameObject = scene->createObject("Stand");
  stand.collider = stand.gameObject->addComponent<BoxCollider>();
  ball->onCollisionEnter(stand);
  const float landed = Time::time();
  ASSERT_TRUE(stepUntil([&] { return umpire->currentDecision != UMPIRE_DECISION::IDLE; }, 600));
  EXPECT_EQ(umpire->currentDecision, UMPIRE_DECISION::SIX);
  EXPECT_LT(Time::time() - landed, 0.15f) << "when the umpire calls it";
}

TEST_F(BallRules, TheStumpsHitIsBowledUnlessAFreeHitANoBallOrTheBatMadUmpireSaves) {
  startAtTheCrease(true);
  const struct {
    bool freeHit, noBall, batMad, ballMad;
    bool out;
    UMPIRE_DECISION call;
  } cases[] = {
      {false, false, false, false, true, UMPIRE_DECISION::OUT},
      {true, false, false, false, false, UMPIRE_DECISION::NODDING},
      {false, true, false, false, false, UMPIRE_DECISION::NO_BALL},
      {false, false, true, false, false, UMPIRE_DECISION::NO_BALL},
      {true, false, false, true, true, UMPIRE_DECISION::OUT},
      {false, false, true, true, true, UMPIRE_DECISION::OUT},
  };
  Collision hit;
  hit.collider = &tagged("Wicket");
  hit.gameObject = &hit.collider->gameObject();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "free hit " << c.freeHit << ", no-ball " << c.noBall << ", bat-mad "
                                      << c.batMad << ", ball-mad " << c.ballMad);
    freshBall();
    match->isFreeHit = c.freeHit;
    match->use_Power_BatMadUmpire = c.batMad;
    match->use_Power_BallMadUmpire = c.ballMad;
    indicator->isNoBall = c.noBall;
    const int wickets = match->WicketCount;
    ball->onCollisionEnter(hit);
    EXPECT_TRUE(ball->ishitToStump);
    EXPECT_EQ(striker->isBatsManOut, c.out);
    EXPECT_EQ(match->WicketCount, wickets + (c.out ? 1 : 0));
    for (int i = 0; i < 125; ++i) frame();  // the call comes 1.2 s later
    EXPECT_EQ(umpire->currentDecision, c.call);
  }
}

TEST_F(BallRules, TheLobToTheKeeperTakesItsTimeAndPeaksOverItsChord) {
  startAtTheCrease(false);
  ball->transform().setPosition({0, 2, 0});
  ball->setNearLobTrajectoryVariables(1.8f, 3);  // a lob at 1.6 a second: 0.625 s
  ball->isBallThrownAtWeeketKeeper = true;
  const float start = Time::time();
  float highest = 0, highestAtZ = 0;
  ASSERT_TRUE(stepUntil([&] {
    const Vec3 p = ball->transform().position();
    if (p.y - 2 > highest) highest = p.y - 2, highestAtZ = p.z;
    return ball->isBallAtWicketKeeper;
  }));
  EXPECT_NEAR(Time::time() - start, 0.625f, 0.025f);
  EXPECT_NEAR(highest, 3, 0.02f);
  EXPECT_NEAR(highestAtZ, 20, 0.7f) << "over the middle of the chord";
}

}  // namespace
}  // namespace crease::testing
