#pragma once
// BowlerScript: the bowler of the side in the field. His mark, the run-up, the delivery stride and the
// release of the ball, the follow-through and the hand-over to his fielding double; the over's bowler
// record and its bookkeeping at the start of each over; and the kind of each delivery recorded at release.

#include <memory>

#include "platform/component.h"
#include "platform/enum_table.h"
#include "platform/scene_link.h"
#include "platform/shared_instance.h"
#include "players/clip_list.h"
#include "shell/player_details.h"

namespace crease {

class Animation;

// IDLE to BOWLER_RETURN_BACK are states; 11 and 12 only name clip slots.
#define CREASE_BOWLER_STATES(X) \
  X(IDLE, 0)                    \
  X(IDLE_TO_RUN_POSE, 1)        \
  X(RUNCYCLE, 2)                \
  X(THROWBALL, 3)               \
  X(BODY_SETTLEMENT_1, 4)       \
  X(WALKCYCLE, 5)               \
  X(FIELDER, 6)                 \
  X(BOWLER_FAST_RUN, 11)        \
  X(BOWLER_SPIN_RUN, 12)        \
  X(BOWLER_RETURN_BACK, 15)
CREASE_ENUM(BOWLER_STATES, CREASE_BOWLER_STATES)

class BowlerScript : public Component, public HasSharedInstance<BowlerScript> {
 public:
  // The release comes this long after the delivery stride begins.
  static constexpr float kSpinReleaseSeconds = 0.72f;
  static constexpr float kPaceReleaseSeconds = 0.79f;

  // For every new ball: back to the mark, idle.
  void StartBowler();
  void setCurrentStateTo(BOWLER_STATES state);
  // Fun mode makes every bowler a spinner; pace and spin bowlers take their marks.
  void SetBowlerType(BOWLER_TYPE Type);
  void SpawnBowler() { SetBowlerType(bowlerType); }
  // The over's bowler: his record from the fielding squad at BowlerIndex and the over-start bookkeeping.
  void SetBowlerDetailsObject();
  // The release: the ball leaves the hand on its aimed flight and the delivery is recorded.
  void CreateBall();
  // Whether this delivery's release is still to come.
  bool hasReleasePending() const { return releaseBall; }

  BOWLER_STATES currentState = BOWLER_STATES::IDLE;
  BOWLER_TYPE bowlerType = BOWLER_TYPE::FAST_BOWLER;
  std::shared_ptr<Player_Details> BowlerObject;
  ClipList animationClip;
  Animation* animation_Parent = nullptr;
  Animation* animation_Child = nullptr;
  float animationSpeed = 1;
  float IdleAnimSpeed = 1, idleToRunPoseAnimSpeed = 1, RunCycleAnimationSpeed = 1,
        BallThrowAnimationSpeed = 1;
  SceneLink ball, BallReleasePosition, Fielder, FastBowlerPos, SpinBowlerPos, ReturnBackLeftPosition,
      ReturnBackRightPosition;
  std::string BallToThrow;  // template of the ball when the scene has none
  bool releaseBall = false;
  bool ThrowBall = false;
  int bowlerRunsAtStartOfOver = 0;

  void configure(const nlohmann::json& fields) override;
  void awake() override;
  void onDestroy() override;
  void update() override;
  void onAnimationEvent(const std::string& function) override;

 private:
  enum class Bound {
    None,
    Idle,
    IdleToRunPose,
    RunCycle,
    ThrowBall,
    BodySettlement,
    WalkCycle,
    Fielder,
    ReturnBack
  };
  Routine waitToThrowBall(float sec);
  bool fromRightSide() const;
  void showBallInHand(bool on);
  Bound routine_ = Bound::None;
};

}  // namespace crease
