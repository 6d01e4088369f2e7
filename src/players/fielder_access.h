#pragma once
// What the fielder's three files reach for on every frame: the ball, the match, fun mode, the camera.

#include "ball/ball_script.h"
#include "camera/camera_manager.h"
#include "match/in_game_controller.h"
#include "platform/physics/rigidbody.h"
#include "shell/game_manager.h"

namespace crease::fielding {

inline BallScript* ball() {
  return BallScript::SharedInstance();
}
inline InGamecontroller* match() {
  return InGamecontroller::SharedInstance();
}
inline bool funMode() {
  const GameManager* gm = GameManager::SharedInstance();
  return gm && gm->isFunMode;
}
inline void cameraTo(CAMERA_TYPES t) {
  if (CameraManager* c = CameraManager::SharedInstance()) c->setCurrentCameraTypeTo(t);
}
inline Vec3 flat(Vec3 v) {
  v.y = 0;
  return v;
}
// The ball hidden and stopped (and carried by its transform when kinematic).
inline void hideAndStopBall(bool kinematic) {
  BallScript* b = ball();
  if (!b) return;
  b->setRendererOff();
  b->setBallVelocitToZero();
  if (kinematic)
    if (Rigidbody* rb = b->body()) rb->setKinematic(true);
}
inline float ballSpeed() {
  const BallScript* b = ball();
  const Rigidbody* rb = b ? b->body() : nullptr;
  return rb ? glm::length(rb->velocity()) : 0;
}

}  // namespace crease::fielding
