/*
 * Keeps a Bullet world in line with the game's colliders and rigidbodies. Registration and change
 * calls record entries and mark them dirty; reconcile then finds the owner of each collider,
 * places it and rebuilds the marked bodies. A solid collider with an owner becomes part of that
 * body's shape, while triggers and ownerless colliders get a collision object of their own.
 * Objects leave the Bullet world before their shape, flags or layer change and are added again
 * afterwards, which also makes Bullet filter their pairs anew.
 */
#include "platform/physics/world.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/game_object.h"

namespace crease::physics {

static std::unique_ptr<World> g_world;
static Settings g_settings;

Settings& settings() {
  return g_settings;
}

bool Settings::ignores(int a, int b) const {
  // Layers outside 0 to 31 count as not ignored, which keeps the index and the shift below in
  // range.
  if (a < 0 || a >= Physics::kLayerCount || b < 0 || b >= Physics::kLayerCount) return false;
  return ((ignoreMask[static_cast<size_t>(a)] >> b) & 1u) != 0;
}

World* World::get() {
  return g_world.get();
}
World& World::instance() {
  if (!g_world) g_world = std::make_unique<World>();
  return *g_world;
}
void World::destroy() {
  g_world.reset();
}

ColliderEntry* Proxy::colliderAt(int childIndex) const {
  if (colliders.empty()) return nullptr;
  // The child index equals the place in colliders because rebuildBody adds the children in that
  // order. Without a compound there is just one collider, so the index does not matter.
  if (compound && childIndex >= 0 && childIndex < static_cast<int>(colliders.size()))
    return colliders[static_cast<size_t>(childIndex)];
  return colliders.front();
}

// Below this sliding speed (units per second) a contact uses the static friction.
constexpr float kStaticSlip = 0.1f;

static btVector3 pointVelocity(const btCollisionObject* o, const btVector3& p) {
  // Bullet wants the point relative to the centre of mass. Objects that are not rigid bodies, such
  // as triggers and statics, count as standing still.
  if (const btRigidBody* rb = btRigidBody::upcast(o))
    return rb->getVelocityInLocalPoint(p - rb->getCenterOfMassPosition());
  return {0, 0, 0};
}

// Bullet multiplies the two surfaces' values; the game's materials say how to combine them instead.
static bool combineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) {
  // For a compound the wrapper holds the child shape that was touched, so the pointer set in
  // buildShape leads to the exact collider.
  const auto* c0 = static_cast<const Collider*>(w0->getCollisionShape()->getUserPointer());
  const auto* c1 = static_cast<const Collider*>(w1->getCollisionShape()->getUserPointer());
  if (!c0 || !c1) return false;
  const PhysicMaterial& m0 = c0->material();
  const PhysicMaterial& m1 = c1->material();
  cp.m_combinedRestitution =
      combineMaterialValue(m0.bounciness, m0.bounceCombine, m1.bounciness, m1.bounceCombine);
  const btVector3 rel = pointVelocity(w0->getCollisionObject(), cp.getPositionWorldOnA()) -
                        pointVelocity(w1->getCollisionObject(), cp.getPositionWorldOnB());
  const btVector3& n = cp.m_normalWorldOnB;
  // Taking out the part along the normal leaves the sliding speed, compared squared to save a
  // root. With rel (0.05, -3, 0) and normal (0, 1, 0), 0.05 remains; 0.0025 is below 0.01, so
  // static friction applies.
  const bool sticking = (rel - n * rel.dot(n)).length2() < kStaticSlip * kStaticSlip;
  cp.m_combinedFriction = sticking ? combineMaterialValue(m0.staticFriction, m0.frictionCombine,
                                                          m1.staticFriction, m1.frictionCombine)
                                   : combineMaterialValue(m0.dynamicFriction, m0.frictionCombine,
                                                          m1.dynamicFriction, m1.frictionCombine);
  return true;
}

