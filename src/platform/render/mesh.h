#pragma once
// Triangle meshes made in code: the primitives scene files name and the stadium's round shapes.
//
// Conventions (y up): cube 1x1x1 about the origin; sphere of radius 0.5; capsule and cylinder of
// radius 0.5 and height 2 along y; cone of radius 0.5 and height 1 (base at y = -0.5, tip up); plane
// 10x10 in x-z facing +y; quad 1x1 in x-y facing -z. Round shapes start u = 0 at -z and go round
// through +x, so u = 0.5 faces +z (shapes seen from their axis run the other way, so pictures on them
// read left to right from inside); v = 0 is the top of a picture. Stadium shapes: "disc" (flat, facing
// up, planar u-v over its diameter), "band" (a cylinder wall facing its axis: boards, rope), "bowl" (a
// cone-shaped tier facing its axis and up: stands). The sky's dome (made by the renderer, not named by
// scenes) is a sphere's shape and picture from its top down to the first ring at least `height` below
// its middle. Triangles wind so that cross(b - a, c - a) points out of the front face.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/math.h"

namespace crease {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  Vec3 boundsCenter{0, 0, 0};
  float boundsRadius = 0;
  bool closed = false;  // a surface without holes: seen along any line, its front faces cover its outline
  void computeBounds();
};

// Which primitive and its size parameters; key() names it for sharing one GPU copy.
struct MeshSpec {
  enum class Kind { Cube, Sphere, Capsule, Cylinder, Cone, Plane, Quad, Disc, Band, Bowl, Dome };
  Kind kind = Kind::Cube;
  Vec3 size{1, 1, 1};  // cube edges; plane and quad use x and y as width and depth/height
  float radius = 0.5f;
  float innerRadius = 0;  // disc hole; bowl's lower edge
  float height = 2;
  int segments = 16;  // round the axis (round primitives); stadium shapes default to 96
  Vec2 tiling{1, 1};

  // Reads "mesh" and the size fields a kind uses (radius, height, size, width, depth, innerRadius,
  // segments, tiling). Throws DataError naming the field.
  static MeshSpec fromJson(const nlohmann::json& j);
  static std::optional<Kind> kindNamed(const std::string& name);
  std::string key() const;
  MeshData build() const;
};

}  // namespace crease
