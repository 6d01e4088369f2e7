#pragma once
// WicketKeeper: stands behind the striker's stumps (up to a spinner, back to the quicker bowlers) and takes
// every delivery that passes the bat (a catch, a dive or a jump, chosen by the markers around him that the
// ball's line meets), runs up to the stumps after a hit, waits there for the throw and breaks the wicket
// when the batsman nearer it is short of his ground: stumped off a delivery the striker was not running
// on, run out otherwise. Stumps: the break animations of the striker's stumps.

#include "platform/component.h"
#include "platform/enum_table.h"
#include "platform/math.h"
#include "platform/scene_link.h"
#include "platform/shared_instance.h"
#include "players/clip_list.h"
#include "players/crease_judge.h"

namespace crease {

class Animation;

#define CREASE_WICKET_KEEPER_STATES(X) \
  X(IDLE, 0)                           \
  X(CATCH_RIGHT, 1)                    \
  X(CATCH_LEFT, 2)                     \
  X(DIVE_RIGHT, 3)                     \
  X(DIVE_LEFT, 4)                      \
  X(STUMP_RIGHT, 5)                    \
  X(STUMP_LEFT, 6)                     \
  X(PICK_THROWBALL, 7)                 \
  X(GET_READY, 8)                      \
  X(APPEAL, 9)                         \
  X(SIT_TO_STAND, 10)                  \
  X(RUN_TOWARDS_STUMP, 11)             \
  X(CATCH_JUMP, 12)
CREASE_ENUM(WICKET_KEEPER_STATES, CREASE_WICKET_KEEPER_STATES)

#define CREASE_STUMPS_ANIMATION(X) \
  X(FAST_BALL_1, 0)                \
  X(FAST_BALL_2, 1)                \
  X(SPIN_BALL_1, 2)                \
  X(SPIN_BALL_2, 3)                \
  X(STUMPING_LEFT_1, 4)            \
  X(STUMPING_LEFT_2, 5)            \
  X(STUMPING_LEFT_3, 6)            \
  X(STUMPING_RIGHT_1, 7)           \
  X(STUMPING_RIGHT_2, 8)           \
  X(STUMPING_RIGHT_3, 9)           \
  X(NORMAL, 10)
CREASE_ENUM(STUMPS_ANIMATION, CREASE_STUMPS_ANIMATION)

class WicketKeeper : public Component, public HasSharedInstance<WicketKeeper> {
 public:
  // At every reset of the field: idle, at his place for the striker's hand.
  void StartWicketKeeper();
  void spawnKeeper();
  void setCurrentStateTo(WICKET_KEEPER_STATES state);
  // A delivery or a throw reaches the gloves or the body, or a delivery is judged wide: how to take it.
  void setWicketKeeperState();
  void pickAndThrowBall();
  bool isStumpingRoutine() const { return routine_ == Bound::Stumping; }

  WICKET_KEEPER_STATES currentState = WICKET_KEEPER_STATES::IDLE;
  std::string clipName;
  float animationSpeed = 1;
  ClipList animationClip;
  Animation* animaton = nullptr;
  float idleAnimationSpeed = 1, stumpingAnimationSpeed = 1, catchAnimationSpeed = 1, RunAnimationSpeed = 1.5f;
  SceneLink IdlePosition, RightSidePosition, LeftSidePosition, RH_StumpingPosition, LH_StumpingPosition,
      StumpPosition, BallPosition;
  // Up at the stumps to a spinner, for each hand of striker.
  SceneLink RightSideUpPosition, LeftSideUpPosition;
  // The side markers (layer 9) laid out for a right-handed and for a left-handed striker.
  SceneLink RightHandMarkers, LeftHandMarkers;
  // The popping crease at his end: a batsman behind it is in his ground.
  SceneLink PoppingCrease;
  SceneLink fielder;  // the fielder who threw the ball in (written by the fielder)
  bool stumpRightSide = false;
  bool runFlag = true;
  float RunSpeeed = 20;  // a keeper's jog up to the stumps
  int layerMask = 1 << 9;
  Vec3 relativePosition{0};
  Vec3 startPoint{0};
  float dist = 0;
  bool isUmpireDecisionSet = false;
  bool isPlayingDive = false;
  bool showStumpAnimation = false;
  bool isOut = false;
  bool standsUp = false;  // at the stumps for this ball

  // Who would be out if he broke the wicket now.
  ShortOfGround shortOfGround() const;

  void configure(const nlohmann::json& fields) override;
  void awake() override;
  void update() override;

 private:
  enum class Bound { None, Idle, Catch, Dive, Stumping, GetReady, Appeal, RunTowardsStump, CatchJump };
  void idle();
  void catchBall();
  void dive();
  void stumping();
  void getReady();
  void runTowardsStump();
  void catchJump();
  void goToStumping();
  void faceLevel(const Vec3& point);
  // Across towards the ball's line (his x by the ball's offset from him, at `rate` per second), the offset
  // seen now or, for a jump, the one seen when he chose it.
  void slideTowardsBall(float rate, bool refresh = true);
  void refreshRelativePosition();
  AnimationState* clip() const;
  bool batsmenInGround() const { return shortOfGround() == ShortOfGround::None; }
  void finishStumping();
  // An edge that carried into his gloves: the appeal and the umpire's verdict, at once. False when the
  // ball in his gloves is no such edge.
  bool appealForTheEdge();
  // An edge reaching him in the air stays in his gloves as a catch (units, units per second).
  bool holdsTheEdge() const;
  static constexpr float kEdgeLowest = 0.5f, kEdgeInFront = 1.5f, kEdgeReach = 3, kEdgeQuickest = 70;
  Bound routine_ = Bound::None;
  bool edgeCarried_ = false;  // the ball coming to him came off the bat and has not touched the ground
  bool stumpPlayed_ = false;
  bool returnAsked_ = false;  // the next ball asked for with the ball in his gloves
  float heldSince_ = 0;       // when the ball came into his gloves (infinity while it is not there)
  ShortOfGround outAtThisEnd_ = ShortOfGround::None;  // who was short when the stumps broke
};

class Stumps : public Component, public HasSharedInstance<Stumps> {
 public:
  void play(STUMPS_ANIMATION anim);
  ClipList animationClips;
  void configure(const nlohmann::json& fields) override;
};

// The catch sound's template: destroys its object once its sound has played.
class CatchSound : public Component {
 public:
  void update() override;
};

}  // namespace crease
