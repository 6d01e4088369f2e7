#pragma once
// ThrowBall: moves a thrown object along a kinematic lob to a target, or gives a rigid body the launch
// velocity that carries it under gravity to a target at a chosen elevation; the carrier turns to face the
// thrown object.

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/scene_link.h"

namespace crease {

class ThrowBall : public Component {
 public:
  // One lob step (every frame).
  void throwBall();
  void LobTrajectory(GameObject& objectTrans, GameObject& target);
  // The one-shot ballistic throw at `player`; a target out of reach at the chosen angle is not thrown.
  void ballThrow();
  float ElevationAngle(const Vec3& targetPosition) const;
  // The launch velocity, or nothing when no real speed reaches the target at that angle.
  bool BallisticVel(const Vec3& targetPosition, float angle, Vec3& velocity) const;

  SceneLink ballToThrow, target, player;
  Ref<GameObject> ball;  // the object given the ballistic velocity, taken from ballToThrow at the throw
  bool ballCounter = false;
  float speed = 1;
  float trajectoryHeight = 10;
  Vec3 startPos{0};
  float lerpPos = 0;

  void configure(const nlohmann::json& fields) override;
  void update() override { throwBall(); }
};

}  // namespace crease
