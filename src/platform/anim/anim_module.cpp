#include "platform/engine_modules.h"

namespace crease::modules {
void animate(float) {}
void resetAnimation() {}
}  // namespace crease::modules
