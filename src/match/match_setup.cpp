// The match start, the kits, the field placement and the resets of every ball, and the innings change.

#include <limits>

#include "ball/ball_script.h"
#include "match/ground_looks.h"
#include "match/in_game_controller.h"
#include "match/match_checkpoint.h"
#include "match/match_keys.h"
#include "platform/game_object.h"
#include "platform/render/material.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "players/batsman_script.h"
#include "players/bowler_script.h"
#include "players/fielder.h"
#include "players/runner.h"
#include "players/umpire.h"
#include "players/wicket_keeper.h"
#include "shell/game_manager.h"
#include "shell/prefs.h"
#include "shell/teams.h"

namespace crease {

namespace {
// An index outside the table gives an empty name instead of reading past its end.
const std::string& teamName(int index) {
  static const std::string none;
  const auto& teams = teamTables().TEAMS;
  return index >= 0 && index < static_cast<int>(teams.size()) ? teams[static_cast<size_t>(index)] : none;
}

// An empty path or a material that cannot be loaded is passed over, so a missing kit leaves the
// old texture and the match still starts.
void setTexture(const std::string& materialPath, const std::string& texturePath) {
  if (materialPath.empty()) return;
  if (auto m = Resources::load<Material>(materialPath)) m->setMainTexture(texturePath);
}

// Takes whatever texture the source material has at this moment, so the source must get its own
// texture first.
void copyTexture(const std::string& toMaterial, const std::string& fromMaterial) {
  if (toMaterial.empty() || fromMaterial.empty()) return;
  auto to = Resources::load<Material>(toMaterial);
  auto from = Resources::load<Material>(fromMaterial);
  if (to && from) to->setMainTexture(from->mainTexture());
}
}  // namespace

// --- the match start ---------------------------------------------------------------------------------------

void InGamecontroller::matchStart() {
  emptySharedInstance();
  // Read before the paths part, because both the resume and the new match build their store keys
  // from this prefix.
  DataPrefix = prefs().getString(std::string(match_keys::DataPrefix));
  GameManager* gm = GameManager::SharedInstance();
  if (gm) gm->isFunMode = funMode;
  if (gm && gm->isPlayingTournament) {
    // Kept under keys without the match's prefix. The menu side of the resume reads the second one
    // to decide whether the sides come from the tournament's keys.
    prefs().setInt(std::string(match_keys::TisShowGameSaveDataPopup), 1);
    prefs().setInt(std::string(match_keys::isPlayingTournamentSET), 1);
    prefs().setInt(std::string(match_keys::GroupNormal), 1);
  }
  // The flag is set by the menu side of the resume, which has rebuilt the squads by now; the
  // controller is then filled from the save and nothing is reset.
  if (gm && gm->IngameFlag) {
    resumeMatchStart();
    return;
  }
  newMatchStart();
}

void InGamecontroller::newMatchStart() {
  MatchStore keys(prefs(), DataPrefix);
  GameManager* gm = GameManager::SharedInstance();
  isBowlingOnly = keys.getInt(match_keys::isBowlingOnly) != 0;
  isBattingOnly = keys.getInt(match_keys::isBattingOnly) != 0;
  isBattingBowling = keys.getInt(match_keys::isBattingBowling) != 0;
  keys.setInt(match_keys::CoinsAdded, 0);
  match_checkpoint::discard(prefs(), DataPrefix);  // a new match: nothing to resume until its first ball
  isDisplayHud = false;
  buildGround(keys.getInt(match_keys::GroundIndex));
  NoOfBallsThrown = 0;
  loadFieldingPositions();
  loadFielderScripts();
  // The store keeps these the other way round: a 0 means the tutorial is still to be shown, any
  // other value hides it.
  auto readTutorials = [this] {
    showBowlingTutorial = prefs().getInt(std::string(match_keys::showBowlingTutorial)) == 0;
    showBattingtutorial = prefs().getInt(std::string(match_keys::showBattingtutorial)) == 0;
    showFunModeTutorial = prefs().getInt(std::string(match_keys::showFunModeTutorial)) == 0;
  };
  readTutorials();
  if (gm && gm->isPlayingTournament)
    TournamentWicketCount = prefs().getInt(std::string(match_keys::TournamentWicketCountBare));
  TotalWicketCount = prefs().getInt(std::string(match_keys::TotalWicketCountBare));
  if (gm) gm->isLoading = false;
  resetGameStartVariables();
  MatchEnd = false;
  readTutorials();
  StumpsObject.reset(Scene::current().find(stumpsName));
  // Comes last, when the ground, the field and the cleared score are ready for the opening view.
  setCurrentInGameStateTo(INGAME_STATES::SHOW_ENTIRE_GROUND_VIEW);
}

void InGamecontroller::buildGround(int groundIndex) {
  const auto& grounds = teamTables().GROUND;
  // An unknown index falls back to the first ground, so the table must have at least one entry.
  // The ground's name picks both the stadium template and its looks.
  if (groundIndex < 0 || groundIndex >= static_cast<int>(grounds.size())) groundIndex = 0;
  const std::string& ground = grounds[static_cast<size_t>(groundIndex)];
  // A missing template leaves the scene without a stadium; the match still starts.
  Scene::current().instantiate("Prefabs/Stadium/" + ground, Vec3(0), Quat(1, 0, 0, 0));
  if (GroundLooks* looks = GroundLooks::SharedInstance()) looks->apply(ground);
}

// Takes the side and the overs from the store, replacing what the fields hold. Whoever changes the
// batting side must write its key before calling this, or the old side comes back.
void InGamecontroller::Init() {
  MatchStore keys(prefs(), DataPrefix);
  isPlayerBatting = keys.getInt(match_keys::isPlayerBatting) != 0;
  TotalOversToPlay = keys.getInt(match_keys::TotalOversToPlay);
}

// The placements are found by names that count from 1: place 0 holds "Fielding - Type1". Inactive
// objects are searched too, and one that is missing leaves an empty place, which spawnFielders
// accepts.
void InGamecontroller::loadFieldingPositions() {
  for (int i = 0; i < kFieldSettings; ++i)
    FieldingPositions[static_cast<size_t>(i)].reset(
        Scene::current().findIncludingInactive("Fielding - Type" + std::to_string(i + 1)));
}

// The list holds plain pointers into the current scene, so it must be filled again after a scene
// load. Its order also decides which place each fielder gets in spawnFielders.
void InGamecontroller::loadFielderScripts() {
  FieldingIndex = 0;
  Fielders.clear();
  for (GameObject* o : Scene::current().findGameObjectsWithTag("Fielder_Body"))
    if (Fielder* f = o->getComponent<Fielder>()) Fielders.push_back(f);
}

void InGamecontroller::resetGameStartVariables() {
  // While the bowler has no figure, saveScore leaves the over's details alone.
  if (BowlerScript* b = BowlerScript::SharedInstance()) b->BowlerObject.reset();
  if (BatsmanScript* b = BatsmanScript::SharedInstance()) {
    b->BatsmanObject.reset();
    b->RunnerObject.reset();
    b->isBatsManOut = false;
  }
  // The resume reads this key for the batsman's state, so it is cleared together with the field
  // above; otherwise a resumed match could start with him out.
  MatchStore(prefs(), DataPrefix).setSetInt(match_keys::isBatsManOut, 0);
  resetScore();
  WicketSequenceList.clear();
  shareWithGameManager();
  GameManager* gm = GameManager::SharedInstance();
  showPlayerSelectScreenAtStart = true;
  isStartPlayingFunMode = false;
  no_FunBallsPlayed = 0;
  if (gm) gm->isButtonMode = gm->controlCount != 0;
}

// --- kits and figures
// ---------------------------------------------------------------------------------------

void InGamecontroller::setTeamTextures() {
  // The batting side must be fresh from the store, because it decides below which kit the fielders
  // and the non-striker wear.
  Init();
  const GameManager* gm = GameManager::SharedInstance();
  if (!gm) return;
  const std::string player = teamName(gm->playerTeamIndex), opponent = teamName(gm->opponentTeamIndex);
  const std::string team = "TEXTURES/CricketTeamTextures/Team/",
                    props = "TEXTURES/CricketTeamTextures/Props/";
  setTexture(playerMaterial, team + player);
  setTexture(playerPropsMaterial, props + player);
  // The helmet takes its texture from the props material, so it has to follow the line that sets
  // it; the same holds for the helmets below.
  copyTexture(PlayerhelmetPropsMaterial, playerPropsMaterial);
  setTexture(opponentMaterial, team + opponent);
  setTexture(opponentPropsMaterial, props + opponent);
  copyTexture(OpponenthelmatePropsmaterial, opponentPropsMaterial);
  // The fielding side wears the bowling team's kit, the non-striker the batting team's.
  const std::string& fielding = isPlayerBatting ? opponent : player;
  const std::string& batting = isPlayerBatting ? player : opponent;
  setTexture(fielderMaterial, team + fielding);
  setTexture(FielderPropsMaterial, props + fielding);
  setTexture(RunnerMaterial, team + batting);
  setTexture(RunnerPropsMaterial, props + batting);
  copyTexture(RunnerHelmateMaterial, RunnerPropsMaterial);
  // The keeper belongs to the fielding side, so his helmet follows the fielders' props.
  copyTexture(WicketkeeperHelmateMaterial, FielderPropsMaterial);
}

std::string InGamecontroller::battingTeamName() const {
  const GameManager* gm = GameManager::SharedInstance();
  return gm ? teamName(isPlayerBatting ? gm->playerTeamIndex : gm->opponentTeamIndex) : std::string();
}

GameObject* InGamecontroller::activeBatsman() const {
  return (isPlayerBatting ? playerBatsMan_RH : OpponentBatsMan_RH).get(*this);
}

// Shows one of the two batsman figures and hides the other, then starts all the players again.
// Called after the batting side is settled, since that alone decides which figure is shown.
void InGamecontroller::ActivateBatsMen() {
  GameObject* player = playerBatsMan_RH.get(*this);
  GameObject* opponent = OpponentBatsMan_RH.get(*this);
  if (player) player->setActive(isPlayerBatting);
  if (opponent) opponent->setActive(!isPlayerBatting);
  // Emptied between the switch and the reset, so that the players' restart is not tied to the
  // batsman just switched off.
  BatsmanScript::emptySharedInstance();
  resetPlayers();
}

void InGamecontroller::resetPlayers() {
  if (Runner* r = Runner::SharedInstance()) r->StartRunner();
  if (BowlerScript* b = BowlerScript::SharedInstance()) b->StartBowler();
  Fielder::fieldingActivated = false;
  // With no previous fielder, the next search for the nearest one activates him even if he was
  // also the last one chosen.
  FielderIndexPrev = -1;
  spawnFielders();
  if (BatsmanScript* b = BatsmanScript::SharedInstance()) b->StartBatsMan();
  if (WicketKeeper* k = WicketKeeper::SharedInstance()) k->StartWicketKeeper();
  if (Umpire* u = Umpire::SharedInstance()) u->UmpireStart();
}

// --- the field
// ----------------------------------------------------------------------------------------------

void InGamecontroller::spawnFielders() {
  const BatsmanScript* batsman = BatsmanScript::SharedInstance();
  // Without a batsman the field is set for a right-hander.
  const bool rightHanded = !batsman || batsman->batsManType == BATSMAN_TYPE::RH_BATSMAN;
  // The settings lie in two blocks, left-hand ones first: index 2 means setting 2 for a
  // left-hander and 2 plus kFieldSettingsPerHand for a right-hander.
  const int setting = FieldingIndex + (rightHanded ? kFieldSettingsPerHand : 0);
  GameObject* placement = setting >= 0 && setting < kFieldSettings
                              ? FieldingPositions[static_cast<size_t>(setting)].get()
                              : nullptr;
  // Counts the fielders who need a place. The bowler's double is skipped without using one, so the
  // others still fill the places in order.
  int k = 0;
  for (Fielder* f : Fielders) {
    if (!f || f->isBowlersDouble()) continue;
    // A setting with too few places leaves the extra fielders where they were.
    if (placement && k < placement->transform().childCount())
      f->IdlePosition = placement->transform().child(k)->position();
    ++k;
  }
  // A second loop, so that every idle position is set before any fielder starts. The bowler's
  // double is started here as well.
  for (Fielder* f : Fielders)
    if (f) f->StartFielder();
}

// Keeps one chosen fielder active as the ball moves: the nearest is searched on each call, and the
// flags change when another man becomes nearest.
void InGamecontroller::ActivateNearFielder() {
  const BallScript* ball = BallScript::SharedInstance();
  if (!ball) return;
  const Vec3 at = ball->transform().position();
  int nearest = -1;
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(Fielders.size()); ++i) {
    const Fielder* f = Fielders[static_cast<size_t>(i)];
    if (!f || f->isBowlersDouble()) continue;
    const float d = glm::distance(f->transform().position(), at);
    // At equal distance the earlier fielder in the list stays chosen.
    if (d < best) {
      best = d;
      nearest = i;
    }
  }
  if (nearest < 0 || nearest == FielderIndexPrev) return;
  // The list may have been filled again with fewer fielders since the last choice, so the old
  // index is checked before use.
  if (FielderIndexPrev >= 0 && FielderIndexPrev < static_cast<int>(Fielders.size()))
    if (Fielder* prev = Fielders[static_cast<size_t>(FielderIndexPrev)]) prev->activate = false;
  FielderIndexPrev = nearest;
  Fielders[static_cast<size_t>(nearest)]->activate = true;
}