World::World() {
  filter_.world = this;
  world_.getPairCache()->setOverlapFilterCallback(&filter_);
  // Statics sleep and are refreshed when game code moves them; the rest update each step.
  world_.setForceUpdateAllAabbs(false);
  // This hook is one global for all of Bullet. It is called only for contacts where an object has
  // CF_CUSTOM_MATERIAL_CALLBACK set, which the build functions do for solids.
  gContactAddedCallback = combineMaterials;
  applySettings(false);
}

World::~World() {
  // Objects leave Bullet before their proxies are freed. Components can outlive the world, so
  // their entry_ is cleared to keep them from reaching freed entries.
  for (auto& e : colliders_) {
    if (e->own) removeFromWorld(*e->own);
    e->collider->entry_ = nullptr;
  }
  for (auto& p : bodies_) {
    removeFromWorld(*p);
    p->rb->entry_ = nullptr;
  }
  gContactAddedCallback = nullptr;
}

void World::applySettings(bool refilter) {
  world_.setGravity(toBt(g_settings.gravity));
  world_.getSolverInfo().m_restitutionVelocityThreshold = g_settings.bounceThreshold;
  if (!refilter) return;
  // Pairs are filtered when they form: re-adding every object applies changed layer rules.
  for (auto& p : bodies_)
    if (p->inWorld) {
      removeFromWorld(*p);
      addToWorld(*p);
    }
  for (auto& e : colliders_)
    if (e->own && e->own->inWorld) {
      removeFromWorld(*e->own);
      addToWorld(*e->own);
    }
}

bool World::Filter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  return world->pairAllowed(proxyOf(static_cast<btCollisionObject*>(a->m_clientObject)),
                            proxyOf(static_cast<btCollisionObject*>(b->m_clientObject)));
}

// The pairing rules the game's code expects: nothing of one body touches itself; a trigger needs a
// rigidbody (kinematic or not) on one side; solid contacts need a dynamic body on one side. A trigger
// pair nobody would hear of (a figure's zones against the ground) is not paired at all: it would cost a
// penetration test every step for nothing.
bool World::pairAllowed(const Proxy* a, const Proxy* b) const {
  if (!a || !b || a == b) return false;
  // An attached trigger carries the rb of its body, so it does not react to the solid shape it
  // belongs to.
  if (a->rb && a->rb == b->rb) return false;
  // A body without colliders still has a placeholder sphere in Bullet, which must not touch
  // anything.
  if (a->colliders.empty() || b->colliders.empty()) return false;
  if (g_settings.ignores(a->layer, b->layer)) return false;
  if (a->trigger || b->trigger) return (a->rb || b->rb) && (a->heard || b->heard);
  return a->dynamic || b->dynamic;
}

static bool takesTriggerCalls(const GameObject& object) {
  for (const auto& c : object.components())
    if (c->hooks() & Component::kTriggers) return true;
  return false;
}

// Trigger calls go to the components of the collider's object and of its body's object.
static bool isHeard(const Proxy& p) {
  if (p.rb && takesTriggerCalls(p.rb->gameObject())) return true;
  for (const ColliderEntry* e : p.colliders)
    if (takesTriggerCalls(e->collider->gameObject())) return true;
  return false;
}

void World::listenForNewTriggerListeners() {
  // Comparing one counter first avoids walking through all proxies when no listener has joined.
  if (triggerListenersSeen_ == Component::triggerListenersJoined()) return;
  triggerListenersSeen_ = Component::triggerListenersJoined();
  // Pairs are filtered when they form: one that was left out unheard forms again by re-adding.
  auto recheck = [this](Proxy& p) {
    const bool was = p.heard;
    p.heard = isHeard(p);
    // Only a change from unheard to heard needs new pairs. A proxy that is no longer heard keeps
    // the ones it has.
    if (p.heard && !was && p.inWorld) {
      removeFromWorld(p);
      addToWorld(p);
    }
  };
  // Proxies not yet built are skipped, since building them works out heard anyway.
  for (auto& p : bodies_)
    if (p->bt) recheck(*p);
  for (auto& e : colliders_)
    if (e->own && e->own->bt) recheck(*e->own);
}

