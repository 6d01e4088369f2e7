#pragma once
// Draws the 3D view of every camera: sky, opaque meshes (instanced per mesh and material, culled to
// the view), planar shadows on the ground, then transparent and additive meshes back to front.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/gl.h"
#include "platform/render/gpu_textures.h"
#include "platform/render/material.h"
#include "platform/render/scene_programs.h"

namespace crease {

class Scene;
class Camera;
class Light;
class MeshRenderer;

class SceneRenderer {
 public:
  explicit SceneRenderer(GpuTextures& textures);
  ~SceneRenderer();  // call while the GL context is current
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Into the bound framebuffer of `target` pixels. With a viewer camera name, only that camera draws.
  void render(Scene& scene, Vec2 target, const std::string& viewerCamera);

  struct Stats {
    int cameras = 0, drawCalls = 0, instances = 0, culled = 0, shadowCasters = 0;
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
  struct Batch {
    const Material* material = nullptr;
    uint32_t mesh = 0;
    bool mirrored = false;  // world matrices with a negative determinant
    std::vector<Instance> instances;
    float distance = 0;  // transparent batches hold one instance, drawn far to near
    size_t first = 0;    // where its instances start in the uploaded buffer
  };
  const GpuMesh& gpuMesh(uint32_t id);
  void drawCamera(Camera& camera, const std::vector<MeshRenderer*>& renderers, const Light* sun, Vec2 target);
  void drawInstances(const Batch& b);
  // Makes the kind's program current with the material's colour, tiling, light and picture.
  const ScenePrograms::Uniforms& useMaterial(const Material& m, ScenePrograms::Kind kind);

  GpuTextures& textures_;
  ScenePrograms programs_;
  GLuint instanceBuffer_ = 0, sampler_ = 0, white_ = 0;
  size_t instanceCapacity_ = 0;
  std::vector<GpuMesh> meshes_;
  std::vector<Batch> opaque_, shadows_, blended_;
  Batch sky_;
  using BatchKey = std::tuple<const Material*, uint32_t, bool>;
  std::map<BatchKey, size_t> batchIndex_;
  std::vector<Instance> upload_;
  Stats stats_;
  std::string warnedCamera_;
};

}  // namespace crease
