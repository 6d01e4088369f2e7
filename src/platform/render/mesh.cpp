/*
 * Builds triangle meshes from a few sizes. MeshSpec::fromJson checks the sizes, and build picks a
 * generator: cube and flat lay out four-cornered faces, while round shapes are profiles of rings
 * that revolve turns about the y axis. The generators push vertices first and then pass their
 * corners to addTriangle, which settles winding from the normals, so a wrong normal also turns a
 * face round. build finishes with the bounds and the closed flag.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/scene_data.h"

namespace crease {

namespace {

constexpr float kPi = 3.14159265358979f;

// A point of a profile turned about the y axis: distance from the axis, height, the normal in the
// (out, up) plane, and v down the picture.
struct ProfilePoint {
  float r, y, nr, ny, v;
};
using Strip = std::vector<ProfilePoint>;

// The three vertices must already be in the mesh, since their positions and normals decide whether
// the triangle is kept and which way it winds.
void addTriangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c) {
  const MeshVertex &A = m.vertices[a], &B = m.vertices[b], &C = m.vertices[c];
  const Vec3 n = glm::cross(B.position - A.position, C.position - A.position);
  // The cross product is twice the triangle's area and this is its square, so triangles under
  // about 5e-7 in area are dropped.
  if (glm::dot(n, n) < 1e-12f) return;  // collapsed at a pole or the centre of a disc
  // Wind so the triangle's front is the side its normals face.
  if (glm::dot(n, A.normal + B.normal + C.normal) < 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

// Turns each strip of the profile about y. planarRadius > 0 maps u-v flat over x-z instead. Surfaces
// seen from the axis run u the other way round, so pictures on them read left to right.
void revolve(MeshData& m, const std::vector<Strip>& strips, int segments, Vec2 tiling, float planarRadius = 0,
             bool seenFromAxis = false) {
  segments = std::max(segments, 3);
  for (const Strip& s : strips) {
    // Strips never share vertices, so where two meet, as at a cylinder's rim, each keeps its own
    // normal and the edge stays sharp.
    const auto base = static_cast<uint32_t>(m.vertices.size());
    // One column more than there are segments: the first and last lie at the same place but carry
    // u = 0 and u = 1. With a shared column the last segment would squeeze the whole picture in
    // backwards.
    const auto cols = static_cast<uint32_t>(segments + 1);
    for (const ProfilePoint& p : s) {
      for (int j = 0; j <= segments; ++j) {
        const float u = static_cast<float>(j) / static_cast<float>(segments);
        const float a = u * 2 * kPi;
        // Angle 0 points to -z and a quarter turn to +x: u = 0.25 gives (1, 0, 0).
        const Vec3 d(std::sin(a), 0, -std::cos(a));
        MeshVertex v;
        v.position = Vec3(p.r * d.x, p.y, p.r * d.z);
        v.normal = glm::normalize(Vec3(p.nr * d.x, p.ny, p.nr * d.z));
        // Planar mapping puts the axis at the picture's middle, with +z towards its top. For
        // radius 10 and no tiling, the point (10, 0, 0) gets (1, 0.5).
        if (planarRadius > 0)
          v.uv = Vec2(0.5f + v.position.x / (2 * planarRadius), 0.5f - v.position.z / (2 * planarRadius)) *
                 tiling;
        else
          v.uv = Vec2((seenFromAxis ? 1 - u : u) * tiling.x, p.v * tiling.y);
        m.vertices.push_back(v);
      }
    }
    // Written as i + 1 < size because size() - 1 would wrap round on an empty strip.
    for (uint32_t i = 0; i + 1 < s.size(); ++i)
      for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
        // a and b lie on one ring, c and d below them on the next. With 16 segments (17 columns),
        // base 0, i = 1 and j = 2, they are 19, 20, 36 and 37. Where a ring shrinks to a point,
        // one of the two triangles collapses and addTriangle drops it.
        const uint32_t a = base + i * cols + j, b = a + 1, c = a + cols, d = c + 1;
        addTriangle(m, a, b, c);
        addTriangle(m, b, d, c);
      }
  }
}

MeshData cube(Vec3 size) {
  MeshData m;
  const Vec3 h = size * 0.5f;
  // Each face: its normal and two axes spanning it (right and down as seen from outside).
  const struct {
    Vec3 n, right, down;
  } faces[] = {{{0, 0, -1}, {1, 0, 0}, {0, -1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}},
               {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
               {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
  for (const auto& f : faces) {
    const auto base = static_cast<uint32_t>(m.vertices.size());
    for (int k = 0; k < 4; ++k) {
      // k walks the corners top left, top right, bottom right, bottom left, so (0, 1, 2) and (0,
      // 2, 3) split the face along one diagonal. Each face has its own four vertices to keep its
      // normal flat.
      const float su = (k == 1 || k == 2) ? 1.0f : -1.0f, sv = k >= 2 ? 1.0f : -1.0f;
      m.vertices.push_back({(f.n + f.right * su + f.down * sv) * h, f.n, {(su + 1) * 0.5f, (sv + 1) * 0.5f}});
    }
    addTriangle(m, base, base + 1, base + 2);
    addTriangle(m, base, base + 2, base + 3);
  }
  return m;
}

MeshData flat(float width, float depth, Vec2 tiling, bool facingUp) {
  MeshData m;
  const float w = width * 0.5f, d = depth * 0.5f;
  for (int k = 0; k < 4; ++k) {
    const float su = (k == 1 || k == 2) ? 1.0f : -1.0f, sv = k >= 2 ? 1.0f : -1.0f;
    MeshVertex v;
    // Plane: x-z facing up, far edge (+z) at the top of the picture. Quad: x-y facing -z.
    v.position = facingUp ? Vec3(su * w, 0, -sv * d) : Vec3(su * w, -sv * d, 0);
    v.normal = facingUp ? Vec3(0, 1, 0) : Vec3(0, 0, -1);
    v.uv = Vec2((su + 1) * 0.5f, (sv + 1) * 0.5f) * tiling;
    m.vertices.push_back(v);
  }
  addTriangle(m, 0, 1, 2);
  addTriangle(m, 0, 2, 3);
  return m;
}

// Hemispheres above and below a straight middle of half length `half` (a sphere when it is 0), down to
// the first ring at or below `lowest`.
MeshData capsule(float radius, float half, int segments, Vec2 tiling, float lowest = -1e30f) {
  // A cap spans a quarter circle, so a quarter of the segments gives steps of equal angle both
  // ways: 16 segments make 4 rings of 22.5 degrees.
  const int rings = std::max(2, segments / 4);
  // The length from pole to pole along the surface; v is the share of it covered, which keeps the
  // picture from stretching over the straight part. With radius 0.5 and half 0.5 it is about 2.57,
  // and the upper cap ends at v = 0.31.
  const float arc = kPi * radius + 2 * half;
  Strip s;
  for (int cap = 0; cap < 2; ++cap)
    for (int i = 0; i <= rings; ++i) {
      // phi runs from 0 at the top pole to pi at the bottom. Both caps include the ring at pi / 2,
      // and the span between those two rings is the straight wall; in a sphere they coincide and
      // its triangles are dropped.
      const float phi =
          (static_cast<float>(i) / static_cast<float>(rings) + static_cast<float>(cap)) * kPi * 0.5f;
      const float y = (cap == 0 ? half : -half) + radius * std::cos(phi);
      const float along = radius * phi + (cap == 1 ? 2 * half : 0.0f);
      // Tested before adding, so the first ring at or below the limit is kept. With radius 1, 16
      // segments and lowest -0.2, the rings end at y = -0.38. The break leaves only the inner
      // loop, but the same test then stops the second cap at once.
      if (!s.empty() && s.back().y <= lowest) break;
      s.push_back({radius * std::sin(phi), y, std::sin(phi), std::cos(phi), along / arc});
    }
  MeshData m;
  revolve(m, {s}, segments, tiling);
  return m;
}

}  // namespace

// The sphere is centred on the bounding box and reaches the farthest vertex, so it holds the whole
// mesh but need not be the smallest that does. An empty mesh keeps its old bounds.
void MeshData::computeBounds() {
  if (vertices.empty()) return;
  Vec3 lo = vertices[0].position, hi = lo;
  for (const auto& v : vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  boundsCenter = (lo + hi) * 0.5f;
  boundsRadius = 0;
  for (const auto& v : vertices)
    boundsRadius = std::max(boundsRadius, glm::length(v.position - boundsCenter));
}

// Dome has no name here, so a scene asking for "dome" is refused by fromJson.
std::optional<MeshSpec::Kind> MeshSpec::kindNamed(const std::string& name) {
  static const std::pair<const char*, Kind> names[] = {
      {"cube", Kind::Cube},         {"sphere", Kind::Sphere}, {"capsule", Kind::Capsule},
      {"cylinder", Kind::Cylinder}, {"cone", Kind::Cone},     {"plane", Kind::Plane},
      {"quad", Kind::Quad},         {"disc", Kind::Disc},     {"band", Kind::Band},
      {"bowl", Kind::Bowl}};
  for (const auto& [n, k] : names)
    if (name == n) return k;
  return std::nullopt;
}

MeshSpec MeshSpec::fromJson(const nlohmann::json& j) {
  MeshSpec s;
  const std::string name = data::getString(j, "mesh", "cube");
  const auto kind = kindNamed(name);
  if (!kind)
    throw DataError("field 'mesh': unknown mesh '" + name +
                    "' (cube, sphere, capsule, cylinder, cone, plane, quad, disc, band, bowl)");
  s.kind = *kind;
  // Sets each kind's own defaults first, because the shared reads of radius, height and
  // innerRadius below fall back on them.
  switch (s.kind) {
    case Kind::Cube:
      s.size = data::getVec3(j, "size", Vec3(1));
      break;
    case Kind::Plane:
      s.size = Vec3(data::getFloat(j, "width", 10), data::getFloat(j, "depth", 10), 0);
      break;
    case Kind::Quad:
      s.size = Vec3(data::getFloat(j, "width", 1), data::getFloat(j, "height", 1), 0);
      break;
    case Kind::Cone:
      s.height = 1;
      break;
    case Kind::Band:
      s.height = 1;
      s.radius = 10;
      break;
    case Kind::Bowl:
      s.height = 10;
      s.radius = 20;
      s.innerRadius = 10;
      break;
    case Kind::Disc:
      s.radius = 10;
      break;
    default:
      break;
  }
  s.radius = data::getFloat(j, "radius", s.radius);
  s.height = data::getFloat(j, "height", s.height);
  s.innerRadius = data::getFloat(j, "innerRadius", s.innerRadius);
  const bool stadium = s.kind == Kind::Band || s.kind == Kind::Bowl || s.kind == Kind::Disc;
  s.segments = std::clamp(data::getInt(j, "segments", stadium ? 96 : s.segments), 3, 512);
  if (auto t = j.find("tiling"); t != j.end()) {
    if (!t->is_array() || t->size() != 2 || !(*t)[0].is_number() || !(*t)[1].is_number())
      throw DataError("field 'tiling' must be [u, v]");
    s.tiling = Vec2((*t)[0].get<float>(), (*t)[1].get<float>());
  }
  // Checked for all kinds, so even a cube with "radius": 0 is refused. Only size.z is left to the
  // cube, since planes and quads set it to 0.
  if (s.radius <= 0 || s.height < 0 || s.innerRadius < 0 || s.size.x <= 0 || s.size.y <= 0 ||
      (s.kind == Kind::Cube && s.size.z <= 0))
    throw DataError("mesh sizes must be positive");
  return s;
}

// Holds each field of the spec, since meshes are shared by this text: a new field that affects
// build must be added here, or different shapes would share one mesh.
std::string MeshSpec::key() const {
  return fmt::format("{}:{},{},{}:{}:{}:{}:{}:{},{}", static_cast<int>(kind), size.x, size.y, size.z, radius,
                     innerRadius, height, segments, tiling.x, tiling.y);
}

MeshData MeshSpec::build() const {
  MeshData m;
  const float h = height * 0.5f;
  switch (kind) {
    case Kind::Cube:
      m = cube(size);
      break;
    case Kind::Plane:
      m = flat(size.x, size.y, tiling, true);
      break;
    case Kind::Quad:
      m = flat(size.x, size.y, tiling, false);
      break;
    case Kind::Sphere:
      m = capsule(radius, 0, segments, tiling);
      break;
    case Kind::Capsule:
      // The height counts the caps: height 2 and radius 0.5 leave a half middle of 0.5. A capsule
      // shorter than its diameter becomes a sphere.
      m = capsule(radius, std::max(0.0f, h - radius), segments, tiling);
      break;
    case Kind::Dome:
      m = capsule(radius, 0, segments, tiling, -height);
      break;
    case Kind::Cylinder:
      revolve(m,
              {{{0, h, 0, 1, 0}, {radius, h, 0, 1, 1}},
               {{radius, h, 1, 0, 0}, {radius, -h, 1, 0, 1}},
               {{radius, -h, 0, -1, 0}, {0, -h, 0, -1, 1}}},
              segments, tiling);
      break;
    case Kind::Cone: {
      // The side slopes by (radius, -height), so (height, radius) / len is its unit normal: radius
      // 0.5 and height 1 give about (0.89, 0.45).
      const float len = std::sqrt(height * height + radius * radius);
      revolve(m,
              {{{0, h, height / len, radius / len, 0}, {radius, -h, height / len, radius / len, 1}},
               {{radius, -h, 0, -1, 0}, {0, -h, 0, -1, 1}}},
              segments, tiling);
      break;
    }
    case Kind::Disc:
      revolve(m, {{{innerRadius, 0, 0, 1, 0}, {radius, 0, 0, 1, 1}}}, segments, tiling, radius);
      break;
    case Kind::Band:
      revolve(m, {{{radius, height, -1, 0, 0}, {radius, 0, -1, 0, 1}}}, segments, tiling, 0, true);
      break;
    case Kind::Bowl: {
      const float run = radius - innerRadius, len = std::sqrt(run * run + height * height);
      // Perpendicular to the slope, towards the axis and up: radius 20, innerRadius 10 and height
      // 10 give (-0.71, 0.71). With no slope at all it points straight up instead of dividing by
      // zero.
      const float nr = len > 0 ? -height / len : 0, ny = len > 0 ? run / len : 1;
      revolve(m, {{{radius, height, nr, ny, 0}, {innerRadius, 0, nr, ny, 1}}}, segments, tiling, 0, true);
      break;
    }
  }
  m.computeBounds();
  m.closed = kind == Kind::Cube || kind == Kind::Sphere || kind == Kind::Capsule || kind == Kind::Cylinder ||
             kind == Kind::Cone;
  return m;
}

}  // namespace crease
