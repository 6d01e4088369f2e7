/*
 * Keeps one process-wide table of built meshes, in which a mesh's id is its position. idFor builds
 * a mesh the first time its key is seen; lod derives a spec with other segments, passes it through
 * idFor and remembers the answer. Nothing is removed, so ids stay valid.
 */
#include "platform/render/mesh_library.h"

#include <algorithm>
#include <array>
#include <deque>
#include <unordered_map>
#include <vector>

namespace crease {

namespace {
struct Library {
  std::unordered_map<std::string, uint32_t> ids;
  std::deque<MeshData> meshes;  // a deque keeps references stable as it grows
  std::deque<MeshSpec> specs;
  std::vector<std::array<uint32_t, 3>> other;  // levels -1, 1 and 2; 0 = not made yet
};
Library& lib() {
  static Library l;
  return l;
}
}  // namespace

uint32_t MeshLibrary::idFor(const MeshSpec& spec) {
  Library& l = lib();
  const std::string key = spec.key();
  if (auto it = l.ids.find(key); it != l.ids.end()) return it->second;
  const auto id = static_cast<uint32_t>(l.meshes.size());
  // The three lists grow together, so one id indexes them all.
  l.meshes.push_back(spec.build());
  l.specs.push_back(spec);
  l.other.push_back({0, 0, 0});
  l.ids.emplace(key, id);
  return id;
}

uint32_t MeshLibrary::lod(uint32_t id, int level) {
  Library& l = lib();
  level = std::clamp(level, -1, 2);
  if (level == 0 || id >= l.specs.size()) return id;
  const auto slot = static_cast<size_t>(level < 0 ? 0 : level);
  // A remembered id of 0 looks like "not made yet"; it is merely worked out again, and idFor finds
  // the same mesh.
  if (uint32_t known = l.other[id][slot]) return known;
  const MeshSpec spec = l.specs[id];  // a copy: idFor below may grow the lists
  using K = MeshSpec::Kind;
  const bool round =
      spec.kind == K::Sphere || spec.kind == K::Capsule || spec.kind == K::Cylinder || spec.kind == K::Cone;
  uint32_t made = id;
  // With 16 segments, level -1 gives 32, level 1 gives 8, and level 2 gives 4, raised to 6.
  const int segments = level < 0 ? std::min(64, spec.segments * 2) : std::max(6, spec.segments >> level);
  if (round && segments != spec.segments) {
    MeshSpec other = spec;
    other.segments = segments;
    made = idFor(other);
  }
  l.other[id][slot] = made;
  return made;
}

const MeshData& MeshLibrary::data(uint32_t id) {
  return lib().meshes.at(id);
}

uint32_t MeshLibrary::count() {
  return static_cast<uint32_t>(lib().meshes.size());
}

}  // namespace crease
