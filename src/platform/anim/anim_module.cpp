/*
 * Connects the clip player to the engine by forwarding its scene registration, per-frame advance
 * and reset to Animation and ComponentRegistry.
 */
#include "platform/anim/anim_module.h"

#include "platform/anim/animation.h"
#include "platform/engine_modules.h"
#include "platform/scene_data.h"

namespace crease {

void registerAnimComponents() { ComponentRegistry::add<Animation>("Animation"); }

namespace modules {
void animate(float dt) { Animation::advanceAll(dt); }
void resetAnimation() { Animation::forgetAll(); }
}  // namespace modules

}  // namespace crease
