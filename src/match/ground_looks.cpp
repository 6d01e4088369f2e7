/*
 * Keeps a table of looks keyed by ground name, filled from scene data, and pushes one of them into
 * the render settings and the sun on request. Configuring has to come first, because applying
 * searches only that table. A ground without an entry changes nothing.
 */
#include "match/ground_looks.h"

#include <spdlog/spdlog.h>

#include "platform/render/light.h"
#include "platform/render/render_settings.h"
#include "platform/scene_data.h"

namespace crease {

void GroundLooks::configure(const nlohmann::json& f) {
  sun.read(f, "sun");
  auto it = f.find("grounds");
  if (it == f.end()) return;
  if (!it->is_object()) throw DataError("field 'grounds' must map ground names to looks");
  for (const auto& [name, j] : it->items()) {
    Look look;
    look.settings = j.value("settings", nlohmann::json::object());
    look.sunColor = data::getColor(j, "sunColor", look.sunColor);
    look.sunIntensity = data::getFloat(j, "sunIntensity", look.sunIntensity);
    look.sunRotation = data::getVec3(j, "sunRotation", look.sunRotation);
    looks_[name] = std::move(look);
  }
}

const GroundLooks::Look* GroundLooks::look(const std::string& ground) const {
  auto it = looks_.find(ground);
  return it == looks_.end() ? nullptr : &it->second;
}

bool GroundLooks::apply(const std::string& ground) {
  const Look* l = look(ground);
  if (!l) {
    spdlog::warn("no look for the ground '{}'", ground);
    return false;
  }
  // The settings go first: if they raise a DataError, the call returns before the sun is touched.
  try {
    RenderSettings::apply(l->settings);
  } catch (const DataError& e) {
    spdlog::error("the look of '{}' is not applied: {}", ground, e.what());
    return false;
  }
  // A missing sun object or light is skipped, and the look still counts as applied.
  if (GameObject* s = sun.get(*this)) {
    s->transform().setEulerAngles(l->sunRotation);
    if (auto* light = s->getComponent<Light>()) {
      light->setColor(l->sunColor);
      light->setIntensity(l->sunIntensity);
    }
  }
  return true;
}

}  // namespace crease
