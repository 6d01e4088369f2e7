/*
 * Names the in-match states through a table indexed by enumerator value, and hands out the shared
 * match controller.
 */
#include "shell/in_game_controller.h"

#include <array>

#include "shell/shared_instance.h"

namespace crease {

namespace {
// Entries stand in enumerator order, ending with NONE at 25. BOWLER_SELECT_SCREEN (18) comes
// before BATSMAN_SELECT_SCREEN (19) here, the reverse of GAME_STATE, so the two enumerations
// cannot be cast into each other.
constexpr std::array<std::string_view, kInGameStateCount> kNames = {
    "SAVEDATA_GAMEMODE",
    "SHOW_ENTIRE_GROUND_VIEW",
    "SHOW_PITCH",
    "TOSS_SCREEN",
    "TOSS_RESULT",
    "SET_GAMEPLAY",
    "SET_BALL_CURSOR",
    "SET_BOWLING_SPEED",
    "SET_SPIN_DIR",
    "READY_TO_PLAY",
    "START_BOWLING",
    "UMPIRE_DECISION",
    "BATSMAN_DISSAPOINTMENT_STATE",
    "BATSMAN_EXIT_GROUND",
    "BATSMAN_ENTERING_GROUND",
    "TARGET_SCREEN",
    "BOWLER_RETURN_BACK",
    "SHOW_CHEERS_GIRLS",
    "BOWLER_SELECT_SCREEN",
    "BATSMAN_SELECT_SCREEN",
    "START_BATSMAN_SELECT_SCREEN",
    "INNING_END",
    "MATCH_END",
    "TUTORIAL_BATTING",
    "TUTORIAL_BOWLING",
    "NONE",
};
}  // namespace

std::string_view inGameStateName(INGAME_STATES state) {
  const int v = static_cast<int>(state);
  return v >= 0 && v < kInGameStateCount ? kNames[static_cast<size_t>(v)] : std::string_view{};
}

// The result can be null, so callers test it first, as SetCurrent_State_TO does.
InGamecontroller* InGamecontroller::SharedInstance() {
  return sharedInstanceOf(shared_);
}

}  // namespace crease
