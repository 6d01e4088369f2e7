/*
 * Finds the sun by a fresh scan of the current scene on each call, and fills a light from scene
 * data with its present values as the defaults.
 */
#include "platform/render/light.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/scene_data.h"

namespace crease {

Light* Light::sun() {
  for (Light* l : Scene::current().findObjectsOfType<Light>())
    if (l->isActiveAndEnabled()) return l;
  return nullptr;
}

Vec3 Light::direction() const {
  const Vec3 f = transform().forward();
  // A forward vector of almost no length cannot be normalised, so the light then shines straight
  // down.
  return glm::length(f) > 1e-6f ? glm::normalize(f) : Vec3(0, -1, 0);
}

void Light::configure(const nlohmann::json& j) {
  const std::string type = data::getString(j, "lightType", "directional");
  if (type != "directional") throw DataError("field 'lightType': only 'directional' lights are drawn");
  color_ = data::getColor(j, "color", color_);
  intensity_ = std::max(0.0f, data::getFloat(j, "intensity", intensity_));
  shadowStrength_ = std::clamp(data::getFloat(j, "shadowStrength", shadowStrength_), 0.0f, 1.0f);
  // Only false acts; true or a missing field leaves the state alone.
  if (!data::getBool(j, "enabled", true)) setEnabled(false);
}

}  // namespace crease
