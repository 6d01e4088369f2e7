/*
 * Holds a body's settings and motion and passes them on to its Bullet body. Changed settings
 * mostly just mark the body, and the world rebuilds it later from these fields. Velocities go
 * straight to Bullet while a dynamic body is built there and stay in the fields otherwise. Forces
 * and move targets collect in fields for the world to use.
 */
#include "platform/physics/rigidbody.h"

#include <spdlog/spdlog.h>

#include "platform/game_object.h"
#include "platform/physics/world.h"
#include "platform/scene_data.h"

namespace crease {

using physics::World;

// The Bullet body when it is built as dynamic (it then owns the motion, also while it waits outside
// the world for a rebuild), else nullptr.
static btRigidBody* liveDynamic(const physics::Proxy* p) {
  return p && p->bt && p->dynamic ? p->body() : nullptr;
}

Rigidbody::~Rigidbody() {
  // A destroyed world clears entry_ in its bodies, so a set entry_ means there is still something
  // to remove.
  if (entry_)
    if (World* w = World::get()) w->removeBody(*this);
}

void Rigidbody::onEnable() {
  World::instance().addBody(*this);
}

void Rigidbody::onDisable() {
  // Removal copies Bullet's velocities back into the fields, so a dynamic body enabled again goes
  // on with the speed it had.
  if (World* w = World::get()) w->removeBody(*this);
}

void Rigidbody::settingsChanged() {
  // This only marks the body. Without an entry there is nothing to mark, as the fields are read
  // when the body is built.
  if (entry_) World::get()->bodyChanged(*this);
}

void Rigidbody::setMass(float m) {
  // Written as a negated test so that NaN is refused too.
  if (!(m > 0)) {
    spdlog::warn("rigidbody mass {} is not above 0; kept {}", m, mass_);
    return;
  }
  mass_ = m;
  settingsChanged();
}

void Rigidbody::setDrag(float d) {
  // No rebuild is needed: Bullet's own damping is set to 0 and the drag is not part of the built
  // body.
  drag_ = std::max(0.0f, d);
}
void Rigidbody::setAngularDrag(float d) {
  angularDrag_ = std::max(0.0f, d);
}

void Rigidbody::setUseGravity(bool on) {
  if (on == useGravity_) return;
  useGravity_ = on;
  settingsChanged();
}

void Rigidbody::setKinematic(bool on) {
  if (on == isKinematic_) return;
  isKinematic_ = on;
  // The stored speeds are cleared as well, since a later switch back to dynamic starts the Bullet
  // body from them.
  velocity_ = angularVelocity_ = Vec3(0);
  // Until the rebuild the Bullet body is still the dynamic one, and a rebuild from dynamic to
  // dynamic keeps its speed. Without this, switching on and off again between two rebuilds would
  // not stop it.
  if (btRigidBody* b = liveDynamic(entry_)) {
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
  }
  settingsChanged();
}

void Rigidbody::setCollisionDetection(CollisionDetection d) {
  detection_ = d;
}

void Rigidbody::setConstraints(uint32_t flags) {
  // Bits outside the six axis flags are dropped: 3 becomes 2, which is kFreezePositionX alone.
  constraints_ = flags & (kFreezePosition | kFreezeRotation);
  settingsChanged();
}

void Rigidbody::setFreezeRotation(bool on) {
  setConstraints(on ? constraints_ | kFreezeRotation : constraints_ & ~kFreezeRotation);
}

Vec3 Rigidbody::velocity() const {
  if (isKinematic_) return Vec3(0);
  if (btRigidBody* b = liveDynamic(entry_)) return physics::toVec(b->getLinearVelocity());
  return velocity_;
}

void Rigidbody::setVelocity(const Vec3& v) {
  if (isKinematic_) return;
  velocity_ = v;
  if (btRigidBody* b = liveDynamic(entry_)) {
    b->setLinearVelocity(physics::toBt(v));
    // Bullet does not move a sleeping body, so a new speed has to wake it. Writing zero leaves a
    // sleeping body asleep.
    if (v != Vec3(0)) b->activate(true);
  }
}

Vec3 Rigidbody::angularVelocity() const {
  if (isKinematic_) return Vec3(0);
  if (btRigidBody* b = liveDynamic(entry_)) return physics::toVec(b->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
  if (isKinematic_) return;
  angularVelocity_ = w;
  if (btRigidBody* b = liveDynamic(entry_)) {
    b->setAngularVelocity(physics::toBt(w));
    if (w != Vec3(0)) b->activate(true);
  }
}

void Rigidbody::addForce(const Vec3& f, ForceMode mode) {
  if (isKinematic_) return;
  // With mass 2 and f = 10 along one axis, Force stores 10 and Acceleration stores 20 for the
  // step, while Impulse adds 5 to the speed at once and VelocityChange adds 10.
  switch (mode) {
    case ForceMode::Force:
      force_ += f;
      break;
    case ForceMode::Acceleration:
      force_ += f * mass_;
      break;
    case ForceMode::Impulse:
      setVelocity(velocity() + f / mass_);
      break;
    case ForceMode::VelocityChange:
      setVelocity(velocity() + f);
      break;
  }
}

void Rigidbody::addTorque(const Vec3& t, ForceMode mode) {
  if (isKinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      torque_ += t;
      break;
    case ForceMode::Acceleration:
      // Kept apart from torque_, because turning it into a torque takes the inertia of the shape,
      // not just the mass.
      angularAcceleration_ += t;
      break;
    case ForceMode::Impulse:
      // Bullet divides the impulse by the body's inertia. With no dynamic body built there is no
      // inertia to use yet, so the impulse is saved.
      if (btRigidBody* b = liveDynamic(entry_)) {
        b->applyTorqueImpulse(physics::toBt(t));
        b->activate(true);
      } else {
        torqueImpulse_ += t;
      }
      break;
    case ForceMode::VelocityChange:
      setAngularVelocity(angularVelocity() + t);
      break;
  }
}

void Rigidbody::movePosition(const Vec3& p) {
  // Only the target is stored, so of several calls before it is used the last one wins.
  targetPosition_ = p;
  hasTargetPosition_ = true;
}

void Rigidbody::moveRotation(const Quat& q) {
  targetRotation_ = glm::normalize(q);
  hasTargetRotation_ = true;
}

Vec3 Rigidbody::position() const {
  return transform().position();
}
Quat Rigidbody::rotation() const {
  return transform().rotation();
}

void Rigidbody::sleep() {
  if (isKinematic_) return;
  if (btRigidBody* b = liveDynamic(entry_)) {
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    // The speeds are zeroed first, so that a body woken later does not resume its old motion.
    b->forceActivationState(ISLAND_SLEEPING);
  } else {
    velocity_ = angularVelocity_ = Vec3(0);
    // The next rebuild as a dynamic body puts it to sleep and clears this request.
    sleepRequested_ = true;
  }
}

void Rigidbody::wakeUp() {
  // Also cancels a sleep asked for before the body was built.
  sleepRequested_ = false;
  if (btRigidBody* b = liveDynamic(entry_)) b->activate(true);
}

bool Rigidbody::isSleeping() const {
  if (isKinematic_) return false;
  if (btRigidBody* b = liveDynamic(entry_)) return b->getActivationState() == ISLAND_SLEEPING;
  return sleepRequested_;
}

static uint32_t constraintByName(const std::string& name) {
  static const std::pair<const char*, uint32_t> names[] = {{"FreezePositionX", kFreezePositionX},
                                                           {"FreezePositionY", kFreezePositionY},
                                                           {"FreezePositionZ", kFreezePositionZ},
                                                           {"FreezeRotationX", kFreezeRotationX},
                                                           {"FreezeRotationY", kFreezeRotationY},
                                                           {"FreezeRotationZ", kFreezeRotationZ},
                                                           {"FreezePosition", kFreezePosition},
                                                           {"FreezeRotation", kFreezeRotation},
                                                           {"FreezeAll", kFreezePosition | kFreezeRotation}};
  for (const auto& [n, flag] : names)
    if (name == n) return flag;
  throw DataError("field 'constraints': unknown constraint '" + name + "'");
}

void Rigidbody::configure(const Json& j) {
  mass_ = data::getFloat(j, "mass", mass_);
  if (!(mass_ > 0)) throw DataError("field 'mass' must be above 0");
  drag_ = data::getFloat(j, "drag", drag_);
  angularDrag_ = data::getFloat(j, "angularDrag", angularDrag_);
  if (drag_ < 0 || angularDrag_ < 0) throw DataError("fields 'drag' and 'angularDrag' must not be negative");
  useGravity_ = data::getBool(j, "useGravity", useGravity_);
  isKinematic_ = data::getBool(j, "isKinematic", isKinematic_);
  velocity_ = data::getVec3(j, "velocity", velocity_);
  angularVelocity_ = data::getVec3(j, "angularVelocity", angularVelocity_);
  const std::string detection = data::getString(j, "collisionDetection", "");
  if (detection == "Discrete")
    detection_ = CollisionDetection::Discrete;
  else if (detection == "Continuous")
    detection_ = CollisionDetection::Continuous;
  else if (!detection.empty())
    throw DataError("field 'collisionDetection' must be Discrete or Continuous");
  // Flags are only ever added here: freezeRotation false clears nothing, and true together with
  // "FreezePositionY" gives 112 + 4 = 116.
  if (data::getBool(j, "freezeRotation", false)) constraints_ |= kFreezeRotation;
  if (auto it = j.find("constraints"); it != j.end()) {
    if (!it->is_array()) throw DataError("field 'constraints' must be a list of names");
    for (const Json& n : *it) {
      if (!n.is_string()) throw DataError("field 'constraints' must be a list of names");
      constraints_ |= constraintByName(n.get<std::string>());
    }
  }
}

}  // namespace crease
