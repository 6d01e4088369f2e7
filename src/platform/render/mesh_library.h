#pragma once
// The meshes in use, built once per distinct primitive and size and named by a small id.

#include <cstdint>

#include "platform/render/mesh.h"

namespace crease {

class MeshLibrary {
 public:
  static uint32_t idFor(const MeshSpec& spec);
  // Copies of a round primitive in other detail: level 0 is the mesh itself, -1 has twice its segments
  // (for close-ups), 1 half and 2 a quarter (never fewer than 6; for small or shadow drawing). Other
  // shapes keep their one mesh.
  static uint32_t lod(uint32_t id, int level);
  static const MeshData& data(uint32_t id);
  static uint32_t count();
};

}  // namespace crease
