// How well the bat meets the ball: what each timing does to a stroke's power and aim, the edge off the
// end of the bat, the strokes that miss, and the computer's timing by difficulty.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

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

TEST(StrokeContact, TheComputerTimesBetterOnHarderDifficultiesAndNeverMissesByTiming) {
  std::map<int, int> perfect;
  for (int d : {-1, 0, 1, 2, 3}) {
    Random::seed(9);
    for (int i = 0; i < 2000; ++i) {
      const A t = computerTiming(d);
      EXPECT_FALSE(timingMisses(t));
      EXPECT_NE(t, A::NONE);
      if (t == A::PERFECT) ++perfect[d];
    }
  }
  EXPECT_NEAR(perfect[0] / 2000.0, 0.25, 0.03);
  EXPECT_NEAR(perfect[2] / 2000.0, 0.38, 0.03);
  EXPECT_LT(perfect[0], perfect[1]);
  EXPECT_LT(perfect[1], perfect[2]);
  EXPECT_EQ(perfect[-1], perfect[0]) << "a stored difficulty out of range counts as the nearest";
  EXPECT_EQ(perfect[3], perfect[2]);
}

}  // namespace
}  // namespace crease