// --- registration -----------------------------------------------------------------------------------------

ColliderEntry* World::entryOf(const Collider& c) const {
  return c.entry_;
}

void World::addCollider(Collider& c) {
  if (c.entry_) return;
  auto e = std::make_unique<ColliderEntry>();
  e->collider = &c;
  // The raw pointer stays valid while the vector grows, because the entry lives on the heap and
  // only its owning pointer moves.
  c.entry_ = e.get();
  colliders_.push_back(std::move(e));
  structureDirty_ = true;
}

void World::removeCollider(Collider& c, bool keepPairs) {
  ColliderEntry* e = c.entry_;
  if (!e) return;
  // Must come before the erase below: the body's list points at this entry, and Bullet may be
  // using the shape it owns.
  unplace(*e);
  tracker_.release(c, keepPairs);
  // A query's sync may have swept a body into it before this step's contacts are collected.
  std::erase_if(swept_, [&c](const SweptTouch& s) { return s.mover == &c || s.other == &c; });
  c.entry_ = nullptr;
  colliders_.erase(std::find_if(colliders_.begin(), colliders_.end(), [e](auto& x) { return x.get() == e; }));
}

void World::colliderChanged(Collider& c) {
  ColliderEntry* e = c.entry_;
  if (!e) return;
  e->shapeDirty = true;
  // The body's child poses, inertia and sweep threshold all derive from its colliders. A collider
  // with its own object is handled by shapeDirty alone.
  if (e->proxy && e->proxy->kind == Proxy::Kind::Body) e->proxy->rebuild = true;
  structureDirty_ = true;
}

void World::addBody(Rigidbody& rb) {
  if (rb.entry_) return;
  auto p = std::make_unique<Proxy>();
  p->kind = Proxy::Kind::Body;
  p->rb = &rb;
  p->object = &rb.gameObject();
  rb.entry_ = p.get();
  bodies_.push_back(std::move(p));
  structureDirty_ = true;
}

void World::removeBody(Rigidbody& rb) {
  Proxy* p = rb.entry_;
  if (!p) return;
  // Enabling the body again makes a new proxy, which starts from these fields, so the motion would
  // be lost without the copy.
  if (p->bt && p->dynamic) {
    rb.velocity_ = toVec(p->body()->getLinearVelocity());
    rb.angularVelocity_ = toVec(p->body()->getAngularVelocity());
  }
  for (auto& e : colliders_)
    if (e->owner == &rb) unplace(*e);  // placed again (static or with another body) at the next sync
  removeFromWorld(*p);
  // Cleared so that findOwner passes over this body when its colliders are placed again.
  rb.entry_ = nullptr;
  bodies_.erase(std::find_if(bodies_.begin(), bodies_.end(), [p](auto& x) { return x.get() == p; }));
  structureDirty_ = true;
}

void World::bodyChanged(Rigidbody& rb) {
  if (!rb.entry_) return;
  rb.entry_->rebuild = true;
  structureDirty_ = true;
}

// Climbs from the collider's own object towards the root and takes the first rigidbody that is in
// the world. One without an entry, such as a disabled one, is passed over in favour of one further
// up.
Rigidbody* World::findOwner(const Collider& c) const {
  for (Transform* t = &c.transform(); t; t = t->parent())
    for (const auto& comp : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->entry_) return rb;
  return nullptr;
}

Rigidbody* World::ownerOf(const Collider& c) {
  const ColliderEntry* e = c.entry_;
  if (!e) return nullptr;
  // A placed collider answers with the owner it was placed under, even if the hierarchy has
  // changed since; one not yet placed is looked up.
  return e->proxy ? e->owner : findOwner(c);
}

// --- placement --------------------------------------------------------------------------------------------

