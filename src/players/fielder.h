#pragma once
// Fielder: an outfielder of the bowling side, or the bowler's fielding double once the bowler has finished
// his follow-through. He waits at his place facing the striker; when the hit ball has left the area
// around the pitch and he is the one to go, he runs to a point on the ball's line (or under a skier),
// waits for it, and either catches it (an appeal and the umpire's decision), stops it (standing or with
// a dive) and throws it to the keeper, or misses it as a fielder would: a hard chance at the edge of his
// reach goes down, a full-stretch dive at a hard-hit ball is fumbled.
//
// fielder.cpp holds the states and the frame's dispatch, fielder_chase.cpp the chase, the wait, the dives
// and the contacts, fielder_hands.cpp the catch, the appeal and the throw.

#include <vector>

#include "platform/component.h"
#include "platform/enum_table.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/scene_link.h"
#include "players/ball_path.h"
#include "players/catch_verdict.h"

namespace crease {

class Animation;
class AnimationState;
class BallScript;
class GameObject;
class InGamecontroller;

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
  // The fielding phase of the current ball has begun (shared by all fielders).
  static inline bool fieldingActivated = false;
  // The bowler's double is to go for the ball (shared).
  static inline bool MoveBowlerTowardBall = false;

  // For every reset of the field, after IdlePosition was written from the field setting.
  void StartFielder();
  void spawnFielder();
  void setCurrentStateTo(FIELDER_STATES state);
  bool isBowlersDouble() const { return Bowler.named(); }
  // He is going for the ball, waiting for it, taking it, throwing it or appealing.
  bool onTheBall() const;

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
  float RunSpeeed = 0;  // this moment's running speed
  Vec3 relativePosition{0};
  float ballMagnitude = 20;
  Vec3 startPoint{0};
  float dist = 0;
  bool ballPick = false;

  // How he moves and what he reaches (scene values; units, seconds).
  float chaseSpeed = 24;      // flat out: about 8 m/s
  float startSpeed = 5;       // his first stride
  float acceleration = 28;    // up to the chase speed in under a second
  float reach = 2.6;          // his hands from where he stands, as his trigger
  float diveReach = 7.5;      // his hands at full length
  float catchHeight = 8.5;    // his hands stretched up with a jump
  float underArmWithin = 40;  // the keeper is this near: an under-arm flick
  float farThrowFrom = 120;   // this far or more: the long over-arm throw
  float ropeAt = 190;         // the boundary's distance from the middle

  void configure(const nlohmann::json& fields) override;
  void awake() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

 private:
  enum class Bound { None, Idle, Move, Throw, Appeal, Catch, Dive, Wait };
  // The ball coming into his hands: from where it flew, over how long, to which point.
  struct Take {
    BallPath path{Vec3(0), Vec3(0), 0, 0};
    float elapsed = 0, duration = 0;
    bool held = false;     // it stays in the hands (a drop or a fumble otherwise)
    bool arrived = false;  // it reached the hands
  };

  // fielder_chase.cpp
  // Once a frame, by whichever fielder runs first: the field goes for a struck ball (directTheChase) and
  // a ball left loose with no one on it goes to the nearest (claimLooseBall).
  void directTheField();
  // Those who can be in the ball's way soonest (and the next within a moment, backing up) go to cut it off.
  void directTheChase();
  // A struck ball left slow in the field with no one on it (a chance put down where no chase had begun, a
  // ball that died by the rope) goes to the nearest.
  void claimLooseBall();
  // How far he runs in `seconds` from a standing start.
  float runsIn(float seconds) const;
  // The soonest moment (kNever if none) he can have his hands where the ball will be on its path (read
  // in steps up to the rope) within his catching height, and that point on the ground.
  float cutOff(const std::vector<Vec3>& path, Vec3* where) const;
  // The ball's roll carries it out to where he stands at the rope.
  bool ballBeatsHimToTheRope() const;
  void idle();
  void moveTowardsBall();
  void waitForBallToComeclose();
  void dive();
  Vec3 interceptionPoint();
  // A ball passing out of his standing reach but within a dive: the dive that goes for it.
  bool diveIfWithinReach();
  void startDive(bool catching, const BallPath& path, float when, const Vec3& where, float offset);
  void contactInFunMode(BallScript& b);
  void contactAsDouble(BallScript& b);
  // fielder_hands.cpp
  void pickAndThrow();
  void catchedBowler();
  void appeal();
  void EffectDelayWait();
  void chooseThrow();
  void enterThrow();
  void enterCatch();
  bool catchCarries(const BallPath& path, float* arrival) const;
  enum class Chance { Catch, DivingCatch, DivingStop };
  // Whether a chance at this distance from him, height and speed stays in his hands.
  bool holds(Chance chance, float offset, float height, float speed, bool onTheRun) const;
  // Moves the ball along its flight into the hands; true once it is there.
  bool guideIntoHands(Take& take);
  void gather();
  // A drop or a fumble: the ball goes on with `keep` of its speed along its line and pops up by `popUp`.
  void letGo(float keep, float popUp);
  // Within his hands' reach now.
  bool inReach() const;
  // fielder.cpp
  void faceLevel(const Vec3& point);
  void face(const Vec3& point);
  void refreshRelativePosition();
  void showHandBall(bool on);
  Vec3 handPosition() const;
  float distanceToKeeper() const;
  Vec3 ballPosition() const;
  BallPath ballPath() const;
  AnimationState* clip() const;

  Bound routine_ = Bound::None;
  CatchVerdict appealOutcome_ = CatchVerdict::NotOut;
  Take take_;
  bool released_ = false;
  bool gathered_ = false;    // the ball is in his hands in a throw or a dive
  bool diveCatch_ = false;   // the dive is for a catch
  bool funDive_ = false;     // a fun-mode dive: the ball was his at the contact
  bool dropped_ = false;     // he put it down: no second grab until it has touched the ground
  bool onTheRun_ = false;    // he was running when the take began
  bool cuttingOff_ = false;  // he is one of those sent to cut the ball off
  Vec3 cutOffAt_{0};         // where he meets it
  float cutOffIn_ = 0;       // and how soon
  Vec3 diveFrom_{0}, diveTo_{0};
  static inline int64_t claimedInFrame_ = -1;
  static inline float unclaimedFor_ = 0;  // seconds the ball has lain loose with no one on it
};

}  // namespace crease
