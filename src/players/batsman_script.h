#pragma once
// BatsmanScript: the striker. His stance (right- or left-handed), the stroke he plays at a delivery (the
// player's swipe or button, or the computer's choice), the timing of that stroke against the ball, the bat
// colliders the ball reacts to, his runs between the wickets, the swap of strike, and his walks on and
// off. One figure per side carries it; the one that is active is the striker of the innings.

#include <array>
#include <memory>

#include "input/swipe_control.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/scene_link.h"
#include "platform/shared_instance.h"
#include "players/batsman_states.h"
#include "shell/player_details.h"

namespace crease {

class Animation;
class AnimationState;
class Collider;

class BatsmanScript : public Component, public HasSharedInstance<BatsmanScript> {
 public:
  static constexpr int kShotColliderCount = 16;
  // Runs per ball are capped: a fifth run is refused.
  static constexpr int kMaxRunsPerBall = 4;

  // --- operations other parts call ---
  // For every ball (match set-up): colliders, swipe reader and clip players found once; the banner
  // cleared; the state for this moment of the match (walk-in, idle, or as it is).
  void StartBatsMan();
  void setCurrentStateTo(BATSMAN_STATES state);
  // Takes the striker's and non-striker's records from the batting squad at BatsManIndex / RunnerIndex.
  void setBatsManDetailsObject();
  // The two batsmen at the crease are "Not out" and no longer available to come in.
  void setOutStatus();
  // Stance and guard for the hand (mirrored for left-handers; everyone is right-handed in fun mode).
  void setBatsManType(BATSMAN_TYPE type);
  // Swaps striker and non-striker (records and the game manager's indices).
  void StrikeChange();
  // A completed run: one to the ball's runs, the total and the striker.
  void RunComplete();
  // The side-step arrows and the stroke buttons (button and fun modes), in the match's GUI pass.
  void BatsManOnGUI();
  // A stroke button: the timing marker stops and the stroke starts.
  void ArcadeModeControls(BATSMAN_STATES state);
  // One swipe poll: a finished swipe starts its stroke.
  void SwipeHandler();
  // The computer batsman's stroke for this delivery, looked up by length, spin and cursor.
  void setopponentState();
  // Whether the computer's stroke can connect at all, drawn by difficulty.
  void setAIAccuracyMode();
  // The stroke's clip time when the bat counts, and the clip of the current state.
  AnimationState* currentClipState() const;
  // The bound routine is one of the idle ones (the bat does not count then).
  bool isIdleRoutine() const { return routine_ == Bound::Idle; }
  bool isRunRoutine() const { return routine_ == Bound::Run; }
  // Between the wickets: running, turning back, or grounding his bat.
  bool isRunning() const {
    return routine_ == Bound::Run || routine_ == Bound::Cancel || routine_ == Bound::Crease;
  }

  // --- state read and written by other parts ---
  BATSMAN_STATES currentState = BATSMAN_STATES::IDLE_STAND;
  BATSMAN_TYPE batsManType = BATSMAN_TYPE::RH_BATSMAN;
  std::shared_ptr<Player_Details> BatsmanObject;
  std::shared_ptr<Player_Details> RunnerObject;
  std::unique_ptr<SwipeControl> objSwipe;
  Vec3 shotDirection{0, 0, -1};
  std::array<Collider*, kShotColliderCount> shotColliders{};
  Animation* animation_Parent = nullptr;
  Animation* animation_Child = nullptr;
  float animationShotSpeed = 1;
  float idleAnimationSpeed = 1;
  float animationLength = 0;
  float batOffLength = 0;
  bool queuesReverseShot = false;
  bool setShotSpeed = false;
  bool isPlayWithNormalSpeed = true;
  bool isReturnAnimSet = true;
  bool isAdjustPosition = false;
  Vec3 startPoint{0};
  float dist = 0;
  bool isShotButtonVisible = false;
  bool isAIShotColliderEnable = false;
  bool isBattingPos = false;
  float sideStepsspeed = 0.3f;
  int tempX = 60;
  int RunningRuns = 0;
  int currentRunIndex = -1;
  bool insideCrease = true;
  bool isBatsmanAtKeeperEnd = true;
  bool isBatsmanAtCreaseEndLine = true;
  bool runCancel = false;
  bool isStrikeChanged = false;
  bool isBatsManOut = false;
  // Scene references: the bat point, the cursor, the crease-line triggers at both ends.
  SceneLink pos, BallCursor, CreaseLineAtWK, CreaseLineAtUmpire;

  // --- lifecycle ---
  void configure(const nlohmann::json& fields) override;
  void awake() override;
  void onEnable() override;
  void onDestroy() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;

 private:
  // None: no routine bound. Stand: a routine that does nothing (the non-striker's still follows).
  enum class Bound { None, Stroke, Idle, Run, Skip, Cancel, Crease, Reaction, WalkOff, WalkIn, Stand };
  void loadShotColliders();
  void enableShotCollider(BATSMAN_STATES state);
  void disableShotColliders();
  void disableAllShotColliders();
  void SetShotspeed();
  void strokeEntry(BATSMAN_STATES state);
  void enterRun();
  void enterCancelRun();
  Routine playReturnAnimationAfter(float sec);
  void idleRoutine();
  void moveForward(float speed);

  Bound routine_ = Bound::None;
  SceneLink shotColliderRoot_;
  bool collidersLoaded_ = false;
};

}  // namespace crease
