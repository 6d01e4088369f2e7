/*
 * Keeps an object's active state and its components, and tells the scene when either changes.
 * Being active also depends on the parents, so that answer is cached against a version number
 * shared by all objects.
 */
#include "platform/game_object.h"

#include "platform/scene.h"
#include "platform/scene_data.h"

namespace crease {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() { transform_.unlinkAll(); }

bool GameObject::activeInHierarchy() const {
  if (activeVersion_ == hierarchyVersion_) return activeInHierarchy_;
  bool active = true;
  for (const Transform* t = &transform_; t && active; t = t->parent()) active = t->gameObject().active_;
  activeInHierarchy_ = active;
  activeVersion_ = hierarchyVersion_;
  return active;
}

void GameObject::setActive(bool on) {
  if (on == active_) return;
  // Read before the flag changes. The version must then move on before propagateActive asks again,
  // or the cached answer would hide the change.
  const bool was = activeInHierarchy();
  active_ = on;
  hierarchyChanged();
  propagateActive(was);
}

void GameObject::propagateActive(bool wasActive) {
  const bool now = activeInHierarchy();
  // Under an inactive parent the answer stays false, so nothing is announced.
  if (now == wasActive || !scene_) return;
  scene_->notifyActivation(*this, now);
}

Component* GameObject::addComponent(std::string_view typeName) {
  auto c = ComponentRegistry::create(typeName);
  if (!c) return nullptr;
  Component* raw = c.get();
  attach(std::move(c));
  return raw;
}

void GameObject::attach(std::shared_ptr<Component> c) {
  c->owner_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  if (scene_) {
    scene_->registerComponent(raw);
    scene_->awakeIfActive(raw);
  }
}

}  // namespace crease
