/*
 * Builds rotations, takes them apart, and steps values towards a target. eulerToQuat and
 * quatToEuler rely on one order, yaw * pitch * roll, so a change to one must be matched in the
 * other.
 */
#include "platform/math.h"

#include <algorithm>
#include <cmath>

namespace crease {

Quat eulerToQuat(const Vec3& d) {
  const Vec3 r = glm::radians(d);
  return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
         glm::angleAxis(r.z, Vec3(0, 0, 1));
}

static float wrapDegrees(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  // A tiny negative such as -1e-6 plus 360 rounds to 360.0f, which would break the half-open
  // range.
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

Vec3 quatToEuler(const Quat& qIn) {
  // Decompose R = Ry * Rx * Rz.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  // glm is column-major: m[col][row].
  const float sx = -m[2][1];
  float x, y, z;
  // Near a pitch of 90 or 270 degrees yaw and roll turn about the same line, so only their
  // combination can be recovered; the other branch gives it all to yaw.
  if (std::abs(sx) < 0.99999f) {
    x = std::asin(std::clamp(sx, -1.0f, 1.0f));
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
  if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
  const Vec3 f = glm::normalize(forward);
  Vec3 r = glm::cross(up, f);
  // An up parallel to forward gives no x axis; with both at (0, 1, 0) this yields (1, 0, 0).
  if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, -1), f);
  if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: local x, y, z axes in world space
  return glm::quat_cast(m);
}

float moveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  const Vec3 d = target - current;
  const float len = glm::length(d);
  if (len <= maxDelta || len < 1e-9f) return target;
  return current + d / len * maxDelta;
}

float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace crease
