#include <algorithm>

#include "platform/game_object.h"
#include "platform/physics/world.h"

namespace crease::physics {

// Manifold points further apart than this (units) are near misses, not touches.
constexpr float kTouchDistance = 0.01f;
// A kinematic body moving further than this in one step (units) is taken as put there, not moving.
constexpr float kKinematicJump = 1.0f;
// A swept body stops this far short of what it hit.
constexpr float kSweepGap = 0.001f;

static bool sameScale(const Vec3& a, const Vec3& b) {
  return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(1e-5f) * glm::max(glm::abs(a), Vec3(1))));
}

static btTransform poseOf(const Transform& t) {
  return btTransform(toBt(t.rotation()), toBt(t.position()));
}

void World::sync() {
  reconcile();
  for (auto& p : bodies_)
    if (p->inWorld) syncBody(*p);
  for (auto& e : colliders_)
    if (e->own && e->own->inWorld) syncOwn(*e);
}

void World::syncBody(Proxy& p) {
  Rigidbody& rb = *p.rb;
  btRigidBody& b = *p.body();
  Transform& t = p.object->transform();
  if (p.layer != p.object->layer()) {
    removeFromWorld(p);
    p.layer = p.object->layer();
    addToWorld(p);
  }
  const bool hasTarget = rb.hasTargetPosition_ || rb.hasTargetRotation_;
  if (p.dynamic && hasTarget) {
    // A dynamic body's move is a teleport, taken over below like any transform change.
    if (rb.hasTargetPosition_) t.setPosition(rb.targetPosition_);
    if (rb.hasTargetRotation_) t.setRotation(rb.targetRotation_);
    rb.hasTargetPosition_ = rb.hasTargetRotation_ = false;
  }
  const Mat4& m = t.localToWorld();
  const bool moved = m != p.seen;
  btTransform pose = moved ? poseOf(t) : b.getWorldTransform();
  if (!p.dynamic && hasTarget) {
    // Kept until the step is written back; the solver sees the motion as the body's velocity.
    if (rb.hasTargetPosition_) pose.setOrigin(toBt(rb.targetPosition_));
    if (rb.hasTargetRotation_) pose.setRotation(toBt(rb.targetRotation_));
  }
  if (moved || hasTarget) {
    // A kinematic body's step motion becomes its velocity for the solver, unless it is a jump (a
    // character put back at its place), which must not fling what it lands on.
    const bool jump = !p.dynamic && pose.getOrigin().distance2(b.getWorldTransform().getOrigin()) >
                                        kKinematicJump * kKinematicJump;
    b.setWorldTransform(pose);
    if (p.dynamic || jump) b.setInterpolationWorldTransform(pose);
    if (p.dynamic) b.activate(true);
    world_.updateSingleAabb(&b);
  }
  p.seen = m;

  // Colliders of children that game code moved (animated limbs, bats) or scaled.
  bool childMoved = false;
  for (size_t i = 0; i < p.colliders.size(); ++i) {
    ColliderEntry& e = *p.colliders[i];
    const Mat4& cm = e.collider->transform().localToWorld();
    if (cm == e.seen && !moved) continue;
    e.seen = cm;
    if (!sameScale(e.collider->transform().lossyScale(), e.builtScale)) {
      e.shapeDirty = true;
      rebuildBody(p);
      return;
    }
    if (!p.compound) continue;
    const btTransform local = pose.inverse() * colliderPose(e);
    if (local.getOrigin().distance2(e.local.getOrigin()) > 1e-12f ||
        (local.getRotation() - e.local.getRotation()).length2() > 1e-12f) {
      e.local = local;
      p.compound->updateChildTransform(static_cast<int>(i), local, false);
      childMoved = true;
    }
  }
  if (childMoved) {
    p.compound->recalculateLocalAabb();
    world_.updateSingleAabb(&b);
  }
}

void World::syncOwn(ColliderEntry& e) {
  Proxy& p = *e.own;
  if (p.layer != p.object->layer()) {
    removeFromWorld(p);
    p.layer = p.object->layer();
    addToWorld(p);
  }
  const Mat4& m = e.collider->transform().localToWorld();
  if (m == e.seen) return;
  if (!sameScale(e.collider->transform().lossyScale(), e.builtScale)) {
    e.shapeDirty = true;
    buildOwnProxy(e);
    return;
  }
  e.seen = m;
  p.bt->setWorldTransform(colliderPose(e));
  world_.updateSingleAabb(p.bt.get());
}

void World::step(float dt) {
  sync();
  beforeStep(dt);
  world_.stepSimulation(dt, 0);  // no sub-stepping: exactly one step of dt
  sweepFastBodies();
  writeBack();
  collectContacts();
  tracker_.dispatch();
}

void World::beforeStep(float dt) {
  for (auto& pp : bodies_) {
    Proxy& p = *pp;
    Rigidbody& rb = *p.rb;
    if (!p.inWorld || !p.dynamic) {
      rb.force_ = rb.torque_ = rb.angularAcceleration_ = rb.torqueImpulse_ = Vec3(0);
      continue;
    }
    btRigidBody& b = *p.body();
    if (rb.force_ != Vec3(0) || rb.torque_ != Vec3(0) || rb.angularAcceleration_ != Vec3(0) ||
        rb.torqueImpulse_ != Vec3(0)) {
      b.activate(true);
      b.applyCentralForce(toBt(rb.force_));
      b.applyTorque(toBt(rb.torque_));
      b.applyTorqueImpulse(toBt(rb.torqueImpulse_));
      b.setAngularVelocity(b.getAngularVelocity() +
                           toBt(rb.angularAcceleration_ * dt) * b.getAngularFactor());
      rb.force_ = rb.torque_ = rb.angularAcceleration_ = rb.torqueImpulse_ = Vec3(0);
    }
    if (b.isActive()) {
      b.setLinearVelocity(b.getLinearVelocity() / (1 + rb.drag_ * dt));
      b.setAngularVelocity(b.getAngularVelocity() / (1 + rb.angularDrag_ * dt));
    }
    p.preStepVelocity = toVec(b.getLinearVelocity());
    p.stepStart = b.getWorldTransform();
  }
}

