/*
 * Keeps a timed list of the places an object has passed and turns a point's age into the width and
 * brightness of its streak. Points are added and dropped only in lateUpdate, so the other methods
 * read what its last run left.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/render/material.h"
#include "platform/scene_data.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace crease {

void TrailRenderer::configure(const nlohmann::json& j) {
  time_ = data::getFloat(j, "time", time_);
  startWidth_ = data::getFloat(j, "startWidth", startWidth_);
  endWidth_ = data::getFloat(j, "endWidth", endWidth_);
  minPixels_ = data::getFloat(j, "minPixels", minPixels_);
  minVertexDistance_ = data::getFloat(j, "minVertexDistance", minVertexDistance_);
  emitting_ = data::getBool(j, "emitting", emitting_);
  // Written as a negation so that NaN is refused too; widthAt and brightnessAt divide by time_.
  if (!(time_ > 0) || startWidth_ < 0 || endWidth_ < 0 || minPixels_ < 0 || minVertexDistance_ < 0)
    throw DataError("a trail needs a time above 0 and widths, minPixels and minVertexDistance of 0 or more");
  if (auto m = j.find("material"); m != j.end()) material_ = Material::fromField(*m);
}

void TrailRenderer::lateUpdate() {
  const double now = Time::timeAsDouble();
  // Runs before the emitting test, so a trail that has stopped emitting still fades out.
  points_.erase(
      std::remove_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.time > time_; }),
      points_.end());
  if (!emitting_) return;
  const Vec3 here = transform().position();
  // Measured from the last kept point, not the last frame, so slow movement adds up: at 0.04 a
  // frame and a minimum of 0.1, every third frame leaves a point.
  if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance_)
    points_.push_back({here, now});
}

std::vector<TrailRenderer::Point> TrailRenderer::drawnPoints() const {
  std::vector<Point> out = points_;
  if (emitting_) out.push_back({transform().position(), Time::timeAsDouble()});
  return out;
}

float TrailRenderer::widthAt(double age) const {
  const float f = std::clamp(static_cast<float>(age) / time_, 0.0f, 1.0f);
  // With widths 0.4 and 0 over 0.25 s, age 0.125 gives f = 0.5 and width 0.2.
  return startWidth_ + (endWidth_ - startWidth_) * f;
}

float TrailRenderer::brightnessAt(double age) const {
  return 1 - std::clamp(static_cast<float>(age) / time_, 0.0f, 1.0f);
}

}  // namespace crease
