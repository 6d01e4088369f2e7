#pragma once
// Fielder: an outfielder of the bowling side, or the bowler's fielding double once the bowler has finished
// his follow-through. He waits at his place facing the striker; when the hit ball has left the area
// around the pitch and he is the one to go, he runs to a point on the ball's line, waits for it, and
// either catches it (an appeal and the umpire's decision) or picks it up and throws it to the keeper.

#include "platform/component.h"
#include "platform/enum_table.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/scene_link.h"

namespace crease {

class Animation;
class AnimationState;
class GameObject;

#define CREASE_FIELDER_STATES(X)                 \
  X(IDLE, 0)                                     \
  X(MOVE_TOWARDS_BALL, 1)                        \
  X(PICK_AND_THROW_TOWARD_WICKET_KEEPER, 2)      \
  X(WALK, 3)                                     \
  X(CATCH_MID, 4)                                \
  X(CATCH_JUMP, 5)                               \
  X(APPEAL, 6)                                   \
  X(PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR, 7) \
  X(CATCH_BOWLER, 8)                             \
  X(DIVE_LEFT, 9)                                \
  X(DIVE_RIGHT, 10)                              \
  X(UNDER_ARM_THROW, 11)                         \
  X(WAIT_FOR_BALL_TO_COME_CLOSE, 12)
CREASE_ENUM(FIELDER_STATES, CREASE_FIELDER_STATES)

class Fielder : public Component {
 public:
  static constexpr float kChaseSpeed = 60;

  // The fielding phase of the current ball has begun (shared by all fielders).
  static inline bool fieldingActivated = false;
  // The bowler's double is to go for the ball (shared).
  static inline bool MoveBowlerTowardBall = false;

  // For every reset of the field, after IdlePosition was written from the field setting.
  void StartFielder();
  void spawnFielder();
  void setCurrentStateTo(FIELDER_STATES state);
  bool isBowlersDouble() const { return Bowler.named(); }

  FIELDER_STATES currentState = FIELDER_STATES::IDLE;
  Vec3 IdlePosition{0};
  std::string clipName;
  float animationSpeed = 1;
  float idleAnimationSpeed = 1;
  SceneLink Bowler;  // named only on the bowler's double
  SceneLink Swipe;   // the point the ball's line of travel is measured from
  SceneLink NearPointToBall;
  SceneLink DummyballPosition;  // the ball in the hand
  Animation* animaton = nullptr;
  bool activate = false;
  float RunSpeeed = kChaseSpeed;
  Vec3 relativePosition{0};
  float ballMagnitude = 20;
  Vec3 startPoint{0};
  float dist = 0;
  bool ballPick = false;

  void configure(const nlohmann::json& fields) override;
  void awake() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

 private:
  enum class Bound { None, Idle, Move, Throw, Appeal, Catch, Dive, Wait };
  void idle();
  void moveTowardsBall();
  void waitForBallToComeclose();
  void pickAndThrow();
  void catchedBowler();
  void appeal();
  void dive();
  void chooseThrow();
  void faceLevel(const Vec3& point);
  void refreshRelativePosition();
  void showHandBall(bool on);
  float distanceToKeeper() const;
  Vec3 ballPosition() const;
  void EffectDelayWait();
  AnimationState* clip() const;
  enum class Appeal { NotOut, Out, NoBall };
  Appeal appealOutcome() const;

  Bound routine_ = Bound::None;
  Appeal appealOutcome_ = Appeal::NotOut;
  bool released_ = false;
};

}  // namespace crease
