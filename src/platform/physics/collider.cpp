/*
 * Holds a collider's shape, trigger flag and material and keeps the physics world informed.
 * Enabling registers the collider, disabling or destroying removes it, and in between the shape
 * setters report through shapeChanged. The box, sphere and capsule classes turn their own sizes
 * and a world scale into a ColliderShape. Size setters warn about bad numbers and carry on, while
 * configure throws DataError.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/game_object.h"
#include "platform/physics/world.h"
#include "platform/scene_data.h"

namespace crease {

using physics::World;

const std::string& Collision::tag() const {
  static const std::string none;
  return gameObject ? gameObject->tag() : none;
}

Collider::~Collider() {
  // The world may already be gone. Unlike in onDisable, the object is past shared ownership here:
  // shared_from_this would throw.
  if (entry_)
    if (World* w = World::get()) w->removeCollider(*this, false);
}

void Collider::onEnable() {
  World::instance().addCollider(*this);
}

void Collider::onDisable() {
  if (World* w = World::get()) w->removeCollider(*this, true);
}

void Collider::shapeChanged() {
  // entry_ is set only while the collider is in the world, so get() needs no null check; outside
  // it the new fields wait for the next shape() call.
  if (entry_) World::get()->colliderChanged(*this);
}

void Collider::setTrigger(bool on) {
  if (on == isTrigger_) return;
  isTrigger_ = on;
  shapeChanged();
}

void Collider::setCenter(const Vec3& c) {
  center_ = c;
  shapeChanged();
}

void Collider::setMaterial(const PhysicMaterial& m) {
  material_ = m;
  // Only the stored copy is limited: a bounciness of 1.5 becomes 1.
  material_.bounciness = std::clamp(material_.bounciness, 0.0f, 1.0f);
}

Rigidbody* Collider::attachedRigidbody() const {
  World* w = World::get();
  // Null for a collider outside the world, even with a rigidbody above it.
  return w && entry_ ? w->ownerOf(*this) : nullptr;
}

const std::string& Collider::tag() const {
  return gameObject().tag();
}

void Collider::configure(const Json& j) {
  isTrigger_ = data::getBool(j, "isTrigger", isTrigger_);
  if (j.contains("enabled")) setEnabled(data::getBool(j, "enabled", true));
  center_ = data::getVec3(j, "center", center_);
  auto it = j.find("material");
  if (it == j.end()) return;
  if (it->is_string()) {
    const std::string path = it->get<std::string>();
    auto asset = Resources::load<PhysicMaterialAsset>(path);
    if (!asset) throw DataError("field 'material': no physic material '" + path + "'");
    material_ = asset->material();
  } else if (it->is_object()) {
    try {
      material_.configure(*it);
    } catch (const DataError& e) {
      // Rethrown so that the message also names the field the material sits in.
      throw DataError(std::string("field 'material': ") + e.what());
    }
  } else {
    throw DataError("field 'material' must be a material's fields or a resource path");
  }
}

// A negative size set from code is mirrored, -2 to 2; readSize refuses one from scene data.
static float nonNegative(float v, const char* what) {
  if (v >= 0) return v;
  spdlog::warn("collider {} {} is negative; using {}", what, v, -v);
  return -v;
}

static float readSize(const Json& j, const char* field, float fallback) {
  const float v = data::getFloat(j, field, fallback);
  if (v < 0) throw DataError(std::string("field '") + field + "' must not be negative");
  return v;
}

// --- box ------------------------------------------------------------------------------------------------

void BoxCollider::setSize(const Vec3& s) {
  size_ = {nonNegative(s.x, "size"), nonNegative(s.y, "size"), nonNegative(s.z, "size")};
  shapeChanged();
}

ColliderShape BoxCollider::shape(const Vec3& worldScale) const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  // A size of (1, 2, 1) at scale (2, 1, 1) gives half extents (1, 1, 0.5).
  s.halfExtents = size_ * 0.5f * worldScale;
  return s;
}

void BoxCollider::configure(const Json& j) {
  Collider::configure(j);
  size_ = data::getVec3(j, "size", size_);
  if (glm::any(glm::lessThan(size_, Vec3(0)))) throw DataError("field 'size' must not be negative");
}

// --- sphere ---------------------------------------------------------------------------------------------

void SphereCollider::setRadius(float r) {
  radius_ = nonNegative(r, "radius");
  shapeChanged();
}

ColliderShape SphereCollider::shape(const Vec3& worldScale) const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  // A sphere cannot stretch, so the largest axis counts: radius 0.5 at scale (1, 3, 2) gives 1.5.
  s.radius = radius_ * std::max({worldScale.x, worldScale.y, worldScale.z});
  return s;
}

void SphereCollider::configure(const Json& j) {
  Collider::configure(j);
  radius_ = readSize(j, "radius", radius_);
}

// --- capsule --------------------------------------------------------------------------------------------

void CapsuleCollider::setRadius(float r) {
  radius_ = nonNegative(r, "radius");
  shapeChanged();
}

void CapsuleCollider::setHeight(float h) {
  height_ = nonNegative(h, "height");
  shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
  // shape() indexes the scale with direction_, so a value outside 0 to 2 must not be stored.
  if (axis < 0 || axis > 2) {
    spdlog::warn("capsule direction {} is not 0, 1 or 2; kept {}", axis, direction_);
    return;
  }
  direction_ = axis;
  shapeChanged();
}

ColliderShape CapsuleCollider::shape(const Vec3& worldScale) const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.axis = direction_;
  // a and b are the two axes across the capsule. For direction 1 they are z and x: radius 0.5 and
  // height 2 at scale (1, 3, 2) give radius 1 and height 6.
  const int a = (direction_ + 1) % 3;
  const int b = (direction_ + 2) % 3;
  s.radius = radius_ * std::max(worldScale[a], worldScale[b]);
  s.height = height_ * worldScale[direction_];
  return s;
}

void CapsuleCollider::configure(const Json& j) {
  Collider::configure(j);
  radius_ = readSize(j, "radius", radius_);
  height_ = readSize(j, "height", height_);
  direction_ = data::getInt(j, "direction", direction_);
  if (direction_ < 0 || direction_ > 2) throw DataError("field 'direction' must be 0 (x), 1 (y) or 2 (z)");
}

}  // namespace crease
