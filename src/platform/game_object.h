#pragma once
// A named, tagged object of a scene with its transform, children and components.

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/transform.h"

namespace crease {

class Scene;

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = l; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool on);
  // Any object's active flag or parent changed: every kept answer of activeInHierarchy is old.
  static void hierarchyChanged() { ++hierarchyVersion_; }

  Scene* scene() const { return scene_; }

  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto c = Component::make<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  // Adds a component by its registered type name; nullptr when the name is unknown.
  Component* addComponent(std::string_view typeName);

  // First component that is a T (T or derived).
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (!c->isPendingDestroy())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth-first; includeInactive also searches inactive ones.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (Transform* c : transform_.children())
      if (T* t = c->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (Transform* c : transform_.children()) c->gameObject().collectInChildren<T>(out, includeInactive);
  }
  void attach(std::shared_ptr<Component> c);
  void propagateActive(bool wasActive);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  // activeInHierarchy is asked for every component several times a frame; the answer is kept until the
  // hierarchy changes.
  static inline uint64_t hierarchyVersion_ = 1;
  mutable uint64_t activeVersion_ = 0;
  mutable bool activeInHierarchy_ = true;
  Transform transform_;
  Scene* scene_ = nullptr;
  std::vector<std::shared_ptr<Component>> components_;
  std::shared_ptr<const nlohmann::json> data_;  // the entry it was built from, for instantiate()
};

}  // namespace crease
