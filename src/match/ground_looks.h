#pragma once
// GroundLooks: the sky, ambient light, fog and sun that go with each ground (a day match at one ground,
// night matches under the floodlights at the others), as scene data keyed by ground name.

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/scene_link.h"
#include "platform/shared_instance.h"

namespace crease {

class GroundLooks : public Component, public HasSharedInstance<GroundLooks> {
 public:
  struct Look {
    nlohmann::json settings;  // a scene settings block: sky, ambient, fog
    Color sunColor = Color::white();
    float sunIntensity = 1;
    Vec3 sunRotation{50, 30, 0};
  };

  // Applies the ground's look; false (logged) for a ground without one.
  bool apply(const std::string& ground);
  const Look* look(const std::string& ground) const;

  SceneLink sun;
  void configure(const nlohmann::json& fields) override;

 private:
  std::map<std::string, Look> looks_;
};

}  // namespace crease
