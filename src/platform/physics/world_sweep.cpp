// Continuous detection: the paths of fast bodies, their own motion in a step and the moves game code
// gives their transforms, swept so that they cannot skip thin triggers or pass through thin solids.

#include <algorithm>

#include "platform/game_object.h"
#include "platform/physics/world.h"
#include "platform/time.h"

namespace crease::physics {

// A swept body stops this far short of what it hit.
constexpr float kSweepGap = 0.001f;
// A continuous body that game code moves further than this at once (units) is put there, not swept: the
// fastest move by transform, a delivery's aimed flight, is 1.2 units per step.
constexpr float kSweptMoveLimit = 3.0f;

namespace {

// Collects, along a swept path, the triggers crossed and the nearest solid met head-on.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  const World& world;
  const Proxy& self;
  btVector3 motion;
  bool solids;  // a kinematic body gives way to nothing: it only crosses triggers
  ColliderEntry* mover = nullptr;
  struct Crossed {
    SweptPath::Crossed what;
    float fraction;
  };
  std::vector<Crossed> triggers;
  // The solid hit so far nearest along the path.
  Collider* solidMover = nullptr;
  const Proxy* solid = nullptr;
  Collider* solidCollider = nullptr;
  btVector3 normal{0, 0, 0};
  btVector3 point{0, 0, 0};

  SweepCallback(const World& w, const Proxy& s, const btVector3& m)
      : world(w), self(s), motion(m), solids(s.dynamic) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return world.pairAllowed(&self, World::proxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject)));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
    const Proxy* other = World::proxyOf(r.m_hitCollisionObject);
    const ColliderEntry* hit =
        other ? other->colliderAt(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1) : nullptr;
    if (!hit) return m_closestHitFraction;
    if (!r.m_hitCollisionObject->hasContactResponse()) {
      triggers.push_back({{mover->collider, hit->collider, other}, r.m_hitFraction});
      return m_closestHitFraction;
    }
    // Sliding along or leaving a surface is not a hit (the same test Bullet's own sweep makes).
    if (!solids || r.m_hitNormalLocal.dot(motion) >= -0.04f) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    solidMover = mover->collider;
    solid = other;
    solidCollider = hit->collider;
    normal = r.m_hitNormalLocal.length2() > 1e-12f ? r.m_hitNormalLocal.normalized() : -motion.normalized();
    point = r.m_hitPointLocal;
    return r.m_hitFraction;
  }
};

// Whether one collider of a body touches a trigger where the body is now.
struct TouchCallback : btCollisionWorld::ContactResultCallback {
  const Collider* mover;
  bool touching = false;
  explicit TouchCallback(const Collider* m) : mover(m) { m_closestDistanceThreshold = kTouchDistance; }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    const void* a = w0->getCollisionShape()->getUserPointer();
    const void* b = w1->getCollisionShape()->getUserPointer();
    if ((a == mover || b == mover) && cp.getDistance() <= kTouchDistance) touching = true;
    return 0;
  }
};

btVector3 velocityOf(const Proxy& p) {
  if (p.kind != Proxy::Kind::Body) return {0, 0, 0};
  return p.body()->getLinearVelocity();
}

}  // namespace

SweptPath World::castPath(const Proxy& p, const btTransform& from, const btTransform& to) {
  SweepCallback cb(*this, p, to.getOrigin() - from.getOrigin());
  for (ColliderEntry* e : p.colliders) {
    cb.mover = e;
    world_.convexSweepTest(static_cast<const btConvexShape*>(e->shape.get()), from * e->local, to * e->local,
                           cb);
  }
  SweptPath path;
  path.free = cb.m_closestHitFraction;
  for (const auto& c : cb.triggers)
    if (c.fraction <= path.free) path.triggers.push_back(c.what);
  if (cb.solid) {
    path.solid = cb.solid;
    path.hit = {SweptTouch::Kind::Solid,
                cb.solidMover,
                cb.solidCollider,
                ContactPoint{toVec(cb.point), toVec(cb.normal), 0},
                Vec3(0),
                toVec(velocityOf(*cb.solid))};
  }
  return path;
}

