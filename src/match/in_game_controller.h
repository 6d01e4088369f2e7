#pragma once
// InGamecontroller: the match scene's controller. A match is a walk through INGAME_STATES: the ground view,
// the toss, the batsmen's entry, then ball after ball the pitch view, the delivery set-up, the delivery,
// the umpire's decision and the walk back, with the line-up screens between overs and dismissals and the
// innings and match ends. Each state's entry actions command the characters, camera, sound and overlays,
// and may bind a routine run in every GUI pass. It owns the score model (it is one, see ScoreModel), the
// set-up of the ground and the field, the head-up display and the save of the unfinished match.
//
// Its member functions are defined by job: in_game_controller.cpp (switching, the per-pass update, the
// watchdog, the score model's hooks), ingame_entry_actions.cpp (every state's entry), match_setup.cpp
// (the match start, kits, field placement, resets), match_hud.cpp and match_phases.cpp (the head-up
// display and the phase routines), match_save.cpp (the save and the resume).

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/ingame_states.h"
#include "match/match_record.h"
#include "match/score_model.h"
#include "platform/component.h"
#include "platform/scene_link.h"
#include "platform/shared_instance.h"
#include "players/clip_list.h"
#include "store/store.h"

namespace crease {

class Fielder;
class GameManager;
class Material;

class InGamecontroller : public Component, public ScoreModel, public HasSharedInstance<InGamecontroller> {
 public:
  using CurrentState = std::function<void()>;
  static constexpr int kFieldSettings = 20;
  static constexpr int kFieldSettingsPerHand = 10;

  // --- the state machine ---
  // Records the state and runs its entry actions (again, when it is already current).
  virtual void setCurrentInGameStateTo(INGAME_STATES state);
  // After `sec` of game time, unless cancelled meanwhile (stopCoroutine).
  void setCurrentInGameStateAfter(INGAME_STATES state, float sec);
  // The per-pass update, run by the match display routine in every GUI pass.
  void UpdateState();
  // Undoes a pause left by writing the engine's time scale directly while the recorded scale says run.
  void chekForTimeScale();
  // Sets stopCoroutine and stops every delayed routine of the controller.
  void cancelDelayedSwitches();

  // --- the score model's neighbours ---
  // The second innings: the other side bats, the target is set and the opening pair is chosen.
  void SetInningEndVariables();
  // When the player's side bowls, a wicket adds to the career and tournament wicket counts.
  void updateTotalWicketCount();
  void updateTournamentWicketCount();

  // --- set-up and field placement ---
  void Init();
  void loadFieldingPositions();
  void loadFielderScripts();
  void resetGameStartVariables();
  void setTeamTextures();
  void ActivateBatsMen();
  // Every character back to the start of a ball.
  void resetPlayers();
  // The fielders to the current setting (mirrored for a left-hander).
  void spawnFielders();
  // Marks the fielder nearest the ball as the chaser.
  void ActivateNearFielder();
  void resetPowerUps();
  // The striker figure of the side that bats.
  GameObject* activeBatsman() const;

  // --- head-up display and phase routines ---
  void DisplayHUD();
  void DisplayCoins();
  void displayStorePowersBtn();
  void loftButton();
  void fieldSettingArrows();
  void enableStorePower(STORE storeId);
  void showEntireGroundView();
  void TossScreen();
  void TossResult();
  void showPitch();
  void setGamePlay();
  void setBallCursor();
  void setBowlingSpeed();
  void setSpinDirection();
  void readyToPlay();
  void startBowling();
  void EnteringGroundState();
  void ExitGround();
  void startBatsMenSelectScreen();
  void bowlerSelectScreen();
  void battingTutorial();
  void bowlingTutorial();

  // --- save and resume ---
  void SaveIngameMatchPrefs();
  // The save after a completed ball (the pitch view, a dismissal): everything, copied into the checkpoint
  // a resume starts from, and on the disk at once.
  void saveBall();

  // --- premium power-ups (premium_power_ups.cpp) ---
  // The activation screen comes up on the ground view and the pitch views while a ready power-up can be
  // activated there; once the player closed it, only for a power-up it did not offer then.
  void offerPremiumPowerUps();
  bool premiumScreenShowing() const;
  // Drawn by the match display over the match, which does not react beneath it.
  void drawPremiumScreen();
  // Before the next ball: the ten runs, the extra over and the extra batsman of the activated ones.
  void applyPremiumPowerUps();
  // The innings they lengthened is over: the extra over and the extra batsman are used up.
  void spendInningsPowerUps();

  // --- control fields ---
  INGAME_STATES currentState = INGAME_STATES::NONE;
  CurrentState _currentState;
  bool stopCoroutine = false;
  bool isDisplayHud = false;
  bool showPlayerSelectScreenAtStart = false;
  bool playerWinToss = false;
  bool opponentSelectToBat = false;
  bool isLeftSideBowler = true;
  bool showSideSelectionBtn = false;
  bool isEnableFieldingSelection = false;
  bool isShowTapToPlay = false;
  bool showBackView = false;
  bool showRunRate = false;
  bool moveDown = false;
  float runRateOffset = 0;
  bool isCallOnce = false;
  bool isLaftShot = false;
  bool isLaftButtonClicked = false;
  bool takeRunDecision = false;
  int waittoTap = 0;
  int waittoChangeSide = 0;
  Ref<GameObject> TossUmpireObject, TossPlayerCaptain, TossOpponentCaptain;
  // Where the toss figures stand (the toss is staged away from the match).
  SceneLink TossUmpirePoint, TossPlayerPoint, TossOpponentPoint;
  std::string stumps = "Prefabs/Stumps";
  std::string stumpsName = "Stumps_Batsman(Clone)";
  Vec3 stumpsPosition{0, 0, 29.5f};

