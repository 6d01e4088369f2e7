/*
 * Runs the start-up, pause and quit of the game's long-lived object and ties each menu-level state
 * to the routine that draws it. The first copy to awake becomes the survivor; its start loads the
 * profile, registers the routines and only then picks the opening state. Later changes of state
 * can be delayed through a routine that waits and then checks whether the switch is still wanted,
 * with stopAllCoroutine as the shared cancel flag. The end of the bonus timer is written to the
 * profile on pause and quit and read back on awake and resume.
 */
#include "shell/game_manager.h"

#include <nlohmann/json.hpp>

#include "match/in_game_controller.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/scene_data.h"
#include "platform/services.h"
#include "platform/shared_instance.h"
#include "shell/game_state_handler.h"
#include "shell/ui_manager.h"
#include "store/in_app_integration.h"

namespace crease {

GameManager* GameManager::SharedInstance() {
  return sharedInstanceOf(shared_);
}

void GameManager::configure(const nlohmann::json& fields) {
  timerValue = data::getInt(fields, "timerValue", timerValue);
  // The value is added to the current time as the timer's fallback end, so zero or less would give
  // a timer that has already run out.
  if (timerValue <= 0) throw DataError("field 'timerValue' must be a positive number of seconds");
  moreGamesUrl = data::getString(fields, "moreGamesUrl", moreGamesUrl);
  ownershipNotice = data::getString(fields, "ownershipNotice", ownershipNotice);
}

void GameManager::awake() {
  GroundIndex = Random::range(0, 3);
  Input::setMultiTouchEnabled(false);
  // A menu-scene load brings a second copy; the first one keeps its state, registry and screens.
  if (GameManager* survivor = current_.get(); survivor && survivor != this) {
    // Returning here keeps the extra copy from replacing current_, adding a UIManager or reading
    // the timer.
    Scene::current().destroy(&gameObject());
    return;
  }
  Scene::current().dontDestroyOnLoad(&gameObject());
  current_.reset(this);
  // Added only when the object has none yet, so there is never a second one on it.
  if (!gameObject().getComponent<UIManager>()) gameObject().addComponent<UIManager>();
  readBonusTimer();
}

void GameManager::readBonusTimer() {
  // Without a stored end the timer runs from now: the default timerValue of 86400 seconds ends it
  // one day ahead.
  quorvelTimerEndTimestamp =
      ReadTimestamp("quorvelTimer", SecureClock::now() + std::chrono::seconds(timerValue));
}

void GameManager::start() {
  // The profile comes first because the steps below work on it, and the states are registered
  // before one is selected, so that the main menu already has its routine.
  setGameData();
  RegisterGameStates();
  GameStateHandler::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  // The main menu is selected first in either case; a first start then replaces it with the daily
  // bonus.
  if (Engine::store().getInt("GameFirstStart") == 1) {
    Engine::store().setInt("TempCurrentDate", 0);
    GameStateHandler::SetCurrent_State_TO(GAME_STATE::DAILY_BONUS);
  } else {
    CheckTimeDuration();  // a new bonus day may have come while the game was closed
  }
  // Decided once at start-up, so a match saved later in the session does not bring up the offer.
  resumeOfferDue_ = hasResumableMatch();
  NewMenuCoinColor = Color(1, 0.8666667f, 0.13333334f, 1);
  newPlayerFontColor = Color(0.43137255f, 0.11372549f, 0.62352943f, 1);
  InAppIntegration::InitializePurchasing();
  isClosePremiumPurchaseScreen_AddOnePlayer =
      StringToBoolReturn("isClosePremiumPurchaseScreen_AddOnePlayer", false);
  isClosePremiumPurchaseScreen_AddOneOver =
      StringToBoolReturn("isClosePremiumPurchaseScreen_AddOneOver", false);
  isClosePremiumPurchaseScreen_AddTenRuns =
      StringToBoolReturn("isClosePremiumPurchaseScreen_AddTenRuns", false);
  isClosePremiumPurchaseScreen_PlayerWinToss =
      StringToBoolReturn("isClosePremiumPurchaseScreen_PlayerWinToss", false);
}

void GameManager::onApplicationPause(bool paused) {
  if (paused) {
    // Written on every pause because a mobile system may end a paused app without a quit call.
    WriteTimestamp("quorvelTimer", quorvelTimerEndTimestamp);
    return;
  }
  readBonusTimer();
  // The bonus pop-up belongs over the main menu; a match or another screen is never interrupted.
  if (GameStateHandler::currentState() == GAME_STATE::MAIN_MENU) CheckTimeDuration();
}

void GameManager::onApplicationQuit() {
  WriteTimestamp("quorvelTimer", quorvelTimerEndTimestamp);
  saveGroupTable();
  // Comes last so that the timer and the points table written just above are part of what is
  // flushed.
  Engine::store().flush();
}

void GameManager::RegisterGameStates() {
  // Bound through a checked reference: a routine never runs on a game manager that is gone.
  auto bind = [ref = Ref<GameManager>(this)](void (GameManager::*routine)()) -> CurrentState {
    return [ref, routine] {
      if (GameManager* gm = ref.get()) (gm->*routine)();
    };
  };
  using S = GAME_STATE;
  // PrivacyPolicy, SelectTeam, OtherSelectionGameMode and Playmode have empty bodies in the class,
  // so their states are registered but draw nothing from here.
  GameStateHandler::RegisterStates(S::PRIVACY_POLICY, bind(&GameManager::PrivacyPolicy));
  GameStateHandler::RegisterStates(S::LOADING, bind(&GameManager::Loading));
  GameStateHandler::RegisterStates(S::MAIN_MENU, bind(&GameManager::MainMenu));
  GameStateHandler::RegisterStates(S::ABOUT_US, bind(&GameManager::AboutUs));
  GameStateHandler::RegisterStates(S::HELP, bind(&GameManager::help));
  GameStateHandler::RegisterStates(S::INGAME, bind(&GameManager::InGame));
  GameStateHandler::RegisterStates(S::PAUSE_MENU, bind(&GameManager::PauseMenu));
  GameStateHandler::RegisterStates(S::SCORE_BOARD, bind(&GameManager::ScoreBoard));
  GameStateHandler::RegisterStates(S::STORE, bind(&GameManager::store));
  GameStateHandler::RegisterStates(S::SELECT_TEAM_TOUR, bind(&GameManager::SelectTeamTour));
  GameStateHandler::RegisterStates(S::GROUP_POINTS_TABLE, bind(&GameManager::GroupsPointTable));
  GameStateHandler::RegisterStates(S::INNINGS_END, bind(&GameManager::InningsEnd));
  GameStateHandler::RegisterStates(S::PAUSE_TO_MAIN_MENU, bind(&GameManager::Pause_Main_Menu));
  GameStateHandler::RegisterStates(S::GAME_DECISION, bind(&GameManager::GameDecision));
  GameStateHandler::RegisterStates(S::START_BATSMAN_SELECT_SCREEN,
                                   bind(&GameManager::StartBatsmanSelectScreen));
  GameStateHandler::RegisterStates(S::BATSMAN_SELECT_SCREEN, bind(&GameManager::BatsmanSelectScreen));
  GameStateHandler::RegisterStates(S::BOWLER_SELECT_SCREEN, bind(&GameManager::BowlerSelectScreen));
  GameStateHandler::RegisterStates(S::POPUP_CONFIRMATION, bind(&GameManager::PopUp_Confirmation));
  GameStateHandler::RegisterStates(S::POPUP_SUCCESS, bind(&GameManager::PopUP_Success));
  GameStateHandler::RegisterStates(S::TOUR_TEAMS_MATCH, bind(&GameManager::Tour_Teams_Match));
  GameStateHandler::RegisterStates(S::SETTINGS, bind(&GameManager::settings));
  GameStateHandler::RegisterStates(S::DAILY_BONUS, bind(&GameManager::DailyBonus));
  GameStateHandler::RegisterStates(S::SELECT_TEAM, bind(&GameManager::SelectTeam));
  GameStateHandler::RegisterStates(S::OTHER_SELECTION, bind(&GameManager::OtherSelectionGameMode));
  GameStateHandler::RegisterStates(S::PLAY_MODE, bind(&GameManager::Playmode));
}

void GameManager::setGameStateAfter(GAME_STATE state, float sec) {
  // A delay that led to the main menu leaves this flag set; without clearing it the new switch
  // would be dropped when its wait ends.
  stopAllCoroutine = false;
  startRoutine(StateDelay(state, sec));
}

// Everything after the wait is judged by the state at that moment, not by the one in which the
// delay was asked for.
Routine GameManager::StateDelay(GAME_STATE state, float sec) {
  co_await WaitForSeconds{sec};
  // Refreshes the round, the opponent and the group positions before the table is drawn from them.
  if (state == GAME_STATE::GROUP_POINTS_TABLE) setTournamentParameters();
  const auto isLineUp = [](GAME_STATE s) {
    return s == GAME_STATE::START_BATSMAN_SELECT_SCREEN || s == GAME_STATE::BATSMAN_SELECT_SCREEN ||
           s == GAME_STATE::BOWLER_SELECT_SCREEN;
  };
  // Applies when a line-up screen is being left as well as entered, and only while a match exists.
  // Both picks are opened again, and the match moves on to the batsman's entry or to the pitch,
  // unless a scene is loading.
  if (InGamecontroller* match = InGamecontroller::SharedInstance();
      match && (isLineUp(GameStateHandler::currentState()) || isLineUp(state))) {
    selectBatsman = true;
    selectBowler = true;
    if (!Scene::current().isLoading())
      match->setCurrentInGameStateTo(match->showPlayerSelectScreenAtStart
                                         ? INGAME_STATES::BATSMAN_ENTERING_GROUND
                                         : INGAME_STATES::SHOW_PITCH);
  }
  // The result screen has priority: a delay that ends while it is showing does not replace it, and
  // neither does one cancelled meanwhile.
  if (GameStateHandler::currentState() != GAME_STATE::GAME_DECISION && !stopAllCoroutine)
    GameStateHandler::SetCurrent_State_TO(state);
  // Goes by the requested state alone, so the menu scene is loaded even when the test above
  // skipped the switch. The flag and stopAllRoutines end the other pending delays; stopping comes
  // last, after the load has been requested, because this routine is among those stopped.
  if (state == GAME_STATE::MAIN_MENU) {
    stopAllCoroutine = true;
    Scene::current().loadScene("MainMenu");
    stopAllRoutines();
  }
}

void GameManager::setTimeScale(float Value) {
  // The engine and the recorded TimeScale are set together; changing the engine's scale directly
  // would leave the record out of step.
  Time::setTimeScale(Value);
  TimeScale = Value;
}

}  // namespace crease
