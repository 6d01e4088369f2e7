#pragma once
// Scene-wide physics settings and queries: gravity, which layers collide, bounce threshold, and ray casts
// against the colliders of the live scene.

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/math.h"

namespace crease {

class Collider;
class GameObject;
class Rigidbody;

// What a ray met.
struct RaycastHit {
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody() const;
  GameObject* gameObject() const;
};

enum class QueryTriggers { Ignore, Collide };

class Physics {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr int kLayerCount = 32;

  // The nearest collider on a layer of `layerMask` (bit n = layer n) along the ray; triggers are skipped
  // unless asked for. A zero direction or a non-positive distance hits nothing.
  static bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                      uint32_t layerMask = kAllLayers, RaycastHit* hit = nullptr,
                      QueryTriggers triggers = QueryTriggers::Ignore);
  // Every collider along the ray, nearest first.
  static std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction,
                                            float maxDistance = kInfinity, uint32_t layerMask = kAllLayers,
                                            QueryTriggers triggers = QueryTriggers::Ignore);

  // Default (0, -28.9, 0): 9.81 m/s² at about 0.34 m per scene unit.
  static void setGravity(const Vec3& g);
  static Vec3 gravity();
  // Colliders on layers a and b pass through each other and report nothing.
  static void ignoreLayerCollision(int a, int b, bool ignore = true);
  static bool getIgnoreLayerCollision(int a, int b);
  // Contacts closing slower than this (units per second) do not bounce, so resting bodies settle.
  static void setBounceThreshold(float unitsPerSecond);
  static float bounceThreshold();
};

// Registers Rigidbody, BoxCollider, SphereCollider and CapsuleCollider for scene files.
void registerPhysicsComponents();

}  // namespace crease
