/*
 * Keeps a renderer's mesh id in step with its spec and tracks whether its material is shared or
 * its own. A material stays shared until material() is first called, which clones it;
 * setSharedMaterial goes back to sharing.
 */
#include "platform/render/mesh_renderer.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "platform/render/mesh_library.h"
#include "platform/scene_data.h"

namespace crease {

namespace {
std::shared_ptr<Material> defaultMaterial() {
  static const auto m = std::make_shared<Material>();
  return m;
}
}  // namespace

// spec_ is declared before meshId_, so the default cube is ready when its id is looked up.
MeshRenderer::MeshRenderer() : meshId_(MeshLibrary::idFor(spec_)), material_(defaultMaterial()) {}

void MeshRenderer::setMesh(const MeshSpec& spec) {
  spec_ = spec;
  meshId_ = MeshLibrary::idFor(spec_);
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> m) {
  // Null becomes the default, so material() can always dereference the pointer.
  material_ = m ? std::move(m) : defaultMaterial();
  ownMaterial_ = false;
}

Material& MeshRenderer::material() {
  if (!ownMaterial_) {
    material_ = material_->clone();
    ownMaterial_ = true;
  }
  return *material_;
}

void MeshRenderer::configure(const nlohmann::json& j) {
  // Starts from a fresh spec, so without "mesh" the renderer becomes a cube, whatever it was
  // before.
  setMesh(MeshSpec::fromJson(j));
  castShadows_ = data::getBool(j, "castShadows", castShadows_);
  if (auto v = j.find("uvRect"); v != j.end()) {
    const char* form = "field 'uvRect' must be [x, y, width, height] with width and height above 0";
    if (!v->is_array() || v->size() != 4) throw DataError(form);
    for (const auto& e : *v)
      if (!e.is_number()) throw DataError(form);
    uvRect_ = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(), (*v)[3].get<float>()};
    // Negated so that NaN is refused too.
    if (!(uvRect_.width > 0) || !(uvRect_.height > 0)) throw DataError(form);
  }
  // A missing file is drawn in plain white rather than refusing the whole scene over one look.
  if (auto m = j.find("material"); m != j.end()) setSharedMaterial(Material::fromField(*m));
  minPixels_ = data::getFloat(j, "minPixels", minPixels_);
  if (minPixels_ < 0) throw DataError("field 'minPixels' must be 0 or more");
  if (!data::getBool(j, "enabled", true)) setEnabled(false);
}

void MeshRenderer::copyFrom(const Component& other) {
  const auto* o = dynamic_cast<const MeshRenderer*>(&other);
  // Another type of component is ignored.
  if (!o) return;
  setMesh(o->spec_);
  castShadows_ = o->castShadows_;
  uvRect_ = o->uvRect_;
  minPixels_ = o->minPixels_;
  // A copy of a renderer with its own material gets its own copy of that material too.
  material_ = o->ownMaterial_ ? o->material_->clone() : o->material_;
  ownMaterial_ = o->ownMaterial_;
}

}  // namespace crease
