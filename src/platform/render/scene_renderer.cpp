#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <spdlog/spdlog.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_library.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/scene.h"

namespace crease {

namespace {

// 4 columns of the world matrix, 3 of the normal matrix, then the picture region.
constexpr GLuint kInstanceLocation = 3;
constexpr GLuint kInstanceAttributes = 8;

// A software rasteriser bins every draw on this thread and fills pixels on its own threads only once the
// commands are handed over (a flush): handing them over in parts lets the two overlap. After the first
// part (the wide surfaces) one goes over each time the vertex shader has run about this many times: once
// or not at all in a match frame after the first, as each part is a pass of its own over the view's
// tiles that every thread finishes before the next starts (at 2000, a dozen a frame, the match drew
// slower than at 8000, and at 8000 slower than at 16000).
constexpr size_t kHandOverVertices = 16000;

// At least this share of the view: drawn first.
constexpr float kWide = 0.05f;

}  // namespace

SceneRenderer::SceneRenderer(GpuTextures& textures) : textures_(textures) {
  glGenBuffers(1, &instanceBuffer_);
  glGenSamplers(1, &sampler_);
  glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  gl::checkError("scene renderer set-up");
}

SceneRenderer::~SceneRenderer() {
  for (GpuMesh& m : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteSamplers(1, &sampler_);
  glDeleteTextures(1, &white_);
}

const SceneRenderer::GpuMesh& SceneRenderer::gpuMesh(uint32_t id) {
  if (id >= meshes_.size()) meshes_.resize(id + 1);
  GpuMesh& g = meshes_[id];
  if (g.vao) return g;
  const MeshData& d = MeshLibrary::data(id);
  glGenVertexArrays(1, &g.vao);
  glGenBuffers(1, &g.vbo);
  glGenBuffers(1, &g.ibo);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.vertices.size() * sizeof(MeshVertex)),
               d.vertices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  for (GLuint k = 0; k < kInstanceAttributes; ++k) {
    glEnableVertexAttribArray(kInstanceLocation + k);
    glVertexAttribDivisor(kInstanceLocation + k, 1);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.indices.size() * sizeof(uint32_t)),
               d.indices.data(), GL_STATIC_DRAW);
  g.indexCount = static_cast<GLsizei>(d.indices.size());
  glBindVertexArray(0);
  return g;
}

void SceneRenderer::draw(Part part) {
  if (!programs_.ready()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  if (!uploaded_) {
    uploaded_ = true;
    const size_t bytes = std::max<size_t>(1, upload_.size()) * sizeof(Instance);
    if (bytes > instanceCapacity_) {
      instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    }
    if (!upload_.empty())
      glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(upload_.size() * sizeof(Instance)),
                      upload_.data());
  }
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, sampler_);
  glCullFace(GL_BACK);
  verticesSinceHandOver_ = 0;
  // The still part is the first camera's; the others are drawn whole over it.
  if (cameraCount_ > 0) drawCamera(cameras_[0], part);
  if (part != Part::Still)
    for (size_t i = 1; i < cameraCount_; ++i) drawCamera(cameras_[i], Part::All);
  // The view goes to the rasteriser whole before the GUI pass is binned.
  handOver();
  glBindSampler(0, 0);
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_POLYGON_OFFSET_FILL);
  gl::checkError("scene pass");
}

