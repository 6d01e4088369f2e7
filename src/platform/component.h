#pragma once
// Behaviour attached to a scene object, called by the engine at the points of its lifecycle.

#include <functional>
#include <string>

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
};

}  // namespace crease
