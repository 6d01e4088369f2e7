// The main menu and the screens it leads to directly: settings, help, about, and the confirmation for
// leaving a match.

#include <string>

#include "audio/my_sound_manager.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/scene.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "shell/prefs.h"
#include "store/ad_manager_hub.h"
#include "store/store.h"
#include "ui/coin_counter.h"
#include "ui/menu_widgets.h"
#include "ui/notice.h"
#include "ui/pop_up.h"
#include "ui/ui.h"

namespace crease {

namespace {
using I = IMAGE_TYPE;
using S = GAME_STATE;
// Writes only while the stored value is 0, so calling it again for the same key changes nothing.
void markFirstUse(const char* key) {
  if (prefs().getInt(key) == 0) prefs().setInt(key, 1);
}

// With no Store instance the jump counts as not owned.
bool jumpToSemiFinalOwned() {
  const Store* s = Store::SharedInstance();
  return s && s->isUnLock(STORE::JUMP_TO_SEMIFINAL);
}

// The publisher's page in the desktop's browser; when it cannot open, the player is told why.
void openMoreGames(const std::string& url) {
  // The checks run in order and stop at the first that fails, so at most one notice is shown and
  // the browser is tried only with an address and a network.
  if (url.empty())
    Notice::show("More Games is not offered in this version.");
  else if (!Device::isNetworkReachable())
    Notice::show("More Games needs an internet connection.");
  else if (!Device::openUrl(url))
    Notice::show("The browser could not be opened.");
}

// One row of the settings below the control mode: its name and an on/off switch; returns the new value.
bool settingSwitch(float y, const char* name, bool on) {
  // Nothing is stored here: the caller compares the returned value with the old one and applies
  // the change itself.
  ui::Label(310, y, 210, 50, name, 28, Color::white(), TextAnchor::MiddleLeft);
  return ui::ToggleButton(540, y, 112, 50, I::BTN_SWITCH_OFF, I::BTN_SWITCH_ON, on);
}

// backButton() stands first so that it runs on every call; with the order reversed, a pressed back
// key would skip it.
bool backPressed() {
  return backButton() || ui::isBackKeyPressed;
}
}  // namespace

// Draws the menu and acts on its buttons in the same call. A button that leads to another screen
// only sets the next state, so the rest of the menu is still drawn in that call.
void GameManager::MainMenu() {
  if (GameObject* camera = Scene::current().findWithTag("MainCamera"))
    MySoundManager::playSound(SOUND_CLIP::MAIN_MENU, camera, true);
  isLoading = false;
  markFirstUse("First_HomeScreen_Opened");
  // While the resume offer shows, the menu is drawn underneath but does not react.
  if (resumeOfferDue_) Gui::setEnabled(false);

  // The game's name above the menu, between the corner widgets.
  ui::DrawTexture(280, 8, 400, 97, I::TEX_GAME_TITLE);
  CoinCounter::draw(10, prefs().getInt("TotalCoinsEarned"));

  if (ui::Button(90, 120, 270, 390, I::WC_BTN_TOURNAMENT_NORMAL, I::WC_BTN_TOURNAMENT_ACTIVE)) {
    AdManagerhub::shownormalad();
    isPlayingTournament = true;
    // A non-zero value goes on with the tournament, zero goes to the team selection first. An
    // owned jump is applied before setTournamentParameters() and before the round index is read,
    // because both the parameters and the screen chosen must follow the new round: index 2 or
    // lower opens the points table, 3 or higher the match screen.
    if (prefs().getInt("ShowTournamentTeamSelectScreen") != 0) {
      if (jumpToSemiFinalOwned()) setJumpToSemiFinal_From_Menu();
      setTournamentParameters();
      Tournament_PopUp_Flag = true;
      GameStateHandler::SetCurrent_State_TO(playerTournamentRoundIndex <= 2 ? S::GROUP_POINTS_TABLE
                                                                            : S::TOUR_TEAMS_MATCH);
    } else {
      Tournament_PopUp_Flag = false;
      GameStateHandler::SetCurrent_State_TO(S::SELECT_TEAM_TOUR);
    }
    markFirstUse("First_Tournament");
  }
  if (ui::Button(380, 115, 290, 140, I::WC_BTN_STORE_NORMAL, I::WC_BTN_STORE_ACTIVE)) {
    AdManagerhub::shownormalad();
    // All three store pop-up flags are cleared before the store opens, so none left set from an
    // earlier visit shows at once.
    store_popup_success = store_popup_insufficient_coins = store_popup_Not_Succesfull = false;
    GameStateHandler::SetCurrent_State_TO(S::STORE);
    markFirstUse("First_Store");
  }
  if (ui::Button(380, 380, 290, 140, I::WC_BTN_MORE_GAMES_NORMAL, I::WC_BTN_MORE_GAMES_ACTIVE)) {
    openMoreGames(moreGamesUrl);
    markFirstUse("First_MoreGames");
  }
  // The toggle is given the current sound state and its result is handed straight back, so
  // setSoundMode() runs on every call, changed or not.
  if (MySoundManager* sound = MySoundManager::SharedInstance()) {
    const ui::Anchor left(UiEdge::Left);
    sound->setSoundMode(
        ui::ToggleButton(125, 560, 71, 71, I::WC_BTN_SOUND_OFF, I::WC_BTN_SOUND_ON, sound->soundON));
  }
  if (ui::Button(700, 500, 200, 100, I::WC_BTN_HELP_NORMAL, I::WC_BTN_HELP_ACTIVE)) {
    GameStateHandler::SetCurrent_State_TO(S::HELP);
    markFirstUse("First_Help");
  }
  if (ui::Button(380, 248, 290, 140, I::WC_BTN_SETTINGS_NORMAL, I::WC_BTN_SETTINGS_ACTIVE)) {
    GameStateHandler::SetCurrent_State_TO(S::SETTINGS);
    markFirstUse("First_Tap_Settings");
  }
  // The About screen sits beside help, in the free right-hand column.
  if (ui::Button(700, 390, 200, 100, I::WC_BTN_ABOUT_US_NORMAL, I::WC_BTN_ABOUT_US_ACTIVE))
    GameStateHandler::SetCurrent_State_TO(S::ABOUT_US);

  // Comes last so that the offer lies on top of the menu drawn above.
  if (resumeOfferDue_) GameDataSave_Popup();
}

// The back key flag is dropped on entry, so a key press does not leave this screen; only
// backButton() does. The control mode is saved as soon as it is tapped, but isButtonMode follows
// it only on leaving.
void GameManager::settings() {
  ui::isBackKeyPressed = false;
  ui::DrawTexture(175, 80, 605, 469, I::WC_TEX_COMMON_FRAME_BG);
  ui::DrawTexture(0, 10, 960, 77, I::WC_TEX_SETTINGS_TEXT);
  // Read before the buttons below, so a tap made in this call moves the highlight on the next one.
  // 0 lights the swipe picture, any other value the tap picture.
  const int mode = prefs().getInt("controlCount");
  ui::DrawTexture(355, 210, 256, 64,
                  mode == 0 ? I::WC_TEX_SETTINGS_SWIPE_ACTIVE : I::WC_TEX_SETTINGS_SWIPE_NORMAL);
  ui::DrawTexture(355, 310, 256, 64,
                  mode != 0 ? I::WC_TEX_SETTINGS_TAPTOPLAY_ACTIVE : I::WC_TEX_SETTINGS_TAPTOPLAY_NORMAL);
  // This button and the next have no look of their own: they lie exactly over the two pictures,
  // and the rectangles must be moved together.
  if (ui::Button(355, 210, 256, 64, "", GuiStyle::none())) {
    controlCount = 0;
    prefs().setInt("controlCount", controlCount);
  }
  if (ui::Button(355, 310, 256, 64, "", GuiStyle::none())) {
    controlCount = 1;
    prefs().setInt("controlCount", controlCount);
  }
  if (MySoundManager* sound = MySoundManager::SharedInstance()) {
    // The setter is called only when the switch has really changed, not on every draw.
    if (const bool on = settingSwitch(398, "MUSIC", sound->musicON); on != sound->musicON)
      sound->setMusicMode(on);
    if (const bool on = settingSwitch(458, "COMMENTARY", sound->commentaryON); on != sound->commentaryON) {
      sound->setCommentaryMode(on);
      commentraryCount = on ? 1 : 0;  // the match's own commentary flag follows the switch
    }
  }
  if (backButton()) {
    // Any non-zero controlCount turns button mode on.
    isButtonMode = controlCount != 0;
    prefs().setInt("controlCount", controlCount);
    GameStateHandler::SetCurrent_State_TO(GameStateHandler::previousState());
  }
}

// Two tabs share one page area, and Help_batting_Tab picks which is shown. Only the tab not
// showing gets a button, an invisible one over its picture, and a tap on it changes the page from
// the next call, since this call's page is already chosen.
void GameManager::help() {
  ui::FillScreen(I::WC_TEX_COMMON_BG);
  ui::DrawTexture(175, 80, 605, 469, I::WC_TEX_COMMON_FRAME_BG);
  cornerTitle(5, 10, 200, 45, I::WC_TEX_HELP_TEXT);
  ui::DrawTexture(192, 91, 176, 41, I::WC_BTN_ACHIEVEMENT_BATTING_ACTIVE);
  ui::DrawTexture(391, 91, 176, 41, I::WC_BTN_ACHIEVEMENT_BOWLING_NORMAL);
  IMAGE_TYPE page = I::WC_TEX_HELP_BATTING_DETAILS;
  // On the bowling tab the two tab pictures drawn above are covered by their opposites, in the
  // same rectangles.
  if (!Help_batting_Tab) {
    if (ui::Button(212, 81, 196, 51, "", GuiStyle::none())) Help_batting_Tab = true;
    ui::DrawTexture(192, 91, 176, 41, I::WC_BTN_ACHIEVEMENT_BATTING_NORMAL);
    ui::DrawTexture(391, 91, 176, 41, I::WC_BTN_ACHIEVEMENT_BOWLING_ACTIVE);
    page = I::WC_TEX_HELP_BOWLING_DETAILS;
  } else if (ui::Button(391, 81, 196, 51, "", GuiStyle::none())) {
    Help_batting_Tab = false;
  }
  ui::DrawTexture(217, 140, 514, 375, page);
  if (backPressed()) {
    // Cleared so that the screen opened next does not take the same press as its own.
    ui::isBackKeyPressed = false;
    GameStateHandler::SetCurrent_State_TO(GameStateHandler::previousState());
  }
}

// Leads back to the main menu by name, where settings and help return to whichever state came
// before them.
void GameManager::AboutUs() {
  ui::FillScreen(I::WC_TEX_COMMON_BG);
  ui::DrawTexture(175, 80, 605, 469, I::WC_TEX_COMMON_FRAME_BG);
  ui::DrawTexture(0, 10, 960, 77, I::WC_TEX_ABOUTUS_TEXT);
  ui::Label(386, 136, 165, 35, "Version: 1.0.6", 25, Color::white(), TextAnchor::MiddleCenter);
  ui::Label(235, 148, 490, 240, ownershipNotice, 22, Color::white(), TextAnchor::MiddleCenter);
  if (backPressed()) {
    ui::isBackKeyPressed = false;
    GameStateHandler::SetCurrent_State_TO(S::MAIN_MENU);
  }
}

// Asks before a match is left, with a warning about lost progress in a tournament. Yes loads the
// main menu scene; No, or the back key, returns to the previous state.
void GameManager::Pause_Main_Menu() {
  const PopUp p;
  ui::DrawTexture(0, 33, 960, 56, I::WC_TEX_QUITGAME_TEXT);
  p.message(isPlayingTournament ? "Your game progression will be lost. Do you want to quit the game?"
                                : "Do you want to return to Main Menu ?",
            36);
  if (p.button(0, 2, I::WC_BTN_YES_NORMAL, I::WC_BTN_YES_ACTIVE, PopUp::kYesNoSize)) {
    // A time scale of 0 is put back to 1 before the scene changes; otherwise the menu would start
    // with game time still stopped.
    if (Time::timeScale() == 0) setTimeScale(1);
    loadMainMenuScene(S::MAIN_MENU);
  }
  if (p.button(1, 2, I::WC_BTN_NO_NORMAL, I::WC_BTN_NO_ACTIVE, PopUp::kYesNoSize) || ui::isBackKeyPressed) {
    GameStateHandler::SetCurrent_State_TO(GameStateHandler::previousState());
    // Cleared after it has counted as a No, so one press does not also act on the screen returned
    // to.
    ui::isBackKeyPressed = false;
  }
}

// Stays up while isbackkey is set. Only the close button clears that flag, so pressing the back
// key again does not dismiss the message.
void GameManager::backKeyPopUp() {
  const PopUp p;
  // White like every pop-up's message: the purple of the first design was hard to read on the navy frame.
  p.message("Back key will not work on this screen", 44, 0);
  if (p.closeButton(I::WC_BTN_CLOSE_NORMAL, I::WC_BTN_CLOSE_ACTIVE)) {
    isbackkey = false;
    ui::isBackKeyPressed = false;
  }
}

}  // namespace crease
