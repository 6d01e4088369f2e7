/*
 * Evaluates keyed curves, prepares them for evaluation and loads clips from disk. loadFile reads
 * the whole file and hands its JSON to parse, which ends by calling finishCurves. evaluate depends
 * on that pass: it expects rotation keys with aligned signs and, for smooth curves, one tangent
 * per key. A file that cannot be read or parsed ends as a log line and a null pointer.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "platform/scene_data.h"

namespace crease {

// Quat's constructor takes w first, while the stored Vec4 keeps w last.
static Quat toQuat(const Vec4& v) { return Quat(v.w, v.x, v.y, v.z); }
static Vec4 toVec4(const Quat& q) { return Vec4(q.x, q.y, q.z, q.w); }

Vec4 ClipCurve::evaluate(float t) const {
  const size_t n = times.size();
  if (n == 0) return Vec4(0);
  if (n == 1 || t <= times.front()) return values.front();
  if (t >= times.back()) return values.back();
  // Finds the last key at or before t. The early returns leave t strictly inside the range, so key
  // i + 1 exists. With times 0, 0.5, 1 and t = 0.5, upper_bound gives index 2, so i = 1 and u = 0.
  const size_t i = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin()) - 1;
  const float h = times[i + 1] - times[i];
  const float u = h > 0 ? (t - times[i]) / h : 1.0f;
  const bool rotation = property == ClipProperty::LocalRotation;
  if (!smooth) {
    if (rotation) return toVec4(glm::slerp(toQuat(values[i]), toQuat(values[i + 1]), u));
    return glm::mix(values[i], values[i + 1], u);
  }
  // Cubic Hermite; quaternion keys were sign-aligned, so their components blend without flips.
  const float u2 = u * u, u3 = u2 * u;
  const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
  // Tangents are per second, so h scales them to this segment's own 0..1 parameter.
  const Vec4 v = h00 * values[i] + h10 * h * tangents[i] + h01 * values[i + 1] + h11 * h * tangents[i + 1];
  return rotation ? toVec4(glm::normalize(toQuat(v))) : v;
}

void AnimationClip::finishCurves() {
  for (ClipCurve& c : curves_) {
    const size_t n = c.values.size();
    // q and -q are the same rotation, but blending between opposite signs takes the long way
    // round. Going forward compares each key with one already aligned.
    if (c.property == ClipProperty::LocalRotation)
      for (size_t i = 1; i < n; ++i)
        if (glm::dot(c.values[i - 1], c.values[i]) < 0) c.values[i] = -c.values[i];
    // With fewer than three keys the tangents stay zero, so a smooth two-key curve eases: from 0
    // to 10, a quarter of the way gives 1.5625.
    c.tangents.assign(n, Vec4(0));
    if (!c.smooth || n < 3) continue;
    for (size_t i = 1; i + 1 < n; ++i)
      c.tangents[i] = (c.values[i + 1] - c.values[i - 1]) / (c.times[i + 1] - c.times[i - 1]);
    // A loop keyed at both ends runs through its seam without a kink; other ends ease in and out.
    const bool seam = wrapMode_ == WrapMode::Loop && c.times.front() <= 1e-5f &&
                      c.times.back() >= length_ - 1e-5f && glm::length(c.values.front() - c.values.back()) < 1e-3f;
    if (seam) {
      // Time between the two neighbours of the seam, across the wrap. With length 1.2 and keys at
      // 0, 0.3, 0.9 and 1.2 it is 0.3 + 0.3 = 0.6.
      const float span = c.times[1] + (length_ - c.times[n - 2]);
      c.tangents.front() = c.tangents.back() = (c.values[1] - c.values[n - 2]) / span;
    }
  }
}

static std::string resourceName(const std::filesystem::path& file) {
  // Name the file as the data folder knows it, not by where this machine keeps it.
  for (const auto& root : Resources::roots()) {
    // A result starting with ".." lies outside this root, and an empty one means no relative path
    // exists.
    auto rel = file.lexically_relative(root);
    if (!rel.empty() && *rel.begin() != "..") return rel.generic_string();
  }
  return file.filename().string();
}

std::shared_ptr<AnimationClip> AnimationClip::loadFile(const std::filesystem::path& file) {
  const std::string source = resourceName(file);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    spdlog::error("clip {} could not be read", source);
    return nullptr;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  try {
    return parse(nlohmann::json::parse(ss.str()), source, file.stem().string());
  } catch (const nlohmann::json::parse_error& e) {
    spdlog::error("clip rejected: {}: {}", source, e.what());
  } catch (const DataError& e) {
    // A DataError from parse already names the source, so it is not added again.
    spdlog::error("clip rejected: {}", e.what());
  }
  return nullptr;
}

const char* wrapModeName(WrapMode mode) {
  switch (mode) {
    case WrapMode::Once: return "Once";
    case WrapMode::Loop: return "Loop";
    case WrapMode::PingPong: return "PingPong";
    case WrapMode::ClampForever: return "ClampForever";
  }
  return "Once";
}

}  // namespace crease
