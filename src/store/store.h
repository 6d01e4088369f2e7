#pragma once
// Store: which store items the player owns (kept in the profile store) and the store's screens.

#include "platform/component.h"
#include "platform/object.h"

namespace crease {

enum class STORE : int {
  SPRING_BAT = 0,
  VAMPIRE_BATSMAN = 1,
  BAT_MAD_UMPIRE = 2,
  JUMP_TO_SEMIFINAL = 3,
  FIRE_BALL = 4,
  SPEED_BALL = 5,
  BALL_MAD_UMPIRE = 6,
};

class Store : public Component {
 public:
  static Store* SharedInstance();

  // Owned while the integer under the item's key is 1.
  bool isUnLock(STORE storeId) const;
  // Stores 0 under the item's key: used up.
  void Lock(STORE storeId);

  void storeScreen();
  void popUpConfirmation();
  void popUpSuccess();

 private:
  static inline Ref<Store> shared_;
};

}  // namespace crease
