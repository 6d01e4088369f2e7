#pragma once
// The scene's look beyond its objects: sky, fog and ambient light, from the scene file's "settings":
//   {"sky": "SkyBox/Sunny3 Skybox", "ambient": [r, g, b],
//    "fog": {"color": [r, g, b], "start": 150, "end": 600}  or  {"color": [...], "density": 0.002}}
// "sky" may also be an inline material. A scene without a settings block keeps the defaults.

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/math.h"
#include "platform/render/material.h"

namespace crease {

struct FogSettings {
  enum class Mode { Off, Linear, Exponential } mode = Mode::Off;
  Color color{0.7f, 0.75f, 0.8f, 1};
  float start = 100, end = 800;
  float density = 0.002f;
};

class RenderSettings {
 public:
  static const std::shared_ptr<Material>& skybox() { return state().skybox; }
  static void setSkybox(std::shared_ptr<Material> m) { state().skybox = std::move(m); }
  static const Color& ambient() { return state().ambient; }
  static void setAmbient(const Color& c) { state().ambient = c; }
  static const FogSettings& fog() { return state().fog; }
  static void setFog(const FogSettings& f) { state().fog = f; }

  // Replaces every setting with the block's (absent fields take the defaults). Throws DataError.
  static void apply(const nlohmann::json& settings);
  static void reset() { state() = State{}; }

 private:
  struct State {
    std::shared_ptr<Material> skybox;
    Color ambient{0.45f, 0.47f, 0.52f, 1};
    FogSettings fog;
  };
  static State& state();
};

}  // namespace crease