  // --- set-up ---
  std::string DataPrefix;
  bool isBattingOnly = false, isBowlingOnly = false, isBattingBowling = true;
  SceneLink playerBatsMan_RH, OpponentBatsMan_RH;
  std::array<SceneLink, 4> RunPositons;
  ClipList BatsmanAnimationClips, FieldersAnimationClips;
  SceneLink ExitPosition, BatsManEnterPosition, RunnerEnterPosition;
  std::string playerMaterial, playerPropsMaterial, PlayerhelmetPropsMaterial, opponentMaterial,
      opponentPropsMaterial, OpponenthelmatePropsmaterial, fielderMaterial, FielderPropsMaterial,
      RunnerMaterial, RunnerPropsMaterial, RunnerHelmateMaterial, WicketkeeperHelmateMaterial;
  std::array<Ref<GameObject>, kFieldSettings> FieldingPositions;
  int FieldingIndex = 0;
  static constexpr std::array<const char*, kFieldSettingsPerHand> FieldingType = {
      "Normal 1", "Normal 2", "Normal 3", "Open 1",   "Open 2",
      "Open 3",   "Open 4",   "Defend 1", "Defend 2", "Defend 3"};
  std::vector<Fielder*> Fielders;
  int FielderIndexPrev = -1;
  bool toggleRunButton = true;
  float runrateplatemovement = 32;
  Rect FieldViewRect{768, 403, 110, 130};
  std::vector<int> WicketSequenceList;
  Ref<GameObject> StumpsObject;
  bool showBowlingTutorial = false, showBattingtutorial = false, showFunModeTutorial = false;
  bool isStartPlayingFunMode = false;
  // The practice variant of play, a setting of the match scene's data ("isFunMode"), off in normal play;
  // the match start hands it to the game manager, where every Part reads it.
  bool funMode = false;
  int no_FunBallsPlayed = 0;

  // --- head-up display ---
  bool showLaftButton = false;
  bool isSelectPowerUp = false;
  bool AIRunDecision = false;
  bool use_Power_SpringBat = false, use_Power_VampireBatsMan = false, use_Power_BatMadUmpire = false,
       use_Power_FireBall = false, use_Power_SpeedBall = false, use_Power_BallMadUmpire = false,
       use_Power_JumpToSemiFinal = false;

  // The innings as the run report lists them.
  MatchRecord record;
  // A resumed over's start (the score model's RunsAtStartOfOver and the bowler's runs then), put back
  // once the bowler is set again, so his runs and maidens count the whole over.
  struct OverStart {
    int runs = 0, bowlerRuns = 0;
  };
  std::optional<OverStart> resumedOverStart;
  // The premium power-ups the activation screen offered when the player closed it (bit per power-up).
  unsigned premiumDeclined = 0;

  // --- lifecycle ---
  void configure(const nlohmann::json& fields) override;
  void awake() override;
  void start() override;
  void onDestroy() override;

 protected:
  // --- the score model's hooks ---
  INGAME_STATES inGameState() const override { return currentState; }
  Player_Details* currentBowler() override;
  int bowlerRunsAtStartOfOver() const override;
  int overLimit() const override;
  bool isStrikerOut() const override;
  void markStrikeChange() override;
  void setOverChange() override;
  void askForNextBowler() override;
  void showInterstitialAdvert() override;
  void clearEffect() override;
  void endInnings() override;
  int difficulty() const override;
  void awardCoins(int coins) override;
  void publishResult() override;
  void endMatch() override;

 private:
  friend class MatchSave;
  void bind(void (InGamecontroller::*routine)());
  Routine setCurrentInGameStateAfterDelay(INGAME_STATES state, float sec);
  void matchStart();
  void resumeMatchStart();
  void newMatchStart();
  void buildGround(int groundIndex);
  void stopCharacterClips();
  void crowdMusic();
  void renewStumps();
  void setTimeScaleOne();
  void showBottomBanner();
  std::string battingTeamName() const;
  // The result flags, the kind of match, the runs and the target, as the menu side keeps them.
  void shareWithGameManager();
  bool batsmanIsIdleStand() const;
  // The state entries with more than a binding.
  void enterSaveDataGameMode();
  void enterShowEntireGroundView();
  void enterShowPitch();
  void enterTossScreen();
  void enterTossResult();
  void enterSetGamePlay();
  void enterStartBowling();
  void enterDisappointment();
  void enterExitGround();
  void enterEnteringGround();
  void enterBowlerReturnBack();
  void enterStartBatsmanSelect();
  void enterInningEnd();
  void enterMatchEnd();
  void enterTutorial(bool batting);
  void setResumedBowler();
  // The tap-to-play test of the pitch view.
  bool tapToPlayTapped() const;
  // Fun mode: a press of the pointer that misses the display's controls starts playing.
  bool funModePressed() const;
  // What tap to play saves (the squads and the score model).
  void saveOnPlay();
  void startDelivery();
  static bool isStrikerDismissed(const GameManager& gm, bool playerBats);
};

}  // namespace crease
