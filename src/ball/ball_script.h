#pragma once
// BallScript: the one cricket ball of a match. It carries a delivery from the bowler's hand to the pitch,
// gives the pitched ball its bounce, line and spin, applies the power of a stroke, and turns every contact
// (bat, body, stumps, ground, boundary, wide zone, keeper, fielding zones) into the flags, effects and
// umpire calls the rest of the match reads. It also flies the lob of a throw to the keeper and keeps the
// shadow and the timing marker under the ball.

#include <array>
#include <string>
#include <vector>

#include "match/ingame_states.h"
#include "platform/component.h"
#include "platform/enum_table.h"
#include "platform/math.h"
#include "platform/scene_link.h"
#include "platform/shared_instance.h"

namespace crease {

class GameObject;
class Rigidbody;

#define CREASE_SHOT_ACCURACY(X) \
  X(VERY_EARLY, 0)              \
  X(EARLY, 1)                   \
  X(GOOD_LEFT, 2)               \
  X(PERFECT, 3)                 \
  X(GOOD_RIGHT, 4)              \
  X(LATE, 5)                    \
  X(VERY_LATE, 6)               \
  X(NONE, 7)
CREASE_ENUM(SHOT_ACCURACY, CREASE_SHOT_ACCURACY)

class BallScript : public Component, public HasSharedInstance<BallScript> {
 public:
  // The timing marker stays between the creases.
  static constexpr float kMarkerZ = 29.46f;
  // A stroke or a fire ball pushes the ball over one physics step of this length: the strokes' power
  // figures are tuned for it, whatever the engine's own step.
  static constexpr float kPushStep = 0.02f;
  // A stroke whose direction climbs more than this (the sine of 4 degrees) was lofted.
  static constexpr float kLoftedClimb = 0.07f;

  // --- operations ---
  // The computer's batsmen would set off now: the ball loose, away from the keeper's stumps and clear of
  // every fielder (or, chancing it, loose at all).
  bool computerWouldRun(bool chancing) const;
  static constexpr float kComputerCallAfter = 1.5f, kComputerRunsBeyond = 25, kComputerRunsClearOf = 10;
  static constexpr int kComputerChancesPercent = 5;
  static constexpr float kKeeperStumpsZ = 29.5f;
  GameObject& getBallTransform() { return gameObject(); }
  // Ready for the next delivery: flags cleared, kinematic and hidden at the bowler's release point.
  void resetBallVariables();
  void setRendererON();
  void setRendererOff();
  // A dynamic ball stops; a kinematic one is left alone.
  void setBallVelocitToZero();
  // The timing class of a stroke: the timing marker nearest the ball's marker.
  void setShotAccuracyType();
  // Fun mode: runs by the zone the hit ball reached.
  void showRunsEffect(int runIndex);
  void setNearLobTrajectoryVariables(float Speed, float TrajectoryHeight);
  // One step of the lob from where it started to `target` (which may move).
  void LobTrajectory(GameObject& objectTrans, GameObject& target);
  // After `sec`, only while the ball is still live at the crease: the no-ball call, or the switch.
  void setInGameState(float sec, INGAME_STATES state);
  // The keeper takes the ball.
  void setBallAtWKeeper();
  Rigidbody* body() const;

  // --- scene references ---
  SceneLink BallCursor, target, ballShadow, Accuracy_Ball, PitchCollider, WicketKeeperGlovesPosition;
  // The short glowing trail it leaves while it flies (a broadcast aid: no part of its physics).
  SceneLink trail;
  std::vector<SceneLink> shotAccuracyTypes;

  // --- delivery parameters (tables indexed by BOWLER_TYPE) ---
  int bowlingSpeed = 0;
  std::array<float, 5> transLateSpeed{120, 120, 120, 120, 120};
  std::array<float, 5> BounceSpeed{0.7f, 0.65f, 0.6f, 0.6f, 0.6f};
  std::array<float, 6> spinOffset{2.0f, 2.5f, 3.0f, 3.0f, 3.0f, 3.0f};

  // --- flight state (public: fielders, keeper, umpire, camera and striker read and write it) ---
  int useTranslate = -1;  // 1 aimed flight, 0 bounce launch pending, -1 free flight
  bool isInAccuracyZone = false;
  bool moveAccuracyBall = false;
  bool isBallGrounded = false;
  bool isWideBall = false;
  bool isHitToBat = false;
  bool isHitToBody = false;
  bool isHitToBoundaryLine = false;
  bool ishitToStump = false;
  bool throwBallOnStump = false;
  bool isBallAtWicketKeeper = false;
  bool isBallThrownAtWeeketKeeper = false;
  bool isBallInFielderHand = false;
  bool isFielderWaitingForBall = false;
  bool isActivateBowlerAsFielder = false;
  int runIndex = 1;
  float shotPowerPercent = 0;
  bool isUsedBatPos = true;
  SHOT_ACCURACY shotAccuracyType = SHOT_ACCURACY::NONE;
  std::string shotAccuracyLabel;
  float speed = 1;
  float trajectoryHeight = 10;
  float tempSpeed = 1;
  Vec3 startPos{0};
  float lerpPos = 0;

  // --- lifecycle ---
  void configure(const nlohmann::json& fields) override;
  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void onCollisionEnter(const Collision& collision) override;

 private:
  // A ball over the rope on the full is a six wherever it comes down: the umpire signals it when it
  // lands, or this long after it crossed if it never touches the ground (caught in the stands).
  static constexpr double kSixSignalWithin = 3;
  double sixSignalBy_ = 0;
  bool downBeyondRope_ = false;  // the ball has touched something solid since it crossed the rope
  void aimedFlightStep();
  // Fun mode: a struck ball that comes to rest, or one a fielder holds, ends the ball.
  void funModeStop();
  void updateTrail();
  // The aimed flight is over (a contact, or a stroke before the ball pitched): one ball faced, and the
  // flight phase `next` (0: the bounce launch follows, -1: free flight).
  void endAimedFlight(int next);
  void bounceLaunch();
  void updateShadow();
  void batContact(const Collider& bat);
  void OnBatHit();
  void setShortPercentFoFunMode();
  void setShortPercentForNormalMode();
  void wideContact();
  void boundaryContact();
  void stumpsContact();
  void bodyContact();
  void leftFielderDeadZone();
  void waitForBallToGround_Six();
  void waitForBallToGround_Four();
  Routine AIRunDelay();
  Routine ActivateBowlerAsFielder();
  Routine setInGameStateAfter(float sec, INGAME_STATES state);
  void startRunDelay();
  void cancelRunDelay();
  void showCursorMarker(bool on);
  bool strikerIsOut() const;
  Scheduler::Id runDelay_ = 0;
  // Where the struck ball goes and how hard, as the bat met it (set at the first bat contact).
  float contactPower_ = 1;
  Vec3 contactDirection_{0, 0, -1};
};

}  // namespace crease
