// How well the bat meets the ball: what each timing does to a stroke's power and aim, the edge off the
// end of the bat, the strokes that miss, and the computer's timing by difficulty.

#include <gtest/gtest.h>

#include <cmath>

#include "ball/ball_indicator_script.h"
#include "ball/stroke_contact.h"
#include "platform/random.h"

namespace crease {
namespace {

using A = SHOT_ACCURACY;

const Vec3 kStraight{0, 0, -1};  // a straight drive, back past the bowler
constexpr float kRightHanded = -1;

float degreesBetween(const Vec3& a, const Vec3& b) {
  return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}
float climb(const Vec3& d) {
  return glm::degrees(std::asin(std::clamp(d.y, -1.0f, 1.0f)));
}

TEST(StrokeContact, EachTimingGivesItsPowerAimAndShareOfEdgesAndChips) {
  struct Case {
    A timing;
    float minPower, maxPower;  // of the strokes that are not edged
    float mostOffAim;          // degrees, of the strokes that are not edged or chipped
    float edgeShare, chipShare;
  };
  const Case cases[] = {
      {A::PERFECT, 0.92f, 1.0f, 4.5f, 0, 0},    {A::GOOD_LEFT, 0.7f, 0.9f, 10.5f, 0, 0},
      {A::GOOD_RIGHT, 0.7f, 0.9f, 10.5f, 0, 0}, {A::NONE, 0.7f, 0.9f, 10.5f, 0, 0},
      {A::EARLY, 0.5f, 0.75f, 20.5f, 0, 0.5f},  {A::LATE, 0.5f, 0.7f, 25.5f, 0.6f, 0},
  };
  for (const Case& c : cases) {
    Random::seed(11);
    int edges = 0, chips = 0;
    constexpr int kDraws = 400;
    for (int i = 0; i < kDraws; ++i) {
      const StrokeContact k = strokeContact(c.timing, 0.1f, kStraight, kRightHanded);
      EXPECT_NEAR(glm::length(k.direction), 1, 1e-4f);
      if (k.edge) {
        ++edges;
        continue;
      }
      EXPECT_GE(k.power, c.minPower) << enumName(c.timing);
      EXPECT_LE(k.power, c.maxPower) << enumName(c.timing);
      if (climb(k.direction) >= 11.9f) {
        ++chips;
        continue;
      }
      EXPECT_LE(degreesBetween(k.direction, kStraight), c.mostOffAim) << enumName(c.timing);
    }
    EXPECT_NEAR(static_cast<float>(edges) / kDraws, c.edgeShare, 0.07f) << enumName(c.timing);
    EXPECT_NEAR(static_cast<float>(chips) / kDraws, c.chipShare, 0.07f) << enumName(c.timing);
  }
}

TEST(StrokeContact, OffTheEndOfTheBatTheBallIsEdgedBehindOnTheSideOfTheStroke) {
  struct Case {
    Vec3 aimed;
    float offSide;
    float side;  // where the edges must go along x
  };
  const Case cases[] = {
      {glm::normalize(Vec3(-1, 0, -1)), kRightHanded, -1},   // a cover drive: behind on the off side
      {glm::normalize(Vec3(1, 0, -0.3f)), kRightHanded, 1},  // a pull: fine on the leg side
      {kStraight, kRightHanded, -1},                         // straight: the right-hander's off side
      {kStraight, 1, 1},                                     // straight: the left-hander's
  };
  Random::seed(3);
  for (const Case& c : cases)
    for (int i = 0; i < 100; ++i) {
      const StrokeContact k = strokeContact(A::PERFECT, 0.9f, c.aimed, c.offSide);
      EXPECT_TRUE(k.edge);
      EXPECT_GT(k.direction.z, 0.45f) << "behind the wicket, within 60 degrees of the keeper";
      EXPECT_GE(k.direction.x * c.side, 0);
      EXPECT_LE(k.power, 0.55f);
      EXPECT_LE(climb(k.direction), 9.1f) << "low enough to carry to the keeper and the slips";
    }
}

TEST(StrokeContact, TowardsTheEndOfTheBatAStrokeLosesAFifthOfItsPower) {
  Random::seed(5);
  for (int i = 0; i < 100; ++i) {
    const StrokeContact k = strokeContact(A::PERFECT, 0.6f, kStraight, kRightHanded);
    EXPECT_FALSE(k.edge);
    EXPECT_GE(k.power, 0.92f * 0.8f - 1e-4f);
    EXPECT_LE(k.power, 0.8f + 1e-4f);
  }
}

TEST(StrokeContact, OnlyStrokesFarTooEarlyOrFarTooLateMiss) {
  for (A t :
       {A::VERY_EARLY, A::EARLY, A::GOOD_LEFT, A::PERFECT, A::GOOD_RIGHT, A::LATE, A::VERY_LATE, A::NONE})
    EXPECT_EQ(timingMisses(t), t == A::VERY_EARLY || t == A::VERY_LATE) << enumName(t);
}

TEST(StrokeContact, TheComputerTimesBetterOnHarderDifficultiesAndIsBeatenMostOftenByTheYorker) {
  using L = BALL_LENGTH_TYPES;
  constexpr int kDraws = 3000;
  struct Count {
    int perfect = 0, beaten = 0;
  };
  auto count = [](int difficulty, L length) {
    Random::seed(9);
    Count c;
    for (int i = 0; i < kDraws; ++i) {
      const A t = computerTiming(difficulty, static_cast<int>(length));
      EXPECT_NE(t, A::NONE);
      EXPECT_NE(t, A::VERY_EARLY);
      c.perfect += t == A::PERFECT;
      c.beaten += t == A::VERY_LATE;
    }
    return c;
  };
  const Count easyGood = count(0, L::GOOD_LENGTH), hardGood = count(2, L::GOOD_LENGTH);
  EXPECT_NEAR(easyGood.perfect / double(kDraws), 0.20 * 0.98, 0.03);
  EXPECT_NEAR(hardGood.perfect / double(kDraws), 0.32, 0.03);
  EXPECT_LT(easyGood.perfect, count(1, L::GOOD_LENGTH).perfect);
  EXPECT_EQ(hardGood.beaten, 0);
  // Beaten by length, easy to hard: the yorker most, the bouncer never.
  EXPECT_NEAR(count(0, L::YORKER).beaten / double(kDraws), 0.14, 0.02);
  EXPECT_NEAR(count(2, L::YORKER).beaten / double(kDraws), 0.04, 0.015);
  EXPECT_GT(count(0, L::YORKER).beaten, count(0, L::FULL_PITCHED).beaten);
  EXPECT_EQ(count(0, L::BOUNCER).beaten, 0);
  // A stored difficulty or a length out of range counts as the nearest.
  EXPECT_EQ(count(-1, L::GOOD_LENGTH).perfect, easyGood.perfect);
  EXPECT_EQ(count(3, L::GOOD_LENGTH).perfect, hardGood.perfect);
  Random::seed(9);
  const A outOfRange = computerTiming(0, 7);
  Random::seed(9);
  EXPECT_EQ(outOfRange, computerTiming(0, static_cast<int>(L::BOUNCER)));
}

}  // namespace
}  // namespace crease