void World::reconcile() {
  if (!structureDirty_) return;
  for (auto& e : colliders_) {
    const Collider& c = *e->collider;
    Rigidbody* want = findOwner(c);
    // A collider stays where it is only if owner and trigger state are both unchanged, as these
    // two decide which kind of placement it gets.
    if (e->proxy && e->owner == want && e->placedAsTrigger == c.isTrigger()) {
      if (e->shapeDirty && e->own) buildOwnProxy(*e);
      continue;
    }
    unplace(*e);
    place(*e, want);
  }
  // Runs after all colliders are placed, so a body that gained three of them is rebuilt once, not
  // three times.
  for (auto& p : bodies_)
    if (p->rebuild) rebuildBody(*p);
  // Cleared last, because unplace sets it again during the walk above.
  structureDirty_ = false;
}

void World::unplace(ColliderEntry& e) {
  if (!e.proxy) return;
  if (e.own) {
    removeFromWorld(*e.own);
    e.own.reset();
  } else {
    // Out of the world until its body is rebuilt, so Bullet never sees the leaving shape.
    Proxy& body = *e.proxy;
    removeFromWorld(body);
    body.colliders.erase(std::remove(body.colliders.begin(), body.colliders.end(), &e), body.colliders.end());
    body.rebuild = true;
  }
  e.proxy = nullptr;
  e.owner = nullptr;
  structureDirty_ = true;
}

void World::place(ColliderEntry& e, Rigidbody* owner) {
  const Collider& c = *e.collider;
  e.owner = owner;
  e.placedAsTrigger = c.isTrigger();
  // Bullet's no-contact-response flag belongs to a whole object, not to one child of a compound,
  // so a trigger cannot join the body's solid shape.
  if (owner && !c.isTrigger()) {
    Proxy& body = *owner->entry_;
    // Taken out before its list changes; rebuildBody adds it back with the new shape.
    removeFromWorld(body);
    body.colliders.push_back(&e);
    body.rebuild = true;
    e.proxy = &body;
    return;
  }
  e.own = std::make_unique<Proxy>();
  Proxy& p = *e.own;
  p.kind = owner ? Proxy::Kind::Attached : Proxy::Kind::Static;
  p.rb = owner;
  p.object = &e.collider->gameObject();
  p.trigger = c.isTrigger();
  // The collider list and the fields above must be filled before the build, which adds the proxy
  // and so runs the pair filter on it.
  p.colliders = {&e};
  e.proxy = &p;
  buildOwnProxy(e);
}

// Keeps sizes positive and off zero: -2 becomes 2, and 0 becomes 0.001.
static float safeSize(float v) {
  return std::max(std::abs(v), 1e-3f);
}

void World::buildShape(ColliderEntry& e) {
  const Vec3 scale = e.collider->transform().lossyScale();
  const ColliderShape s = e.collider->shape(glm::abs(scale));
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      const btVector3 half(safeSize(s.halfExtents.x), safeSize(s.halfExtents.y), safeSize(s.halfExtents.z));
      auto box = std::make_unique<btBoxShape>(half);
      // The margin sits inside the box; thin boxes need a thinner one.
      box->setMargin(std::min(0.04f, 0.5f * half[half.minAxis()]));
      // Half the thickness along the thinnest axis; rebuildBody derives the sweep threshold from
      // it.
      e.minExtent = half[half.minAxis()];
      e.shape = std::move(box);
      break;
    }
    case ColliderShape::Kind::Sphere:
      e.shape = std::make_unique<btSphereShape>(safeSize(s.radius));
      e.minExtent = safeSize(s.radius);
      break;
    case ColliderShape::Kind::Capsule: {
      const float r = safeSize(s.radius);
      // Bullet's capsule height covers only the part between the two caps. Height 2 with radius
      // 0.5 gives 1; height 0.8 would give -0.2 and is held at 0, which leaves a sphere.
      const float cylinder = std::max(0.0f, s.height - 2 * r);
      if (s.axis == 0)
        e.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
      else if (s.axis == 2)
        e.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      else
        e.shape = std::make_unique<btCapsuleShape>(r, cylinder);
      e.minExtent = r;
      break;
    }
  }
  // combineMaterials finds the collider, and with it the material, through this pointer.
  e.shape->setUserPointer(e.collider);
  e.builtScale = scale;
  e.shapeDirty = false;
}

