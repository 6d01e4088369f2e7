#pragma once
// Vectors, rotations, rectangles and colours shared by the engine and the game.
// Scene axes: y up, +z forward, x across; rotations in degrees follow yaw(y) * pitch(x) * roll(z).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace crease {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// A rotation from Euler angles in degrees: roll about z first, then pitch about x, then yaw about y.
Quat eulerToQuat(const Vec3& degrees);
// Inverse of eulerToQuat; each angle in [0, 360).
Vec3 quatToEuler(const Quat& q);
Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta);
float lerpUnclamped(float a, float b, float t);
float clamp01(float v);

// (x, y, width, height), origin top-left, y down.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  // Left and top edges inside, right and bottom edges outside.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

}  // namespace crease