namespace {

// Collects, along a swept path, the triggers crossed and the nearest solid met head-on.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  const World& world;
  const Proxy& self;
  btVector3 motion;
  ColliderEntry* mover = nullptr;
  struct Crossed {
    Collider* mover;
    Collider* trigger;
    float fraction;
  };
  std::vector<Crossed> triggers;
  // The solid hit so far nearest along the path.
  Collider* solidMover = nullptr;
  const Proxy* solid = nullptr;
  Collider* solidCollider = nullptr;
  btVector3 normal{0, 0, 0};
  btVector3 point{0, 0, 0};

  SweepCallback(const World& w, const Proxy& s, const btVector3& m) : world(w), self(s), motion(m) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return world.pairAllowed(&self, World::proxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject)));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
    const Proxy* other = World::proxyOf(r.m_hitCollisionObject);
    const ColliderEntry* hit =
        other ? other->colliderAt(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1) : nullptr;
    if (!hit) return m_closestHitFraction;
    if (!r.m_hitCollisionObject->hasContactResponse()) {
      triggers.push_back({mover->collider, hit->collider, r.m_hitFraction});
      return m_closestHitFraction;
    }
    // Sliding along or leaving a surface is not a hit (the same test Bullet's own sweep makes).
    if (r.m_hitNormalLocal.dot(motion) >= -0.04f) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    solidMover = mover->collider;
    solid = other;
    solidCollider = hit->collider;
    normal = r.m_hitNormalLocal.length2() > 1e-12f ? r.m_hitNormalLocal.normalized() : -motion.normalized();
    point = r.m_hitPointLocal;
    return r.m_hitFraction;
  }
};

btVector3 velocityOf(const Proxy& p) {
  if (p.kind != Proxy::Kind::Body) return {0, 0, 0};
  return p.body()->getLinearVelocity();
}

}  // namespace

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
    SweepCallback cb(*this, p, motion);
    for (ColliderEntry* e : p.colliders) {
      cb.mover = e;
      world_.convexSweepTest(static_cast<const btConvexShape*>(e->shape.get()), from * e->local,
                             to * e->local, cb);
    }
    const float hit = cb.m_closestHitFraction;
    for (const auto& c : cb.triggers)
      if (c.fraction <= hit) swept_.push_back({c.mover, c.trigger, false, {}, Vec3(0), Vec3(0)});
    if (!cb.solid) continue;
    // Stop just short of the surface and bounce now: waiting for the next step's contact would miss a
    // thin body that game code moves away by more than the gap.
    const float f = std::max(0.0f, hit - kSweepGap / length);
    const btTransform at(from.getRotation().slerp(to.getRotation(), f), from.getOrigin() + motion * f);
    b.setWorldTransform(at);
    b.setInterpolationWorldTransform(at);
    world_.updateSingleAabb(&b);
    const SweptTouch touch{cb.solidMover,
                           cb.solidCollider,
                           true,
                           ContactPoint{toVec(cb.point), toVec(cb.normal), 0},
                           p.preStepVelocity,
                           toVec(velocityOf(*cb.solid))};
    bounceOffSweptHit(p, touch, *cb.solid);
    swept_.push_back(touch);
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

void World::writeBack() {
  for (auto& pp : bodies_) {
    Proxy& p = *pp;
    if (!p.inWorld) continue;
    Rigidbody& rb = *p.rb;
    Transform& t = p.object->transform();
    if (p.dynamic) {
      const btTransform& w = p.body()->getWorldTransform();
      if (w.getOrigin() == p.stepStart.getOrigin() && w.getRotation() == p.stepStart.getRotation()) continue;
      t.setPosition(toVec(w.getOrigin()));
      t.setRotation(toQuat(w.getRotation()));
    } else if (rb.hasTargetPosition_ || rb.hasTargetRotation_) {
      if (rb.hasTargetPosition_) t.setPosition(rb.targetPosition_);
      if (rb.hasTargetRotation_) t.setRotation(rb.targetRotation_);
      rb.hasTargetPosition_ = rb.hasTargetRotation_ = false;
    } else {
      continue;
    }
    p.seen = t.localToWorld();
  }
}

void World::collectContacts() {
  const int n = dispatcher_.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const Proxy* a = proxyOf(m->getBody0());
    const Proxy* b = proxyOf(m->getBody1());
    if (!a || !b) continue;
    const Vec3 va = a->dynamic ? a->preStepVelocity : Vec3(0);
    const Vec3 vb = b->dynamic ? b->preStepVelocity : Vec3(0);
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      if (pt.getDistance() > kTouchDistance) continue;
      ColliderEntry* ea = a->colliderAt(pt.m_index0);
      ColliderEntry* eb = b->colliderAt(pt.m_index1);
      if (!ea || !eb) continue;
      const ContactPoint cp{toVec((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                            toVec(pt.m_normalWorldOnB), pt.getDistance()};
      tracker_.addContact(*ea->collider, *eb->collider, cp, va, vb);
    }
  }
  for (const SweptTouch& s : swept_) {
    if (s.solid)
      tracker_.addContact(*s.mover, *s.other, s.contact, s.moverVelocity, s.otherVelocity);
    else
      tracker_.addTouch(*s.mover, *s.other);
  }
  swept_.clear();
}

}  // namespace crease::physics
