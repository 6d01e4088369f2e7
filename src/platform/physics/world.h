#pragma once
// Internal to the physics module (includes Bullet; game code never includes it): the Bullet world behind
// the physics components, kept in step with the scene's transforms.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/physics/contact_events.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace crease::physics {

inline btVector3 toBt(const Vec3& v) {
  return {v.x, v.y, v.z};
}
inline Vec3 toVec(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(const Quat& q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quat toQuat(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}

// Manifold points further apart than this (units) are near misses, not touches.
inline constexpr float kTouchDistance = 0.01f;
// A kinematic body moving further than this in one step (units) is taken as put there, not moving.
inline constexpr float kKinematicJump = 1.0f;

// Scene-wide settings; they outlive the world until resetPhysics().
struct Settings {
  Vec3 gravity{0, -28.9f, 0};
  std::array<uint32_t, Physics::kLayerCount> ignoreMask{};  // bit b of entry a: layers a and b pass through
  float bounceThreshold = 2.0f;
  bool ignores(int a, int b) const;
};
Settings& settings();

struct Proxy;

// A collider in the world: where it sits (its own object, or a child of its body's compound).
struct ColliderEntry {
  Collider* collider = nullptr;
  Proxy* proxy = nullptr;      // nullptr until placed
  Rigidbody* owner = nullptr;  // the body it was placed with
  std::unique_ptr<Proxy> own;  // its own Bullet object, unless it is part of a body's compound
  std::unique_ptr<btCollisionShape> shape;
  Vec3 builtScale{0};
  float minExtent = 0;  // smallest half size of the built shape
  bool shapeDirty = true;
  bool placedAsTrigger = false;
  Mat4 seen{0};                                    // its object's world matrix at the last sync
  uint32_t seenChanges = 0;                        // its transform's change count when seen was taken
  btTransform local = btTransform::getIdentity();  // pose in the body's frame (compound child)
};

// One Bullet collision object: a rigidbody's solid colliders, or one collider of its own.
struct Proxy {
  enum class Kind { Body, Attached, Static };  // Attached: a trigger (or kinematic part) of a body
  Kind kind = Kind::Static;
  Rigidbody* rb = nullptr;       // Body and Attached
  GameObject* object = nullptr;  // whose transform gives the pose
  std::unique_ptr<btCollisionObject> bt;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btCollisionShape> placeholder;  // a body with no solid collider still needs a shape
  std::vector<ColliderEntry*> colliders;          // Body: compound order; otherwise the one collider
  bool inWorld = false;
  bool rebuild = true;   // Body: shape or settings changed
  bool dynamic = false;  // as built: a non-kinematic body
  bool trigger = false;  // as built: one trigger collider
  bool heard = true;     // some component of its colliders' objects or its body's object takes trigger calls
  int layer = 0;
  Mat4 seen{0};
  float ccdThreshold = 0;  // Body: motion per step above which the path is swept
  btTransform stepStart = btTransform::getIdentity();
  Vec3 preStepVelocity{0};
  btRigidBody* body() const { return static_cast<btRigidBody*>(bt.get()); }
  ColliderEntry* colliderAt(int childIndex) const;
};

// What a swept body met: the solid that stopped it, and the triggers it crossed (ending inside, or
// gone through).
struct SweptTouch {
  enum class Kind { Solid, Inside, Passed };
  Kind kind;
  Collider* mover;
  Collider* other;
  ContactPoint contact;  // Solid: seen from the mover
  Vec3 moverVelocity;
  Vec3 otherVelocity;
};
// One swept path: the first solid in the way, and the triggers met before it.
struct SweptPath {
  struct Crossed {
    Collider* mover;  // the body's collider
    Collider* trigger;
    const Proxy* zone;  // the trigger's
  };
  float free = 1;  // fraction of the path before the solid
  const Proxy* solid = nullptr;
  SweptTouch hit{};
  std::vector<Crossed> triggers;
};

class World {
 public:
  static World* get();
  static World& instance();
  static void destroy();
  World();
  ~World();

  // Components come and go (onEnable/onDisable); placement happens at the next sync.
  void addCollider(Collider& c);
  void removeCollider(Collider& c, bool keepPairs);
  void colliderChanged(Collider& c);
  void addBody(Rigidbody& rb);
  void removeBody(Rigidbody& rb);
  void bodyChanged(Rigidbody& rb);
  Rigidbody* ownerOf(const Collider& c);

  // Places what changed and takes over the transforms game code set.
  void sync();
  void step(float dt);
  // Gravity and bounce threshold; refilter also applies changed layer rules to existing pairs.
  void applySettings(bool refilter);

  bool raycast(const Vec3& origin, const Vec3& dir, float maxDistance, uint32_t mask, QueryTriggers q,
               bool all, std::vector<RaycastHit>& out);

  bool pairAllowed(const Proxy* a, const Proxy* b) const;
  static Proxy* proxyOf(const btCollisionObject* o) { return static_cast<Proxy*>(o->getUserPointer()); }
  size_t objectCount() const { return static_cast<size_t>(world_.getNumCollisionObjects()); }

 private:
  struct Filter : btOverlapFilterCallback {
    const World* world = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };

  void reconcile();
  void listenForNewTriggerListeners();
  void place(ColliderEntry& e, Rigidbody* owner);
  void unplace(ColliderEntry& e);
  void buildShape(ColliderEntry& e);
  void buildOwnProxy(ColliderEntry& e);
  void rebuildBody(Proxy& p);
  void addToWorld(Proxy& p);
  void removeFromWorld(Proxy& p);
  void syncBody(Proxy& p);
  void syncOwn(ColliderEntry& e);
  void beforeStep(float dt);
  void sweepFastBodies();
  btTransform sweepMove(Proxy& p, const btTransform& from, const btTransform& to);
  SweptPath castPath(const Proxy& p, const btTransform& from, const btTransform& to);
  void noteTriggers(const Proxy& p, const SweptPath& path);
  void bounceOffSweptHit(Proxy& p, const SweptTouch& hit, const Proxy& other);
  void writeBack();
  void collectContacts();
  btTransform colliderPose(const ColliderEntry& e) const;
  Rigidbody* findOwner(const Collider& c) const;
  ColliderEntry* entryOf(const Collider& c) const;

  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  Filter filter_;
  std::vector<std::unique_ptr<ColliderEntry>> colliders_;
  std::vector<std::unique_ptr<Proxy>> bodies_;
  bool structureDirty_ = false;
  uint64_t triggerListenersSeen_ = 0;  // Component::triggerListenersJoined() as of the last sync
  ContactTracker tracker_;
  std::vector<SweptTouch> swept_;  // what swept bodies met, for this step's contacts
};

}  // namespace crease::physics
