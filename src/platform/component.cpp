/*
 * Answers whether a component is active and, in setEnabled, pairs onEnable with onDisable through
 * enableNotified_.
 */
#include "platform/component.h"

#include "platform/game_object.h"
#include "platform/scene.h"

namespace crease {

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

bool Component::canRunRoutines() const {
  return !isPendingDestroy() && owner_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  // Until the component is awake on an active object in a scene, only the flag changes and no hook
  // runs.
  if (!owner_ || !owner_->scene() || !owner_->activeInHierarchy() || !awoken_) return;
  if (on) {
    if (!enableNotified_) {
      enableNotified_ = true;
      onEnable();
    }
    if (!started_) owner_->scene()->pendingStart_.push_back(this);
  } else if (enableNotified_) {
    enableNotified_ = false;
    onDisable();
  }
}

}  // namespace crease
