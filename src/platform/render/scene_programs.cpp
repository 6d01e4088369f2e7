/*
 * Builds one GL program per Kind from a shared vertex shader and one of two fragment shaders,
 * varied by defines, and keeps their uniform locations. A GL context must be current for the
 * object's whole life. setView() gives a camera's values to every program; use() then binds one
 * for drawing and returns its locations.
 */
#include "platform/render/scene_programs.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/scene_shaders.h"

namespace crease {

ScenePrograms::ScenePrograms() {
  // Rows are indexed by Kind, so their order must match that enum.
  const struct {
    const char* name;
    const char* fragment;
    const char* defines;
  } kinds[kKinds] = {{"mesh picture", shaders::kPictureFragment, ""},
                     {"mesh plain", shaders::kPlainFragment, "#define PLAIN\n"},
                     {"mesh shadow", shaders::kPlainFragment, "#define SHADOW\n"},
                     {"sky", shaders::kPictureFragment, "#define SKY\n"},
                     {"mesh blended", shaders::kPictureFragment, "#define BLENDED\n"}};
  ready_ = true;
  for (int k = 0; k < kKinds; ++k) {
    const GLuint p =
        gl::buildProgram(kinds[k].name, shaders::kMeshVertex, kinds[k].fragment, kinds[k].defines);
    ids_[k] = p;
    if (!p) {
      // One failure makes the whole set not ready, but the loop goes on, so the other programs are
      // still built.
      ready_ = false;
      continue;
    }
    // A uniform the program does not use gives -1, which glUniform calls ignore, so one list of
    // names serves every kind.
    auto at = [p](const char* n) { return glGetUniformLocation(p, n); };
    uniforms_[k] = {at("u_viewProj"),    at("u_cameraPos"), at("u_lightDir"),  at("u_lightColor"),
                    at("u_ambient"),     at("u_tiling"),    at("u_color"),     at("u_lit"),
                    at("u_fogMode"),     at("u_fogParams"), at("u_fogColor"),  at("u_shadowDir"),
                    at("u_shadowAlpha"), at("u_blendFog"),  at("u_blendAlpha")};
    // glUniform1i acts on the bound program, hence the bind before the sampler is set to texture
    // unit 0.
    glUseProgram(p);
    glUniform1i(at("u_texture"), 0);
  }
  glUseProgram(0);
}

ScenePrograms::~ScenePrograms() {
  for (GLuint p : ids_)
    if (p) glDeleteProgram(p);
}

// Leaves the last kind bound, so call use() again before drawing.
void ScenePrograms::setView(const View& v) {
  for (int k = 0; k < kKinds; ++k) {
    const Uniforms& u = use(static_cast<Kind>(k));
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(v.viewProj));
    glUniform3fv(u.cameraPos, 1, glm::value_ptr(v.eye));
    glUniform3fv(u.lightDir, 1, glm::value_ptr(v.toLight));
    glUniform3fv(u.lightColor, 1, glm::value_ptr(v.lightColor));
    glUniform3fv(u.ambient, 1, glm::value_ptr(v.ambient));
    glUniform1i(u.fogMode, v.fogMode);
    glUniform2fv(u.fogParams, 1, glm::value_ptr(v.fogParams));
    glUniform3fv(u.fogColor, 1, glm::value_ptr(v.fogColor));
    glUniform3fv(u.shadowDir, 1, glm::value_ptr(v.shadowDir));
    glUniform1f(u.shadowAlpha, v.shadowAlpha);
  }
}

const ScenePrograms::Uniforms& ScenePrograms::use(Kind kind) {
  glUseProgram(ids_[kind]);
  return uniforms_[kind];
}

}  // namespace crease