void SceneRenderer::drawCamera(const CameraPlan& plan, Part part) {
  // A batch is drawn by a draw of its part or of all.
  const auto drawn = [part](const Batch& b) { return part == Part::All || b.still == (part == Part::Still); };
  const Rect& px = plan.viewport;
  const auto vx = static_cast<GLint>(px.x), vy = static_cast<GLint>(px.y);
  const auto vw = static_cast<GLsizei>(px.width), vh = static_cast<GLsizei>(px.height);
  glViewport(vx, vy, vw, vh);
  glScissor(vx, vy, vw, vh);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  if (part == Part::Moving) {
    // Over the still part's picture, which holds the clear.
  } else if (plan.clear == Camera::ClearFlags::Skybox || plan.clear == Camera::ClearFlags::SolidColor) {
    glClearColor(plan.background.r, plan.background.g, plan.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  } else if (plan.clear == Camera::ClearFlags::Depth) {
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  programs_.setView(plan.view);

  // Opaque: what covers much of the view first (the ground, the grass, the stands), then the sky, handed
  // over together so the rasteriser fills most of the view's pixels while this thread bins the many
  // small draws that follow (the figures' parts, their shadows). Opaque batches hide one another by the
  // depth test alone, so their order does not change the picture. (Drawing the figures first, in front,
  // would shade fewer pixels of the ground, but the rasteriser would wait for all of them: slower.) The
  // wide ones go smallest first: a smaller surface lies on or in front of a larger one (the pitch on the
  // field, the boards before its rim) far more often than behind it, and what the depth test turns away
  // is not written.
  opaqueState();
  order_.clear();
  for (const Batch& b : plan.opaque)
    if (b.viewShare >= kWide && drawn(b)) order_.push_back(&b);
  std::stable_sort(order_.begin(), order_.end(),
                   [](const Batch* a, const Batch* b) { return a->reach < b->reach; });
  for (const Batch* b : order_) {
    useLook(b->look);
    drawInstances(*b);
  }
  if (!plan.sky.instances.empty() && drawn(plan.sky)) {
    // Seen from inside, behind everything: what is drawn later is nearer and covers it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    useLook(plan.sky.look);
    drawInstances(plan.sky);
    opaqueState();
  }
  handOver();
  for (const Batch& b : plan.opaque) {
    if (b.viewShare >= kWide || !drawn(b)) continue;
    useLook(b.look);
    drawInstances(b);
    binned(b);
  }

  // Shadows: darken the ground once where any shadow falls (the stencil stops overlaps adding up). A
  // closed mesh flattened along the light covers its outline with the faces of one winding alone (those
  // towards the light, or away from it when mirrored), so the others are culled; open ones draw both.
  const bool shadows = std::any_of(plan.shadows.begin(), plan.shadows.end(), drawn);
  if (shadows) {
    programs_.use(ScenePrograms::Shadow);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -1);
    for (const Batch& b : plan.shadows) {
      if (!drawn(b)) continue;
      if (MeshLibrary::data(b.mesh).closed)
        glEnable(GL_CULL_FACE);
      else
        glDisable(GL_CULL_FACE);
      drawInstances(b);
      binned(b);
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_STENCIL_TEST);
  }

  // Blended, far to near (never of the still part).
  if (!plan.blended.empty() && part != Part::Still) {
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    for (const Batch& b : plan.blended) {
      glBlendFunc(GL_ONE, b.look.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
      const ScenePrograms::Uniforms& u = useLook(b.look);
      glUniform1f(u.blendFog, b.look.additive ? 0.0f : 1.0f);
      glUniform1f(u.blendAlpha, b.look.additive ? 0.0f : 1.0f);
      drawInstances(b);
    }
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

void SceneRenderer::opaqueState() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
}

void SceneRenderer::binned(const Batch& b) {
  verticesSinceHandOver_ += MeshLibrary::data(b.mesh).vertices.size() * b.instances.size();
  if (verticesSinceHandOver_ >= kHandOverVertices) handOver();
}

void SceneRenderer::handOver() {
  glFlush();
  verticesSinceHandOver_ = 0;
}

const ScenePrograms::Uniforms& SceneRenderer::useLook(const Look& look) {
  const ScenePrograms::Uniforms& u = programs_.use(look.program);
  glUniform4fv(u.color, 1, glm::value_ptr(look.color));
  glUniform4fv(u.tiling, 1, glm::value_ptr(look.tiling));
  glUniform1i(u.lit, look.lit ? 1 : 0);
  if (look.program != ScenePrograms::Plain) glBindTexture(GL_TEXTURE_2D, look.texture);
  return u;
}

void SceneRenderer::drawInstances(const Batch& b) {
  if (b.instances.empty()) return;
  const GpuMesh& g = gpuMesh(b.mesh);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Instance));
  const size_t base = b.first * sizeof(Instance);
  for (GLuint k = 0; k < 4; ++k)
    glVertexAttribPointer(kInstanceLocation + k, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(Instance, model) + k * 4 * sizeof(float)));
  for (GLuint k = 0; k < 3; ++k)
    glVertexAttribPointer(kInstanceLocation + 4 + k, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(Instance, normal) + k * 3 * sizeof(float)));
  glVertexAttribPointer(kInstanceLocation + 7, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(base + offsetof(Instance, uvRect)));
  // Meshes wind with the front's normal by the usual cross product and the view is left-handed;
  // a mirrored batch's triangles come out the other way round.
  glFrontFace(b.mirrored ? GL_CCW : GL_CW);
  glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(b.instances.size()));
}

}  // namespace crease
