#include "platform/engine_modules.h"

namespace crease::modules {
void physicsStep(float) {}
void resetPhysics() {}
}  // namespace crease::modules
