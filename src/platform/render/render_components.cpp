/*
 * Ties rendering to scene loading: component types get the names scene files use, the scene's
 * settings go to RenderSettings, and one process-wide string holds the viewer's camera name.
 */
#include "platform/render/render_components.h"

#include <spdlog/spdlog.h>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene.h"
#include "platform/scene_data.h"

namespace crease {

namespace {

std::string& viewer() {
  static std::string name;
  return name;
}

// Only DataError is handled here; an exception of another type passes on to the caller.
void applySettings(const nlohmann::json& settings) {
  try {
    RenderSettings::apply(settings);
  } catch (const DataError& e) {
    // The objects are fine; only the look falls back to the defaults.
    spdlog::error("scene '{}' settings: {}", Scene::current().name(), e.what());
    // A failed apply() leaves the earlier state in place, so without this reset the look applied
    // before would stay.
    RenderSettings::reset();
  }
}

}  // namespace

void registerRenderComponents() {
  ComponentRegistry::add<Camera>("Camera");
  ComponentRegistry::add<Light>("Light");
  ComponentRegistry::add<MeshRenderer>("MeshRenderer");
  ComponentRegistry::add<TrailRenderer>("TrailRenderer");
  Scene::current().addSettingsReader(&applySettings);
}

void setViewerCamera(std::string objectName) {
  viewer() = std::move(objectName);
}
const std::string& viewerCamera() {
  return viewer();
}

}  // namespace crease
