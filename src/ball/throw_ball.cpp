/*
 * Moves an object to a target in two independent ways. The lob is kinematic: update calls
 * throwBall, and LobTrajectory advances lerpPos from startPos to the aim's current position. The
 * ballistic throw is a single launch: ballThrow picks an angle from ElevationAngle, has
 * BallisticVel work out the velocity and hands it to the Rigidbody.
 */
#include "ball/throw_ball.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene_data.h"
#include "platform/time.h"

namespace crease {

void ThrowBall::configure(const nlohmann::json& f) {
  ballToThrow.read(f, "ballToThrow");
  target.read(f, "target");
  player.read(f, "player");
  speed = data::getFloat(f, "speed", speed);
  trajectoryHeight = data::getFloat(f, "trajectoryHeight", trajectoryHeight);
}

void ThrowBall::throwBall() {
  GameObject* thrown = ballToThrow.get(*this);
  GameObject* aim = target.get(*this);
  if (thrown && aim) LobTrajectory(*thrown, *aim);
}

void ThrowBall::LobTrajectory(GameObject& objectTrans, GameObject& aim) {
  const float dt = Time::deltaTime();
  const Vec3 toObject = objectTrans.transform().position() - transform().position();
  if (glm::length(toObject) > 1e-4f)
    transform().setRotation(glm::slerp(transform().rotation(), lookRotation(glm::normalize(toObject)),
                                       std::clamp(dt * 4, 0.0f, 1.0f)));
  // A zero startPos means the start is not yet taken; later steps measure from it, not from the
  // object already moved.
  if (startPos == Vec3(0)) startPos = objectTrans.transform().position();
  lerpPos = std::clamp(lerpPos + dt * speed, 0.0f, 1.0f);
  Vec3 p = glm::mix(startPos, aim.transform().position(), lerpPos);
  // The sine is zero at both ends, so the arc meets the target; with height 10, a quarter of the
  // way adds about 7.07.
  p.y += trajectoryHeight * std::sin(3.14159265f * lerpPos);
  objectTrans.transform().setPosition(p);
}

void ThrowBall::ballThrow() {
  if (ballCounter) return;
  GameObject* thrown = ballToThrow.get(*this);
  GameObject* aim = player.get(*this);
  if (!thrown || !aim) return;
  const Vec3 at = aim->transform().position();
  const float angle = std::clamp(ElevationAngle(at) + 15, 10.0f, 85.0f);
  Vec3 v;
  if (!BallisticVel(at, angle, v)) return;  // out of reach at that angle: no throw, and none made yet
  ball.reset(thrown);
  if (auto* rb = thrown->getComponent<Rigidbody>()) rb->setVelocity(v);
  ballCounter = true;
}

float ThrowBall::ElevationAngle(const Vec3& targetPosition) const {
  const GameObject* thrown = ballToThrow.get(*this);
  if (!thrown) return 0;
  const Vec3 d = targetPosition - thrown->transform().position();
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  return glm::degrees(std::atan2(d.y, flat));
}

bool ThrowBall::BallisticVel(const Vec3& targetPosition, float angle, Vec3& velocity) const {
  const GameObject* thrown = ballToThrow.get(*this);
  if (!thrown) return false;
  Vec3 d = targetPosition - thrown->transform().position();
  const float h = d.y;
  d.y = 0;
  const float dist = glm::length(d);
  const float a = angle * 0.017453292f;
  d.y = dist * std::tan(a);
  const float reach = dist + h / std::tan(a);
  const float g = glm::length(Physics::gravity());
  // A level target 10 units away is thrown at 15 degrees: with gravity 9.81, square is 196.2 and
  // the speed about 14.
  const float square = reach * g / std::sin(2 * a);
  // Written as a negation so that NaN is refused too, before the square root.
  if (!(square > 0) || glm::length(d) < 1e-6f) return false;
  velocity = std::sqrt(square) * glm::normalize(d);
  return true;
}

}  // namespace crease
