// The routines of the match's phases, bound by the state machine and run in every GUI pass: the ground
// view, the toss, the pitch view with tap to play and the tutorials, the delivery set-up, the run buttons,
// and the skip buttons of the walk-in and the walk-off.

#include "audio/my_sound_manager.h"
#include "ball/ball_indicator_script.h"
#include "camera/camera_manager.h"
#include "match/in_game_controller.h"
#include "match/match_keys.h"
#include "overlays/banners.h"
#include "overlays/effects.h"
#include "platform/anim/animation.h"
#include "platform/device.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "platform/time.h"
#include "players/batsman_script.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "shell/prefs.h"
#include "store/ad_manager_hub.h"
#include "ui/ui.h"

namespace crease {

namespace {
using I = IMAGE_TYPE;
using S = INGAME_STATES;

bool cameraAnimating() {
  const CameraManager* c = CameraManager::SharedInstance();
  return c && c->isAnimationPlaying();
}
void clearEffects() {
  if (Effects* fx = Effects::SharedInstance()) fx->DisplayEffect(EFFECTS::NONE);
}
// The skip buttons of the phases, kept to the bottom corner they stand in.
bool skipButton(float x) {
  const ui::Anchor corner(x < 480 ? UiEdge::Left : UiEdge::Right);
  return ui::Button(x, 551, 125, 60, I::WC_BTN_SKIP_NORMAL, I::WC_BTN_SKIP_ACTIVE);
}
bool takeBackKey() {
  const bool pending = ui::isBackKeyPressed;
  ui::isBackKeyPressed = false;
  return pending;
}

// The head-up display's other controls: a tap on them is not a tap to play the ball.
constexpr Rect kControlAreas[] = {{700, 581, 250, 52},  {0, 20, 100, 100},    {768, 403, 110, 130},
                                  {785, 550, 350, 100}, {0, 0, 150, 150},     {893, 533, 150, 150},
                                  {10, 228, 83, 66},    {135, 575, 100, 100}, {0, 575, 130, 100},
                                  {621, 532, 258, 69},  {26, 20, 41, 41},     {122, 27, 26, 31}};
// In fun mode: the controls a press to start playing must miss.
constexpr Rect kFunControlAreas[] = {{200, 307, 110, 57},  {200, 228, 83, 66}, {0, 0, 150, 150},
                                     {893, 533, 150, 150}, {10, 228, 83, 66},  {496, 155, 317, 57}};
}  // namespace

void InGamecontroller::showEntireGroundView() {
  bool skip = false;
  {
    const ui::Anchor left(UiEdge::Left);
    skip = ui::Button(5, 551, 70, 70, I::WC_BTN_INGAME_SKIP_NORMAL, I::WC_BTN_INGAME_SKIP_ACTIVE);
  }
  if (skip || ui::isBackKeyPressed) {
    ui::isBackKeyPressed = false;
    setCurrentInGameStateTo(S::TOSS_SCREEN);
  }
}

void InGamecontroller::TossScreen() {
  ui::isBackKeyPressed = false;
  clearEffects();
  bool finished = false;
  if (GameObject* umpire = TossUmpireObject.get())
    if (const Animation* a = umpire->getComponent<Animation>()) finished = !a->isPlaying();
  if (skipButton(15) || finished) setCurrentInGameStateTo(S::TOSS_RESULT);
}

void InGamecontroller::TossResult() {
  ui::isBackKeyPressed = false;
  ui::DrawTexture(206, 119, 547, 423, I::WC_TEX_COMMON_FRAME_BG);
  if (!playerWinToss) {
    ui::DrawTexture(296, 215, 361, 77, I::WC_TEX_TOSS_SCREEN_OPPONENT_WIN);
    ui::Label(390, 330, 261, 58, opponentSelectToBat ? "BATTING" : "BOWLING", 34, Color::white());
    return;  // the state machine goes on by itself
  }
  ui::DrawTexture(260, 190, 445, 123, I::WC_TEX_TOSS_CONGRATULATIONS);
  int choice = -1;
  if (ui::Button(252, 365, 197, 77, I::WC_BTN_TOSS_BATTING_NORMAL, I::WC_BTN_TOSS_BATTING_ACTIVE)) choice = 1;
  if (ui::Button(509, 365, 197, 77, I::WC_BTN_TOSS_BOWLING_NORMAL, I::WC_BTN_TOSS_BOWLING_ACTIVE)) choice = 0;
  if (choice < 0) return;
  MatchStore keys(prefs(), DataPrefix);
  keys.setInt(match_keys::isPlayerBatting, choice);
  isPlayerBatting = keys.getInt(match_keys::isPlayerBatting) != 0;
  setCurrentInGameStateTo(S::START_BATSMAN_SELECT_SCREEN);
}

void InGamecontroller::startBatsMenSelectScreen() {
  ui::isBackKeyPressed = false;
}

void InGamecontroller::bowlerSelectScreen() {
  ui::isBackKeyPressed = false;
}

// Touch tests are no widgets: under a pop-up (the GUI disabled) they do not count either. Tap to play
// keeps to the right edge, where it is drawn.
bool InGamecontroller::tapToPlayTapped() const {
  const ui::Anchor right(UiEdge::Right);
  return Gui::enabled() && ui::Contains(781, 475, 179, 80) && Input::getMouseButtonUp(0) &&
         !cameraAnimating();
}

bool InGamecontroller::funModePressed() const {
  if (!Gui::enabled() || cameraAnimating() || !Input::getMouseButtonDown(0)) return false;
  for (const Rect& r : kFunControlAreas)
    if (ui::Contains_POS(r)) return false;
  return true;
}

void InGamecontroller::saveOnPlay() {
  if (GameManager* gm = GameManager::SharedInstance()) gm->SaveInGameData();
  SaveIngameMatchPrefs();
}

void InGamecontroller::startDelivery() {
  moveDown = false;
  saveOnPlay();
  setCurrentInGameStateTo(S::SET_GAMEPLAY);
}

void InGamecontroller::showPitch() {
  clearEffects();
  applyPremiumPowerUps();
  if (currentState != S::SHOW_PITCH) return;  // ten runs completed the chase
  const GameManager* gm = GameManager::SharedInstance();
  const bool fun = gm && gm->isFunMode;
  if (cameraAnimating()) {
    if (Gui::enabled() && Input::getMouseButtonDown(0)) setCurrentInGameStateTo(S::SET_GAMEPLAY);
    return;
  }
  if (!fun) {
    if (showBowlingTutorial && !isPlayerBatting) {
      setCurrentInGameStateTo(S::TUTORIAL_BOWLING);
      return;
    }
    if (showBattingtutorial && isPlayerBatting) {
      setCurrentInGameStateTo(S::TUTORIAL_BATTING);
      return;
    }
  }
  if (fun && !isStartPlayingFunMode && funModePressed()) {
    isStartPlayingFunMode = true;  // from now on the striker's idle routine starts each ball
    saveOnPlay();
  }
  // The first passes of the view ignore taps (the tap that closed the last screen must not bowl). They are
  // counted at 60 a second (Time::passTicks), so the wait is as long on every display.
  waittoTap += Time::passTicks();
  if (waittoTap > 10 && !fun && tapToPlayTapped()) {
    bool onControl = false;
    for (const Rect& r : kControlAreas) onControl = onControl || ui::Contains(r);
    if (isPlayerBatting || onControl) showLaftButton = true;
    startDelivery();
  }
  {
    const ui::Anchor right(UiEdge::Right);
    if (ui::Button(871, 375, 71, 71, I::WC_BTN_MM_FREECOINS_NORMAL, I::WC_BTN_MM_FREECOINS_ACTIVE))
      AdManagerhub::ShowRewardedFuelVideoAd();
    if (!(fun && isStartPlayingFunMode)) ui::DrawTexture(781, 475, 179, 80, I::WC_TEX_TAP_TO_PLAY);
  }
  crowdMusic();
}

void InGamecontroller::setGamePlay() {
  setCurrentInGameStateTo(S::SET_BALL_CURSOR);
  const GameManager* gm = GameManager::SharedInstance();
  if (gm && gm->isFunMode) {
    SaveIngameMatchPrefs();
    clearEffects();
  }
}

void InGamecontroller::setBallCursor() {
  if (BallIndicatorScript* indicator = BallIndicatorScript::SharedInstance()) indicator->setBallCursor();
}

void InGamecontroller::setBowlingSpeed() {
  if (BallIndicatorScript* indicator = BallIndicatorScript::SharedInstance()) indicator->setBowlingSpeed();
}

void InGamecontroller::setSpinDirection() {
  if (BallIndicatorScript* indicator = BallIndicatorScript::SharedInstance()) indicator->SetSpinDirection();
}

void InGamecontroller::startBowling() {
  crowdMusic();
}

void InGamecontroller::readyToPlay() {
  BatsmanScript* batsman = BatsmanScript::SharedInstance();
  if (!batsman) return;
  if (isPlayerBatting) {
    if (!takeRunDecision || batsman->RunningRuns > 3 || use_Power_VampireBatsMan || Effects::is6) return;
    const bool wide = Screen::width() > 1024;
    const ui::Anchor right(UiEdge::Right);
    if (!toggleRunButton) {
      if (ui::Button(731, 475, wide ? 131 : 141, wide ? 85 : 95, I::WC_BTN_CANCEL_RUN_NORMAL,
                     I::WC_BTN_CANCEL_ACTIVE)) {
        batsman->setCurrentStateTo(BATSMAN_STATES::CANCEL_RUN);
        toggleRunButton = true;
      }
    } else if (ui::Button(781, 475, wide ? 62 : 72, wide ? 85 : 95, I::WC_BTN_TAKE_RUN_NORMAL,
                          I::WC_BTN_TAKE_RUN_ACTIVE)) {
      batsman->setCurrentStateTo(BATSMAN_STATES::RUN);
      toggleRunButton = false;
    }
  } else if (AIRunDecision && batsman->insideCrease && batsman->isBatsmanAtCreaseEndLine) {
    batsman->setCurrentStateTo(BATSMAN_STATES::RUN);
  }
}

void InGamecontroller::EnteringGroundState() {
  if (!skipButton(15) && !ui::isBackKeyPressed) return;
  if (Banners* b = Banners::SharedInstance()) b->DisplayBanner(BANNERS::NONE);
  if (GameManager* gm = GameManager::SharedInstance()) {
    gm->stopAllCoroutine = true;
    gm->stopAllRoutines();
    gm->selectBowler = true;
  }
  GameStateHandler::SetCurrent_State_TO(GAME_STATE::BOWLER_SELECT_SCREEN);
  ui::isBackKeyPressed = false;
}

void InGamecontroller::ExitGround() {
  ui::isBackKeyPressed = false;
  if (!skipButton(15)) return;
  if (BatsmanScript* b = BatsmanScript::SharedInstance()) b->setCurrentStateTo(BATSMAN_STATES::IDLE_STAND);
  if (Banners* b = Banners::SharedInstance()) b->DisplayBanner(BANNERS::NONE);
  GameManager* gm = GameManager::SharedInstance();
  if (gm) {
    gm->selectBatsman = true;
    gm->stopAllCoroutine = true;
    gm->stopAllRoutines();
  }
  GameStateHandler::SetCurrent_State_TO(GAME_STATE::BATSMAN_SELECT_SCREEN);
  if ((gm && gm->OverChange) || inningsOver()) {
    if (inningChange && CurrentMatchRuns >= TargetRuns) MatchEnd = false;
    CheckGameStatus();
  }
}

// The tutorials' skip stands 15 from the right edge, as the others stand 15 from the left (at 845 it ran
// off the screen).
void InGamecontroller::battingTutorial() {
  ui::FillScreen(I::WC_TEX_TUTORIAL_BATTING);
  if (skipButton(820) || takeBackKey()) setCurrentInGameStateTo(S::SHOW_PITCH);
}

void InGamecontroller::bowlingTutorial() {
  ui::FillScreen(I::WC_TEX_TUTORIAL_BOWLING);
  if (skipButton(820) || takeBackKey()) setCurrentInGameStateTo(S::SHOW_PITCH);
}

}  // namespace crease
