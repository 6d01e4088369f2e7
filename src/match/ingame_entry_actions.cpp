// The entry actions of every in-match state, in the order the match needs them. A state whose entry
// switches to another state ends with that one current; the actions after such a nested switch still run.

#include "audio/comentary_sounds.h"
#include "audio/my_sound_manager.h"
#include "ball/ball_indicator_script.h"
#include "ball/ball_script.h"
#include "camera/camera_manager.h"
#include "match/in_game_controller.h"
#include "match/match_keys.h"
#include "overlays/banners.h"
#include "overlays/effects.h"
#include "overlays/scene_props.h"
#include "platform/anim/animation.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene.h"
#include "players/batsman_script.h"
#include "players/bowler_script.h"
#include "players/runner.h"
#include "players/umpire.h"
#include "players/wicket_keeper.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "shell/prefs.h"
#include "store/ad_manager_hub.h"

namespace crease {

namespace {
using S = INGAME_STATES;

// This helper and those after it skip a missing singleton quietly, so the remaining steps of an
// entry still run.
CameraManager* camera() {
  return CameraManager::SharedInstance();
}
void cameraTo(CAMERA_TYPES type) {
  if (CameraManager* c = camera()) c->setCurrentCameraTypeTo(type);
}
void effect(EFFECTS e) {
  if (Effects* fx = Effects::SharedInstance()) fx->DisplayEffect(e);
}
void banner(BANNERS b) {
  if (Banners* bn = Banners::SharedInstance()) bn->DisplayBanner(b);
}
void batsmanTo(BATSMAN_STATES s) {
  if (BatsmanScript* b = BatsmanScript::SharedInstance()) b->setCurrentStateTo(s);
}
// Guards the setOverDetails calls: without a bowler's record there is no one to book the over to.
bool bowlerHasRecord() {
  const BowlerScript* b = BowlerScript::SharedInstance();
  return b && b->BowlerObject;
}
}  // namespace

void InGamecontroller::crowdMusic() {
  MySoundManager::playSound(SOUND_CLIP::INGAME_CROWD_MUSIC, &gameObject(), true);
}

void InGamecontroller::setTimeScaleOne() {
  // The change goes through the game manager, whose recorded TimeScale is what chekForTimeScale
  // compares with the engine's. Nothing is written when the scale is already 1.
  if (Time::timeScale() == 1) return;
  if (GameManager* gm = GameManager::SharedInstance()) gm->setTimeScale(1);
}

void InGamecontroller::showBottomBanner() {
  AdManagerhub::showBannerBottom();
}

// The keeper, the bowler and the umpire play only what their state machines start.
void InGamecontroller::stopCharacterClips() {
  if (WicketKeeper* k = WicketKeeper::SharedInstance(); k && k->animaton)
    k->animaton->setPlayAutomatically(false);
  if (BowlerScript* b = BowlerScript::SharedInstance(); b && b->animation_Child)
    b->animation_Child->setPlayAutomatically(false);
  if (Umpire* u = Umpire::SharedInstance(); u && u->animaton) u->animaton->setPlayAutomatically(false);
}

// Each ball starts with standing stumps: the batsman-end stumps are made again.
void InGamecontroller::renewStumps() {
  Scene& scene = Scene::current();
  // The old stumps are looked up before the new ones are made, so the search cannot hit the new
  // set and destroy it.
  if (GameObject* old = scene.find(stumpsName)) scene.destroy(old);
  StumpsObject.reset(scene.instantiate(stumps, stumpsPosition, Quat(1, 0, 0, 0)));
}

bool InGamecontroller::batsmanIsIdleStand() const {
  const BatsmanScript* b = BatsmanScript::SharedInstance();
  // A missing batsman counts as standing idle, so the pitch view sends no command to him.
  return !b || b->currentState == BATSMAN_STATES::IDLE_STAND;
}

bool InGamecontroller::isStrikerDismissed(const GameManager& gm, bool playerBats) {
  // Looks at both batsmen at the crease, not only the striker, because a run-out can remove
  // either. An index outside the squad counts as not out: with indices 3 and -1, only slot 3
  // decides.
  const Squad& squad = playerBats ? gm.PlayerTeam : gm.OpponentTeam;
  auto out = [&](int i) {
    return i >= 0 && i < static_cast<int>(squad.size()) && squad[static_cast<size_t>(i)]->isOut;
  };
  return out(gm.BatsManIndex) || out(gm.RunnerIndex);
}

void InGamecontroller::setCurrentInGameStateTo(INGAME_STATES state) {
  GameManager* gm = GameManager::SharedInstance();
  // Fun mode: a switch to the current state does nothing unless a saved match is being entered.
  if (gm && gm->isFunMode && state == currentState && !gm->IngameFlag) return;
  // Recorded before the entry runs, so that a nested switch made by the entry is not overwritten
  // afterwards. The pitch view relies on this when it checks whether it is still the current
  // state.
  currentState = state;
  switch (state) {
    case S::SAVEDATA_GAMEMODE:
      enterSaveDataGameMode();
      break;
    case S::SHOW_ENTIRE_GROUND_VIEW:
      enterShowEntireGroundView();
      break;
    case S::SHOW_PITCH:
      enterShowPitch();
      break;
    case S::TOSS_SCREEN:
      enterTossScreen();
      break;
    case S::TOSS_RESULT:
      enterTossResult();
      break;
    case S::SET_GAMEPLAY:
      enterSetGamePlay();
      break;
    case S::SET_BALL_CURSOR:
      bind(&InGamecontroller::setBallCursor);
      break;
    case S::SET_BOWLING_SPEED:
      bind(&InGamecontroller::setBowlingSpeed);
      break;
    case S::READY_TO_PLAY:
      bind(&InGamecontroller::readyToPlay);
      break;
    case S::BOWLER_SELECT_SCREEN:
      bind(&InGamecontroller::bowlerSelectScreen);
      break;
    case S::BATSMAN_SELECT_SCREEN:
      // UpdateState still calls this empty routine in each pass; what matters is that the previous
      // state's routine is replaced and stops drawing.
      _currentState = [] {};
      break;  // batsmanSelectScreen draws nothing
    case S::SET_SPIN_DIR:
      bind(&InGamecontroller::setSpinDirection);
      showSideSelectionBtn = false;
      isEnableFieldingSelection = false;
      isShowTapToPlay = true;
      break;
    case S::START_BOWLING:
      enterStartBowling();
      break;
    case S::UMPIRE_DECISION:
      // UpdateState skips an empty function, so nothing runs per pass while the umpire decides.
      _currentState = nullptr;
      takeRunDecision = false;
      break;
    case S::BATSMAN_DISSAPOINTMENT_STATE:
      enterDisappointment();
      break;
    case S::BATSMAN_EXIT_GROUND:
      enterExitGround();
      break;
    case S::BATSMAN_ENTERING_GROUND:
      enterEnteringGround();
      break;
    case S::TARGET_SCREEN:
      break;  // the previous routine stays bound
    case S::BOWLER_RETURN_BACK:
      enterBowlerReturnBack();
      break;
    case S::SHOW_CHEERS_GIRLS:
      _currentState = [] {};
      if (CheerGirls* girls = CheerGirls::SharedInstance()) girls->StartCheerGirls();
      cameraTo(CAMERA_TYPES::SHOW_CHEERS_GIRLS);
      // UpdateState hides the advert banner in every pass that draws the display, so the display
      // must be off for the bottom banner to stay up. The other entries that show this banner
      // switch the display off as well.
      isDisplayHud = false;
      showBottomBanner();
      break;
    case S::START_BATSMAN_SELECT_SCREEN:
      enterStartBatsmanSelect();
      break;
    case S::INNING_END:
      enterInningEnd();
      break;
    case S::MATCH_END:
      enterMatchEnd();
      break;
    case S::TUTORIAL_BATTING:
      enterTutorial(true);
      break;
    case S::TUTORIAL_BOWLING:
      enterTutorial(false);
      break;
    case S::NONE:
      _currentState = nullptr;
      break;
  }
}

void InGamecontroller::enterSaveDataGameMode() {
  _currentState = [] {};
  emptySharedInstance();
  showPlayerSelectScreenAtStart = false;
  isDisplayHud = false;
  showBottomBanner();
  setTeamTextures();
  ActivateBatsMen();
  GameManager* gm = GameManager::SharedInstance();
  if (gm) gm->selectBowler = gm->selectBatsman = true;
  stopCharacterClips();
  // The line-up screens make sense only while the innings has wickets and overs left. A finished
  // innings falls through to the match decision or to the pitch view, which checks the game status
  // itself.
  if (gm && WicketCount < allOutWickets() && NoOfOversDone < oversInInnings()) {
    // Tested before the over change, because a wicket off the last ball of an over needs a new
    // batsman first. The old bowler is put back only when his over is still running.
    if (isStrikerDismissed(*gm, isPlayerBatting)) {
      GameStateHandler::SetCurrent_State_TO(GAME_STATE::BATSMAN_SELECT_SCREEN);
      if (!gm->OverChange) setResumedBowler();
      return;
    }
    if (gm->OverChange) {
      // The batsmen's records are restored here because this path returns before the common
      // restore further down.
      if (BatsmanScript* b = BatsmanScript::SharedInstance()) b->setBatsManDetailsObject();
      GameStateHandler::SetCurrent_State_TO(GAME_STATE::BOWLER_SELECT_SCREEN);
      return;
    }
  }
  // The save was made with the match already over: the flag is cleared, the decision is taken
  // again, and the pitch view is not entered.
  if (MatchEnd) {
    MatchEnd = false;
    CheckGameDecision();
    return;
  }
  // An over was in progress. Batsmen and bowler are restored before the switch, since the pitch
  // view counts the over only when the bowler has a record.
  if (BatsmanScript* b = BatsmanScript::SharedInstance()) b->setBatsManDetailsObject();
  setResumedBowler();
  setCurrentInGameStateTo(S::SHOW_PITCH);
}

// The resumed over's bowler, with the over's start as it was saved: his runs and a maiden count the
// balls of the over bowled before the break too.
void InGamecontroller::setResumedBowler() {
  BowlerScript* b = BowlerScript::SharedInstance();
  if (!b) return;
  b->SetBowlerDetailsObject();
  // Without a bowler's record the saved start is kept, so a later call can still use it.
  if (!resumedOverStart || !b->BowlerObject) return;
  RunsAtStartOfOver = resumedOverStart->runs;
  b->bowlerRunsAtStartOfOver = resumedOverStart->bowlerRuns;
  // Used once: otherwise the next resumed-bowler call would put an old over's start back over the
  // current figures.
  resumedOverStart.reset();
}

void InGamecontroller::enterShowEntireGroundView() {
  bind(&InGamecontroller::showEntireGroundView);
  setTimeScaleOne();
  emptySharedInstance();
  setTeamTextures();
  cameraTo(CAMERA_TYPES::SHOW_ENTIRE_GROUND_VIEW);
  crowdMusic();
  if (comentarysounds* c = comentarysounds::source()) c->MatchStartftn();
  isDisplayHud = false;
  offerPremiumPowerUps();  // the won toss is activated here, before the toss
}

void InGamecontroller::enterShowPitch() {
  // This entry finishes the last ball and prepares the next: book the ball, clear its leftovers,
  // count the over, save, then check the game status. That check may switch to another state, and
  // the lines after it then run on top of the new state's entry.
  bind(&InGamecontroller::showPitch);
  waittoTap = 0;
  waittoChangeSide = 0;
  // The record receives the innings' running total, not the runs of this ball.
  record.ballEnded(CurrentMatchRuns);
  renewStumps();
  isCallOnce = false;
  isLaftButtonClicked = false;
  showBackView = isDisplayHud = isEnableFieldingSelection = true;
  takeRunDecision = false;
  isLaftShot = false;
  BallIndicatorScript* indicator = BallIndicatorScript::SharedInstance();
  if (indicator) indicator->initCursorPos();
  showRunRate = moveDown = true;
  runRateOffset = 0;
  CalculateRequiredRunRate();
  BallScript* ball = BallScript::SharedInstance();
  BowlerScript* bowler = BowlerScript::SharedInstance();
  // The ball is reset only when no release is pending and useTranslate is -1; in other cases its
  // variables are still in use and are left alone.
  if (ball && bowler && !bowler->hasReleasePending() && ball->useTranslate == -1) ball->resetBallVariables();
  // The free hit outlasts the ball until isResetFreeHitFlag allows it to end, so a free hit is not
  // lost merely by returning to this view.
  if (isResetFreeHitFlag) isFreeHit = false;
  // Counting comes before saveBall, so that the checkpoint already includes a completed over.
  if (bowlerHasRecord()) setOverDetails();  // the completed over is counted here
  resetPlayers();
  saveBall();  // the last ball is complete: this is where a resume starts
  // Runs after the save, so the checkpoint describes the completed ball and not the effects of an
  // innings or match end decided here.
  CheckGameStatus();
  resetPowerUps();
  crowdMusic();
  // A no-ball still flagged at this point announces the free hit and has the umpire signal it.
  if (indicator && indicator->isNoBall) {
    effect(EFFECTS::EFFECT_FREE_HITS);
    if (Umpire* u = Umpire::SharedInstance()) u->setUmpireDecisionTo(UMPIRE_DECISION::NO_BALL);
  }
  const GameManager* gm = GameManager::SharedInstance();
  // A batsman already standing idle is not commanded again, so his state is not entered a second
  // time. Fun mode leaves him as he is.
  if (!(gm && gm->isFunMode) && !batsmanIsIdleStand()) batsmanTo(BATSMAN_STATES::IDLE_STAND);
  cameraTo(CAMERA_TYPES::SHOW_PITCH);
  // The status check above may have moved the match to another state; the offer must not come up
  // over that one.
  if (currentState == S::SHOW_PITCH) offerPremiumPowerUps();
}

void InGamecontroller::enterTossScreen() {
  setTimeScaleOne();
  Scene& scene = Scene::current();
  if (GameObject* stadium = scene.findWithTag("Stadium"))
    stadium->transform().setPosition(Vec3(-704.0104f, 0, 0));  // the toss is staged away from the ground
  if (auto m = Resources::load<Material>("Materials/Cricket_Umpire_01"))
    m->setMainTexture("TEXTURES/CricketTeamTextures/Cricket_Umpire_01");
  // A toss point that cannot be resolved puts its figure at the origin, unturned, instead of
  // failing the toss.
  auto figure = [&](const char* templatePath, const SceneLink& point) {
    const Transform* at = point.transform(*this);
    return scene.instantiate(templatePath, at ? at->position() : Vec3(0),
                             at ? at->rotation() : Quat(1, 0, 0, 0));
  };
  TossUmpireObject.reset(figure("Toss/Toss - Umpire", TossUmpirePoint));
  TossPlayerCaptain.reset(figure("Toss/Toss - Player_Captain", TossPlayerPoint));
  TossOpponentCaptain.reset(figure("Toss/Toss -Opponent_Captain", TossOpponentPoint));
  // Called once the captains have been made, so they are in the scene when the kits are set.
  setTeamTextures();
  cameraTo(CAMERA_TYPES::TOSS_CAMERA);
  crowdMusic();
  if (comentarysounds* c = comentarysounds::source()) c->tossftn();
  bind(&InGamecontroller::TossScreen);
}

void InGamecontroller::enterTossResult() {
  // The delayed switch at the end counts game time, so a time scale left at 0 would hold the match
  // on the toss result.
  setTimeScaleOne();
  bind(&InGamecontroller::TossResult);
  // Ends the clips of the toss figures, including those on child objects. The figures themselves
  // stay until the opening batsmen are chosen.
  for (const Ref<GameObject>& figure : {TossUmpireObject, TossPlayerCaptain, TossOpponentCaptain})
    if (GameObject* f = figure.get())
      for (Animation* a : f->getComponentsInChildren<Animation>()) a->stop();
  MatchStore keys(prefs(), DataPrefix);
  Store* shop = Store::SharedInstance();
  // The premium toss power-up wins the toss outright.
  const bool premiumToss = shop && shop->isPremiumActivated(PREMIUM_POWER_UP::PLAYER_WIN_TOSS);
  // With the power-up no draw is made and the power-up is consumed. Otherwise a draw below 60
  // wins: 59 wins the toss, 60 loses it.
  if (premiumToss || Random::range(0, 100) < 60) {
    playerWinToss = true;
    if (premiumToss) shop->consumePremium(PREMIUM_POWER_UP::PLAYER_WIN_TOSS);
  } else {
    playerWinToss = false;
    // A second draw makes the opponent's choice. At 40 the opponent bats and 0 is stored for the
    // player; at 39 the opponent bowls and 1 is stored.
    opponentSelectToBat = Random::range(0, 100) >= 40;
    keys.setInt(match_keys::isPlayerBatting, opponentSelectToBat ? 0 : 1);
  }
  // Read back from the store in both cases. After a won toss nothing has been written here, so
  // this is the value stored earlier until the player chooses.
  isPlayerBatting = keys.getInt(match_keys::isPlayerBatting) != 0;
  // After a lost toss there is nothing for the player to choose, so the match moves on by itself
  // after 4 seconds. After a won toss no switch is scheduled here.
  if (!playerWinToss) {
    if (GameManager* gm = GameManager::SharedInstance()) gm->selectBatsman = true;
    showPlayerSelectScreenAtStart = true;
    setCurrentInGameStateAfter(S::START_BATSMAN_SELECT_SCREEN, 4);
  }
  crowdMusic();
}

void InGamecontroller::enterSetGamePlay() {
  bind(&InGamecontroller::setGamePlay);
  isLaftShot = false;
  isLaftButtonClicked = false;
  if (isPlayerBatting) {
    showSideSelectionBtn = false;
    // The opponent's bowling side is drawn: 80 gives the left side, 81 the other. When the player
    // bowls, the side keeps its value and the selection button is shown instead.
    isLeftSideBowler = Random::range(0, 100) < 81;
    if (Runner* r = Runner::SharedInstance()) r->spawnRunner();
  } else {
    showSideSelectionBtn = true;
  }
  showBackView = false;
  const GameManager* gm = GameManager::SharedInstance();
  if (!(gm && gm->isFunMode)) {
    const BatsmanScript* b = BatsmanScript::SharedInstance();
    // A batsman already in IDLE_TAP is not sent through the stand-to-tap change again.
    if (b && b->currentState != BATSMAN_STATES::IDLE_TAP) batsmanTo(BATSMAN_STATES::IDLE_STAND_TO_TAP);
  }
  if (WicketKeeper* k = WicketKeeper::SharedInstance()) k->setCurrentStateTo(WICKET_KEEPER_STATES::GET_READY);
  crowdMusic();
}

void InGamecontroller::enterStartBowling() {
  bind(&InGamecontroller::startBowling);
  if (BowlerScript* b = BowlerScript::SharedInstance()) b->setCurrentStateTo(BOWLER_STATES::IDLE_TO_RUN_POSE);
  // The field and the tap prompt are closed once the run-up starts, so the setting cannot be
  // changed during the delivery.
  isEnableFieldingSelection = false;
  isShowTapToPlay = false;
  crowdMusic();
}

void InGamecontroller::enterDisappointment() {
  _currentState = [] {};  // dissapointMent draws nothing
  // The reset returns all characters to the start of a ball, so it has to come before the
  // batsman's disappointment state, which it would otherwise undo.
  resetPlayers();
  batsmanTo(BATSMAN_STATES::DISSAPOINTMENT);
  cameraTo(CAMERA_TYPES::DISSAPOINTMENT_Camera);
  isDisplayHud = false;
  crowdMusic();
  if (comentarysounds* c = comentarysounds::source()) c->disftn();
}

void InGamecontroller::enterExitGround() {
  bind(&InGamecontroller::ExitGround);
  // The ball is stopped first, so it does not keep rolling while the batsman walks off.
  if (BallScript* ball = BallScript::SharedInstance()) ball->setBallVelocitToZero();
  batsmanTo(BATSMAN_STATES::EXIT_GROUND);
  cameraTo(CAMERA_TYPES::EXIT_GROUND_CAMERA);
  isDisplayHud = false;
  showBottomBanner();
  // As in the pitch view, the over is counted before the save, so a wicket off its last ball is
  // stored with the over complete.
  if (bowlerHasRecord()) setOverDetails();
  saveBall();  // the dismissal ends the ball: a resume starts with the next batsman
  banner(BANNERS::BANNER_BATSMAN_DETAILS);
  // The dismissed batsman is the striker, or the non-striker when he was the one run out.
  const BatsmanScript* b = BatsmanScript::SharedInstance();
  const Player_Details* out = nullptr;
  if (b)
    out = b->RunnerObject && b->RunnerObject->isOut && !(b->BatsmanObject && b->BatsmanObject->isOut)
              ? b->RunnerObject.get()
              : b->BatsmanObject.get();
  // A dismissal for 0 runs plays the duck animation. Any other score, or no record at all, clears
  // the effect left from the ball.
  effect(out && out->BatsmanRuns == 0 ? EFFECTS::DUCK_ANIMATION : EFFECTS::NONE);
  // Scheduled before the status check below. If that check ends the innings or the match, the new
  // state's entry stops the game manager's routines, and a switch scheduled after it would escape
  // that stop.
  if (GameManager* gm = GameManager::SharedInstance())
    gm->setGameStateAfter(GAME_STATE::BATSMAN_SELECT_SCREEN, 5);
  if (inningsOver()) {
    // Reaching the target is enough: with a target of 51, a total of 51 clears the flag and 50
    // leaves it.
    if (inningChange && CurrentMatchRuns >= TargetRuns) MatchEnd = false;
    CheckGameStatus();
  }
  crowdMusic();
}

void InGamecontroller::enterEnteringGround() {
  bind(&InGamecontroller::EnteringGroundState);
  setTimeScaleOne();
  emptySharedInstance();
  // Undoes the toss entry, which moved the stadium aside.
  if (GameObject* stadium = Scene::current().findWithTag("Stadium"))
    stadium->transform().setPosition(Vec3(0));
  if (BatsmanScript* b = BatsmanScript::SharedInstance()) {
    // Both records are dropped so that the previous pair is not carried into the new entry.
    b->BatsmanObject.reset();
    b->RunnerObject.reset();
  }
  setTeamTextures();
  ActivateBatsMen();
  cameraTo(CAMERA_TYPES::BATSMAN_ENTRING_GROUND_CAMERA);
  showPlayerSelectScreenAtStart = false;
  isDisplayHud = false;
  showBottomBanner();
  stopCharacterClips();
}

void InGamecontroller::enterBowlerReturnBack() {
  _currentState = [] {};  // bowlerReturnBack, replaced at once by the pitch view
  if (BatsmanScript* b = BatsmanScript::SharedInstance()) b->insideCrease = true;
  spawnFielders();
  banner(BANNERS::NONE);
  effect(EFFECTS::NONE);
  // A switch still waiting from the finished ball would otherwise fire in the middle of the next
  // one.
  cancelDelayedSwitches();
  setCurrentInGameStateTo(S::SHOW_PITCH);  // counts the ball
  if (bowlerHasRecord()) setOverDetails();
  // Runner and batsman start only after the pitch view's entry, because resetPlayers in there puts
  // them back to the start of a ball.
  if (Runner* r = Runner::SharedInstance()) r->StartRunner();
  if (BatsmanScript* b = BatsmanScript::SharedInstance()) b->StartBatsMan();
}

void InGamecontroller::enterStartBatsmanSelect() {
  bind(&InGamecontroller::startBatsMenSelectScreen);
  Scene& scene = Scene::current();
  // The figures are destroyed and the references reset too, so the controller keeps no link to a
  // destroyed toss figure.
  for (Ref<GameObject>* figure : {&TossUmpireObject, &TossPlayerCaptain, &TossOpponentCaptain}) {
    if (GameObject* f = figure->get()) scene.destroy(f);
    figure->reset();
  }
  if (GameManager* gm = GameManager::SharedInstance()) gm->selectBatsman = true;
  showPlayerSelectScreenAtStart = true;
  // The first innings is opened only if the record has none yet, so entering this state again does
  // not add a second one.
  if (record.inningsIndex() < 0) record.beginInnings(battingTeamName());
  GameStateHandler::SetCurrent_State_TO(GAME_STATE::START_BATSMAN_SELECT_SCREEN);
}

void InGamecontroller::enterInningEnd() {
  _currentState = [] {};  // inningEnd draws nothing
  if (bowlerHasRecord()) setOverDetails();
  record.ballEnded(CurrentMatchRuns);
  // Three owners can have work pending at this point: this controller, the game manager and the
  // umpire. Each is stopped here, or a leftover routine could move the match on behind the
  // innings-end screen.
  cancelDelayedSwitches();
  if (GameManager* gm = GameManager::SharedInstance()) {
    gm->stopAllCoroutine = true;
    gm->stopAllRoutines();
  }
  batsmanTo(BATSMAN_STATES::IDLE_STAND);
  effect(EFFECTS::NONE);
  if (Umpire* u = Umpire::SharedInstance()) {
    // The umpire is set to idle before his routines are stopped, so whatever that change starts is
    // stopped as well.
    u->setUmpireDecisionTo(UMPIRE_DECISION::IDLE);
    u->stopCoroutine = true;
    u->stopAllRoutines();
  }
}

void InGamecontroller::enterMatchEnd() {
  _currentState = [] {};  // matchEnd draws nothing
  record.ballEnded(CurrentMatchRuns);
  if (GameManager* gm = GameManager::SharedInstance()) {
    // No further over follows, so a pending change of bowler is dropped.
    gm->OverChange = false;
    gm->stopAllCoroutine = true;
    gm->stopAllRoutines();
  }
  batsmanTo(BATSMAN_STATES::IDLE_STAND);
  effect(EFFECTS::NONE);
  Scene::current().loadScene("MainMenu");  // the menu-level state is already GAME_DECISION
}

void InGamecontroller::enterTutorial(bool batting) {
  bind(batting ? &InGamecontroller::battingTutorial : &InGamecontroller::bowlingTutorial);
  const auto key = batting ? match_keys::showBattingtutorial : match_keys::showBowlingTutorial;
  // The stored key and the flag in memory are changed on entry, not at the end, so the change
  // stands even if the tutorial is left halfway.
  prefs().setInt(std::string(key), -1);
  (batting ? showBattingtutorial : showBowlingTutorial) = false;
  isDisplayHud = false;
  // Drops pending delayed switches, which could otherwise replace the tutorial once time runs
  // again.
  stopAllRoutines();
  // The marker is the cursor's first child: hidden for the batting tutorial, shown for the bowling
  // one. If any link in the chain is missing, the step is skipped.
  if (BallScript* ball = BallScript::SharedInstance())
    if (GameObject* cursor = ball->BallCursor.get(*ball))
      if (Transform* marker = cursor->transform().child(0))
        if (auto* r = marker->gameObject().getComponent<MeshRenderer>()) r->setEnabled(!batting);
  // The pause goes through the game manager so that the recorded scale is 0 as well. With the
  // recorded scale at 1, chekForTimeScale would take it for a stuck pause and let the game run.
  if (GameManager* gm = GameManager::SharedInstance()) gm->setTimeScale(0);
}

}  // namespace crease
