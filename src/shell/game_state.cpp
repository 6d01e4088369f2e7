/*
 * Turns a menu-level state into its text by using the enumerator's value as an index into a
 * constant table.
 */
#include "shell/game_state.h"

#include <array>

namespace crease {

namespace {
// Position is the only link to the enumerator: MAIN_MENU is 4, so its name is the fifth entry. A
// new state needs its name at the matching place and a larger kGameStateCount; a name left out
// still compiles and reads as empty.
constexpr std::array<std::string_view, kGameStateCount> kNames = {
    "DAILY_BONUS",
    "PRIVACY_POLICY",
    "LOADING",
    "SPLASH_SCREEN",
    "MAIN_MENU",
    "TOURNAMENT",
    "ABOUT_US",
    "HELP",
    "CREDITS",
    "GAMECENTER",
    "INGAME",
    "PAUSE_MENU",
    "SCORE_BOARD",
    "STORE",
    "SELECT_TEAM_TOUR",
    "GROUP_POINTS_TABLE",
    "OTHER_SELECTIONTOUR",
    "GAME_DECISION",
    "INNINGS_END",
    "PAUSE_TO_MAIN_MENU",
    "START_BATSMAN_SELECT_SCREEN",
    "BATSMAN_SELECT_SCREEN",
    "BOWLER_SELECT_SCREEN",
    "GAME_WIN",
    "GAME_LOSE",
    "POPUP_CONFIRMATION",
    "POPUP_SUCCESS",
    "TOUR_TEAMS_MATCH",
    "SETTINGS",
    "GAMEDATASAVE_POPUP",
    "SURE_QUIT_POPUP",
    "SELECT_TEAM",
    "OTHER_SELECTION",
    "PLAY_MODE",
};
}  // namespace

std::string_view gameStateName(GAME_STATE state) {
  const int v = static_cast<int>(state);
  return v >= 0 && v < kGameStateCount ? kNames[static_cast<size_t>(v)] : std::string_view{};
}

}  // namespace crease
