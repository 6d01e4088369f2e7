/*
 * Runs the match as a state machine: a state can bind one routine, which each update pass calls
 * before the display, banners and effects are drawn. Delayed switches wait as routines on game
 * time and are dropped by a shared flag together with a general stop. The score model, a base
 * class, reaches the players, the shell and the overlays through the hooks defined here. The
 * innings and match ends move the shell's state first and the match's state second. Singletons may
 * be absent, in which case a hook does nothing or returns a neutral value.
 */
#include "match/in_game_controller.h"

#include <nlohmann/json.hpp>

#include "audio/my_sound_manager.h"
#include "match/match_keys.h"
#include "match/match_save.h"
#include "overlays/banners.h"
#include "overlays/effects.h"
#include "platform/scene_data.h"
#include "platform/time.h"
#include "players/batsman_script.h"
#include "players/bowler_script.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "shell/match_report.h"
#include "shell/prefs.h"
#include "shell/teams.h"
#include "store/ad_manager_hub.h"

namespace crease {

namespace {
// An index outside 0 to 2 is reported as "unknown" instead of failing the match report.
const char* difficultyName(int d) {
  return d == 0 ? "easy" : d == 1 ? "medium" : d == 2 ? "hard" : "unknown";
}
}  // namespace

void InGamecontroller::configure(const nlohmann::json& f) {
  funMode = data::getBool(f, "isFunMode", funMode);
  stumps = data::getString(f, "stumps", stumps);
  stumpsPosition = data::getVec3(f, "stumpsPosition", stumpsPosition);
  playerBatsMan_RH.read(f, "playerBatsMan_RH");
  OpponentBatsMan_RH.read(f, "OpponentBatsMan_RH");
  // An absent list leaves the links as they were, but a present one must have exactly four
  // entries, since the array has a fixed size.
  if (auto it = f.find("RunPositons"); it != f.end()) {
    if (!it->is_array() || it->size() != RunPositons.size())
      throw DataError("field 'RunPositons' must list the four run targets");
    for (size_t i = 0; i < RunPositons.size(); ++i) RunPositons[i] = SceneLink((*it)[i].get<std::string>());
  }
  BatsmanAnimationClips.read(f, "BatsmanAnimationClips");
  FieldersAnimationClips.read(f, "FieldersAnimationClips");
  ExitPosition.read(f, "ExitPosition");
  BatsManEnterPosition.read(f, "BatsManEnterPosition");
  RunnerEnterPosition.read(f, "RunnerEnterPosition");
  TossUmpirePoint.read(f, "TossUmpirePoint");
  TossPlayerPoint.read(f, "TossPlayerPoint");
  TossOpponentPoint.read(f, "TossOpponentPoint");
  // The field's current value is passed as the default, so a material missing from the data keeps
  // what it had.
  auto material = [&](const char* name, std::string& field) { field = data::getString(f, name, field); };
  material("playerMaterial", playerMaterial);
  material("playerPropsMaterial", playerPropsMaterial);
  material("PlayerhelmetPropsMaterial", PlayerhelmetPropsMaterial);
  material("opponentMaterial", opponentMaterial);
  material("opponentPropsMaterial", opponentPropsMaterial);
  material("OpponenthelmatePropsmaterial", OpponenthelmatePropsmaterial);
  material("fielderMaterial", fielderMaterial);
  material("FielderPropsMaterial", FielderPropsMaterial);
  material("RunnerMaterial", RunnerMaterial);
  material("RunnerPropsMaterial", RunnerPropsMaterial);
  material("RunnerHelmateMaterial", RunnerHelmateMaterial);
  material("WicketkeeperHelmateMaterial", WicketkeeperHelmateMaterial);
}

void InGamecontroller::awake() {
  BallsTypeList.clear();
  WicketSequenceList.clear();
  invokeRepeating("chekForTimeScale", 0.1f, 3.0f, [this] { chekForTimeScale(); });
}

void InGamecontroller::start() {
  matchStart();
}

void InGamecontroller::onDestroy() {
  // The scene is going: what was played of the match stays saved for a resume.
  if (SharedInstance() == this) SaveIngameMatchPrefs();
  emptySharedInstance();
}

// --- switching -------------------------------------------------------------------------------------------

void InGamecontroller::bind(void (InGamecontroller::*routine)()) {
  // The closure holds a Ref and tests it on each call, so a routine whose controller is gone does
  // nothing.
  _currentState = [ref = Ref<InGamecontroller>(this), routine] {
    if (InGamecontroller* c = ref.get()) (c->*routine)();
  };
}

void InGamecontroller::setCurrentInGameStateAfter(INGAME_STATES state, float sec) {
  // Cleared before the start: a flag left over from an earlier cancel would make the new routine
  // wait and then skip its switch. Earlier delayed switches are not replaced, so several can be
  // pending together.
  stopCoroutine = false;
  startRoutine(setCurrentInGameStateAfterDelay(state, sec));
}

Routine InGamecontroller::setCurrentInGameStateAfterDelay(INGAME_STATES state, float sec) {
  co_await WaitForSeconds{sec};
  // Tested after the wait, not before it, so that a cancel made during the delay still counts.
  if (!stopCoroutine) setCurrentInGameStateTo(state);
}

void InGamecontroller::cancelDelayedSwitches() {
  stopCoroutine = true;
  // This stops the controller's other routines too, not just the delayed switches.
  stopAllRoutines();
}

// --- the per-pass update ---------------------------------------------------------------------------------

void InGamecontroller::UpdateState() {
  prefs().flush();
  // A copy: the routine may switch the state, and the new routine runs from the next pass on.
  if (const CurrentState routine = _currentState) routine();
  const GameManager* gm = GameManager::SharedInstance();
  // Repeats the watchdog's condition in every pass, so a stuck time scale does not have to wait
  // for the next three-second check.
  if (gm && gm->TimeScale == 1 && Time::timeScale() == 0) chekForTimeScale();
  // Read after the routine, so a switch made there already decides whether this pass draws the
  // display.
  if (isDisplayHud) {
    DisplayCoins();
    DisplayHUD();
    if (BatsmanScript* batsman = BatsmanScript::SharedInstance()) batsman->BatsManOnGUI();
    AdManagerhub::HideBanner();
  }
  Banners* banners = Banners::SharedInstance();
  // Without a game manager the mode counts as normal and the banners are drawn.
  if (banners && banners->showBanner && !(gm && gm->isFunMode)) banners->BannersGUI();
  if (Effects* effects = Effects::SharedInstance(); effects && effects->showEffect) effects->EffectsGUI();
}

void InGamecontroller::chekForTimeScale() {
  GameManager* gm = GameManager::SharedInstance();
  // Both scales are needed to tell a stuck pause from a wanted one. Recorded 1 with engine 0 is
  // put right; recorded 0 with engine 0 is a real pause and is left alone.
  if (!gm || gm->TimeScale != 1 || Time::timeScale() != 0) return;
  gm->setTimeScale(1);
  GameStateHandler::SetCurrent_State_TO(GAME_STATE::INGAME);
}

// --- the score model's hooks -----------------------------------------------------------------------------

Player_Details* InGamecontroller::currentBowler() {
  // Null both without a bowler in the scene and before a bowler's record is set, so callers have
  // to test it.
  BowlerScript* bowler = BowlerScript::SharedInstance();
  return bowler ? bowler->BowlerObject.get() : nullptr;
}

int InGamecontroller::bowlerRunsAtStartOfOver() const {
  const BowlerScript* bowler = BowlerScript::SharedInstance();
  return bowler ? bowler->bowlerRunsAtStartOfOver : 0;
}

int InGamecontroller::overLimit() const {
  const GameManager* gm = GameManager::SharedInstance();
  return gm ? gm->OverLimit : 0;
}

bool InGamecontroller::isStrikerOut() const {
  const BatsmanScript* batsman = BatsmanScript::SharedInstance();
  return batsman && batsman->isBatsManOut;
}

// The batsmen change ends at the over's end on top of what the runs of its last ball did: the flag is
// turned over, not set (set, a single off the last ball would leave the other batsman on strike).
void InGamecontroller::markStrikeChange() {
  if (BatsmanScript* batsman = BatsmanScript::SharedInstance())
    batsman->isStrikeChanged = !batsman->isStrikeChanged;
}

void InGamecontroller::setOverChange() {
  if (GameManager* gm = GameManager::SharedInstance()) gm->OverChange = true;
}

void InGamecontroller::askForNextBowler() {
  if (GameManager* gm = GameManager::SharedInstance()) {
    // The game manager's routines are stopped before the switch, so that none still waiting there
    // can act on top of the bowler screen.
    gm->selectBowler = true;
    gm->stopAllCoroutine = true;
    gm->stopAllRoutines();
  }
  GameStateHandler::SetCurrent_State_TO(GAME_STATE::BOWLER_SELECT_SCREEN);
  setCurrentInGameStateTo(INGAME_STATES::BOWLER_SELECT_SCREEN);
}

void InGamecontroller::showInterstitialAdvert() {
  AdManagerhub::shownormalad();
}

void InGamecontroller::clearEffect() {
  if (Effects* effects = Effects::SharedInstance()) effects->DisplayEffect(EFFECTS::NONE);
}

void InGamecontroller::endInnings() {
  // The totals go into the record before either state machine moves on. The change of sides and
  // the target are not handled here.
  record.closeInnings(CurrentMatchRuns, WicketCount, NoOfOversDone, goodBallCnt, TotalGameExtras);
  spendInningsPowerUps();
  GameStateHandler::SetCurrent_State_TO(GAME_STATE::INNINGS_END);
  setCurrentInGameStateTo(INGAME_STATES::INNING_END);
}

int InGamecontroller::difficulty() const {
  // Read from the preferences on each call, so a changed setting takes effect at once.
  return prefs().getInt(std::string(match_keys::DifficultyIndex));
}

void InGamecontroller::awardCoins(int coins) {
  if (GameManager* gm = GameManager::SharedInstance()) gm->updateTotalcoinsEarned(coins);
}

void InGamecontroller::publishResult() {
  // The innings is closed, the power-ups are spent and the save is told of the decision even
  // without a game manager; only the shared totals and the report are dropped then.
  record.closeInnings(CurrentMatchRuns, WicketCount, NoOfOversDone, goodBallCnt, TotalGameExtras);
  spendInningsPowerUps();
  MatchSave::matchDecided(*this);
  shareWithGameManager();
  GameManager* gm = GameManager::SharedInstance();
  if (!gm) return;
  gm->WicketCount = WicketCount;
  gm->CurrentCoinsEarned = CurrentCoinsEarned;
  const auto& teams = teamTables().TEAMS;
  auto teamName = [&](int i) {
    // An index outside the table, such as -1 for a team not chosen, gives an empty name instead of
    // reading out of bounds.
    return i >= 0 && i < static_cast<int>(teams.size()) ? teams[static_cast<size_t>(i)] : "";
  };
  // The draw flag is tested before the win flag, so a tied match reads "tied" whatever
  // isPlayerTeamWin holds.
  MatchReport::add({{"player_team", teamName(gm->playerTeamIndex)},
                    {"opponent_team", teamName(gm->opponentTeamIndex)},
                    {"overs", TotalOversToPlay},
                    {"difficulty", difficultyName(difficulty())},
                    {"innings", record.inningsJson()},
                    {"result", isMatchDraw ? "tied" : (isPlayerTeamWin ? "won" : "lost")},
                    {"coins_earned", CurrentCoinsEarned}});
}

void InGamecontroller::shareWithGameManager() {
  GameManager* gm = GameManager::SharedInstance();
  if (!gm) return;
  // A one-way copy: later changes in the controller reach the game manager only when this is
  // called again.
  gm->isMatchDraw = isMatchDraw;
  gm->isPlayerTeamWin = isPlayerTeamWin;
  gm->isPlayerBatting = isPlayerBatting;
  gm->isBattingOnly = isBattingOnly;
  gm->isBowlingOnly = isBowlingOnly;
  gm->isBattingBowling = isBattingBowling;
  gm->CurrentMatchRuns = CurrentMatchRuns;
  gm->TargetRuns = TargetRuns;
}

void InGamecontroller::endMatch() {
  // The shell's state has to be set first, because entering MATCH_END loads the menu scene.
  GameStateHandler::SetCurrent_State_TO(GAME_STATE::GAME_DECISION);
  setCurrentInGameStateTo(INGAME_STATES::MATCH_END);
}

}  // namespace crease
