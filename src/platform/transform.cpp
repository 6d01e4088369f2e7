/*
 * Keeps a tree of poses and caches each node's world matrix until it or an ancestor changes. The
 * local setters store a value and mark the subtree dirty; localToWorld rebuilds the matrix when
 * next asked, parent first. The world setters convert into the parent's frame and then go through
 * the local ones, so the marking stays in one place.
 */
#include "platform/transform.h"

#include <algorithm>
#include <string_view>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/game_object.h"

namespace crease {

// A clean transform has clean ancestors, since localToWorld rebuilds the parent first; that is
// what lets the walk stop at a dirty one.
void Transform::markDirty() {
  ++changes_;
  if (dirty_) return;  // children of a dirty transform are dirty already, and counted when they became so
  dirty_ = true;
  for (Transform* c : children_) c->markDirty();
}

void Transform::setLocalPosition(const Vec3& p) {
  localPosition_ = p;
  markDirty();
}
void Transform::setLocalRotation(const Quat& q) {
  localRotation_ = glm::normalize(q);
  markDirty();
}
void Transform::setLocalScale(const Vec3& s) {
  localScale_ = s;
  markDirty();
}

const Mat4& Transform::localToWorld() const {
  if (dirty_) {
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    world_ = parent_ ? parent_->localToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

Vec3 Transform::position() const { return Vec3(localToWorld()[3]); }

Quat Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::setPosition(const Vec3& p) {
  setLocalPosition(parent_ ? Vec3(parent_->worldToLocal() * Vec4(p, 1.0f)) : p);
}

// World rotation is parent * local, so the local part is inverse(parent) * q.
void Transform::setRotation(const Quat& q) {
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

// A local delta is turned by the rotation but not scaled.
void Transform::translate(const Vec3& delta, bool inWorldSpace) {
  setPosition(position() + (inWorldSpace ? delta : rotation() * delta));
}

void Transform::rotate(const Vec3& eulerDegrees, bool inWorldSpace) {
  const Quat r = eulerToQuat(eulerDegrees);
  if (inWorldSpace)
    setRotation(r * rotation());
  else
    setLocalRotation(localRotation_ * r);
}

void Transform::lookAt(const Vec3& worldPoint, const Vec3& worldUp) {
  const Vec3 d = worldPoint - position();
  if (glm::length(d) < 1e-6f) return;
  setRotation(lookRotation(d, worldUp));
}

Vec3 Transform::transformPoint(const Vec3& p) const { return Vec3(localToWorld() * Vec4(p, 1.0f)); }
Vec3 Transform::inverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocal() * Vec4(p, 1.0f)); }

// A null parent detaches. Parenting to itself or to a descendant is refused, as the cycle would
// make the walks up the parents endless.
void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this || (parent && parent->isChildOf(this))) return;
  // Read before the links change, because afterwards these would give the pose under the new
  // parent.
  const Vec3 wp = position();
  const Quat wr = rotation();
  const Vec3 ws = lossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  GameObject::hierarchyChanged();
  // With the flag clear, markDirty goes on into the children, whose world poses change too.
  dirty_ = false;
  markDirty();
  if (worldPositionStays) {
    setPosition(wp);
    setRotation(wr);
    // Divides per axis: world scale 6 under a parent of 2 gives local 3. A zero parent axis takes
    // the world value as it is, to avoid dividing by zero.
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
    setLocalScale(Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                       ps.z != 0 ? ws.z / ps.z : ws.z));
  }
}

void Transform::unlinkAll() {
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
  }
  for (Transform* c : children_) c->parent_ = nullptr;
  children_.clear();
  GameObject::hierarchyChanged();
}

Transform* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->gameObject().name() == head) {
      if (slash == std::string_view::npos) return c;
      // With two children named a, "a/b" tries the second when the first has no b.
      if (Transform* t = c->find(path.substr(slash + 1))) return t;
    }
  }
  return nullptr;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// A transform counts as a child of itself, and nothing is a child of null.
bool Transform::isChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

}  // namespace crease
