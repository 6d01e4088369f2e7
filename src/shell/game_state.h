#pragma once
// GAME_STATE: the menu-level states; the one that is current decides which screen routine draws.

#include <string_view>

namespace crease {

enum class GAME_STATE : int {
  DAILY_BONUS = 0,
  PRIVACY_POLICY = 1,
  LOADING = 2,
  SPLASH_SCREEN = 3,
  MAIN_MENU = 4,
  TOURNAMENT = 5,
  ABOUT_US = 6,
  HELP = 7,
  CREDITS = 8,
  GAMECENTER = 9,
  INGAME = 10,
  PAUSE_MENU = 11,
  SCORE_BOARD = 12,
  STORE = 13,
  SELECT_TEAM_TOUR = 14,
  GROUP_POINTS_TABLE = 15,
  OTHER_SELECTIONTOUR = 16,
  GAME_DECISION = 17,
  INNINGS_END = 18,
  PAUSE_TO_MAIN_MENU = 19,
  START_BATSMAN_SELECT_SCREEN = 20,
  BATSMAN_SELECT_SCREEN = 21,
  BOWLER_SELECT_SCREEN = 22,
  GAME_WIN = 23,
  GAME_LOSE = 24,
  POPUP_CONFIRMATION = 25,
  POPUP_SUCCESS = 26,
  TOUR_TEAMS_MATCH = 27,
  SETTINGS = 28,
  GAMEDATASAVE_POPUP = 29,
  SURE_QUIT_POPUP = 30,
  SELECT_TEAM = 31,
  OTHER_SELECTION = 32,
  PLAY_MODE = 33,
};

inline constexpr int kGameStateCount = 34;

// The enumerator's name ("MAIN_MENU"), as the run report writes it; empty outside the enumeration.
std::string_view gameStateName(GAME_STATE state);

}  // namespace crease
