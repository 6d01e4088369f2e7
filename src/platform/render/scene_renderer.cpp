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

// The six planes of the view volume (inside: dot(n, p) + d >= 0), from the view-projection matrix.
struct Frustum {
  std::array<Vec4, 6> planes;
  explicit Frustum(const Mat4& m) {
    const Vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]), r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]), r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (Vec4& p : planes) p /= std::max(1e-9f, glm::length(Vec3(p)));
  }
  bool sees(const Vec3& c, float r) const {
    for (const Vec4& p : planes)
      if (glm::dot(Vec3(p), c) + p.w < -r) return false;
    return true;
  }
};

Vec4 premultiplied(const Color& c) {
  return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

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

void SceneRenderer::render(Scene& scene, Vec2 target, const std::string& viewerCamera) {
  stats_ = {};
  if (!programs_.ready()) return;
  std::vector<Camera*> cameras;
  std::vector<MeshRenderer*> renderers;
  Camera* viewer = nullptr;
  Light* sun = nullptr;
  for (Component* c : scene.liveComponents()) {
    if (c->isPendingDestroy()) continue;
    if (auto* r = dynamic_cast<MeshRenderer*>(c)) {
      if (r->isActiveAndEnabled()) renderers.push_back(r);
    } else if (auto* l = dynamic_cast<Light*>(c)) {
      if (!sun && l->isActiveAndEnabled()) sun = l;
    } else if (auto* cam = dynamic_cast<Camera*>(c)) {
      if (!viewerCamera.empty() && cam->gameObject().name() == viewerCamera) viewer = cam;
      if (cam->isActiveAndEnabled()) cameras.push_back(cam);
    }
  }
  if (!viewerCamera.empty()) {
    if (viewer) {
      cameras = {viewer};
    } else if (warnedCamera_ != viewerCamera) {
      warnedCamera_ = viewerCamera;
      spdlog::warn("no camera on an object named '{}'; drawing every camera", viewerCamera);
    }
  }
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](Camera* a, Camera* b) { return a->depth() < b->depth(); });

  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, sampler_);
  glCullFace(GL_BACK);
  for (Camera* cam : cameras) drawCamera(*cam, renderers, sun, target);
  glBindSampler(0, 0);
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glViewport(0, 0, static_cast<GLsizei>(target.x), static_cast<GLsizei>(target.y));
  gl::checkError("scene pass");
}

