#pragma once
// BallPath: where a free ball will be in the next moments, for the fielders' judgement of a ball coming
// to them: its flight under gravity with the ball's drag, bounces ignored (a fielder reads the ball as it
// comes, not its next bounce).

#include <limits>

#include "platform/math.h"

namespace crease {

class BallPath {
 public:
  static constexpr float kNever = std::numeric_limits<float>::infinity();

  // drag: the rigid body's damping (each step divides the velocity by 1 + drag * dt); gravity: down, > 0.
  BallPath(const Vec3& position, const Vec3& velocity, float drag, float gravity);

  Vec3 at(float seconds) const;
  // When the ball comes nearest to `point` in the ground plane (0 when it is moving away or stands still;
  // kNever when it stops short of the nearest point of its line).
  float nearestTime(const Vec3& point) const;
  // When the flight comes down to `height` (kNever when it never does, as for a ball below it already
  // rising no further).
  float descentTime(float height) const;
  // The ground distance from `point` to the ball at `seconds`.
  float groundGap(const Vec3& point, float seconds) const;
  float groundSpeed() const;

 private:
  Vec3 p_, v_;
  float k_, g_;
};

}  // namespace crease
