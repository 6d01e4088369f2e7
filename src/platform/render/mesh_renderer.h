#pragma once
// Draws a mesh at its object's transform with a material. Scene data:
//   {"type": "MeshRenderer", "mesh": "capsule", "radius": 0.5, "height": 2, "material": "Materials/Kit",
//    "uvRect": [0, 0.5, 1, 0.25], "castShadows": true, "minPixels": 0, "enabled": true}
// "material" is a material file's resource path or an inline material (see material.h); renderers
// with identical inline materials share one. "uvRect" is the region of the material's picture that
// this mesh shows (x, y, width, height in 0..1 from the picture's top-left; default the whole): the
// mesh's texture coordinates map into it before the material's tiling and offset apply. It belongs to
// the renderer, so parts showing different regions of one kit still share its material. "minPixels" keeps
// a small thing visible far away: seen across fewer pixels than that, it is drawn larger (about its
// middle) so that it covers that many; its shape in the world is untouched.

#include <memory>

#include "platform/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace crease {

class MeshRenderer : public Component {
 public:
  MeshRenderer();

  const MeshSpec& mesh() const { return spec_; }
  void setMesh(const MeshSpec& spec);
  uint32_t meshId() const { return meshId_; }

  // The material shared with every renderer that names the same file: changing it changes them all.
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void setSharedMaterial(std::shared_ptr<Material> m);
  // This renderer's own copy, made from the shared one on first use; later changes touch only it.
  Material& material();

  const Rect& uvRect() const { return uvRect_; }
  void setUvRect(const Rect& r) { uvRect_ = r; }

  bool castShadows() const { return castShadows_; }
  void setCastShadows(bool on) { castShadows_ = on; }
  // The least width in pixels it is drawn at (0: its true size).
  float minPixels() const { return minPixels_; }
  void setMinPixels(float px) { minPixels_ = px; }

  void configure(const nlohmann::json& fields) override;
  void copyFrom(const Component& other) override;

 private:
  MeshSpec spec_;
  uint32_t meshId_ = 0;
  std::shared_ptr<Material> material_;
  bool ownMaterial_ = false;
  bool castShadows_ = true;
  Rect uvRect_{0, 0, 1, 1};
  float minPixels_ = 0;
};

}  // namespace crease
