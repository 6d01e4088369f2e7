/*
 * Keeps picture ids and names in step by writing each name once, in two lists that apply a macro
 * passed to them to every entry. Here the lists become the enumerators of IMAGE_TYPE;
 * image_type.cpp expands them again to check the two counts and to build the table behind
 * imageTypeName. ImageTextures turns an id into its name and the name into a texture path, so
 * renaming an entry means renaming its picture too. An entry's position is its value, and the flag
 * functions compute ids from positions, so order matters as much as spelling.
 */
#pragma once
// IMAGE_TYPE: the ids of every 2D picture of the menus and the match display; each name is also the
// picture's file name under TEXTURES/. Values 0 to 251 are the catalogue every screen was designed with;
// the game's own additions follow from 252 on.

#include <string_view>

namespace crease {

// X(name) in value order, 0 to 251.
#define CREASE_IMAGE_TYPES(X)                     \
  X(WC_FLAG_INDIA)                                \
  X(WC_FLAG_PAKISTAN)                             \
  X(WC_FLAG_SOUTH_AFRICA)                         \
  X(WC_FLAG_SRILANKA)                             \
  X(WC_FLAG_NEW_ZEALAND)                          \
  X(WC_FLAG_ENGLAND)                              \
  X(WC_FLAG_AUSTRALIA)                            \
  X(WC_FLAG_BANGLADESH)                           \
  X(WC_FLAG_INDIA_209x237)                        \
  X(WC_FLAG_PAKISTAN_209x237)                     \
  X(WC_FLAG_SOUTH_AFRICA_209x237)                 \
  X(WC_FLAG_SRILANKA_209x237)                     \
  X(WC_FLAG_NEW_ZEALAND_209x237)                  \
  X(WC_FLAG_ENGLAND_209x237)                      \
  X(WC_FLAG_AUSTRALIA_209x237)                    \
  X(WC_FLAG_BANGLADESH_209x237)                   \
  X(WC_TEX_COMMON_BG)                             \
  X(WC_BTN_FREE_COINS_ACTIVE)                     \
  X(WC_BTN_FREE_COINS_NORMAL)                     \
  X(WC_TEX_COINS_HUD)                             \
  X(WC_BTN_TOURNAMENT_ACTIVE)                     \
  X(WC_BTN_TOURNAMENT_NORMAL)                     \
  X(WC_BTN_STORE_ACTIVE)                          \
  X(WC_BTN_STORE_NORMAL)                          \
  X(WC_BTN_MORE_GAMES_ACTIVE)                     \
  X(WC_BTN_MORE_GAMES_NORMAL)                     \
  X(WC_BTN_SOUND_OFF)                             \
  X(WC_BTN_SOUND_ON)                              \
  X(WC_BTN_HELP_ACTIVE)                           \
  X(WC_BTN_HELP_NORMAL)                           \
  X(WC_BTN_ABOUT_US_ACTIVE)                       \
  X(WC_BTN_ABOUT_US_NORMAL)                       \
  X(WC_BTN_FB_ACTIVE)                             \
  X(WC_BTN_FB_NORMAL)                             \
  X(WC_TEX_TOURNAMENT_MYTEAM)                     \
  X(WC_TEX_TOUR_SELECTTEAM_TEXT)                  \
  X(WC_TEX_COMMON_FRAME_BG)                       \
  X(WC_BTN_BACK_ACTIVE)                           \
  X(WC_BTN_BACK_NORMAL)                           \
  X(WC_BTN_BLACK_LEFTARROW_ACTIVE)                \
  X(WC_BTN_BLACK_LEFTARROW_NORMAL)                \
  X(WC_BTN_BLACK_RIGHTARROW_ACTIVE)               \
  X(WC_BTN_BLACK_RIGHTARROW_NORMAL)               \
  X(WC_BTN_CONTINUE_ACTIVE)                       \
  X(WC_BTN_CONTINUE_NORMAL)                       \
  X(WC_TEX_TOURNAMENT_GROUP)                      \
  X(WC_TEX_GROUP_A_TEXT)                          \
  X(WC_TEX_GROUP_B_TEXT)                          \
  X(WC_TEX_GROUPSTANDING_TEXT)                    \
  X(WC_TEX_GROUPSTANDING_FINAL_MATCH_TEXT)        \
  X(WC_TEX_GROUPSTANDING_GROUP_MATCH_TEXT)        \
  X(WC_TEX_GROUPSTANDING_SEMIFINAL_MATCH_TEXT)    \
  X(WC_TEX_GROUPSTANDING_SELECTION)               \
  X(WC_TEX_COUNTRY_NAME_LEFT_ALLIGN_POINTTABLE)   \
  X(WC_TEX_SELECT_TEAM_BG)                        \
  X(WC_TEX_SELECT_TEAM_OTHERSELCTION_BG)          \
  X(WC_TEX_OTHERSELECT_GROUND_1)                  \
  X(WC_BTN_OVERS_3_ACTIVE)                        \
  X(WC_BTN_OVERS_3_NORMAL)                        \
  X(WC_BTN_OVERS_5_ACTIVE)                        \
  X(WC_BTN_OVERS_5_NORMAL)                        \
  X(WC_BTN_OVERS_10_ACTIVE)                       \
  X(WC_BTN_OVERS_10_NORMAL)                       \
  X(WC_BTN_OVERS_20_ACTIVE)                       \
  X(WC_BTN_OVERS_20_NORMAL)                       \
  X(WC_BTN_OVERS_EASY_ACTIVE)                     \
  X(WC_BTN_OVERS_EASY_NORMAL)                     \
  X(WC_BTN_OVERS_HARD_ACTIVE)                     \
  X(WC_BTN_OVERS_HARD_NORMAL)                     \
  X(WC_BTN_OVERS_MEDIUM_ACTIVE)                   \
  X(WC_BTN_OVERS_MEDIUM_NORMAL)                   \
  X(WC_BTN_PAUSE_ACTIVE)                          \
  X(WC_BTN_PAUSE_NORMAL)                          \
  X(WC_BTN_PAUSE_HELP_ACTIVE)                     \
  X(WC_BTN_PAUSE_HELP_NORMAL)                     \
  X(WC_BTN_PAUSE_MAIN_MENU_ACTIVE)                \
  X(WC_BTN_PAUSE_MAIN_MENU_NORMAL)                \
  X(WC_BTN_PAUSE_RESUME_ACTIVE)                   \
  X(WC_BTN_PAUSE_RESUME_NORMAL)                   \
  X(WC_BTN_PAUSE_SCOREBOARD_ACTIVE)               \
  X(WC_BTN_PAUSE_SCOREBOARD_NORMAL)               \
  X(WC_BTN_PAUSE_STORE_ACTIVE)                    \
  X(WC_BTN_PAUSE_STORE_NORMAL)                    \
  X(WC_TEX_PAUSE_BG_POP_UP)                       \
  X(WC_TEX_PAUSE_TEXT)                            \
  X(WC_TEX_QUITGAME_TEXT)                         \
  X(WC_BTN_NO_ACTIVE)                             \
  X(WC_BTN_NO_NORMAL)                             \
  X(WC_BTN_OK_ACTIVE)                             \
  X(WC_BTN_OK_NORMAL)                             \
  X(WC_BTN_YES_ACTIVE)                            \
  X(WC_BTN_YES_NORMAL)                            \
  X(WC_TEX_LOADING_SCREEN)                        \
  X(WC_BTN_INGAME_SKIP_ACTIVE)                    \
  X(WC_BTN_INGAME_SKIP_NORMAL)                    \
  X(WC_BTN_SKIP_ACTIVE)                           \
  X(WC_BTN_SKIP_NORMAL)                           \
  X(WC_BTN_TOSS_BATTING_ACTIVE)                   \
  X(WC_BTN_TOSS_BATTING_NORMAL)                   \
  X(WC_BTN_TOSS_BOWLING_ACTIVE)                   \
  X(WC_BTN_TOSS_BOWLING_NORMAL)                   \
  X(WC_TEX_TOSS_CONGRATULATIONS)                  \
  X(WC_TEX_TOSS_SCREEN_OPPONENT_WIN)              \
  X(WC_BTN_INGAME_LEFT_ARROW_ACTIVE)              \
  X(WC_BTN_INGAME_LEFT_ARROW_NORMAL)              \
  X(WC_BTN_INGAME_RIGHT_ARROW_ACTIVE)             \
  X(WC_BTN_INGAME_RIGHT_ARROW_NORMAL)             \
  X(WC_BTN_LEFT_SIDE_ACTIVE)                      \
  X(WC_BTN_LOFT_ACTIVE)                           \
  X(WC_BTN_LOFT_NORMAL)                           \
  X(WC_BTN_RIGHT_SIDE_ACTIVE)                     \
  X(WC_TEX_HUD_SCORE_BOARD)                       \
  X(WC_TEX_INGAME_HUD_SCOREBOARD_DETAILS_BG)      \
  X(WC_TEX_INGAME_OPPONENT_TEAM_TRANSPARENT)      \
  X(WC_TEX_BALL_INDICATOR_BG)                     \
  X(WC_TEX_BALL_INDICATOR_LEVEL)                  \
  X(WC_TEX_BALL_INDICATOR_RED_LINE)               \
  X(WC_TEX_BALL_SPIN_ARROWS)                      \
  X(WC_TEX_SCOREBOARD_BATTING_LINES)              \
  X(WC_TEX_SCOREBOARD_BATTING_TEXT_BATTINGSCREEN) \
  X(WC_TEX_SCOREBOARD_BG)                         \
  X(WC_TEX_SCOREBOARD_BOWLING_TEXT_BOWLERSCREEN)  \
  X(WC_TEX_SCOREBOARD_PLAYER_NONSTRIKER_SELECTED) \
  X(WC_TEX_SCOREBOARD_PLAYER_SELECTED)            \
  X(WC_TEX_COUNTRY_NAME_LEFT_ALLIGN)              \
  X(WC_TEX_SCOREBOARD_BOWLING_LINES)              \
  X(WC_TEX_SCOREBOARD_PLAYER_NOT_AVAILABLE)       \
  X(WC_BTN_CLOSE_ACTIVE)                          \
  X(WC_BTN_CLOSE_NORMAL)                          \
  X(WC_TEX_ENDINNGS_PLAYER_STRIP)                 \
  X(WC_TEX_ENDINNINGS_TOP_BAR)                    \
  X(WC_TEX_SCOREBOARD_HEADER_BG)                  \
  X(WC_TEX_SCOREBOARD_TEAM_BG)                    \
  X(WC_BTN_ACHIEVEMENT_BATTING_ACTIVE)            \
  X(WC_BTN_ACHIEVEMENT_BATTING_NORMAL)            \
  X(WC_BTN_ACHIEVEMENT_BOWLING_ACTIVE)            \
  X(WC_BTN_ACHIEVEMENT_BOWLING_NORMAL)            \
  X(WC_TEX_SCOREBOARD_TEXT)                       \
  X(WC_TEX_SCOREBOARD_BG_NEW)                     \
  X(WC_TEX_SCOREBOARD_BATTING_TEXT)               \
  X(WC_TEX_SCOREBOARD_BOWLING_TEXT)               \
  X(WC_TEX_HUD_PLAYER_DETAIL_BOARD)               \
  X(WC_TEX_STORE_TEXT)                            \
  X(WC_BTN_STORE_PREMIUM_ACTIVE)                  \
  X(WC_BTN_STORE_PREMIUM_NORMAL)                  \
  X(WC_BTN_STORE_BATTING_ACTIVE)                  \
  X(WC_BTN_STORE_BATTING_NORMAL)                  \
  X(WC_BTN_STORE_BOWLING_ACTIVE)                  \
  X(WC_BTN_STORE_BOWLING_NORMAL)                  \
  X(WC_BTN_STORE_COINS_ACTIVE)                    \
  X(WC_BTN_STORE_COINS_NORMAL)                    \
  X(WC_TEX_STORE_COMMON_BG_PREMIUM)               \
  X(WC_TEX_STORE_COMMON_BG_BOWLING)               \
  X(WC_TEX_STORE_COMMON_BG_BATTING)               \
  X(WC_TEX_STORE_COMMON_BG_COINS)                 \
  X(WC_TEX_STORE_COMMON_BG)                       \
  X(WC_BTN_BUY_STORE_COINS_ACTIVE)                \
  X(WC_BTN_BUY_STORE_COINS_NORMAL)                \
  X(WC_BTN_STORE_BUY_ACTIVE)                      \
  X(WC_BTN_STORE_BUY_NORMAL)                      \
  X(WC_TEX_PREMIUM_PURCHASE_DISABLE_STRIP)        \
  X(WC_TEX_PREMIUM_PURCHASE_BLUE_STRIP)           \
  X(WC_TEX_PREMIUM_PURCHASE_ACTIVE_STRIP)         \
  X(WC_TEX_TRANSPERANCY)                          \
  X(WC_TEX_ABOUTUS_TEXT)                          \
  X(WC_TEX_HELP_TEXT)                             \
  X(WC_TEX_HELP_BATTING_DETAILS)                  \
  X(WC_TEX_HELP_BOWLING_DETAILS)                  \
  X(WC_TEX_EFFECT_1_RUN)                          \
  X(WC_TEX_EFFECT_2_RUNS)                         \
  X(WC_TEX_EFFECT_3_RUNS)                         \
  X(WC_TEX_EFFECT_4_RUNS)                         \
  X(WC_TEX_EFFECT_6_RUNS)                         \
  X(WC_TEX_EFFECT_50_RUNS)                        \
  X(WC_TEX_EFFECT_100_RUNS)                       \
  X(WC_TEX_EFFECT_FREE_HITS)                      \
  X(WC_TEX_EFFECT_NO_BALL)                        \
  X(WC_TEX_EFFECT_NOT_OUT)                        \
  X(WC_TEX_EFFECT_OUT)                            \
  X(WC_TEX_EFFECT_POWER_PLAY)                     \
  X(WC_TEX_EFFECT_RUN_OUT)                        \
  X(WC_TEX_EFFECT_WIDE)                           \
  X(WC_BTN_CANCEL_ACTIVE)                         \
  X(WC_BTN_CANCEL_RUN_NORMAL)                     \
  X(WC_BTN_TAKE_RUN_ACTIVE)                       \
  X(WC_BTN_TAKE_RUN_NORMAL)                       \
  X(WC_TEX_DUCK_SPRITE)                           \
  X(WC_TEX_TUTORIAL_BOWLING)                      \
  X(WC_TEX_TUTORIAL_BATTING)                      \
  X(WC_TEX_WIN)                                   \
  X(WC_TEX_LOSE)                                  \
  X(WC_TEX_MATCH_TIE)                             \
  X(WC_TEX_DAILY_BONUS_BG)                        \
  X(WC_TEX_DAILY_BONUS_NORMAL)                    \
  X(WC_TEX_DAILY_BONUS_STAMP_BONUS_NORMAL)        \
  X(WC_TEX_DAILY_BONUS_ACTIVE)                    \
  X(WC_TEX_DAILY_BONUS_STAMP_BONUS_ACTIVE)        \
  X(WC_BTN_DAILY_BONUS_CLAIM_NORMAL)              \
  X(WC_BTN_DAILY_BONUS_CLAIM_ACTIVE)              \
  X(WC_TEX_SETTINGS_SWIPE_ACTIVE)                 \
  X(WC_TEX_SETTINGS_SWIPE_NORMAL)                 \
  X(WC_TEX_SETTINGS_TAPTOPLAY_ACTIVE)             \
  X(WC_TEX_SETTINGS_TAPTOPLAY_NORMAL)             \
  X(WC_TEX_SETTINGS_TEXT)                         \
  X(WC_BTN_SETTINGS_ACTIVE)                       \
  X(WC_BTN_SETTINGS_NORMAL)                       \
  X(WC_BTN_MM_FREECOINS_ACTIVE)                   \
  X(WC_BTN_MM_FREECOINS_NORMAL)                   \
  X(WC_BTN_PAUSE_FREE_COINS_ACTIVE)               \
  X(WC_BTN_PAUSE_FREE_COINS_NORMAL)               \
  X(WC_BTN_STORE_FREE_COINS_ACTIVE)               \
  X(WC_BTN_STORE_FREE_COINS_NORMAL)               \
  X(BTN_BALL_MAD_UMPIRE_ACTIVE)                   \
  X(BTN_BALL_MAD_UMPIRE_NORMAL)                   \
  X(BTN_BAT_MAD_UMPIRE_ACTIVE)                    \
  X(BTN_BAT_MAD_UMPIRE_NORMAL)                    \
  X(BTN_FIRE_BALL_ACTIVE)                         \
  X(BTN_FIRE_BALL_NORMAL)                         \
  X(BTN_JUMP_TO_SEMIFINAL_ACTIVE)                 \
  X(BTN_JUMP_TO_SEMIFINAL_NORMAL)                 \
  X(BTN_SPEED_BALL_ACTIVE)                        \
  X(BTN_SPEED_BALL_NORMAL)                        \
  X(BTN_SPRING_BAT_ACTIVE)                        \
  X(BTN_SPRING_BAT_NORMAL)                        \
  X(BTN_VAMPIRE_BATSMAN_ACTIVE)                   \
  X(BTN_VAMPIRE_BATSMAN_NORMAL)                   \
  X(BTN_LFT_BTM_ACTIVE)                           \
  X(BTN_LFT_BTM_NORMAL)                           \
  X(BTN_LFT_MID_ACTIVE)                           \
  X(BTN_LFT_MID_NORMAL)                           \
  X(BTN_LFT_TOP_ACTIVE)                           \
  X(BTN_LFT_TOP_NORMAL)                           \
  X(BTN_RH_BTM_ACTIVE)                            \
  X(BTN_RH_BTM_NORMAL)                            \
  X(BTN_RH_MID_ACTIVE)                            \
  X(BTN_RH_MID_NORMAL)                            \
  X(BTN_RH_TOP_ACTIVE)                            \
  X(BTN_RH_TOP_NORMAL)                            \
  X(TEX_ROUND_GLOW_PATCH)                         \
  X(TEX_BLUR_SPRITE)                              \
  X(TEX_YELLOW_PATCH)                             \
  X(TEX_STORE_LOCK)                               \
  X(BTN_CLOSE_ACTIVE)                             \
  X(BTN_CLOSE_NORMAL)                             \
  X(TEX_COUNTRY_NAME_LEFT_ALLIGN)                 \
  X(WC_TEX_TAP_TO_PLAY)                           \
  X(BTN_NO_NORMAL)                                \
  X(BTN_YES_NORMAL)                               \
  X(BTN_BACK_NORMAL)                              \
  X(BTN_BACK_RIGHT_NORMAL)                        \
  X(WC_BTN_MENU_QUICKMATCH_NORMAL)                \
  X(WC_BTN_MENU_QUICKMATCH_ACTIVE)

// The game's additions, 252 on: the main menu's title, the settings switches, and the rewarded video's
// window and progress bar.
#define CREASE_GAME_IMAGE_TYPES(X) \
  X(TEX_GAME_TITLE)                \
  X(BTN_SWITCH_ON)                 \
  X(BTN_SWITCH_OFF)                \
  X(TEX_VIDEO_SCREEN)              \
  X(TEX_PROGRESS_TRACK)            \
  X(TEX_PROGRESS_FILL)

// The fixed underlying type makes a cast from any int well defined, even where no enumerator has
// that value; the flag functions rely on this. The compiler accepts such a value silently, so it
// is caught only at run time: imageTypeName gives an empty name for an id below 0 or from 258 up,
// and getTexture then skips the load and returns null. As the enumeration is scoped, using an id
// as a map key or array index takes an explicit cast to a number.
enum class IMAGE_TYPE : int {
// No entry is given a value, so the first is 0 and each later one is the value before it plus 1:
// WC_FLAG_INDIA is 0, WC_TEX_COMMON_BG is 16 after the sixteen flags, WC_TEX_COINS_HUD is 19.
// Putting an entry in or taking one out shifts all that follow. Names move along, since the name
// table reads the same lists, but arithmetic on ids does not, so the flags must stay first. The
// comma sits in the macro because the lists have no separators; the one left at the end is
// allowed.
#define CREASE_IMAGE_ENUM(name) name,
  // The order of the two lists must match the name table in image_type.cpp. The second goes on
  // counting where the first stops, so TEX_GAME_TITLE is 252 and TEX_PROGRESS_FILL is 257; swapped
  // in one place only, ids would get wrong names while the count checks still passed. In the lists
  // a backslash joins each line to the next, so a line comment after an entry would swallow the
  // entries below it. A name may occur once across both lists, as a repeat would redefine an
  // enumerator.
  CREASE_IMAGE_TYPES(CREASE_IMAGE_ENUM) CREASE_GAME_IMAGE_TYPES(CREASE_IMAGE_ENUM)
#undef CREASE_IMAGE_ENUM
};

// Written by hand, not derived: image_type.cpp counts the entries of CREASE_IMAGE_TYPES and does
// not compile unless they come to this number. As values start at 0, it is also the value of the
// first addition, one past WC_BTN_MENU_QUICKMATCH_ACTIVE at 251. A picture added to the first list
// needs this raised by 1 and moves the additions up by 1; one appended to the second list leaves
// this number and the existing ids as they are.
inline constexpr int kCatalogueImageCount = 252;
// The 6 is the length of CREASE_GAME_IMAGE_TYPES and has to change with it; 252 + 6 = 258, so the
// last valid id is 257. The sum sizes the name table and is the exclusive upper bound in
// imageTypeName. The second compile-time check there matters most when the sum is too large: the
// table alone would still compile, with empty names at its end.
inline constexpr int kImageTypeCount = kCatalogueImageCount + 6;

// The value's name ("WC_TEX_COMMON_BG"); empty for a value outside the enumeration.
std::string_view imageTypeName(IMAGE_TYPE id);

// Values that screens compute: the small flag of team t is t, the large flag t + 8.
constexpr IMAGE_TYPE smallFlag(int team) {
  // The eight small flags open the catalogue, so the cast alone is enough: team 0 gives
  // WC_FLAG_INDIA, team 5 WC_FLAG_ENGLAND, team 7 WC_FLAG_BANGLADESH. The caller must keep to 0 to
  // 7, as nothing is checked here: 8 is already a large flag, WC_FLAG_INDIA_209x237, and -1 is an
  // id without a name.
  return static_cast<IMAGE_TYPE>(team);
}
// Holds only while the large flags are a block of eight straight after the small ones, in the same
// team order. A ninth team would take value 8 for its small flag and push the large block to 9, so
// the offset added here would have to become 9, and the pictures after the flags would move up by
// 2.
constexpr IMAGE_TYPE largeFlag(int team) {
  // Team 2 gives 10, WC_FLAG_SOUTH_AFRICA_209x237, the partner of smallFlag(2). The range 0 to 7
  // applies here too, and a number just outside it yields another valid picture, not an empty one:
  // 8 gives 16, WC_TEX_COMMON_BG, and -1 gives 7, WC_FLAG_BANGLADESH. The range test in
  // imageTypeName cannot notice these, since both values lie inside the enumeration.
  return static_cast<IMAGE_TYPE>(team + 8);
}

}  // namespace crease
