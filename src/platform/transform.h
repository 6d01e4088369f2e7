#pragma once
// Position, rotation and scale of a scene object, local to its parent, with world-space views.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace crease {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }

  // Local (relative to the parent).
  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return quatToEuler(localRotation_); }
  void setLocalPosition(const Vec3& p);
  void setLocalRotation(const Quat& q);
  void setLocalEulerAngles(const Vec3& degrees) { setLocalRotation(eulerToQuat(degrees)); }
  void setLocalScale(const Vec3& s);

  // World.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return quatToEuler(rotation()); }
  Vec3 lossyScale() const;
  void setPosition(const Vec3& p);
  void setRotation(const Quat& q);
  void setEulerAngles(const Vec3& degrees) { setRotation(eulerToQuat(degrees)); }
  const Mat4& localToWorld() const;
  // Counts the changes to this transform and its ancestors: the same count means the same world pose.
  uint32_t changeCount() const { return changes_; }
  Mat4 worldToLocal() const { return glm::inverse(localToWorld()); }

  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

  void translate(const Vec3& delta, bool inWorldSpace = false);
  void rotate(const Vec3& eulerDegrees, bool inWorldSpace = false);
  void lookAt(const Vec3& worldPoint, const Vec3& worldUp = Vec3(0, 1, 0));
  Vec3 transformPoint(const Vec3& p) const;
  Vec3 inverseTransformPoint(const Vec3& p) const;
  Vec3 transformDirection(const Vec3& d) const { return rotation() * d; }
  Vec3 inverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // worldPositionStays keeps the world pose; otherwise the local values are kept.
  void setParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Direct child by name; "a/b" walks down.
  Transform* find(std::string_view path) const;
  Transform* root();
  bool isChildOf(const Transform* other) const;

 private:
  friend class Scene;
  friend class GameObject;
  void markDirty();
  void unlinkAll();  // drops parent and child links without moving anything (object teardown)

  GameObject& owner_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Mat4 world_{1.0f};
  mutable bool dirty_ = true;
  uint32_t changes_ = 0;
};

}  // namespace crease
