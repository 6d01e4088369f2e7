#pragma once
// Behaviour attached to a scene object, called by the engine at the points of its lifecycle.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "platform/object.h"
#include "platform/routine.h"
#include "platform/time.h"

namespace crease {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool hasStarted() const { return started_; }
  bool canRunRoutines() const override;

  // The calls a component's class overrides (Hook bits): the scene runs each phase only over the
  // components that have it, and the physics leaves out trigger pairs no component can hear.
  enum Hook : uint8_t {
    kFixedUpdate = 1,
    kUpdate = 2,
    kLateUpdate = 4,
    kGui = 8,
    kTriggers = 16,
    kAllHooks = 0xff
  };
  uint8_t hooks() const { return hooks_; }
  // Counts the components with trigger calls that joined a scene: a change means a pair left out
  // as unheard may have a listener now.
  static uint64_t triggerListenersJoined() { return triggerListenersJoined_; }
  template <class T>
  static constexpr uint8_t hooksOf();
  // Every component made for a scene is made here, so that its hooks are known.
  template <class T, class... Args>
  static std::shared_ptr<T> make(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    c->hooks_ = hooksOf<T>();
    return c;
  }

  // Lifecycle, in the engine's frame order (see Engine::runFrame).
  virtual void awake() {}                       // at creation (or when first activated)
  virtual void onEnable() {}
  virtual void start() {}                       // before the first update
  virtual void fixedUpdate() {}                 // every physics step
  virtual void update() {}                      // every frame
  virtual void lateUpdate() {}                  // after every update of the frame
  virtual void onGUI() {}                       // every GUI pass
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationQuit() {}
  // A clip reached an event at its normalised time; `function` names what to do.
  virtual void onAnimationEvent(const std::string& /*function*/) {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Scene data: a component reads its fields from its entry in a scene or template file. Throws
  // DataError (scene_data.h) on a malformed field.
  virtual void configure(const nlohmann::json& /*fields*/) {}
  // Called after instantiation copied this component from a template, for fields that are not data.
  virtual void copyFrom(const Component& /*other*/) {}

  // Delayed routines owned by this component (they stop when it is destroyed or its object inactive).
  Scheduler::Id startRoutine(Routine r) { return Scheduler::instance().start(this, std::move(r)); }
  Scheduler::Id after(float seconds, std::function<void()> fn) {
    return Scheduler::instance().after(this, seconds, std::move(fn));
  }
  void stopRoutine(Scheduler::Id id) { Scheduler::instance().stop(id); }
  void stopAllRoutines() { Scheduler::instance().stopAll(this); }
  void invoke(const std::string& name, float delay, std::function<void()> fn) {
    Scheduler::instance().invoke(this, name, delay, 0, std::move(fn));
  }
  void invokeRepeating(const std::string& name, float first, float period, std::function<void()> fn) {
    Scheduler::instance().invoke(this, name, first, period, std::move(fn));
  }
  void cancelInvoke(const std::string& name) { Scheduler::instance().cancelInvoke(this, name); }
  void cancelAllInvokes() { Scheduler::instance().cancelAllInvokes(this); }
  bool isInvoking(const std::string& name) const { return Scheduler::instance().isInvoking(this, name); }

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;
  uint8_t hooks_ = kAllHooks;  // a component made some other way is called for everything
  static inline uint64_t triggerListenersJoined_ = 0;
};

template <class T>
constexpr uint8_t Component::hooksOf() {
  using C = Component;
  uint8_t h = 0;
  if (!std::is_same_v<decltype(&T::fixedUpdate), void (C::*)()>) h |= kFixedUpdate;
  if (!std::is_same_v<decltype(&T::update), void (C::*)()>) h |= kUpdate;
  if (!std::is_same_v<decltype(&T::lateUpdate), void (C::*)()>) h |= kLateUpdate;
  if (!std::is_same_v<decltype(&T::onGUI), void (C::*)()>) h |= kGui;
  if (!std::is_same_v<decltype(&T::onTriggerEnter), void (C::*)(Collider&)> ||
      !std::is_same_v<decltype(&T::onTriggerExit), void (C::*)(Collider&)>)
    h |= kTriggers;
  return h;
}

}  // namespace crease
