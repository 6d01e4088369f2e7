#pragma once
// Collision shapes of scene objects (box, sphere, capsule), solid or trigger, and the contact report
// their handlers receive.

#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics/physic_material.h"

namespace crease {

class GameObject;
class Rigidbody;
namespace physics {
struct ColliderEntry;
class World;
}  // namespace physics

// The shape a collider gives the physics world, already scaled to world size.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Sphere;
  Vec3 halfExtents{0.5f};  // box
  float radius = 0.5f;     // sphere, capsule
  float height = 2.0f;     // capsule, end to end (caps included)
  int axis = 1;            // capsule: 0 = x, 1 = y, 2 = z
};

// Where two colliders touch, seen from the receiver: the normal points away from the other collider.
struct ContactPoint {
  Vec3 point{0};
  Vec3 normal{0};
  float separation = 0;  // negative while they overlap
};

// A solid contact, as the receiver sees it: everything is about the other side.
struct Collision {
  Collider* collider = nullptr;        // the other collider
  GameObject* gameObject = nullptr;    // its object
  Rigidbody* rigidbody = nullptr;      // the body it belongs to, if any
  std::vector<ContactPoint> contacts;  // empty on exit
  Vec3 relativeVelocity{0};            // the receiver's velocity minus the other's, before the contact
  const std::string& tag() const;
  bool compareTag(std::string_view t) const { return tag() == t; }
};

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool on);
  const Vec3& center() const { return center_; }  // in the object's own space
  void setCenter(const Vec3& c);
  const PhysicMaterial& material() const { return material_; }
  void setMaterial(const PhysicMaterial& m);
  // The body this collider moves with: the nearest rigidbody up the hierarchy while both are in the world.
  Rigidbody* attachedRigidbody() const;
  const std::string& tag() const;
  bool compareTag(std::string_view t) const { return tag() == t; }

  virtual ColliderShape shape(const Vec3& worldScale) const = 0;

  // Fields: "isTrigger", "enabled", "center", "material" (inline fields or a "PhysicMaterials/NAME" path).
  void configure(const nlohmann::json& j) override;
  void onEnable() override;
  void onDisable() override;

 protected:
  Collider() = default;
  void shapeChanged();

 private:
  friend class physics::World;
  bool isTrigger_ = false;
  Vec3 center_{0};
  PhysicMaterial material_;
  physics::ColliderEntry* entry_ = nullptr;  // set while the collider is in the world
};

class BoxCollider : public Collider {
 public:
  const Vec3& size() const { return size_; }
  void setSize(const Vec3& s);
  ColliderShape shape(const Vec3& worldScale) const override;
  void configure(const nlohmann::json& j) override;  // + "size"

 private:
  Vec3 size_{1};
};

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float r);
  ColliderShape shape(const Vec3& worldScale) const override;
  void configure(const nlohmann::json& j) override;  // + "radius"

 private:
  float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float r);
  float height() const { return height_; }
  void setHeight(float h);
  int direction() const { return direction_; }  // 0 = x, 1 = y, 2 = z
  void setDirection(int axis);
  ColliderShape shape(const Vec3& worldScale) const override;
  void configure(const nlohmann::json& j) override;  // + "radius", "height", "direction"

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace crease
