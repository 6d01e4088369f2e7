#pragma once
// UMPIRE_DECISION: the umpire's signals, the one channel through which every verdict reaches the score.
// The value also indexes the umpire's clip list.

#include "platform/enum_table.h"

namespace crease {

#define CREASE_UMPIRE_DECISION(X) \
  X(IDLE, 0)                      \
  X(SIX, 1)                       \
  X(OUT, 2)                       \
  X(NO_BALL, 3)                   \
  X(WIDE, 4)                      \
  X(BYE, 5)                       \
  X(FOUR, 6)                      \
  X(NODDING, 7)                   \
  X(LEG_BYE, 8)                   \
  X(THIRD_UMPIRE, 9)              \
  X(POWER_PLAY, 10)               \
  X(FREE_HIT, 11)                 \
  X(NONE, 12)

CREASE_ENUM(UMPIRE_DECISION, CREASE_UMPIRE_DECISION)

}  // namespace crease
