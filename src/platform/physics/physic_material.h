#pragma once
// Surface properties of a collider (bounce and friction) and how two touching surfaces combine them.

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/resources.h"

namespace crease {

// When two materials of different combine modes meet, the later one in this list wins.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

struct PhysicMaterial {
  float dynamicFriction = 0.6f;  // while sliding
  float staticFriction = 0.6f;   // while (nearly) at rest on the surface
  float bounciness = 0.0f;       // 0 = no bounce, 1 = no energy lost
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

  // Reads the fields present in `j`, keeping the others. Throws DataError on a bad field.
  void configure(const nlohmann::json& j);
  bool operator==(const PhysicMaterial&) const = default;
};

// The value two touching surfaces use for a property, by their combine modes.
float combineMaterialValue(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);

// A material kept as a data file ("PhysicMaterials/Ball" -> data/PhysicMaterials/Ball.json).
class PhysicMaterialAsset : public Resource {
 public:
  static std::vector<std::string> extensions() { return {".json"}; }
  static std::shared_ptr<PhysicMaterialAsset> loadFile(const std::filesystem::path& file);
  const PhysicMaterial& material() const { return material_; }

 private:
  PhysicMaterial material_;
};

}  // namespace crease
