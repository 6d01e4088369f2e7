#include "platform/engine_modules.h"

namespace crease::modules {
void updateAudio(float) {}
void resetAudio() {}
}  // namespace crease::modules
