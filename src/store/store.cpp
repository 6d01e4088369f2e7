#include "store/store.h"

#include <array>
#include <string>

#include "platform/engine.h"
#include "shell/shared_instance.h"

namespace crease {

namespace {
// The item keys; those of FIRE_BALL and SPEED_BALL cross over on purpose.
constexpr std::array<const char*, 7> kItemKeys = {"SPRING BAT",        "VAMPIRE BATSMAN", "MAD UMPIRE",
                                                  "WALKOVER TO SEMIs", "SUPERFAST BALL",  "FIRE BALL",
                                                  "BOWLER REVIEW"};

const char* keyOf(STORE id) {
  const int v = static_cast<int>(id);
  return v >= 0 && v < static_cast<int>(kItemKeys.size()) ? kItemKeys[static_cast<size_t>(v)] : nullptr;
}
}  // namespace

Store* Store::SharedInstance() {
  return sharedInstanceOf(shared_);
}

bool Store::isUnLock(STORE storeId) const {
  const char* key = keyOf(storeId);
  return key && Engine::store().getInt(key) == 1;
}

void Store::Lock(STORE storeId) {
  if (const char* key = keyOf(storeId)) Engine::store().setInt(key, 0);
}

// The store's screens are drawn by the store's own code.
void Store::storeScreen() {}
void Store::popUpConfirmation() {}
void Store::popUpSuccess() {}

}  // namespace crease
