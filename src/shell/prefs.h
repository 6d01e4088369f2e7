#pragma once
// prefs(): the profile's key-value store, as every screen and rule of the game reads and writes it.

#include "platform/engine.h"
#include "platform/kvstore.h"

namespace crease {

inline KvStore& prefs() { return Engine::store(); }

}  // namespace crease