void SceneRenderer::drawCamera(Camera& camera, const std::vector<MeshRenderer*>& renderers, const Light* sun,
                               Vec2 target) {
  // Only the on-screen part of a view that reaches off the screen is drawn, cropped from the whole.
  const Rect whole = camera.pixelRect(target);
  const Rect px = camera.visiblePixelRect(target);
  if (px.width < 1 || px.height < 1) return;
  ++stats_.cameras;
  const auto vx = static_cast<GLint>(px.x), vy = static_cast<GLint>(px.y);
  const auto vw = static_cast<GLsizei>(px.width), vh = static_cast<GLsizei>(px.height);
  glViewport(vx, vy, vw, vh);
  glScissor(vx, vy, vw, vh);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  const auto flags = camera.clearFlags();
  if (flags == Camera::ClearFlags::Skybox || flags == Camera::ClearFlags::SolidColor) {
    const Color& bg = camera.backgroundColor();
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  } else if (flags == Camera::ClearFlags::Depth) {
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }

  const Mat4 view = camera.worldToCameraMatrix();
  const Mat4 viewProj = camera.projectionMatrixFor(px, target) * view;
  const Vec3 eye = camera.transform().position();
  const Frustum frustum(viewProj);
  // Pixels per unit of size at unit distance, for choosing mesh detail.
  const float focal =
      whole.height * 0.5f / std::tan(glm::radians(std::clamp(camera.fieldOfView(), 1.0f, 179.0f)) * 0.5f);

  const Vec3 lightTravel = sun ? sun->direction() : Vec3(0, -1, 0);
  const bool shadowsOn = sun && sun->shadowStrength() > 0 && lightTravel.y < -0.05f;

  // Gather: one batch per (material, mesh, mirrored) for opaque meshes, per mesh for their shadows, one
  // per renderer for blended ones.
  opaque_.clear();
  shadows_.clear();
  blended_.clear();
  std::map<uint32_t, size_t> shadowIndex;
  batchIndex_.clear();
  for (MeshRenderer* r : renderers) {
    const Material* mat = r->sharedMaterial().get();
    const MeshData& md = MeshLibrary::data(r->meshId());
    if (md.indices.empty()) continue;
    const Mat4& m = r->transform().localToWorld();
    const Vec3 c(m * Vec4(md.boundsCenter, 1));
    const float scale = std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
    const float radius = md.boundsRadius * scale;
    const bool visible = frustum.sees(c, radius);
    bool shadowVisible = false;
    if (shadowsOn && r->castShadows() && !mat->isTransparent() && c.y + radius > 0) {
      const Vec3 ground = c - lightTravel * (c.y / lightTravel.y);
      shadowVisible = frustum.sees(ground, radius / -lightTravel.y);
    }
    if (!visible && !shadowVisible) {
      ++stats_.culled;
      continue;
    }
    Instance inst;
    std::memcpy(inst.model, glm::value_ptr(m), sizeof inst.model);
    const glm::mat3 m3(m);
    const float det = glm::determinant(m3);
    const glm::mat3 n3 = std::abs(det) > 1e-12f ? glm::inverseTranspose(m3) : m3;
    std::memcpy(inst.normal, glm::value_ptr(n3), sizeof inst.normal);
    const Rect& region = r->uvRect();
    const float uvRect[4] = {region.x, region.y, region.width, region.height};
    std::memcpy(inst.uvRect, uvRect, sizeof inst.uvRect);
    // A mirrored object (a negative scale) turns its triangles' winding round.
    const bool mirrored = det < 0;
    // Segments by size on screen, so facets stay under a pixel or so. Shadows are blots: coarser still.
    const float distance = glm::length(c - eye);
    const float pixels = distance > radius ? radius * focal / distance : 1e9f;
    const int level = pixels > 60 ? -1 : pixels > 24 ? 0 : pixels > 10 ? 1 : 2;
    if (visible) {
      const uint32_t mesh = MeshLibrary::lod(r->meshId(), level);
      if (mat->isTransparent()) {
        blended_.push_back({mat, mesh, mirrored, {inst}, distance, 0});
      } else {
        auto [it, added] = batchIndex_.try_emplace(BatchKey{mat, mesh, mirrored}, opaque_.size());
        if (added) opaque_.push_back({mat, mesh, mirrored, {}, 0, 0});
        opaque_[it->second].instances.push_back(inst);
      }
    }
    // A shadow of a few pixels is not worth its draw.
    if (shadowVisible && pixels > 3) {
      const uint32_t mesh = MeshLibrary::lod(r->meshId(), std::max(1, level + 2));
      // Every shadow is the same colour and drawn from both sides: batch by mesh alone.
      auto [it, added] = shadowIndex.try_emplace(mesh, shadows_.size());
      if (added) shadows_.push_back({mat, mesh, false, {}, 0, 0});
      shadows_[it->second].instances.push_back(inst);
      ++stats_.shadowCasters;
    }
  }
  std::sort(blended_.begin(), blended_.end(),
            [](const Batch& a, const Batch& b) { return a.distance > b.distance; });

  // The sky: a dome about the eye, inside the far plane, drawn behind everything.
  sky_.instances.clear();
  const bool drawsSky = flags == Camera::ClearFlags::Skybox && RenderSettings::skybox();
  if (drawsSky) {
    static const uint32_t dome = [] {
      MeshSpec d;
      d.kind = MeshSpec::Kind::Sphere;
      d.radius = 1;
      d.segments = 48;
      return MeshLibrary::idFor(d);
    }();
    const Mat4 m = glm::scale(glm::translate(Mat4(1.0f), eye), Vec3(camera.farClipPlane() * 0.9f));
    Instance inst;
    std::memcpy(inst.model, glm::value_ptr(m), sizeof inst.model);
    const glm::mat3 n3(1.0f);
    std::memcpy(inst.normal, glm::value_ptr(n3), sizeof inst.normal);
    sky_ = {RenderSettings::skybox().get(), dome, false, {inst}, 0, 0};
  }

  // One upload of every instance this camera draws.
  upload_.clear();
  auto add = [this](Batch& b) {
    b.first = upload_.size();
    upload_.insert(upload_.end(), b.instances.begin(), b.instances.end());
  };
  for (auto* list : {&opaque_, &shadows_, &blended_})
    for (Batch& b : *list) add(b);
  add(sky_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const size_t bytes = std::max<size_t>(1, upload_.size()) * sizeof(Instance);
  if (bytes > instanceCapacity_) {
    instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
  }
  if (!upload_.empty())
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(upload_.size() * sizeof(Instance)),
                    upload_.data());

  // Camera-wide uniforms.
  const FogSettings& fog = RenderSettings::fog();
  const Color& amb = RenderSettings::ambient();
  ScenePrograms::View v{};
  v.viewProj = glm::value_ptr(viewProj);
  v.eye = eye;
  v.toLight = -lightTravel;
  v.lightColor = sun ? Vec3(sun->color().r, sun->color().g, sun->color().b) * sun->intensity() : Vec3(0);
  v.ambient = Vec3(amb.r, amb.g, amb.b);
  v.fogColor = Vec3(fog.color.r, fog.color.g, fog.color.b);
  v.fogMode = static_cast<int>(fog.mode);
  v.fogParams = Vec2(fog.mode == FogSettings::Mode::Exponential ? fog.density : fog.start, fog.end);
  v.shadowDir = lightTravel;
  v.shadowAlpha = sun ? 0.55f * sun->shadowStrength() : 0;
  programs_.setView(v);

  // Opaque.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  for (const Batch& b : opaque_) {
    useMaterial(*b.material, b.material->mainTexture() ? ScenePrograms::Picture : ScenePrograms::Plain);
    drawInstances(b);
  }

  // Shadows: darken the ground once where any shadow falls (the stencil stops overlaps adding up).
  if (!shadows_.empty()) {
    programs_.use(ScenePrograms::Shadow);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -1);
    for (const Batch& b : shadows_) drawInstances(b);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_STENCIL_TEST);
  }

  if (drawsSky) {
    // Seen from inside, behind everything, never lit.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    const ScenePrograms::Uniforms& u = useMaterial(*sky_.material, ScenePrograms::Sky);
    glUniform1i(u.lit, 0);
    drawInstances(sky_);
  }

  // Blended, far to near.
  if (!blended_.empty()) {
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    for (const Batch& b : blended_) {
      const bool additive = b.material->shader() == ShaderKind::Additive;
      glBlendFunc(GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
      const ScenePrograms::Uniforms& u = useMaterial(*b.material, ScenePrograms::Blended);
      glUniform1f(u.blendFog, additive ? 0.0f : 1.0f);
      glUniform1f(u.blendAlpha, additive ? 0.0f : 1.0f);
      drawInstances(b);
    }
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

const ScenePrograms::Uniforms& SceneRenderer::useMaterial(const Material& m, ScenePrograms::Kind kind) {
  const ScenePrograms::Uniforms& u = programs_.use(kind);
  glUniform4fv(u.color, 1, glm::value_ptr(premultiplied(m.color())));
  glUniform4f(u.tiling, m.tiling().x, m.tiling().y, m.offset().x, m.offset().y);
  glUniform1i(u.lit, m.shader() == ShaderKind::Lit ? 1 : 0);
  if (kind != ScenePrograms::Plain)
    glBindTexture(GL_TEXTURE_2D, m.mainTexture() ? textures_.get(*m.mainTexture()) : white_);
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
  ++stats_.drawCalls;
  stats_.instances += static_cast<int>(b.instances.size());
}

}  // namespace crease
