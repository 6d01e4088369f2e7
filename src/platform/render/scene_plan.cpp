// Planning a frame of the 3D view: which cameras draw, what each one sees, in which batches, with
// which values; and the signature that tells this plan from the last one.

#include <algorithm>
#include <array>
#include <cstring>

#include <spdlog/spdlog.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/game_object.h"
#include "platform/render/light.h"
#include "platform/render/mesh_library.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene.h"

namespace crease {

namespace {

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

// Bytes of values laid end to end, field by field (never a struct's padding).
struct Signer {
  std::vector<uint8_t>& out;
  template <class T>
  void add(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    out.insert(out.end(), p, p + sizeof(T));
  }
  void add(const Rect& r) { add(r.x), add(r.y), add(r.width), add(r.height); }
  void add(const Color& c) { add(c.r), add(c.g), add(c.b), add(c.a); }
};

// Plans in a row a renderer must have drawn the same for it to join the still part: a figure that
// stops for a moment does not, so the still part's picture is not drawn again at every pause.
constexpr int kSettledPlans = 8;

}  // namespace

bool SceneRenderer::plan(Scene& scene, Vec2 target, const std::string& viewerCamera) {
  stats_ = {};
  cameraCount_ = 0;
  upload_.clear();
  uploaded_ = false;
  stillUpload_ = 0;
  ++plans_;
  if (!programs_.ready()) return false;
  std::vector<Camera*> cameras;
  std::vector<MeshRenderer*> renderers;
  std::vector<TrailRenderer*> trails;
  Camera* viewer = nullptr;
  Light* sun = nullptr;
  for (Component* c : scene.liveComponents()) {
    if (c->isPendingDestroy()) continue;
    if (auto* r = dynamic_cast<MeshRenderer*>(c)) {
      if (r->isActiveAndEnabled()) renderers.push_back(r);
    } else if (auto* t = dynamic_cast<TrailRenderer*>(c)) {
      if (t->isActiveAndEnabled() && t->material()) trails.push_back(t);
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
  // A camera that a later one clears over whole draws nothing that shows (the match's main camera
  // under the one that follows a new batsman in).
  std::vector<Camera*> shown;
  for (size_t i = 0; i < cameras.size(); ++i) {
    const Rect r = cameras[i]->visiblePixelRect(target);
    const auto covers = [&](const Camera* later) {
      const Camera::ClearFlags f = later->clearFlags();
      const Rect o = later->visiblePixelRect(target);
      return (f == Camera::ClearFlags::Skybox || f == Camera::ClearFlags::SolidColor) && o.x <= r.x &&
             o.y <= r.y && o.x + o.width >= r.x + r.width && o.y + o.height >= r.y + r.height;
    };
    if (std::none_of(cameras.begin() + static_cast<std::ptrdiff_t>(i) + 1, cameras.end(), covers))
      shown.push_back(cameras[i]);
  }
  cameras.swap(shown);
  // Only the first camera's view has a still part: the later ones draw over it (an inset, the trails'
  // overlay) and are drawn whole. A renderer another camera sees is tracked as the first one sees it.
  for (size_t i = 0; i < cameras.size(); ++i) planCamera(*cameras[i], renderers, trails, sun, target, i == 0);
  std::erase_if(tracks_, [this](const auto& t) { return t.second.seen != plans_; });
  sign();
  const bool same = signature_ == lastSignature_;
  stillRepeats_ = !stillSignature_.empty() && stillSignature_ == lastStillSignature_;
  std::swap(signature_, lastSignature_);
  std::swap(stillSignature_, lastStillSignature_);
  return same;
}

SceneRenderer::Look SceneRenderer::lookOf(const Material& m, ScenePrograms::Kind program) {
  Look look;
  look.program = program;
  look.color = {m.color().r * m.color().a, m.color().g * m.color().a, m.color().b * m.color().a, m.color().a};
  look.tiling = {m.tiling().x, m.tiling().y, m.offset().x, m.offset().y};
  look.lit = m.shader() == ShaderKind::Lit && program != ScenePrograms::Sky;  // the sky is never shaded
  look.additive = m.shader() == ShaderKind::Additive;
  if (program != ScenePrograms::Plain) {
    const Texture* t = m.mainTexture().get();
    look.texture =
        t ? textures_.get(*t, 0, m.compact() ? GpuTextures::Texels::Compact : GpuTextures::Texels::Full)
          : white_;
    look.textureId = t ? t->id() : 0;
  }
  return look;
}

bool SceneRenderer::settled(const MeshRenderer& r, const Instance& inst, uint32_t mesh, const Material& m) {
  const auto [it, added] = tracks_.try_emplace(&r);
  Track& t = it->second;
  const bool same = !added && t.seen + 1 == plans_ && std::memcmp(&t.instance, &inst, sizeof inst) == 0 &&
                    t.mesh == mesh && t.material == &m && t.texture == m.mainTexture().get() &&
                    t.color == m.color() && t.tiling == m.tiling() && t.offset == m.offset();
  t = {inst, mesh, &m, m.mainTexture().get(), m.color(), m.tiling(), m.offset(), plans_,
       same ? t.unchangedPlans + 1 : 0};
  return t.unchangedPlans >= kSettledPlans;
}

void SceneRenderer::planCamera(Camera& camera, const std::vector<MeshRenderer*>& renderers,
                               const std::vector<TrailRenderer*>& trails, const Light* sun, Vec2 target,
                               bool track) {
  // Only the on-screen part of a view that reaches off the screen is drawn, cropped from the whole.
  const Rect whole = camera.pixelRect(target);
  const Rect px = camera.visiblePixelRect(target);
  if (px.width < 1 || px.height < 1) return;
  if (cameraCount_ == cameras_.size()) cameras_.emplace_back();
  CameraPlan& plan = cameras_[cameraCount_++];
  plan.opaque.clear();
  plan.shadows.clear();
  plan.blended.clear();
  plan.sky.instances.clear();
  plan.viewport = px;
  plan.clear = camera.clearFlags();
  plan.background = camera.backgroundColor();
  ++stats_.cameras;

  const Mat4 viewProj = camera.projectionMatrixFor(px, target) * camera.worldToCameraMatrix();
  const Vec3 eye = camera.transform().position();
  const Frustum frustum(viewProj);
  // Pixels per unit of size at unit distance, for choosing mesh detail.
  const float focal =
      whole.height * 0.5f / std::tan(glm::radians(std::clamp(camera.fieldOfView(), 1.0f, 179.0f)) * 0.5f);
  // The view is a rigid motion: a row of the view-projection matrix is the projection's scale along it,
  // and the last one gives a point's depth (w).
  const Vec3 depthRow(viewProj[0][3], viewProj[1][3], viewProj[2][3]);
  const float scaleX = glm::length(Vec3(viewProj[0][0], viewProj[1][0], viewProj[2][0]));
  const float scaleY = glm::length(Vec3(viewProj[0][1], viewProj[1][1], viewProj[2][1]));
  const Vec3 lightTravel = sun ? sun->direction() : Vec3(0, -1, 0);
  const bool shadowsOn = sun && sun->shadowStrength() > 0 && lightTravel.y < -0.05f;

  const FogSettings& fog = RenderSettings::fog();
  const Color& amb = RenderSettings::ambient();
  ScenePrograms::View& v = plan.view;
  v.viewProj = viewProj;
  v.eye = eye;
  v.toLight = -lightTravel;
  v.lightColor = sun ? Vec3(sun->color().r, sun->color().g, sun->color().b) * sun->intensity() : Vec3(0);
  v.ambient = Vec3(amb.r, amb.g, amb.b);
  v.fogColor = Vec3(fog.color.r, fog.color.g, fog.color.b);
  v.fogMode = static_cast<int>(fog.mode);
  v.fogParams = Vec2(fog.mode == FogSettings::Mode::Exponential ? fog.density : fog.start, fog.end);
  v.shadowDir = lightTravel;
  v.shadowAlpha = sun ? 0.55f * sun->shadowStrength() : 0;

  // Gather: one batch per (material, mesh, mirrored) for opaque meshes, per mesh for their shadows, one
  // per renderer for blended ones.
  std::map<uint32_t, size_t> shadowIndex;
  batchIndex_.clear();
  for (MeshRenderer* r : renderers) {
    if (!camera.draws(r->gameObject().layer())) continue;
    const Material* mat = r->sharedMaterial().get();
    const MeshData& md = MeshLibrary::data(r->meshId());
    if (md.indices.empty()) continue;
    Mat4 m = r->transform().localToWorld();
    const Vec3 c(m * Vec4(md.boundsCenter, 1));
    const float scale = std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
    float radius = md.boundsRadius * scale;
    if (r->minPixels() > 0) {
      // Too small to see from here: drawn larger about its middle, until it covers minPixels.
      const float across = 2 * radius * focal / std::max(1e-3f, glm::length(c - eye));
      if (across > 0 && across < r->minPixels()) {
        const float grow = r->minPixels() / across;
        m = glm::translate(Mat4(1.0f), c) * glm::scale(Mat4(1.0f), Vec3(grow)) *
            glm::translate(Mat4(1.0f), -c) * m;
        radius *= grow;
      }
    }
    const bool visible = frustum.sees(c, radius);
    bool shadowVisible = false;
    if (shadowsOn && r->castShadows() && !mat->isTransparent() && c.y + radius > 0) {
      const Vec3 ground = c - lightTravel * (c.y / lightTravel.y);
      shadowVisible = frustum.sees(ground, radius / -lightTravel.y);
    }
    if (!visible && !shadowVisible) {
      ++stats_.culled;
      if (const Texture* t = mat->mainTexture().get()) textures_.keep(*t);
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
    const uint32_t mesh = MeshLibrary::lod(r->meshId(), level);
    // Blended meshes are drawn over whatever is behind them, moving or not: never part of the picture.
    const bool still = track && !mat->isTransparent() && settled(*r, inst, mesh, *mat);
    if (visible) {
      if (mat->isTransparent()) {
        plan.blended.push_back(
            {mat, lookOf(*mat, ScenePrograms::Blended), mesh, mirrored, {inst}, distance, 0});
      } else {
        auto [it, added] = batchIndex_.try_emplace(BatchKey{mat, mesh, mirrored, still}, plan.opaque.size());
        if (added) {
          const auto program = mat->mainTexture() ? ScenePrograms::Picture : ScenePrograms::Plain;
          plan.opaque.push_back({mat, lookOf(*mat, program), mesh, mirrored, {}, 0, 0, 0, 0, still});
        }
        Batch& batch = plan.opaque[it->second];
        batch.instances.push_back(inst);
        batch.reach = std::max(batch.reach, radius);
        // A sphere about the eye covers the view; else its disc's area over the view's 2 by 2.
        const float w = glm::dot(depthRow, c) + viewProj[3][3];
        batch.viewShare =
            w <= radius
                ? 1
                : std::min(1.0f, batch.viewShare + 0.7854f * radius * radius * scaleX * scaleY / (w * w));
      }
    }
    // A shadow of a few pixels is not worth its draw.
    if (shadowVisible && pixels > 3) {
      const uint32_t blot = MeshLibrary::lod(r->meshId(), std::max(1, level + 2));
      // Every shadow is the same colour and drawn from both sides: batch by mesh alone. Shadows are
      // never of the still part: they darken what stands in them (a batsman's feet in the stumps'
      // shadow) once every opaque mesh is drawn.
      auto [it, added] = shadowIndex.try_emplace(blot, plan.shadows.size());
      if (added) plan.shadows.push_back({mat, Look{ScenePrograms::Shadow}, blot, false, {}, 0, 0});
      plan.shadows[it->second].instances.push_back(inst);
      ++stats_.shadowCasters;
    }
  }
  for (TrailRenderer* t : trails)
    if (camera.draws(t->gameObject().layer())) planTrail(plan, *t, eye, focal);
  std::sort(plan.blended.begin(), plan.blended.end(),
            [](const Batch& a, const Batch& b) { return a.distance > b.distance; });

  // The sky: a dome about the eye, inside the far plane, drawn behind everything. Under the horizon a
  // sky is one colour and hidden by the stands and the ground from every view but a few glimpses over
  // them: the dome reaches only as far below it as its picture is more than that colour and the view is
  // cleared to that colour, so the rasteriser does not work on a lower part that covers much of the view
  // and shows nowhere (a pixel of the dome costs it hidden by the stands as well as shown).
  if (plan.clear == Camera::ClearFlags::Skybox && RenderSettings::skybox()) {
    const Material& sky = *RenderSettings::skybox();
    MeshSpec d;
    d.kind = MeshSpec::Kind::Dome;
    d.radius = 1;
    d.height = std::sin(glm::radians(sky.belowFrom()));
    d.segments = 48;
    const uint32_t dome = MeshLibrary::idFor(d);
    const Mat4 m = glm::scale(glm::translate(Mat4(1.0f), eye), Vec3(camera.farClipPlane() * 0.9f));
    Instance inst;
    std::memcpy(inst.model, glm::value_ptr(m), sizeof inst.model);
    const glm::mat3 n3(1.0f);
    std::memcpy(inst.normal, glm::value_ptr(n3), sizeof inst.normal);
    const Color& below = sky.below();
    plan.background = {below.r * below.a, below.g * below.a, below.b * below.a, 1};
    plan.sky = {&sky, lookOf(sky, ScenePrograms::Sky), dome, false, {inst}, 0, 0, 0, 0, track};
  }

  // Every instance of every camera goes up in one buffer, the still part's first.
  auto add = [this](Batch& b) {
    b.first = upload_.size();
    upload_.insert(upload_.end(), b.instances.begin(), b.instances.end());
    ++stats_.drawCalls;
    stats_.instances += static_cast<int>(b.instances.size());
    if (b.still) stats_.stillInstances += static_cast<int>(b.instances.size());
    stats_.vertices += MeshLibrary::data(b.mesh).vertices.size() * b.instances.size();
  };
  for (bool still : {true, false}) {
    for (auto* list : {&plan.opaque, &plan.shadows, &plan.blended})
      for (Batch& b : *list)
        if (b.still == still) add(b);
    if (!plan.sky.instances.empty() && plan.sky.still == still) add(plan.sky);
    if (still && track) stillUpload_ = upload_.size();
  }
}

// A trail is one blended batch: a quad from each point to the next, turned to face the eye, as wide as
// the trail is there (at least minPixels on screen), showing a row of its picture across its width (the
// middle row at the head, rows nearer the rim as the trail fades).
void SceneRenderer::planTrail(CameraPlan& plan, const TrailRenderer& trail, const Vec3& eye, float focal) {
  static const uint32_t quad = [] {
    MeshSpec q;
    q.kind = MeshSpec::Kind::Quad;
    return MeshLibrary::idFor(q);
  }();
  const std::vector<TrailRenderer::Point> points = trail.drawnPoints();
  if (points.size() < 2) return;
  const double now = points.back().time;
  Batch batch{
      trail.material().get(), lookOf(*trail.material(), ScenePrograms::Blended), quad, false, {}, 0, 0};
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 a = points[i].position, b = points[i + 1].position;
    const Vec3 along = b - a;
    const float length = glm::length(along);
    const Vec3 mid = (a + b) * 0.5f;
    const Vec3 toEye = eye - mid;
    if (length < 1e-4f || glm::length(toEye) < 1e-4f) continue;
    const Vec3 dir = along / length;
    const Vec3 across = glm::cross(toEye, dir);
    if (glm::length(across) < 1e-6f) continue;  // seen end on
    const Vec3 side = glm::normalize(across);
    const double age = now - (points[i].time + points[i + 1].time) * 0.5;
    const float width = std::max(trail.widthAt(age), trail.minPixels() * glm::length(toEye) / focal);
    // The quad's x across the trail, its y along it, its front (-z) towards the eye.
    Mat4 m(1.0f);
    m[0] = Vec4(side * width, 0);
    m[1] = Vec4(along, 0);
    m[2] = Vec4(glm::cross(side, dir), 0);
    m[3] = Vec4(mid, 1);
    Instance inst;
    std::memcpy(inst.model, glm::value_ptr(m), sizeof inst.model);
    const glm::mat3 n3(1.0f);
    std::memcpy(inst.normal, glm::value_ptr(n3), sizeof inst.normal);
    const float row = 0.5f + 0.45f * (1 - trail.brightnessAt(age));
    const float uvRect[4] = {0, row - 0.01f, 1, 0.02f};
    std::memcpy(inst.uvRect, uvRect, sizeof inst.uvRect);
    batch.instances.push_back(inst);
  }
  if (batch.instances.empty()) return;
  batch.distance = glm::length(points.back().position - eye);
  plan.blended.push_back(std::move(batch));
}

void SceneRenderer::signCamera(std::vector<uint8_t>& out, const CameraPlan& p, bool stillOnly) const {
  Signer s{out};
  s.add(p.viewport);
  s.add(p.clear);
  s.add(p.background);
  const ScenePrograms::View& v = p.view;
  s.add(v.viewProj), s.add(v.eye), s.add(v.toLight), s.add(v.lightColor), s.add(v.ambient);
  s.add(v.fogColor), s.add(v.shadowDir), s.add(v.fogMode), s.add(v.fogParams), s.add(v.shadowAlpha);
  for (const auto* list : {&p.opaque, &p.shadows, &p.blended})
    for (const Batch& b : *list) {
      if (stillOnly && !b.still) continue;
      const Look& l = b.look;
      s.add(l.program), s.add(l.color), s.add(l.tiling), s.add(l.lit), s.add(l.additive), s.add(l.textureId);
      s.add(b.mesh), s.add(b.mirrored), s.add(b.first), s.add(b.instances.size());
    }
  const bool sky = !p.sky.instances.empty() && (p.sky.still || !stillOnly);
  s.add(sky);
  if (sky) s.add(p.sky.look.color), s.add(p.sky.look.tiling), s.add(p.sky.look.textureId), s.add(p.sky.mesh);
}

void SceneRenderer::sign() {
  signature_.clear();
  for (size_t i = 0; i < cameraCount_; ++i) signCamera(signature_, cameras_[i], false);
  const auto* bytes = reinterpret_cast<const uint8_t*>(upload_.data());
  signature_.insert(signature_.end(), bytes, bytes + upload_.size() * sizeof(Instance));
  stillSignature_.clear();
  if (stillUpload_ == 0) return;
  signCamera(stillSignature_, cameras_[0], true);
  stillSignature_.insert(stillSignature_.end(), bytes, bytes + stillUpload_ * sizeof(Instance));
}

}  // namespace crease
