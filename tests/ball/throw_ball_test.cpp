// The throw component: the lob's time and peak, and the ballistic throw's launch, its angle limits, its one
// throw, and a target it cannot reach.

#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "ball/throw_ball.h"
#include "platform/game_object.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene.h"
#include "platform/scene_data.h"
#include "platform/time.h"

namespace crease {
namespace {

// Three objects in a line along z: the ball at height 1 and the target level with it 30 away, so
// the expected peaks and angles follow from a plain distance.
struct ThrowBallTest : ::testing::Test {
  Scene scene;
  ThrowBall* thrower = nullptr;
  GameObject *ball = nullptr, *target = nullptr;
  void SetUp() override {
    Time::reset();
    // The component types are registered before the JSON is parsed into objects, because the scene
    // names them by type string.
    registerPhysicsComponents();
    ComponentRegistry::add<ThrowBall>("ThrowBall");
    scene.buildFromJson(nlohmann::json::parse(R"({"objects": [
      {"name": "Ball", "position": [0, 1, 0], "components": [{"type": "Rigidbody", "isKinematic": false}]},
      {"name": "Target", "position": [0, 1, 30]},
      {"name": "Thrower", "position": [0, 0, -5], "components": [{"type": "ThrowBall", "ballToThrow": "Ball",
        "target": "Target", "player": "Target"}]}]})"),
                        "throw.json");
    thrower = scene.find("Thrower")->getComponent<ThrowBall>();
    ball = scene.find("Ball");
    target = scene.find("Target");
  }
};

TEST_F(ThrowBallTest, ALobOfSpeedOneAndHeightTenTakesASecondAndPeaksTenOverTheMiddle) {
  float peak = 0, peakAtZ = 0;
  int frames = 0;
  // Each call to throwBall moves the lob on by one frame's time; the cap of 100 frames ends the
  // loop if the ball never arrives.
  while (glm::distance(ball->transform().position(), target->transform().position()) > 1e-4f &&
         frames < 100) {
    Time::beginFrame(1.0f / 50.0f);
    thrower->throwBall();
    ++frames;
    const Vec3 p = ball->transform().position();
    if (p.y - 1 > peak) peak = p.y - 1, peakAtZ = p.z;
  }
  EXPECT_EQ(frames, 50) << "one second";
  EXPECT_NEAR(peak, 10, 1e-3f);
  EXPECT_NEAR(peakAtZ, 15, 1e-3f);
}

TEST_F(ThrowBallTest, TheBallisticThrowLaunchesOnceWithinItsAngles) {
  const float g = glm::length(Physics::gravity());
  Vec3 v;
  ASSERT_TRUE(thrower->BallisticVel(target->transform().position(), 45, v));
  EXPECT_NEAR(glm::length(v), std::sqrt(30 * g), 1e-3f) << "level at D and 45 degrees: the root of D g";
  const struct {
    Vec3 at;
    float angle;
  } cases[] = {{{0, 1, 30}, 15}, {{0, 60, 5}, 85}, {{0, -40, 30}, 10}};
  // The ball is at height 1, so the first target has elevation 0 and gives 15. The second is about
  // 85 degrees up and is held to 85; the third is about 54 down, and -39 is raised to 10.
  for (const auto& c : cases) {
    target->transform().setPosition(c.at);
    const float a = std::clamp(thrower->ElevationAngle(c.at) + 15, 10.0f, 85.0f);
    EXPECT_NEAR(a, c.angle, 0.01f) << c.at.y;
  }
  // Back to the level target, since the cases left it at height -40 and the launch below expects
  // 15 degrees.
  target->transform().setPosition({0, 1, 30});
  thrower->ballThrow();
  ASSERT_TRUE(thrower->ballCounter);
  EXPECT_EQ(thrower->ball.get(), ball);
  const Vec3 launched = ball->getComponent<Rigidbody>()->velocity();
  EXPECT_NEAR(glm::degrees(std::atan2(launched.y, launched.z)), 15, 0.01f);
  // The target moves so that a second launch would need a different velocity; with the same
  // target, equal velocities would prove nothing.
  target->transform().setPosition({0, 1, 60});
  thrower->ballThrow();
  EXPECT_EQ(ball->getComponent<Rigidbody>()->velocity(), launched) << "a second throw has no effect";
}

TEST_F(ThrowBallTest, ATargetOutOfReachAtItsAngleIsNotThrownAt) {
  // Far below a steep angle's line: no real speed carries it there.
  Vec3 v;
  EXPECT_FALSE(thrower->BallisticVel({0, -200, 10}, 10, v));
  // The elevation here is about -87 degrees, so adding 15 and applying the lower limit gives 10,
  // the angle just tried directly.
  target->transform().setPosition({0, -200, 10});
  thrower->ballThrow();
  EXPECT_FALSE(thrower->ballCounter) << "nothing thrown, a later throw may still go";
  EXPECT_EQ(ball->getComponent<Rigidbody>()->velocity(), Vec3(0));
}

}  // namespace
}  // namespace crease
