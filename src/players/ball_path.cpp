#include "players/ball_path.h"

#include <cmath>

namespace crease {

namespace {
constexpr float kNoDrag = 1e-4f;

Vec3 flat(Vec3 v) {
  v.y = 0;
  return v;
}
}  // namespace

BallPath::BallPath(const Vec3& position, const Vec3& velocity, float drag, float gravity)
    : p_(position), v_(velocity), k_(drag), g_(gravity) {}

Vec3 BallPath::at(float t) const {
  if (k_ < kNoDrag) return p_ + v_ * t + Vec3(0, -0.5f * g_ * t * t, 0);
  // v(t) = v0 e^-kt for the flat part; the fall tends to the terminal speed g / k.
  const float decay = (1 - std::exp(-k_ * t)) / k_;
  Vec3 p = p_ + flat(v_) * decay;
  const float terminal = g_ / k_;
  p.y = p_.y + (v_.y + terminal) * decay - terminal * t;
  return p;
}

float BallPath::groundSpeed() const {
  return glm::length(flat(v_));
}

float BallPath::nearestTime(const Vec3& point) const {
  const float speed = groundSpeed();
  if (speed < 1e-3f) return 0;
  const float along = glm::dot(flat(point - p_), flat(v_) / speed);
  if (along <= 0) return 0;
  if (k_ < kNoDrag) return along / speed;
  const float fraction = along * k_ / speed;  // of the distance the ball rolls out to
  if (fraction >= 1) return kNever;
  return -std::log(1 - fraction) / k_;
}

float BallPath::descentTime(float height) const {
  // The top of the flight, then the fall to `height` found by halving (the fall is monotonic).
  float top = 0;
  if (v_.y > 0) top = k_ < kNoDrag ? v_.y / g_ : std::log(1 + v_.y * k_ / g_) / k_;
  if (at(top).y < height) return kNever;
  float lo = top, hi = top + 0.5f;
  while (at(hi).y > height) {
    lo = hi;
    hi += 1;
    if (hi > top + 20) return kNever;
  }
  for (int i = 0; i < 24; ++i) {
    const float mid = 0.5f * (lo + hi);
    (at(mid).y > height ? lo : hi) = mid;
  }
  return hi;
}

float BallPath::groundGap(const Vec3& point, float t) const {
  return glm::length(flat(point - at(t)));
}

}  // namespace crease
