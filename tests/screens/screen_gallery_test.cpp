// Every menu screen, drawn at the design size and at two wide phone sizes (16:9 and 20:9): each picture it
// asks for exists, and each text fits the rectangle it is laid out in. With CREASE_SCREENSHOT_DIR set, each
// screen is also rendered offscreen and written there as a PNG, to be looked at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/display.h"
#include "platform/font.h"
#include "screens/saved_match_fixture.h"
#include "support/screen_check.h"

namespace crease {
namespace {

using Shot = testing::GalleryShot<testing::MenuFixture>;

// Brings up the result screen for a tournament match. The round and team are set before
// setTournamentParameters, which works out the opponent from them. The outcome is given by the
// flags: a tie passes won as false and so keeps the 120 runs for 10 wickets of a defeat.
void finished(testing::MenuFixture& f, bool won, bool tie, int round) {
  f.prefs().setInt("ShowTournamentTeamSelectScreen", 1);
  f.prefs().setInt("playerTournamentRoundIndex", round);
  f.gm->TournamentplayerTeamIndex = 2;
  f.gm->setTournamentParameters();
  f.gm->isPlayingTournament = true;
  f.gm->isPlayerTeamWin = won;
  f.gm->isMatchDraw = tie;
  f.gm->isPlayerBatting = true;
  f.gm->TargetRuns = 151;
  f.gm->CurrentMatchRuns = won ? 152 : 120;
  f.gm->WicketCount = won ? 4 : 10;
  f.gm->CurrentCoinsEarned = won ? 250 : 0;
  f.go(GAME_STATE::GAME_DECISION);
}

// A shot is a name and the steps that bring the fixture to the screen. Points are given in the 960
// by 640 layout and converted by the fixture, so the same steps serve all three screen sizes.
const std::vector<Shot> kShots = {
    {"daily_bonus", [](auto& f) { f.frame(); }},
    {"main_menu", [](auto& f) { f.go(GAME_STATE::MAIN_MENU); }},
    {"main_menu_pressed",
     [](auto& f) {
       f.go(GAME_STATE::MAIN_MENU);
       // The middle of the tournament button. No pointer-up follows, so the finger is still down
       // when the screen is looked at.
       Input::queuePointerDown(f.toPixels(225, 315));
       f.frames(2);
     }},
    {"exit_popup",
     [](auto& f) {
       f.go(GAME_STATE::MAIN_MENU);
       f.back();
       // Gives a GUI pass that starts after the back key has been handled.
       f.frame();
     }},
    {"main_menu_coins_arriving",
     [](auto& f) {
       // Found by its picture, not by a point, so the tap lands wherever the button is drawn on a
       // wide screen.
       f.tapButton("WC_BTN_DAILY_BONUS_CLAIM_NORMAL");  // 20 frames before the menu is looked at
     }},
    {"owned_item_notice",
     [](auto& f) {
       // Marks the item as owned before the store opens, so that the tap below brings the notice.
       f.prefs().setInt("SPRING BAT", 1);
       f.go(GAME_STATE::MAIN_MENU);
       f.go(GAME_STATE::STORE);
       Store::SharedInstance()->setTab(STORE_TAB::BATTING);
       // The tab has to be drawn once before its button can be tapped.
       f.frame();
       f.tapRect(644, 212, 151, 56);
     }},
    {"more_games_notice",
     [](auto& f) {
       f.go(GAME_STATE::MAIN_MENU);
       f.tapRect(380, 380, 290, 140);
     }},
    {"settings", [](auto& f) { f.go(GAME_STATE::SETTINGS); }},
    {"settings_music_off",
     [](auto& f) {
       // False means off here, while the stored musicON key uses 1 for off.
       MySoundManager::SharedInstance()->setMusicMode(false);
       f.go(GAME_STATE::SETTINGS);
     }},
    {"help_batting", [](auto& f) { f.go(GAME_STATE::HELP); }},
    {"help_bowling",
     [](auto& f) {
       f.gm->Help_batting_Tab = false;
       f.go(GAME_STATE::HELP);
     }},
    {"about", [](auto& f) { f.go(GAME_STATE::ABOUT_US); }},
    {"team_choice",
     [](auto& f) {
       f.gm->TournamentplayerTeamIndex = 3;
       f.go(GAME_STATE::SELECT_TEAM_TOUR);
     }},
    {"points_table_group_a",
     [](auto& f) {
       f.gm->TournamentplayerTeamIndex = 2;
       f.gm->setTournamentParameters();
       // A row holds wins, losses, ties and points: {1, 0, 0, 2} is one win for two points, {0, 1,
       // 0, 0} one defeat for none.
       f.gm->GroupTable = {{{1, 0, 0, 2}, {0, 1, 0, 0}, {1, 0, 0, 2}, {0, 1, 0, 0}}};
       f.go(GAME_STATE::GROUP_POINTS_TABLE);
     }},
    {"points_table_group_b_popup",
     [](auto& f) {
       // Team 7 is in the second group, where it has row 7 - 4 = 3.
       f.gm->TournamentplayerTeamIndex = 7;
       f.gm->setTournamentParameters();
       f.gm->Tournament_PopUp_Flag = true;
       f.go(GAME_STATE::GROUP_POINTS_TABLE);
     }},
    {"match_up",
     [](auto& f) {
       f.gm->TournamentplayerTeamIndex = 4;
       f.gm->setTournamentParameters();
       f.gm->OverIndex = 2;
       f.gm->DifficultyIndex = 1;
       f.go(GAME_STATE::TOUR_TEAMS_MATCH);
     }},
    {"match_up_final_popup",
     [](auto& f) {
       // Round 4 is the final. It is stored first because setTournamentParameters takes the round
       // from the store.
       f.prefs().setInt("playerTournamentRoundIndex", 4);
       f.gm->TournamentplayerTeamIndex = 0;
       f.gm->setTournamentParameters();
       f.gm->Tournament_PopUp_Flag = true;
       f.go(GAME_STATE::TOUR_TEAMS_MATCH);
     }},
    {"loading",
     [](auto& f) {
       // Set before the state changes, so the first frame of INGAME already finds the game
       // loading.
       f.gm->isLoading = true;
       f.go(GAME_STATE::INGAME);
     }},
    {"leave_match",
     [](auto& f) {
       f.gm->isPlayingTournament = true;
       f.go(GAME_STATE::PAUSE_TO_MAIN_MENU);
     }},
    {"result_win", [](auto& f) { finished(f, true, false, 1); }},
    {"result_lose", [](auto& f) { finished(f, false, false, 1); }},
    {"result_tie", [](auto& f) { finished(f, false, true, 0); }},
    {"result_not_qualified",
     [](auto& f) {
       finished(f, false, false, 3);
       // A defeat in round 3, the semi-final, ends the tournament; skipping the result leads on to
       // the screen this shot is for.
       f.tapButton("WC_BTN_SKIP_NORMAL");
     }},
    {"result_back_key",
     [](auto& f) {
       finished(f, true, false, 1);
       f.back();
       f.frame();
     }},
};

// The offer to resume an unfinished match, over the main menu at start.
const std::vector<testing::GalleryShot<testing::SavedMatchFixture>> kSavedMatchShots = {
    {"resume_offer", [](auto& f) { f.frame(); }},
};

// The resume offer has a list of its own because its save must be in the profile before the game
// manager starts, which steps run on a plain MenuFixture come too late for.
void walk(int width, int height) {
  testing::walkGallery(kShots, "", width, height);
  testing::walkGallery(kSavedMatchShots, "", width, height);
}

TEST(ScreenGallery, EveryScreenHasItsPicturesAndItsTextsFitAtTheDesignSize) {
  walk(960, 640);
}
TEST(ScreenGallery, EveryScreenHasItsPicturesAndItsTextsFitOnAWidePhone) {
  // 1920 / 1080 is about 1.78 against 1.5 at the design size, so the layout gets spare width at
  // the sides.
  walk(1920, 1080);
}
TEST(ScreenGallery, EveryScreenHasItsPicturesAndItsTextsFitOnAnExtraWidePhone) {
  // About 2.22 to 1, the widest of the three, where widgets kept to an edge lie furthest from the
  // centred layout.
  walk(2400, 1080);
}

}  // namespace
}  // namespace crease
