#pragma once
// A body moved by the physics world (dynamic) or by game code (kinematic), with the colliders of its
// object and of its children as its shape.

#include <cstdint>

#include "platform/component.h"
#include "platform/math.h"

namespace crease {

namespace physics {
struct Proxy;
class World;
}  // namespace physics

// How addForce/addTorque change the motion: Force and Acceleration act over the next step,
// Impulse and VelocityChange at once; Acceleration and VelocityChange ignore the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Continuous detection sweeps the body's path each step so that fast bodies cannot pass through thin ones:
// its own motion, and the moves game code gives its transform (or movePosition). Such a move crosses the
// triggers on its way (one gone through hears its enter and exit in the same step) and, for a dynamic
// body, stops at the first solid, which reports the contact at once; a kinematic body only crosses
// triggers. A move longer than any step of play (3 units) is a placement. A discrete body moved by its
// transform is put there: it can skip what lies between.
enum class CollisionDetection { Discrete, Continuous };

// Axes the solver may not move or turn the body along (world axes).
enum RigidbodyConstraints : uint32_t {
  kFreezeNone = 0,
  kFreezePositionX = 1u << 1,
  kFreezePositionY = 1u << 2,
  kFreezePositionZ = 1u << 3,
  kFreezeRotationX = 1u << 4,
  kFreezeRotationY = 1u << 5,
  kFreezeRotationZ = 1u << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void setMass(float m);
  // Damping: each step divides the velocity by 1 + drag * dt.
  float drag() const { return drag_; }
  void setDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);
  // A kinematic body follows its transform and pushes dynamic ones; switching to kinematic stops it.
  bool isKinematic() const { return isKinematic_; }
  void setKinematic(bool on);
  CollisionDetection collisionDetection() const { return detection_; }
  void setCollisionDetection(CollisionDetection d);
  uint32_t constraints() const { return constraints_; }
  void setConstraints(uint32_t flags);
  bool freezeRotation() const { return (constraints_ & kFreezeRotation) == kFreezeRotation; }
  void setFreezeRotation(bool on);

  // Units per second and radians per second; a kinematic body reports zero and ignores writes.
  Vec3 velocity() const;
  void setVelocity(const Vec3& v);
  Vec3 angularVelocity() const;
  void setAngularVelocity(const Vec3& w);
  void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

  // Kinematic: moves there during the next step (pushing what is in the way). Dynamic: a move of its
  // transform (see CollisionDetection).
  void movePosition(const Vec3& p);
  void moveRotation(const Quat& q);
  Vec3 position() const;
  Quat rotation() const;

  void sleep();
  void wakeUp();
  bool isSleeping() const;

  // Fields: "mass", "drag", "angularDrag", "useGravity", "isKinematic", "velocity", "angularVelocity",
  // "collisionDetection" ("Discrete" / "Continuous"), "freezeRotation", "constraints" (list of names,
  // e.g. "FreezePositionY").
  void configure(const nlohmann::json& j) override;
  void onEnable() override;
  void onDisable() override;

 private:
  friend class physics::World;
  void settingsChanged();

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  CollisionDetection detection_ = CollisionDetection::Discrete;
  uint32_t constraints_ = kFreezeNone;
  // Motion kept here while the body is outside the world; the world takes it over when it enters.
  Vec3 velocity_{0};
  Vec3 angularVelocity_{0};
  Vec3 force_{0};  // accumulated for the next step
  Vec3 torque_{0};
  Vec3 angularAcceleration_{0};
  Vec3 torqueImpulse_{0};  // given while the body was outside the world
  bool hasTargetPosition_ = false;
  bool hasTargetRotation_ = false;
  Vec3 targetPosition_{0};
  Quat targetRotation_{1, 0, 0, 0};
  bool sleepRequested_ = false;
  physics::Proxy* entry_ = nullptr;  // set while the body is in the world
};

}  // namespace crease
