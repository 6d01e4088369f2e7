/*
 * Runs a physics step and carries poses both ways between the scene's transforms and the Bullet
 * world. Sync pushes what game code moved into Bullet; the step then applies gathered forces and
 * drag, lets Bullet solve, pulls back fast bodies that hit something, writes poses back to the
 * transforms and reports contacts. The matrices remembered as seen tell game code's moves from the
 * step's own, and the start pose and velocity saved before the solve serve the stages after it.
 */
#include <algorithm>

#include "platform/game_object.h"
#include "platform/physics/world.h"

namespace crease::physics {

// The tolerance grows with a above 1: a scale of 100 may differ by 0.001, one of 0.5 by 0.00001.
static bool sameScale(const Vec3& a, const Vec3& b) {
  return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(1e-5f) * glm::max(glm::abs(a), Vec3(1))));
}

static btTransform poseOf(const Transform& t) {
  return btTransform(toBt(t.rotation()), toBt(t.position()));
}

void World::sync() {
  reconcile();
  listenForNewTriggerListeners();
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
  // An exact compare works because seen is a copy of this same matrix. An unmoved transform leaves
  // Bullet's own pose in charge.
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
    const btTransform from = b.getWorldTransform();
    const bool jump =
        !p.dynamic && pose.getOrigin().distance2(from.getOrigin()) > kKinematicJump * kKinematicJump;
    if (rb.collisionDetection() == CollisionDetection::Continuous) pose = sweepMove(p, from, pose);
    b.setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the gap between its interpolation pose and
    // its world pose. Setting both alike gives a jump no velocity: 1.2 units in a step counts as a
    // jump, 0.8 does not.
    if (p.dynamic || jump) b.setInterpolationWorldTransform(pose);
    if (p.dynamic) b.activate(true);
    world_.updateSingleAabb(&b);
  }
  p.seen = t.localToWorld();  // a swept move may have stopped short of where game code put it

  // Colliders of children that game code moved (animated limbs, bats) or scaled.
  bool childMoved = false;
  for (size_t i = 0; i < p.colliders.size(); ++i) {
    ColliderEntry& e = *p.colliders[i];
    const Mat4& cm = e.collider->transform().localToWorld();
    // A child that stayed put in the world still needs a new local pose when the body moved.
    if (cm == e.seen && !moved) continue;
    e.seen = cm;
    if (!sameScale(e.collider->transform().lossyScale(), e.builtScale)) {
      e.shapeDirty = true;
      rebuildBody(p);
      return;
    }
    if (!p.compound) continue;
    const btTransform local = pose.inverse() * colliderPose(e);
    // Squared limits, so about a millionth of a unit: tiny rounding noise from a moving body does
    // not refit the compound.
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
  // Most of these (the ground, the boards, the creases) never move: their transforms say so cheaply.
  const Transform& t = e.collider->transform();
  if (t.changeCount() == e.seenChanges) return;
  e.seenChanges = t.changeCount();
  const Mat4& m = t.localToWorld();
  // The count can rise while the matrix ends up the same; seenChanges is already stored, so the
  // next sync stops at the cheap test.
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
  // Has to come before writeBack, which copies the shortened pose, and before collectContacts,
  // which reads the swept touches.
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
      // Dropped rather than kept, or they would pile up and all act at once when the body turns
      // dynamic.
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
      // Added straight to the velocity, so inertia plays no part; the angular factor keeps locked
      // axes still.
      b.setAngularVelocity(b.getAngularVelocity() +
                           toBt(rb.angularAcceleration_ * dt) * b.getAngularFactor());
      rb.force_ = rb.torque_ = rb.angularAcceleration_ = rb.torqueImpulse_ = Vec3(0);
    }
    if (b.isActive()) {
      // Dividing cannot reverse the motion, however large a positive drag is: with drag 2 and dt
      // 0.02, a speed of 26 becomes 25.
      b.setLinearVelocity(b.getLinearVelocity() / (1 + rb.drag_ * dt));
      b.setAngularVelocity(b.getAngularVelocity() / (1 + rb.angularDrag_ * dt));
    }
    // Taken before the solver changes it, so contacts report the speed of arrival and not of the
    // rebound.
    p.preStepVelocity = toVec(b.getLinearVelocity());
    p.stepStart = b.getWorldTransform();
  }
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
    // Without this the next sync would take the step's own motion for a move by game code.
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
      // The point lies midway between the two surfaces, and the normal points from b towards a.
      const ContactPoint cp{toVec((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                            toVec(pt.m_normalWorldOnB), pt.getDistance()};
      tracker_.addContact(*ea->collider, *eb->collider, cp, va, vb);
    }
  }
  // These come from sweepFastBodies and from any sync since the last step, including one made by a
  // raycast.
  for (const SweptTouch& s : swept_) {
    switch (s.kind) {
      case SweptTouch::Kind::Solid:
        tracker_.addContact(*s.mover, *s.other, s.contact, s.moverVelocity, s.otherVelocity);
        break;
      case SweptTouch::Kind::Inside:
        tracker_.addTouch(*s.mover, *s.other);
        break;
      case SweptTouch::Kind::Passed:
        tracker_.addPassage(*s.mover, *s.other);
        break;
    }
  }
  swept_.clear();
}

}  // namespace crease::physics
