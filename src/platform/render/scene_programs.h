#pragma once
// The 3D view's programs (scene_shaders.h), built once when the renderer starts, with the locations
// of their uniforms.

#include <array>

#include "platform/math.h"
#include "platform/render/gl.h"

namespace crease {

class ScenePrograms {
 public:
  enum Kind { Picture, Plain, Shadow, Sky, Blended, kKinds };
  struct Uniforms {
    GLint viewProj, cameraPos, lightDir, lightColor, ambient, tiling, color, lit, fogMode, fogParams,
        fogColor, shadowDir, shadowAlpha, blendFog, blendAlpha;
  };
  // What every program of one camera's view shares.
  struct View {
    Mat4 viewProj{1.0f};
    Vec3 eye{0}, toLight{0, 1, 0}, lightColor{0}, ambient{0}, fogColor{0}, shadowDir{0, -1, 0};
    int fogMode = 0;
    Vec2 fogParams{0};
    float shadowAlpha = 0;
  };

  ScenePrograms();
  ~ScenePrograms();  // call while the GL context is current
  ScenePrograms(const ScenePrograms&) = delete;
  ScenePrograms& operator=(const ScenePrograms&) = delete;

  // False (logged) when a program did not build; nothing is drawn then.
  bool ready() const { return ready_; }
  // Sets the view's uniforms in every program.
  void setView(const View& v);
  // Makes the kind's program current and returns its uniforms.
  const Uniforms& use(Kind kind);

 private:
  std::array<GLuint, kKinds> ids_{};
  std::array<Uniforms, kKinds> uniforms_{};
  bool ready_ = false;
};

}  // namespace crease
