#pragma once
// BATSMAN_STATES: the striker's and the non-striker's states; each value also indexes the batsman clip
// table of the match controller (BatsmanAnimationClips). 0 to 10 and the five bounce strokes are strokes;
// 19 to 29 and the *_BOUNCE_RETURN values only name clip slots (the strokes' follow-through returns).

#include "platform/enum_table.h"

namespace crease {

#define CREASE_BATSMAN_STATES(X)     \
  X(HOOK, 0)                         \
  X(LEG_GLANCE, 1)                   \
  X(BYE_AREA, 2)                     \
  X(LATE_CUT, 3)                     \
  X(SQUARE_CUT, 4)                   \
  X(COVER_DRIVE, 5)                  \
  X(OFF_DRIVE, 6)                    \
  X(STRAIGHT_DRIVE, 7)               \
  X(ON_DRIVE, 8)                     \
  X(BIG_SHOT, 9)                     \
  X(PULL, 10)                        \
  X(IDLE_TAP, 11)                    \
  X(RUN, 12)                         \
  X(IDLE_STAND, 13)                  \
  X(IDLE_STAND_TO_TAP, 14)           \
  X(SKIP_SHOT, 15)                   \
  X(RUNNER_STAND, 16)                \
  X(RUNNER_RUNUP, 17)                \
  X(CANCEL_RUN, 18)                  \
  X(HOOK_RETURN, 19)                 \
  X(LEG_GLANCE_RETURN, 20)           \
  X(BYE_AREA_RETURN, 21)             \
  X(LATE_CUT_RETURN, 22)             \
  X(SQUARE_CUT_RETURN, 23)           \
  X(COVER_DRIVE_RETURN, 24)          \
  X(OFF_DRIVE_RETURN, 25)            \
  X(STRAIGHT_DRIVE_RETURN, 26)       \
  X(ON_DRIVE_RETURN, 27)             \
  X(BIG_SHOT_RETURN, 28)             \
  X(PULL_RETURN, 29)                 \
  X(CREASE_BAT, 30)                  \
  X(DISSAPOINTMENT, 31)              \
  X(EXIT_GROUND, 32)                 \
  X(BATSMAN_ENTER_GROUND_TYPE_1, 33) \
  X(BATSMAN_ENTER_GROUND_TYPE_2, 34) \
  X(HOOK_BOUNCE, 35)                 \
  X(HOOK_BOUNCE_RETURN, 36)          \
  X(PULL_BOUNCE, 37)                 \
  X(PULL_BOUNCE_RETURN, 38)          \
  X(LEG_GLANCE_BOUNCE, 39)           \
  X(LEG_GLANCE_BOUNCE_RETURN, 40)    \
  X(SQUARE_CUT_BOUNCE, 41)           \
  X(SQUARE_CUT_BOUNCE_RETURN, 42)    \
  X(LATE_CUT_BOUNCE, 43)             \
  X(LATE_CUT_BOUNCE_RETURN, 44)      \
  X(NONE, 45)                        \
  X(SCOOP, 46)                       \
  X(FRONTFOOT_COVER_DRIVE, 47)       \
  X(UPPER_CUT, 48)                   \
  X(FRONTFOOT_OFF_DRIVE, 49)

CREASE_ENUM(BATSMAN_STATES, CREASE_BATSMAN_STATES)

inline constexpr int kBatsmanClipCount = 50;

// The sixteen strokes: 0 to 10 and the five bounce strokes.
constexpr bool isStroke(BATSMAN_STATES s) {
  const int v = static_cast<int>(s);
  return (v >= 0 && v <= 10) || v == 35 || v == 37 || v == 39 || v == 41 || v == 43;
}
constexpr bool isBounceStroke(BATSMAN_STATES s) {
  const int v = static_cast<int>(s);
  return v == 35 || v == 37 || v == 39 || v == 41 || v == 43;
}

}  // namespace crease
