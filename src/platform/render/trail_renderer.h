#pragma once
// TrailRenderer: a glowing streak behind a moving object (a flying ball, a finger's swipe). It keeps the
// points its object passed in the last `time` seconds of game time and is drawn as a strip of quads that
// face the camera, widest at the object and narrowing and fading to the tail. Scene data:
//   {"type": "TrailRenderer", "time": 0.25, "startWidth": 0.4, "endWidth": 0.05, "minPixels": 2,
//    "minVertexDistance": 0.2, "emitting": true, "material": {"shader": "additive", "texture": "..."}}
// With an additive material showing a round glow, each quad shows a row of the glow across its width:
// its middle row at the head, rows nearer the rim (darker) towards the tail.

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace crease {

class Material;

class TrailRenderer : public Component {
 public:
  struct Point {
    Vec3 position;
    double time;  // game time it was passed
  };

  // While emitting the object leaves points; the ones it left fade away either way.
  bool emitting() const { return emitting_; }
  void setEmitting(bool on) { emitting_ = on; }
  // Forgets every point (the object was put somewhere else: no streak across the jump).
  void clear() { points_.clear(); }

  // The points to draw, oldest first, and the object itself last while it emits.
  std::vector<Point> drawnPoints() const;
  // Width and brightness (0..1) of the trail at a point of this age (seconds).
  float widthAt(double age) const;
  float brightnessAt(double age) const;

  float time() const { return time_; }
  float minPixels() const { return minPixels_; }
  const std::shared_ptr<Material>& material() const { return material_; }

  void configure(const nlohmann::json& fields) override;
  void lateUpdate() override;

 private:
  std::vector<Point> points_;
  std::shared_ptr<Material> material_;
  float time_ = 0.25f;
  float startWidth_ = 0.4f, endWidth_ = 0;
  float minPixels_ = 0;
  float minVertexDistance_ = 0.1f;
  bool emitting_ = true;
};

}  // namespace crease