btTransform World::colliderPose(const ColliderEntry& e) const {
  const Transform& t = e.collider->transform();
  // A btTransform holds no scale. The scale is already in the shape's size, and transformPoint
  // applies it to the centre's offset.
  return btTransform(toBt(t.rotation()), toBt(t.transformPoint(e.collider->center())));
}

void World::buildOwnProxy(ColliderEntry& e) {
  Proxy& p = *e.own;
  removeFromWorld(p);
  if (e.shapeDirty || !e.shape) buildShape(e);
  if (!p.bt) {
    p.bt = std::make_unique<btCollisionObject>();
    p.bt->setUserPointer(&p);
  }
  p.bt->setCollisionShape(e.shape.get());
  // An attached trigger is moved along with its body, so it is kinematic; only ownerless colliders
  // count as static.
  int flags = p.kind == Proxy::Kind::Static ? btCollisionObject::CF_STATIC_OBJECT
                                            : btCollisionObject::CF_KINEMATIC_OBJECT;
  flags |=
      p.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  p.bt->setCollisionFlags(flags);
  p.bt->setWorldTransform(colliderPose(e));
  // Bullet refreshes the bounds of active objects only here, so an attached trigger must never
  // fall asleep, while a static one costs nothing per step.
  p.bt->forceActivationState(p.kind == Proxy::Kind::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  e.seen = e.collider->transform().localToWorld();
  e.seenChanges = e.collider->transform().changeCount();
  p.layer = p.object->layer();
  p.heard = isHeard(p);
  addToWorld(p);
}

// Only then does the shape's origin coincide with the body's, so that it can be used without a
// compound.
static bool isCentredOnBody(const ColliderEntry& e, const Proxy& body) {
  return &e.collider->gameObject() == body.object && e.collider->center() == Vec3(0);
}

void World::rebuildBody(Proxy& p) {
  removeFromWorld(p);
  Rigidbody& rb = *p.rb;
  const Transform& t = p.object->transform();
  const btTransform pose(toBt(t.rotation()), toBt(t.position()));
  btCollisionShape* shape = nullptr;
  p.compound.reset();
  p.ccdThreshold = 0;
  float minExtent = 1e30f;
  for (ColliderEntry* e : p.colliders) {
    if (e->shapeDirty || !e->shape) buildShape(*e);
    e->seen = e->collider->transform().localToWorld();
    minExtent = std::min(minExtent, e->minExtent);
  }
  if (p.colliders.empty()) {
    // Bullet needs some shape to work out the inertia, even for a body without colliders.
    if (!p.placeholder) p.placeholder = std::make_unique<btSphereShape>(0.5f);
    shape = p.placeholder.get();
  } else if (p.colliders.size() == 1 && isCentredOnBody(*p.colliders[0], p)) {
    p.colliders[0]->local = btTransform::getIdentity();
    shape = p.colliders[0]->shape.get();
  } else {
    p.compound = std::make_unique<btCompoundShape>();
    for (ColliderEntry* e : p.colliders) {
      // The collider's pose as seen from the body: with no rotation, a body at x = 10 and a
      // collider centre at x = 12 give a local x of 2.
      e->local = pose.inverse() * colliderPose(*e);
      p.compound->addChildShape(e->local, e->shape.get());
    }
    shape = p.compound.get();
  }
  // Half of the smallest half extent: a box 0.2 thick has 0.1, which gives 0.05. Without colliders
  // it stays 0, as minExtent is then only its huge start value.
  if (!p.colliders.empty()) p.ccdThreshold = 0.5f * minExtent;

  const bool kinematic = rb.isKinematic_;
  // Bullet takes mass 0 to mean a body that forces cannot move.
  const float mass = kinematic ? 0.0f : rb.mass_;
  btVector3 inertia(0, 0, 0);
  if (!kinematic) shape->calculateLocalInertia(mass, inertia);
  // Read before p.dynamic is overwritten further down; it tells whether Bullet already holds the
  // current motion.
  const bool wasDynamic = p.bt && p.dynamic;
  const bool wasSleeping = wasDynamic && p.body()->getActivationState() == ISLAND_SLEEPING;
  if (!p.bt) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_linearDamping = 0;  // drag is applied the game's way, before each step
    info.m_angularDamping = 0;
    p.bt = std::make_unique<btRigidBody>(info);
    p.bt->setUserPointer(&p);
  } else {
    p.body()->setCollisionShape(shape);
    p.body()->setMassProps(mass, inertia);
  }
  btRigidBody& b = *p.body();
  b.setWorldTransform(pose);
  b.setInterpolationWorldTransform(pose);
  // The inertia in world axes depends on both the mass and the rotation just set, so it is
  // refreshed after them.
  b.updateInertiaTensor();
  int flags = kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0;
  if (!p.colliders.empty()) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  b.setCollisionFlags(flags);
  if (rb.useGravity_) {
    b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(toBt(g_settings.gravity));
  } else {
    // Without this flag, adding the body would give it the world's gravity and overwrite the zero
    // set below.
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(btVector3(0, 0, 0));
  }
  const uint32_t c = rb.constraints_;
  // A factor of 0 cancels motion along that axis: kFreezePositionY alone gives (1, 0, 1).
  b.setLinearFactor(
      btVector3(c & kFreezePositionX ? 0 : 1, c & kFreezePositionY ? 0 : 1, c & kFreezePositionZ ? 0 : 1));
  b.setAngularFactor(
      btVector3(c & kFreezeRotationX ? 0 : 1, c & kFreezeRotationY ? 0 : 1, c & kFreezeRotationZ ? 0 : 1));
  b.setSleepingThresholds(0.3f, 0.5f);
  if (kinematic) {
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // A body that was already dynamic keeps Bullet's speed, which is newer than the stored fields.
    if (!wasDynamic) {
      b.setLinearVelocity(toBt(rb.velocity_));
      b.setAngularVelocity(toBt(rb.angularVelocity_));
    }
    // Forced, so that a rebuild neither wakes a sleeping body nor leaves a formerly kinematic one
    // in its never-sleep state.
    b.forceActivationState(rb.sleepRequested_ || wasSleeping ? ISLAND_SLEEPING : ACTIVE_TAG);
    b.setDeactivationTime(0);
  }
  rb.sleepRequested_ = false;
  // These must be set before addToWorld, since the pair filter reads them as soon as the object is
  // added.
  p.dynamic = !kinematic;
  p.trigger = false;
  p.layer = p.object->layer();
  p.heard = isHeard(p);
  p.seen = t.localToWorld();
  p.rebuild = false;
  addToWorld(p);
}

void World::addToWorld(Proxy& p) {
  // Does nothing for an object already in the world or not yet built, so callers need not check
  // first.
  if (p.inWorld || !p.bt) return;
  // Group 1 and mask -1 are the same for everything, because pairAllowed decides the pairs. Bodies
  // need the rigid body call to be simulated; other objects are only tested for contact.
  if (p.kind == Proxy::Kind::Body)
    world_.addRigidBody(p.body(), 1, -1);
  else
    world_.addCollisionObject(p.bt.get(), 1, -1);
  p.inWorld = true;
}

void World::removeFromWorld(Proxy& p) {
  // Makes a repeated removal do nothing, which the functions above rely on when they remove a
  // proxy before changing it.
  if (!p.inWorld) return;
  if (p.kind == Proxy::Kind::Body)
    world_.removeRigidBody(p.body());
  else
    world_.removeCollisionObject(p.bt.get());
  p.inWorld = false;
}

}  // namespace crease::physics
