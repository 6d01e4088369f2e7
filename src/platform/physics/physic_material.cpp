/*
 * Reads friction and bounce settings from JSON and works out the value two touching surfaces
 * share. A load starts from a default material, overwrites the fields the JSON gives, and turns a
 * thrown error into a log line and a null result.
 */
#include "platform/physics/physic_material.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "platform/scene_data.h"

namespace crease {

static PhysicMaterialCombine parseCombine(const Json& j, const char* field, PhysicMaterialCombine fallback) {
  const std::string s = data::getString(j, field, "");
  if (s.empty()) return fallback;
  if (s == "Average") return PhysicMaterialCombine::Average;
  if (s == "Minimum" || s == "Min") return PhysicMaterialCombine::Minimum;
  if (s == "Multiply") return PhysicMaterialCombine::Multiply;
  if (s == "Maximum" || s == "Max") return PhysicMaterialCombine::Maximum;
  throw DataError(fmt::format("field '{}' must be Average, Minimum, Multiply or Maximum", field));
}

// Both bounds are allowed values, so a bounciness of exactly 0 or 1 passes.
static float readRange(const Json& j, const char* field, float fallback, float lo, float hi) {
  const float v = data::getFloat(j, field, fallback);
  if (v < lo || v > hi) throw DataError(fmt::format("field '{}' must be from {} to {}", field, lo, hi));
  return v;
}

void PhysicMaterial::configure(const Json& j) {
  if (!j.is_object()) throw DataError("a physic material must be a JSON object");
  // Fields are stored one after another, so a throw at bounciness leaves both frictions already
  // replaced. loadFile drops such a half-filled asset.
  dynamicFriction = readRange(j, "dynamicFriction", dynamicFriction, 0, 1e6f);
  staticFriction = readRange(j, "staticFriction", staticFriction, 0, 1e6f);
  bounciness = readRange(j, "bounciness", bounciness, 0, 1);
  frictionCombine = parseCombine(j, "frictionCombine", frictionCombine);
  bounceCombine = parseCombine(j, "bounceCombine", bounceCombine);
}

float combineMaterialValue(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
  // std::max compares the modes by their place in the enum. Average against Multiply picks
  // Multiply, so 0.6 and 0.5 give 0.3.
  switch (std::max(modeA, modeB)) {
    case PhysicMaterialCombine::Average:
      return (a + b) * 0.5f;
    case PhysicMaterialCombine::Minimum:
      return std::min(a, b);
    case PhysicMaterialCombine::Multiply:
      return a * b;
    case PhysicMaterialCombine::Maximum:
      return std::max(a, b);
  }
  return (a + b) * 0.5f;
}

std::shared_ptr<PhysicMaterialAsset> PhysicMaterialAsset::loadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  auto asset = std::make_shared<PhysicMaterialAsset>();
  try {
    // A file that cannot be opened leaves the text empty, which the parser rejects, so a missing
    // file ends in the same handler as a malformed one.
    asset->material_.configure(Json::parse(ss.str()));
  } catch (const std::exception& e) {
    spdlog::error("physic material {} not loaded: {}", file.filename().string(), e.what());
    return nullptr;
  }
  return asset;
}

}  // namespace crease
