/*
 * Turns a JSON settings block into the one shared State that the static accessors read.
 */
#include "platform/render/render_settings.h"

#include <nlohmann/json.hpp>

#include "platform/scene_data.h"

namespace crease {

RenderSettings::State& RenderSettings::state() {
  static State s;
  return s;
}

void RenderSettings::apply(const nlohmann::json& settings) {
  if (!settings.is_object()) throw DataError("'settings' must be a JSON object");
  // Filled apart from the shared state and moved over it only at the end, so a throw at a later
  // field changes nothing.
  State s;
  s.ambient = data::getColor(settings, "ambient", s.ambient);
  if (auto sky = settings.find("sky"); sky != settings.end()) {
    if (sky->is_string()) {
      s.skybox = Resources::load<Material>(sky->get<std::string>());
      if (!s.skybox) throw DataError("field 'sky': no material '" + sky->get<std::string>() + "'");
    } else {
      s.skybox = Material::fromJson(*sky);
    }
  }
  if (auto fog = settings.find("fog"); fog != settings.end()) {
    if (!fog->is_object()) throw DataError("field 'fog' must be a JSON object");
    FogSettings& f = s.fog;
    f.color = data::getColor(*fog, "color", f.color);
    // Density decides the mode: when it is present, "start" and "end" are not read.
    if (fog->contains("density")) {
      f.mode = FogSettings::Mode::Exponential;
      f.density = data::getFloat(*fog, "density", f.density);
    } else {
      f.mode = FogSettings::Mode::Linear;
      f.start = data::getFloat(*fog, "start", f.start);
      f.end = data::getFloat(*fog, "end", f.end);
      // Tested with defaults filled in: a block with only "start": 900 meets the default end of
      // 800 and throws.
      if (f.end <= f.start) throw DataError("field 'fog': 'end' must lie beyond 'start'");
    }
  }
  state() = std::move(s);
}

}  // namespace crease
