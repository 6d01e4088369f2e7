#pragma once
// Draws the 3D view of every camera (what is on the layers it draws): sky, opaque meshes (instanced per
// mesh and material, culled to the view), planar shadows on the ground, then transparent and additive
// meshes and trails back to front.
//
// A frame is planned first (what each camera draws, with every value it will give GL) and drawn
// after; a plan that is exactly the last one tells the renderer that the last picture still holds.
// What has stood still for a few frames in the first camera's view (the stadium, a batsman waiting, and
// the sky while the camera holds) is the plan's still part, and a plan whose still part is the last
// one's can be drawn as a picture of that part with the rest drawn over it.

#include <unordered_map>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/gpu_textures.h"
#include "platform/render/material.h"
#include "platform/render/scene_programs.h"

namespace crease {

class Scene;
class Light;
class MeshRenderer;
class TrailRenderer;

class SceneRenderer {
 public:
  explicit SceneRenderer(GpuTextures& textures);
  ~SceneRenderer();  // call while the GL context is current
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Works out what every enabled camera draws into a target of `target` pixels (with a viewer camera
  // name, only that camera), uploading the pictures it needs. True when it is exactly what the last
  // plan drew.
  bool plan(Scene& scene, Vec2 target, const std::string& viewerCamera);
  // What of the last plan a draw puts into the bound framebuffer: all of it; its still part alone
  // (the opaque meshes that have not moved and the sky, over the camera's clear); or the rest (the
  // meshes that move, every shadow, everything blended), over a picture of the still part that holds
  // its depth.
  enum class Part { All, Still, Moving };
  void draw(Part part = Part::All);
  // Whether the last plan has a still part, drawn exactly as the plan before it drew its own.
  bool stillPartRepeats() const { return stillRepeats_; }

  struct Stats {
    int cameras = 0, drawCalls = 0, instances = 0, culled = 0, shadowCasters = 0;
    size_t vertices = 0;  // vertex shader runs: every instance's mesh vertices, shadows and sky included
    int stillInstances = 0;  // of the still part, the sky included
  };
  const Stats& lastStats() const { return stats_; }

 private:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
  };
  // Per instance: the world matrix, the normal matrix (inverse transpose of its 3x3 part) and the
  // region of the picture its mesh shows (x, y, width, height).
  struct Instance {
    float model[16];
    float normal[9];
    float uvRect[4] = {0, 0, 1, 1};
  };
  // What a material gives its program.
  struct Look {
    ScenePrograms::Kind program = ScenePrograms::Plain;
    Vec4 color{1};  // premultiplied
    Vec4 tiling{1, 1, 0, 0};
    bool lit = false;
    bool additive = false;
    GLuint texture = 0;
    uint64_t textureId = 0;  // which picture, for telling plans apart
  };
  struct Batch {
    const Material* material = nullptr;
    Look look;
    uint32_t mesh = 0;
    bool mirrored = false;  // world matrices with a negative determinant
    std::vector<Instance> instances;
    float distance = 0;   // transparent batches hold one instance, drawn far to near
    size_t first = 0;     // where its instances start in the uploaded buffer
    float viewShare = 0;  // opaque ones: the share of the view their bounding spheres cover, at most 1
    float reach = 0;      // opaque ones: the largest bounding radius of their instances
    bool still = false;   // of the still part
  };
  struct CameraPlan {
    Rect viewport;  // whole pixels
    Camera::ClearFlags clear = Camera::ClearFlags::Skybox;
    Color background;
    ScenePrograms::View view;
    std::vector<Batch> opaque, shadows, blended;
    Batch sky;  // no instances when there is no sky
  };

  void planCamera(Camera& camera, const std::vector<MeshRenderer*>& renderers,
                  const std::vector<TrailRenderer*>& trails, const Light* sun, Vec2 target, bool track);
  // Whether a renderer has drawn exactly so (place, mesh, look) for the last few plans in a row.
  bool settled(const MeshRenderer& r, const Instance& inst, uint32_t mesh, const Material& m);
  void planTrail(CameraPlan& plan, const TrailRenderer& trail, const Vec3& eye, float focal);
  Look lookOf(const Material& m, ScenePrograms::Kind program);
  void sign();
  // The bytes of a camera's view and of its batches (only those of the still part, with `stillOnly`).
  void signCamera(std::vector<uint8_t>& out, const CameraPlan& p, bool stillOnly) const;
  const GpuMesh& gpuMesh(uint32_t id);
  void drawCamera(const CameraPlan& plan, Part part);
  void opaqueState();
  // Counts what a batch gave the rasteriser to bin, handing the commands over when it is enough.
  void binned(const Batch& b);
  // Hands the commands so far over to the rasteriser (its threads draw them while more are binned).
  void handOver();
  void drawInstances(const Batch& b);
  const ScenePrograms::Uniforms& useLook(const Look& look);

  GpuTextures& textures_;
  ScenePrograms programs_;
  GLuint instanceBuffer_ = 0, sampler_ = 0, white_ = 0;
  size_t instanceCapacity_ = 0;
  std::vector<GpuMesh> meshes_;
  std::vector<CameraPlan> cameras_;
  std::vector<const Batch*> order_;  // the camera's wide opaque batches in the order they are drawn
  size_t verticesSinceHandOver_ = 0;
  size_t cameraCount_ = 0;  // plans in use this frame (the vectors are kept for their capacity)
  using BatchKey = std::tuple<const Material*, uint32_t, bool, bool>;
  std::map<BatchKey, size_t> batchIndex_;
  std::vector<Instance> upload_;
  bool uploaded_ = false;  // upload_ is in the instance buffer
  size_t stillUpload_ = 0;  // the still part's instances come first in upload_, this many
  std::vector<uint8_t> signature_, lastSignature_, stillSignature_, lastStillSignature_;
  bool stillRepeats_ = false;
  // What each renderer drew in the last plan, and for how many plans in a row it drew just that.
  struct Track {
    Instance instance;
    uint32_t mesh = 0;
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    Color color;
    Vec2 tiling, offset;
    uint64_t seen = 0;  // the plan it was last in
    int unchangedPlans = 0;
  };
  std::unordered_map<const MeshRenderer*, Track> tracks_;
  uint64_t plans_ = 0;
  Stats stats_;
  std::string warnedCamera_;
};

}  // namespace crease