// With the body where its path ends: a trigger it is still in is touching; one it left again was gone
// through, and hears its enter and exit in this step.
void World::noteTriggers(const Proxy& p, const SweptPath& path) {
  for (const SweptPath::Crossed& c : path.triggers) {
    TouchCallback cb(c.mover);
    world_.contactPairTest(p.bt.get(), c.zone->bt.get(), cb);
    swept_.push_back({cb.touching ? SweptTouch::Kind::Inside : SweptTouch::Kind::Passed, c.mover, c.trigger,
                      ContactPoint{}, Vec3(0), Vec3(0)});
  }
}

// A continuous body that game code moved by its transform goes there along the straight path, as if it
// had flown: it crosses the triggers on the way, and a dynamic one stops at the first solid, which hears
// the contact now (a kinematic one gives way to nothing). The rotation game code gave is kept. Moves
// beyond the limit are placements. Returns the pose the body ends at, which the body has already taken.
btTransform World::sweepMove(Proxy& p, const btTransform& from, const btTransform& to) {
  const btVector3 motion = to.getOrigin() - from.getOrigin();
  const float length = motion.length();
  if (p.colliders.empty() || length <= p.ccdThreshold || length > kSweptMoveLimit) return to;
  SweptPath path = castPath(p, from, to);
  btTransform end = to;
  if (path.solid) {
    end.setOrigin(from.getOrigin() + motion * std::max(0.0f, path.free - kSweepGap / length));
    p.object->transform().setPosition(toVec(end.getOrigin()));
    // The move counts as motion over one step, on top of what the body flies with.
    path.hit.moverVelocity = toVec(motion / Time::kFixedDeltaTime + velocityOf(p));
    swept_.push_back(path.hit);
  }
  p.bt->setWorldTransform(end);
  noteTriggers(p, path);
  return end;
}

void World::sweepFastBodies() {
  for (auto& pp : bodies_) {
    Proxy& p = *pp;
    if (!p.inWorld || !p.dynamic || p.colliders.empty() ||
        p.rb->collisionDetection() != CollisionDetection::Continuous)
      continue;
    btRigidBody& b = *p.body();
    const btTransform from = p.stepStart;
    const btTransform to = b.getWorldTransform();
    const btVector3 motion = to.getOrigin() - from.getOrigin();
    const float length = motion.length();
    if (length <= p.ccdThreshold) continue;
    SweptPath path = castPath(p, from, to);
    if (path.solid) {
      // Stop just short of the surface and bounce now: waiting for the next step's contact would miss a
      // thin body that game code moves away by more than the gap.
      const float f = std::max(0.0f, path.free - kSweepGap / length);
      const btTransform at(from.getRotation().slerp(to.getRotation(), f), from.getOrigin() + motion * f);
      b.setWorldTransform(at);
      b.setInterpolationWorldTransform(at);
      world_.updateSingleAabb(&b);
      path.hit.moverVelocity = p.preStepVelocity;
      bounceOffSweptHit(p, path.hit, *path.solid);
      swept_.push_back(path.hit);
    }
    noteTriggers(p, path);
  }
}

// The contact response of a swept hit against a static or kinematic body (which does not give way):
// the closing speed along the normal reverses, scaled by the surfaces' bounce. A dynamic body met on
// the way is left to the solver's contact in the next step.
void World::bounceOffSweptHit(Proxy& p, const SweptTouch& hit, const Proxy& other) {
  if (other.dynamic) return;
  btRigidBody& b = *p.body();
  const btVector3 n = toBt(hit.contact.normal);
  const btVector3 otherVelocity = toBt(hit.otherVelocity);
  btVector3 v = b.getLinearVelocity();
  const float closing = (v - otherVelocity).dot(n);
  if (closing >= 0) return;
  const PhysicMaterial& m0 = hit.mover->material();
  const PhysicMaterial& m1 = hit.other->material();
  float bounce = combineMaterialValue(m0.bounciness, m0.bounceCombine, m1.bounciness, m1.bounceCombine);
  if (-closing < settings().bounceThreshold) bounce = 0;
  v -= (1 + bounce) * closing * n;
  b.setLinearVelocity(v);
}

}  // namespace crease::physics
