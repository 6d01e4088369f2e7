/*
 * Keeps the camera views' names and numbers in one list, which CREASE_ENUM takes to define
 * CAMERA_TYPES.
 */
#pragma once
// CAMERA_TYPES: the views any part of the match may cut to.

#include "platform/enum_table.h"

namespace crease {

// Each row gives its number outright, so moving a row leaves its value alone. 0 to 15 are taken; a
// new view needs another number.
#define CREASE_CAMERA_TYPES(X)           \
  X(SHOW_ENTIRE_GROUND_VIEW, 0)          \
  X(SHOW_PITCH, 1)                       \
  X(SMOOTH_LOOK_AT_BALL, 2)              \
  X(FOLLOW_BOWLER, 3)                    \
  X(SMOOTH_FOLLOW_BALL, 4)               \
  X(JUST_LOOK_AT_BALL, 5)                \
  X(SWITCH_TO_NEAREST_STADIUM_CAMERA, 6) \
  X(SHOW_UMPIRE_DECISION, 7)             \
  X(STEADY, 8)                           \
  X(WK_STUMPING_CAMERA, 9)               \
  X(DISSAPOINTMENT_Camera, 10)           \
  X(EXIT_GROUND_CAMERA, 11)              \
  X(BATSMAN_ENTRING_GROUND_CAMERA, 12)   \
  X(TOSS_CAMERA, 13)                     \
  X(BOWLER_RETURN_BACK, 14)              \
  X(SHOW_CHEERS_GIRLS, 15)

CREASE_ENUM(CAMERA_TYPES, CREASE_CAMERA_TYPES)

}  // namespace crease