void InGamecontroller::resetPowerUps() {
  use_Power_BatMadUmpire = use_Power_VampireBatsMan = use_Power_SpringBat = false;
  use_Power_BallMadUmpire = use_Power_FireBall = use_Power_SpeedBall = false;
}

// --- the innings change and the wicket counts
// ---------------------------------------------------------------

void InGamecontroller::SetInningEndVariables() {
  MatchStore keys(prefs(), DataPrefix);
  inningChange = true;
  // The stored side is turned round: a 1 becomes false, a 0 becomes true. The write below must
  // precede setTeamTextures, whose Init reads this key again.
  isPlayerBatting = keys.getInt(match_keys::isPlayerBatting) == 0;
  keys.setInt(match_keys::isPlayerBatting, isPlayerBatting ? 1 : 0);
  if (BowlerScript* b = BowlerScript::SharedInstance()) b->BowlerObject.reset();
  if (BatsmanScript* b = BatsmanScript::SharedInstance()) {
    b->BatsmanObject.reset();
    b->RunnerObject.reset();
    b->isBatsManOut = false;
  }
  resetPowerUps();
  keys.setSetInt(match_keys::isBatsManOut, 0);
  resetForSecondInnings();
  isLeftSideBowler = true;
  // Kits come before figures: the fielders and the non-striker change sides, and their materials
  // should be right when the players are started.
  setTeamTextures();
  ActivateBatsMen();
  isDisplayHud = false;
  GameManager* gm = GameManager::SharedInstance();
  if (gm) gm->selectBatsman = true;
  showBowlingTutorial = prefs().getInt(std::string(match_keys::showBowlingTutorial)) == 0;
  showBattingtutorial = prefs().getInt(std::string(match_keys::showBattingtutorial)) == 0;
  showFunModeTutorial = prefs().getInt(std::string(match_keys::showFunModeTutorial)) == 0;
  // Must follow the change of side, because battingTeamName looks at isPlayerBatting to name the
  // team that starts this innings.
  record.beginInnings(battingTeamName());
  premiumDeclined = 0;  // the other side's innings: offered afresh
  setCurrentInGameStateTo(INGAME_STATES::START_BATSMAN_SELECT_SCREEN);
}

// Counts the wickets taken while the player's side bowls. The total grows from the stored number
// and not from the field: a stored 41 becomes 42 in both.
void InGamecontroller::updateTotalWicketCount() {
  if (isPlayerBatting) return;
  const std::string key(match_keys::TotalWicketCountBare);
  TotalWicketCount = prefs().getInt(key) + 1;
  prefs().setInt(key, TotalWicketCount);
}

// The same count for a tournament, under its own key; outside a tournament, or without a manager,
// nothing changes.
void InGamecontroller::updateTournamentWicketCount() {
  if (isPlayerBatting) return;
  const GameManager* gm = GameManager::SharedInstance();
  if (!gm || !gm->isPlayingTournament) return;
  const std::string key(match_keys::TournamentWicketCountBare);
  TournamentWicketCount = prefs().getInt(key) + 1;
  prefs().setInt(key, TournamentWicketCount);
}

}  // namespace crease
