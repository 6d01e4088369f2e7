#pragma once
// The sun: a directional light shining along its object's forward direction.

#include "platform/component.h"
#include "platform/math.h"

namespace crease {

class Light : public Component {
 public:
  // The first enabled light on an active object of the current scene, or nullptr.
  static Light* sun();

  const Color& color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  float intensity() const { return intensity_; }
  void setIntensity(float i) { intensity_ = i; }
  // 0: no shadows, 1: the darkest shadows.
  float shadowStrength() const { return shadowStrength_; }
  void setShadowStrength(float s) { shadowStrength_ = s; }
  Vec3 direction() const;  // unit, the way the light travels

  void configure(const nlohmann::json& fields) override;

 private:
  Color color_ = Color::white();
  float intensity_ = 1;
  float shadowStrength_ = 1;
};

}  // namespace crease
