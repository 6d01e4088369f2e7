// The fielders read a ball by BallPath: it must agree with how the physics step flies the ball (gravity,
// and the drag that divides the velocity by 1 + drag * dt each step), or they stand in the wrong place.

#include "players/ball_path.h"

#include <gtest/gtest.h>

#include <string>

namespace crease {
namespace {

constexpr float kGravity = 28.9f, kStep = 0.01f;

// The ball as the physics step flies it, to `seconds`.
Vec3 stepped(Vec3 p, Vec3 v, float drag, float seconds) {
  for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
    v.y -= kGravity * kStep;
    v /= 1 + drag * kStep;
    p += v * kStep;
  }
  return p;
}

TEST(BallPath, AgreesWithTheStepsOfTheFlight) {
  struct Case {
    std::string name;
    Vec3 velocity;
    float drag;
  } cases[] = {
      {"a skier", {5, 60, 30}, 0.35f},
      {"a flat drive", {-20, 6, 90}, 0.35f},
      {"without drag", {0, 20, 40}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vec3 from(0, 2, 27);
    const BallPath path(from, c.velocity, c.drag, kGravity);
    for (float t : {0.25f, 1.0f, 2.5f}) {
      const Vec3 want = stepped(from, c.velocity, c.drag, t);
      EXPECT_LT(glm::distance(path.at(t), want), 0.02f * (1 + glm::length(want - from)))
          << "at " << t << " s";
    }
    // It comes down to a height when the steps say it does, and passes a point on its line when it is there.
    float fallsTo = 0;
    while (stepped(from, c.velocity, c.drag, fallsTo).y > 1 || fallsTo < 0.2f) fallsTo += kStep;
    EXPECT_NEAR(path.descentTime(1), fallsTo, 0.015f);
    const Vec3 ahead = stepped(from, c.velocity, c.drag, 1.0f);
    EXPECT_NEAR(path.nearestTime(Vec3(ahead.x, 0, ahead.z)), 1.0f, 0.02f);
  }
}

TEST(BallPath, ABallThatStopsShortNeverReachesAndOneGoingAwayIsNearestNow) {
  const BallPath rolling(Vec3(0, 0.14f, 0), Vec3(0, 0, 10), 0.35f, kGravity);  // rolls out to under 29
  EXPECT_EQ(rolling.nearestTime(Vec3(0, 0, 40)), BallPath::kNever);
  EXPECT_GT(rolling.nearestTime(Vec3(0, 0, 20)), 0);
  EXPECT_EQ(rolling.nearestTime(Vec3(0, 0, -5)), 0);
  EXPECT_EQ(rolling.descentTime(4), BallPath::kNever) << "it never rises to a catch";
}

}  // namespace
}  // namespace crease
