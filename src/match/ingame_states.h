#pragma once
// INGAME_STATES: the in-match states the match controller walks through, ball after ball. Kept apart from
// the controller so the menu side, the store and the run report can name them.

#include "platform/enum_table.h"

namespace crease {

#define CREASE_INGAME_STATES(X)       \
  X(SAVEDATA_GAMEMODE, 0)             \
  X(SHOW_ENTIRE_GROUND_VIEW, 1)       \
  X(SHOW_PITCH, 2)                    \
  X(TOSS_SCREEN, 3)                   \
  X(TOSS_RESULT, 4)                   \
  X(SET_GAMEPLAY, 5)                  \
  X(SET_BALL_CURSOR, 6)               \
  X(SET_BOWLING_SPEED, 7)             \
  X(SET_SPIN_DIR, 8)                  \
  X(READY_TO_PLAY, 9)                 \
  X(START_BOWLING, 10)                \
  X(UMPIRE_DECISION, 11)              \
  X(BATSMAN_DISSAPOINTMENT_STATE, 12) \
  X(BATSMAN_EXIT_GROUND, 13)          \
  X(BATSMAN_ENTERING_GROUND, 14)      \
  X(TARGET_SCREEN, 15)                \
  X(BOWLER_RETURN_BACK, 16)           \
  X(SHOW_CHEERS_GIRLS, 17)            \
  X(BOWLER_SELECT_SCREEN, 18)         \
  X(BATSMAN_SELECT_SCREEN, 19)        \
  X(START_BATSMAN_SELECT_SCREEN, 20)  \
  X(INNING_END, 21)                   \
  X(MATCH_END, 22)                    \
  X(TUTORIAL_BATTING, 23)             \
  X(TUTORIAL_BOWLING, 24)             \
  X(NONE, 25)

CREASE_ENUM(INGAME_STATES, CREASE_INGAME_STATES)

}  // namespace crease
