/*
 * Carries the ball through a delivery and turns what it touches into match events. useTranslate
 * holds the phase: 1 is the straight flight to the cursor, 0 asks for one bounce launch in the
 * next physics step, and -1 leaves the ball to the physics engine. The contact handlers set flags
 * such as isHitToBat, ishitToStump and isBallAtWicketKeeper, and later contacts, the physics step
 * and the delayed routines test those flags to decide what still counts. Scoring, umpire calls and
 * camera changes go out to the shared instances of the other scripts. resetBallVariables has to
 * clear the flags before the next ball, or its contacts would be ignored.
 */
#include "ball/ball_script.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "audio/my_sound_manager.h"
#include "ball/ball_indicator_script.h"
#include "ball/stroke_contact.h"
#include "camera/camera_manager.h"
#include "match/in_game_controller.h"
#include "match/match_keys.h"
#include "overlays/effects.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene_data.h"
#include "players/batsman_script.h"
#include "players/bowler_script.h"
#include "players/fielder.h"
#include "players/umpire.h"
#include "players/wicket_keeper.h"
#include "shell/game_manager.h"
#include "shell/prefs.h"

namespace crease {

namespace {
InGamecontroller* match() {
  return InGamecontroller::SharedInstance();
}
bool funMode() {
  const GameManager* gm = GameManager::SharedInstance();
  return gm && gm->isFunMode;
}
// The meter's verdict stays in the indicator for the whole delivery, so the boundary, the stumps
// and the return to the bowler can each ask for it here.
bool noBall() {
  const BallIndicatorScript* i = BallIndicatorScript::SharedInstance();
  return i && i->isNoBall;
}
void cameraTo(CAMERA_TYPES type) {
  if (CameraManager* c = CameraManager::SharedInstance()) c->setCurrentCameraTypeTo(type);
}
// Used as an index into the speed and spin tables; without a bowler the first entry serves.
int bowlerTypeIndex() {
  const BowlerScript* b = BowlerScript::SharedInstance();
  return b ? static_cast<int>(b->bowlerType) : 0;
}
void umpireCall(UMPIRE_DECISION d) {
  if (Umpire* u = Umpire::SharedInstance()) u->setUmpireDecisionTo(d);
}
void umpireCallAfter(UMPIRE_DECISION d, float s) {
  if (Umpire* u = Umpire::SharedInstance()) u->setUmpireDecisionAfter(d, s);
}
void effectAfter(EFFECTS e, float s) {
  if (Effects* fx = Effects::SharedInstance()) fx->DisplayEffectAfter(e, s);
}
void setRenderers(GameObject* o, bool on) {
  if (!o) return;
  for (MeshRenderer* r : o->getComponentsInChildren<MeshRenderer>(true)) r->setEnabled(on);
}
// How far from the middle of the bat, across it, the ball meets the stroke's collider: 0 the middle, 1 its
// end (the colliders are laid out in the striker's own frame, across the bat along their z).
float acrossTheBat(const Collider& bat, const Vec3& ball) {
  // A collider that is not a box, or has no length along z, counts as a hit in the middle.
  const auto* box = dynamic_cast<const BoxCollider*>(&bat);
  if (!box || box->size().z <= 0) return 0;
  // With a box 0.8 long, a ball 0.2 from its centre gives 0.2 / 0.4 = 0.5. The local frame makes
  // this hold however the bat is turned. The result is not capped at 1.
  return std::abs(bat.transform().inverseTransformPoint(ball).z) / (box->size().z / 2);
}
}  // namespace

// --- set-up
// --------------------------------------------------------------------------------------------------

void BallScript::configure(const nlohmann::json& f) {
  BallCursor.read(f, "BallCursor");
  ballShadow.read(f, "ballShadow");
  Accuracy_Ball.read(f, "Accuracy_Ball");
  PitchCollider.read(f, "PitchCollider");
  WicketKeeperGlovesPosition.read(f, "WicketKeeperGlovesPosition");
  trail.read(f, "trail");
  readLinks(f, "shotAccuracyTypes", shotAccuracyTypes);
  speed = data::getFloat(f, "speed", speed);
  trajectoryHeight = data::getFloat(f, "trajectoryHeight", trajectoryHeight);
}

void BallScript::awake() {
  // These tables are indexed by the bowler's type: the speed of the aimed flight, the share of the
  // bowling speed kept after the bounce, and the degrees of turn for one step of spin.
  transLateSpeed = {120, 120, 120, 120, 120};
  BounceSpeed = {0.7f, 0.65f, 0.6f, 0.6f, 0.6f};
  spinOffset = {2.0f, 2.5f, 3.0f, 3.0f, 3.0f, 3.0f};
  // setNearLobTrajectoryVariables overwrites speed for a throw; this copy lets resetBallVariables
  // bring the configured value back.
  tempSpeed = speed;
}

void BallScript::start() {
  // The ball flies at the cursor object itself. The speed below falls as the meter rises: with a
  // maximum of 100 and a span of 40, a reading of 0.5 gives 80. Moving the meter after this point
  // no longer changes the ball.
  if (GameObject* cursor = BallCursor.get(*this)) target.set(cursor);
  // The delivery speed is fixed once, from the meter's reading when the ball is made.
  if (const BallIndicatorScript* i = BallIndicatorScript::SharedInstance())
    bowlingSpeed = static_cast<int>(static_cast<float>(i->bowlingMaxSpeed) -
                                    i->indicatorCurrentValue * static_cast<float>(i->bowlingSpeedConstant));
}

Rigidbody* BallScript::body() const {
  return gameObject().getComponent<Rigidbody>();
}

bool BallScript::strikerIsOut() const {
  const BatsmanScript* b = BatsmanScript::SharedInstance();
  return b && b->isBatsManOut;
}

void BallScript::showCursorMarker(bool on) {
  // The renderers of the first child are switched, not the cursor object, which must stay in place
  // as the target of the aimed flight.
  if (GameObject* cursor = BallCursor.get(*this))
    if (Transform* marker = cursor->transform().child(0)) setRenderers(&marker->gameObject(), on);
}

// --- the physics step
// ----------------------------------------------------------------------------------------

void BallScript::fixedUpdate() {
  // bounceLaunch sets useTranslate to -1 itself, so the checks for a free ball further down
  // already apply in the step of the launch.
  if (useTranslate == 1)
    aimedFlightStep();
  else if (useTranslate == 0)
    bounceLaunch();
  InGamecontroller* m = match();
  Rigidbody* rb = body();
  // The power ends once the free ball has slowed to a crawl, between 0.1 and 0.2. The lower bound
  // keeps a ball with no speed from ending it.
  if (useTranslate == -1 && m && m->use_Power_VampireBatsMan && rb) {
    const float v = glm::length(rb->velocity());
    if (v > 0.1f && v <= 0.2f) m->use_Power_VampireBatsMan = false;
  }
  if (useTranslate == -1 && funMode()) funModeStop();
  if (isBallThrownAtWeeketKeeper) {
    // The lob carries the ball; gravity and collisions have no part in it.
    if (rb && !rb->isKinematic()) rb->setKinematic(true);
    if (GameObject* gloves = WicketKeeperGlovesPosition.get(*this)) {
      LobTrajectory(gameObject(), *gloves);
      // The flag test makes the catch happen once, although the lob code goes on running while
      // isBallThrownAtWeeketKeeper is set.
      if (!isBallAtWicketKeeper &&
          glm::distance(transform().position(), gloves->transform().position()) <= 0.2f)
        setBallAtWKeeper();
    }
    setRendererON();
  }
  // Must come after the lob: a catch made just above is handled in the same step, and the glove
  // position and hidden renderers set here override what the lob did. The return keeps fielders
  // from chasing a held ball.
  if (isBallAtWicketKeeper) {
    if (rb && !rb->isKinematic()) rb->setKinematic(true);  // held: it moves with the gloves
    if (GameObject* gloves = WicketKeeperGlovesPosition.get(*this))
      transform().setPosition(gloves->transform().position());
    setRendererOff();
    Fielder::MoveBowlerTowardBall = false;
    updateShadow();
    updateTrail();
    return;
  }
  // While the ball is loose the nearest fielder is chosen again in each step, and the bowler is
  // called off because the field has taken over.
  if (Fielder::fieldingActivated && !isBallThrownAtWeeketKeeper && m) {
    m->ActivateNearFielder();
    Fielder::MoveBowlerTowardBall = false;
  }
  updateShadow();
  updateTrail();
}

void BallScript::funModeStop() {
  Rigidbody* rb = body();
  if (!rb) return;
  InGamecontroller* m = match();
  // At rest means 20 units a second or less, on the ground, after touching bat or body, with
  // nothing else having claimed the ball. A ball in a fielder's hand ends the play whatever its
  // speed.
  const bool atRest = glm::length(rb->velocity()) <= 20 && isBallGrounded && !isHitToBoundaryLine &&
                      !isBallAtWicketKeeper && !strikerIsOut() && !isBallThrownAtWeeketKeeper &&
                      !ishitToStump && (isHitToBat || isHitToBody);
  if (!atRest && !isBallInFielderHand) return;
  rb->setKinematic(true);
  if (isHitToBat) {
    // The contact flag is cleared as soon as it is used, because this method runs again in the
    // next step and would otherwise add the runs a second time.
    showRunsEffect(runIndex);
    isHitToBat = false;
  } else if (isHitToBody) {
    isHitToBody = false;
    if (m) m->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
  }
}

// The trail shows the ball's flight: from the hand to the bat or the keeper, and after a stroke while it
// is in the air or running fast, never while someone holds it.
void BallScript::updateTrail() {
  GameObject* o = trail.get(*this);
  TrailRenderer* t = o ? o->getComponent<TrailRenderer>() : nullptr;
  if (!t) return;
  const Rigidbody* rb = body();
  const MeshRenderer* look = gameObject().getComponentInChildren<MeshRenderer>();
  const bool shown = look && look->enabled();
  // The aimed flight is tested by its phase, since aimedFlightStep moves the ball by position and
  // holds its velocity at zero. Once free, the ball must be faster than 25.
  const bool flying = useTranslate == 1 || (rb && !rb->isKinematic() && glm::length(rb->velocity()) > 25);
  t->setEmitting(shown && flying && !isBallAtWicketKeeper && !isBallInFielderHand);
}

void BallScript::aimedFlightStep() {
  GameObject* aim = target.get(*this);
  if (!aim) return;
  const Vec3 to = aim->transform().position() - transform().position();
  // A vector of almost no length cannot be normalized, so a ball on top of its target keeps its
  // last heading.
  if (glm::length(to) > 1e-4f) transform().setRotation(lookRotation(glm::normalize(to)));
  // The aimed flight is a straight line: gravity must not build up a fall while the ball is carried.
  if (Rigidbody* rb = body()) rb->setVelocity(Vec3(0));
  // The step is not shortened near the target; a contact ends the flight. At 120 units a second, a
  // physics step of 0.02 seconds moves the ball 2.4 units.
  transform().setPosition(transform().position() +
                          transform().forward() * transLateSpeed[static_cast<size_t>(bowlerTypeIndex())] *
                              Time::fixedDeltaTime());
  // From here updateShadow lets the accuracy marker follow the ball, until a contact with bat,
  // body, stumps or keeper stops it.
  moveAccuracyBall = true;
}

void BallScript::bounceLaunch() {
  isBallGrounded = false;
  isHitToBoundaryLine = false;
  Rigidbody* rb = body();
  const InGamecontroller* m = match();
  if (m && m->use_Power_FireBall) {
    if (GameObject* hit = Scene::current().find("FireBallHitPoint")) {
      const Vec3 to = hit->transform().position() - transform().position();
      if (glm::length(to) > 1e-4f) transform().setRotation(lookRotation(glm::normalize(to)));
      // The vector is not normalized, so a hit point further away also gives a stronger push.
      if (rb) rb->addForce(to * static_cast<float>(bowlingSpeed) * kPushStep, ForceMode::VelocityChange);
    }
  } else {
    const BallIndicatorScript* ind = BallIndicatorScript::SharedInstance();
    // Without an indicator the ball is bowled as a good length with no spin.
    const int length = ind ? static_cast<int>(ind->ballLenghtType) : 2;
    const int spin = ind ? ind->ballSpinDirection : 0;
    const int type = bowlerTypeIndex();
    // The angle grows as the length gets shorter: a yorker (0) gives -3.9 degrees, a good length
    // (2) -6.5 and a bouncer (4) -19.5. A length of 5 would divide by zero.
    const float pitch = -19.5f / static_cast<float>(5 - length);
    // Spin turns the heading sideways: a bowler of type 0 with spin 2 turns the ball by 2.0 * 2 =
    // 4 degrees.
    transform().setRotation(
        eulerToQuat({pitch, spinOffset[static_cast<size_t>(type)] * static_cast<float>(spin), 0}));
    if (rb)
      rb->addForce(
          transform().forward() * static_cast<float>(bowlingSpeed) * BounceSpeed[static_cast<size_t>(type)],
          ForceMode::VelocityChange);
  }
  // The pitch has done its part, so its collider is switched off and cannot catch the ball as it
  // leaves.
  if (GameObject* pitchCollider = PitchCollider.get(*this))
    if (auto* c = pitchCollider->getComponent<Collider>()) c->setEnabled(false);
  // Ends the launch phase; if it stayed at 0, the push would be added again in each physics step.
  useTranslate = -1;
}

void BallScript::updateShadow() {
  const Vec3 p = transform().position();
  if (GameObject* shadow = ballShadow.get(*this)) {
    // The shadow keeps its own height and takes just x and z from the ball, so it stays on the
    // ground while the ball rises.
    const Vec3 s = shadow->transform().position();
    shadow->transform().setPosition({p.x, s.y, p.z});
  }
  if (moveAccuracyBall)
    if (GameObject* marker = Accuracy_Ball.get(*this)) {
      // The marker slides along z alone, within kMarkerZ on either side, and setShotAccuracyType
      // later reads where it stopped.
      const Vec3 a = marker->transform().position();
      marker->transform().setPosition({a.x, a.y, std::clamp(p.z, -kMarkerZ, kMarkerZ)});
    }
}

// --- contacts
// --------------------------------------------------------------------------------------------------

void BallScript::onTriggerEnter(Collider& other) {
  // Once the striker is out the ball is dead, and nothing it enters can add runs or start another
  // event.
  if (strikerIsOut()) return;
  const std::string& tag = other.tag();
  if (tag.empty() || tag == "Untagged") return;
  InGamecontroller* m = match();
  if (tag == "Bat") {
    batContact(other);
  } else if (tag == "AccuracyZone") {
    isInAccuracyZone = true;
    // The computer picks its stroke as the delivery enters the zone, so this applies just to the
    // aimed flight and not to a ball passing through later.
    if (m && !m->isPlayerBatting && useTranslate == 1)
      if (BatsmanScript* b = BatsmanScript::SharedInstance()) b->setopponentState();
  } else if (tag == "Wide") {
    wideContact();
  } else if (tag == "StadiumBoundary") {
    // During the toss the ball may touch the boundary without scoring.
    if (m && m->currentState != INGAME_STATES::TOSS_SCREEN && m->currentState != INGAME_STATES::TOSS_RESULT)
      boundaryContact();
  } else if (tag == "Wk_Body") {
    // A throw brushing the keeper's body does not count as a catch; it has to reach the catching
    // position or the gloves.
    if (!isBallThrownAtWeeketKeeper) setBallAtWKeeper();
  } else if (tag == "WK_catchPos") {
    setBallAtWKeeper();
  } else if (tag == "WK_LeftSide" || tag == "WK_RightSide") {
    if (isBallThrownAtWeeketKeeper)
      if (WicketKeeper* k = WicketKeeper::SharedInstance()) k->stumpRightSide = tag == "WK_RightSide";
  } else if (tag == "Fielder_DeadZone") {
    // The dead zone is the area close to the pitch where fielders stay out of play. Entering it
    // stops the chase, and leaving it starts the chase again through leftFielderDeadZone.
    Fielder::fieldingActivated = false;
    if (m) m->AIRunDecision = false;
  } else if (tag == "FunRun") {
    setRendererOff();
    setBallVelocitToZero();
  } else if (tag == "BackSide") {
    if (funMode()) setInGameState(1.3f, INGAME_STATES::BOWLER_RETURN_BACK);
  }
}

void BallScript::onTriggerExit(Collider& other) {
  const std::string& tag = other.tag();
  InGamecontroller* m = match();
  if (tag == "AccuracyZone") {
    isInAccuracyZone = false;
  } else if (tag == "cameraDeadZone") {
    if (isHitToBat && !isBallAtWicketKeeper && !isBallThrownAtWeeketKeeper && !isBallInFielderHand)
      cameraTo(CAMERA_TYPES::SMOOTH_FOLLOW_BALL);
  } else if (tag == "CameraBoundary") {
    if (Fielder::fieldingActivated && !funMode() && !isBallInFielderHand && !isFielderWaitingForBall)
      cameraTo(CAMERA_TYPES::SWITCH_TO_NEAREST_STADIUM_CAMERA);
  } else if (tag == "Fielder_DeadZone") {
    // Once the bowler has been given the ball, or the late check in ActivateBowlerAsFielder has
    // run with the field active, leaving the zone no longer starts the field again.
    if (m && m->currentState == INGAME_STATES::READY_TO_PLAY && !isActivateBowlerAsFielder)
      leftFielderDeadZone();
  } else if (tag == "Run_1") {
    // In fun mode the zones the ball has left decide the score: 1 from the reset, 2 after Run_1
    // and 3 after Run_2. funModeStop pays it out.
    runIndex = 2;
  } else if (tag == "Run_2") {
    runIndex = 3;
  }
}

void BallScript::leftFielderDeadZone() {
  if (isBallAtWicketKeeper || isBallThrownAtWeeketKeeper || funMode()) return;
  // A struck ball already has this camera from OnBatHit.
  if (!isHitToBat) cameraTo(CAMERA_TYPES::SMOOTH_FOLLOW_BALL);
  const InGamecontroller* m = match();
  // AIRunDelay begins by withdrawing the decision, so it is not started over one that already says
  // run.
  if (m && !m->AIRunDecision) startRunDelay();
  Fielder::fieldingActivated = true;
}

void BallScript::endAimedFlight(int next) {
  // The guard lets one contact per delivery through, so the ball faced is counted once, whether it
  // ends in a bounce (0) or straight off the bat (-1).
  if (useTranslate != 1) return;
  useTranslate = next;
  showCursorMarker(false);
  if (BatsmanScript* b = BatsmanScript::SharedInstance(); b && b->BatsmanObject)
    ++b->BatsmanObject->BallsPlayed;
}

void BallScript::onCollisionEnter(const Collision& collision) {
  endAimedFlight(0);  // the first contact ends the aimed flight; the bounce launch follows in the next step
  if (isHitToBoundaryLine) downBeyondRope_ = true;  // on the grass or in the stands
  const std::string& tag = collision.tag();
  // Such contacts still count for the two steps above, which have to see whatever the ball touches
  // first.
  if (tag.empty() || tag == "Untagged" || tag == "Fielder_Body") return;
  if (tag == "Ground") {
    isBallGrounded = true;
    if (funMode() && !strikerIsOut() && isHitToBody && !isHitToBoundaryLine)
      if (InGamecontroller* m = match()) m->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
  } else if (tag == "Stumps") {
    stumpsContact();
  } else if (tag == "BatsMan") {
    bodyContact();
  }
}

void BallScript::batContact(const Collider& bat) {
  BatsmanScript* b = BatsmanScript::SharedInstance();
  if (!b || isHitToBody) return;
  const AnimationState* clip = b->currentClipState();
  // The bat touches count from the point in the stroke given by batOffLength; before that the ball
  // passes through the swing.
  if (!clip || clip->normalizedTime() < b->batOffLength) return;
  MySoundManager::playSound(SOUND_CLIP::BALL_HIT, &gameObject(), false);
  moveAccuracyBall = false;
  isBallGrounded = false;
  // The push is given on the first touch. Later touches still play the sound and start the
  // bowler's routine, but do not strike the ball again.
  if (!isHitToBat && !ishitToStump) {
    // The incoming speed is removed first, so the stroke alone decides where the ball goes.
    setBallVelocitToZero();
    const GameManager* gm = GameManager::SharedInstance();
    // Fun mode keeps this full power and the plain direction of the shot; normal mode replaces
    // both according to where the ball met the bat and how well the stroke was timed.
    contactPower_ = 1;
    contactDirection_ = b->shotDirection;
    if (gm && gm->isFunMode) {
      setShortPercentFoFunMode();
    } else {
      setShortPercentForNormalMode();
      const float offSide = b->batsManType == BATSMAN_TYPE::RH_BATSMAN ? -1.0f : 1.0f;
      const StrokeContact k = strokeContact(shotAccuracyType, acrossTheBat(bat, transform().position()),
                                            b->shotDirection, offSide);
      contactPower_ = k.power;
      contactDirection_ = k.direction;
    }
    // A struck ball flies free: a full toss hit before it pitches does not go on to the cursor.
    endAimedFlight(-1);
    OnBatHit();
    isHitToBat = true;
    isHitToBody = false;
  }
  if (InGamecontroller* m = match()) m->takeRunDecision = true;
  if (WicketKeeper* k = WicketKeeper::SharedInstance()) k->runFlag = true;
  startRoutine(ActivateBowlerAsFielder());
}

void BallScript::OnBatHit() {
  const BatsmanScript* b = BatsmanScript::SharedInstance();
  if (!b) return;
  if (isUsedBatPos)
    if (Transform* bat = b->pos.transform(*b)) transform().setPosition(bat->position());
  if (Rigidbody* rb = body()) {
    // A kinematic body ignores forces, so this has to come before the push. With contact power 1,
    // shot power 45 and a bowling speed of 80, the push is 3600 times kPushStep along the contact
    // direction.
    rb->setKinematic(false);
    rb->addForce(
        contactDirection_ * contactPower_ * shotPowerPercent * static_cast<float>(bowlingSpeed) * kPushStep,
        ForceMode::VelocityChange);
  }
  setRendererON();
  cameraTo(CAMERA_TYPES::SMOOTH_FOLLOW_BALL);
}

void BallScript::setShortPercentFoFunMode() {
  shotPowerPercent = 80;
}

void BallScript::setShortPercentForNormalMode() {
  struct Range {
    int low, high;
  };
  static constexpr Range kPlayer[3] = {{40, 50}, {35, 45}, {30, 40}};
  static constexpr Range kPlayerLoft[3] = {{40, 60}, {40, 55}, {40, 50}};
  // On hard the computer hits a little softer than it might (37-47, lofted 36-50): harder, it made 13 an
  // over against the test player and won every match.
  static constexpr Range kComputer[3] = {{30, 40}, {35, 45}, {37, 47}};
  // The computer hits its lofted strokes as hard as the player his, and harder on harder sides: else it
  // never clears the rope.
  static constexpr Range kComputerLoft[3] = {{35, 48}, {38, 52}, {36, 50}};
  // The difficulty picks the column. For example, at difficulty 1 the player's lofted stroke is
  // drawn from 40 to 55, the grounded one from 35 to 45.
  const int d = prefs().getInt(std::string(match_keys::DifficultyIndex));
  if (d < 0 || d > 2) return;  // the previous power stays in force
  const InGamecontroller* m = match();
  const bool playerBats = m && m->isPlayerBatting;
  const BatsmanScript* striker = BatsmanScript::SharedInstance();
  // The player's loft comes from his own choice in isLaftShot, but the computer's has to be read
  // from how steeply its shot climbs.
  const bool computerLofts = !playerBats && striker && striker->shotDirection.y > kLoftedClimb;
  const Range r = !playerBats ? (computerLofts ? kComputerLoft[d] : kComputer[d])
                              : (m->isLaftShot ? kPlayerLoft[d] : kPlayer[d]);
  shotPowerPercent = static_cast<float>(Random::range(r.low, r.high));
}

void BallScript::wideContact() {
  const BatsmanScript* b = BatsmanScript::SharedInstance();
  if (!b) return;
  const float x = transform().position().x, striker = b->transform().position().x;
  const bool outside =
      b->batsManType == BATSMAN_TYPE::RH_BATSMAN ? (x >= 1 && x >= striker) : (x <= -1 && x <= -striker);
  const InGamecontroller* m = match();
  // A wide needs a ball that nothing has touched or gathered. A no-ball takes precedence over it,
  // and the BallMadUmpire power rules it out.
  if (!outside || noBall() || ishitToStump || isHitToBat || isHitToBody ||
      (m && m->use_Power_BallMadUmpire) || isBallThrownAtWeeketKeeper || isBallAtWicketKeeper)
    return;
  isWideBall = true;
  if (Rigidbody* rb = body()) rb->setKinematic(false);
  if (WicketKeeper* k = WicketKeeper::SharedInstance()) k->setWicketKeeperState();
}

void BallScript::boundaryContact() {
  InGamecontroller* m = match();
  if (m) m->AIRunDecision = false;
  // Tested before the flag is set at the end, so one ball scores one boundary however often it
  // enters the zone.
  if (!isHitToBoundaryLine && !ishitToStump && !strikerIsOut()) {
    const bool ballMad = m && m->use_Power_BallMadUmpire, batMad = m && m->use_Power_BatMadUmpire;
    // The powers override the bounce: BallMadUmpire makes any boundary a four, BatMadUmpire makes
    // it a six even along the ground, and the first wins if both are on. Without them a ball that
    // has touched the ground is a four.
    if (ballMad || (!batMad && isBallGrounded)) {
      effectAfter(EFFECTS::EFFECT_4_RUNS, 0.4f);
      invokeRepeating("waitForBallToGround_Four", 0.4f, 0.1f, [this] { waitForBallToGround_Four(); });
    } else {
      effectAfter(EFFECTS::EFFECT_6_RUNS, 0.2f);
      // The signal waits for the ball to come down, but not beyond this time, in case it lands on
      // nothing. The landing flag is cleared first so an earlier contact cannot answer for this
      // one.
      sixSignalBy_ = Time::timeAsDouble() + kSixSignalWithin;
      downBeyondRope_ = false;
      invokeRepeating("waitForBallToGround_Six", 0.1f, 0.1f, [this] { waitForBallToGround_Six(); });
    }
  }
  isHitToBoundaryLine = true;
}

void BallScript::waitForBallToGround_Six() {
  // Any one of the three lets the signal through: the ball was grounded, it hit something beyond
  // the rope, or the time ran out. Until then the call repeats ten times a second.
  if (!isBallGrounded && !downBeyondRope_ && Time::timeAsDouble() < sixSignalBy_) return;
  if (noBall()) {
    // The no-ball is signalled first, and the flag leaves the six for the umpire to show as well.
    if (Umpire* u = Umpire::SharedInstance()) u->showSixDecision = true;
    umpireCall(UMPIRE_DECISION::NO_BALL);
  } else {
    umpireCall(UMPIRE_DECISION::SIX);
  }
  setBallVelocitToZero();
  if (InGamecontroller* m = match()) m->spawnFielders();
  // The repeating call has to end itself here, or the umpire would be told again a tenth of a
  // second later.
  cancelInvoke("waitForBallToGround_Six");
}

void BallScript::waitForBallToGround_Four() {
  // There is nothing to wait for as in the case of a six: the 0.4 seconds before the first call
  // are the whole delay, and that call cancels the repeat.
  if (noBall()) {
    if (Umpire* u = Umpire::SharedInstance()) u->showFourDecision = true;
    umpireCall(UMPIRE_DECISION::NO_BALL);
  } else {
    umpireCall(UMPIRE_DECISION::FOUR);
  }
  setBallVelocitToZero();
  if (InGamecontroller* m = match()) m->spawnFielders();
  cancelInvoke("waitForBallToGround_Four");
}

void BallScript::stumpsContact() {
  moveAccuracyBall = false;
  WicketKeeper* keeper = WicketKeeper::SharedInstance();
  // This branch is for the delivery itself. A ball thrown at the keeper or already in his gloves
  // cannot bowl the striker, and ishitToStump stops a second count.
  if (!isBallThrownAtWeeketKeeper && !ishitToStump && !isBallAtWicketKeeper) {
    throwBallOnStump = false;
    if (Rigidbody* rb = body()) rb->setKinematic(false);
    cameraTo(CAMERA_TYPES::STEADY);
    InGamecontroller* m = match();
    const bool ballMad = m && m->use_Power_BallMadUmpire, batMad = m && m->use_Power_BatMadUmpire;
    // BallMadUmpire gives him out even on a free hit or no-ball. Otherwise BatMadUmpire, a
    // stumping in progress, a free hit or a no-ball saves him.
    const bool out =
        ballMad || (!batMad && !(keeper && keeper->isStumpingRoutine()) && !(m && m->isFreeHit) && !noBall());
    BatsmanScript* b = BatsmanScript::SharedInstance();
    if (out && m && b) {
      // Set before the records are written, since strikerIsOut makes the trigger handler ignore
      // what the ball enters from now on.
      b->isBatsManOut = true;
      if (b->BatsmanObject) {
        b->BatsmanObject->outStatus = "Bowled out";
        b->BatsmanObject->isOut = true;
      }
      ++m->WicketCount;
      if (BowlerScript* bowler = BowlerScript::SharedInstance(); bowler && bowler->BowlerObject)
        ++bowler->BowlerObject->Wickets;
      m->updateTournamentWicketCount();
      m->updateTotalWicketCount();
      // The last entry stands for the current ball, so it is marked in place; a new entry is added
      // just when the list is empty.
      if (m->WicketSequenceList.empty())
        m->WicketSequenceList.push_back(1);
      else
        m->WicketSequenceList.back() = 1;
      m->record.dismissal(DISMISSAL::BOWLED);
      MatchStore keys = MatchStore::current();
      keys.markBatsmanOut();
      if (funMode()) keys.setSetInt(match_keys::isBatsManOut, 1);
      umpireCallAfter(UMPIRE_DECISION::OUT, 1.2f);
      if (keeper) keeper->setCurrentStateTo(WICKET_KEEPER_STATES::APPEAL);
    } else if (m && m->isFreeHit) {
      effectAfter(EFFECTS::EFFECT_NOT_OUT, 1.2f);
      umpireCallAfter(UMPIRE_DECISION::NODDING, 1.2f);
    } else {
      umpireCallAfter(UMPIRE_DECISION::NO_BALL, 1.2f);
    }
    Fielder::fieldingActivated = false;
    ishitToStump = true;
    if (Stumps* stumps = Stumps::SharedInstance()) {
      // Fast bowlers have one animation for broken stumps, while spinners get one of two, drawn at
      // random with the first more likely.
      const bool spinner = bowlerTypeIndex() == static_cast<int>(BOWLER_TYPE::SPIN_BOWLER);
      stumps->play(!spinner ? STUMPS_ANIMATION::FAST_BALL_1
                            : (Random::range(0, 100) > 60 ? STUMPS_ANIMATION::SPIN_BALL_2
                                                          : STUMPS_ANIMATION::SPIN_BALL_1));
    }
  }
  Fielder::MoveBowlerTowardBall = false;
}

void BallScript::bodyContact() {
  moveAccuracyBall = false;
  // Touching the body after the bat, or during a throw, does not make this a ball off the body.
  if (isBallThrownAtWeeketKeeper || isHitToBat) return;
  InGamecontroller* m = match();
  if (m) {
    m->takeRunDecision = true;
    if (!m->AIRunDecision) startRunDelay();
  }
  BatsmanScript* b = BatsmanScript::SharedInstance();
  // With this power the body works like a bat: the ball is stopped, then sent off along the shot
  // direction with power 65 on the first ground and 75 on the others.
  if (m && m->use_Power_VampireBatsMan && b) {
    setBallVelocitToZero();
    shotPowerPercent = MatchStore::current().getInt(match_keys::GroundIndex) < 1 ? 65.0f : 75.0f;
    Vec3 dir = b->shotDirection;
    if (b->isIdleRoutine()) {
      // With no stroke played, the ball goes off at random to the rear: 180 degrees gives (0, 0,
      // -1), and both 110 and 250 still have a negative z.
      const float yaw = glm::radians(static_cast<float>(Random::range(110, 250)));
      dir = Vec3(std::sin(yaw), 0, std::cos(yaw));
    }
    if (Rigidbody* rb = body())
      rb->addForce(dir * shotPowerPercent * static_cast<float>(bowlingSpeed) * kPushStep,
                   ForceMode::VelocityChange);
  }
  isHitToBody = true;
  if (Rigidbody* rb = body()) rb->setKinematic(false);
  if (b) b->isShotButtonVisible = false;
  if (WicketKeeper* k = WicketKeeper::SharedInstance()) k->runFlag = true;
  startRoutine(ActivateBowlerAsFielder());
}

void BallScript::setBallAtWKeeper() {
  moveAccuracyBall = false;
  // Ends the computer's polling and withdraws its call, so the batsmen do not set off once the
  // ball is gathered.
  cancelRunDelay();
  if (InGamecontroller* m = match()) m->AIRunDecision = false;
  WicketKeeper* keeper = WicketKeeper::SharedInstance();
  if (isBallThrownAtWeeketKeeper) {
    // For a throw the keeper's state is set before the flag goes up, for a delivery after it. Keep
    // both orders unless you know what the keeper reads.
    if (keeper) keeper->setWicketKeeperState();
    isBallAtWicketKeeper = true;
    cameraTo(CAMERA_TYPES::STEADY);
  } else {
    if (isBallAtWicketKeeper) return;
    isBallAtWicketKeeper = true;
    cameraTo(CAMERA_TYPES::STEADY);
    if (keeper) keeper->setWicketKeeperState();
  }
  // During a dive the play is not sent back to the bowler from here.
  if (!(keeper && keeper->isPlayingDive)) setInGameState(1.3f, INGAME_STATES::BOWLER_RETURN_BACK);
}

// --- delayed routines
// ------------------------------------------------------------------------------------------

void BallScript::startRunDelay() {
  // Stopping the earlier routine first keeps a single one writing AIRunDecision.
  cancelRunDelay();
  runDelay_ = startRoutine(AIRunDelay());
}

void BallScript::cancelRunDelay() {
  if (runDelay_) stopRoutine(runDelay_);
  runDelay_ = 0;
}

Routine BallScript::AIRunDelay() {
  if (InGamecontroller* m = match()) m->AIRunDecision = false;
  // The batsmen see where it has gone, then run while it is loose and no fielder is near enough to it to
  // beat them; once a fielder has it, or it is on its way in, they stay. Now and then, on a ball, they
  // run whoever is near it.
  co_await WaitForSeconds{kComputerCallAfter};
  // Drawn once before the loop, so the computer is bold or careful for the whole ball and does not
  // change its nature between polls.
  const bool chancing = Random::range(0, 100) < kComputerChancesPercent;
  while (!isBallThrownAtWeeketKeeper && !isBallAtWicketKeeper && !isBallInFielderHand) {
    // The call is renewed every tenth of a second, so a run that looked good is withdrawn when a
    // fielder gets close.
    if (InGamecontroller* m = match()) m->AIRunDecision = computerWouldRun(chancing);
    co_await WaitForSeconds{0.1f};
  }
  // The routine is over, so its handle is dropped and cancelRunDelay has nothing to stop.
  runDelay_ = 0;
}

bool BallScript::computerWouldRun(bool chancing) const {
  const InGamecontroller* m = match();
  if (!m || !Fielder::fieldingActivated || isHitToBoundaryLine || strikerIsOut()) return false;
  // Taking a chance skips the distance checks, but not the ones above: the ball must be in the
  // field, inside the rope and the striker not out.
  if (chancing) return true;
  const Vec3 at = transform().position();
  // Distances here are measured along the ground, so a high ball is judged by the spot below it.
  // It must first be far enough from the keeper's stumps.
  if (glm::length(Vec2(at.x, at.z - kKeeperStumpsZ)) < kComputerRunsBeyond) return false;
  for (const Fielder* f : m->Fielders)
    if (f && f->gameObject().activeInHierarchy()) {
      const Vec3 d = f->transform().position() - at;
      if (glm::length(Vec2(d.x, d.z)) < kComputerRunsClearOf) return false;
    }
  return true;
}

Routine BallScript::ActivateBowlerAsFielder() {
  co_await WaitForSeconds{1.2f};
  // If the ball is still near the pitch 1.2 seconds after the contact, with no fielder active, the
  // bowler goes for it and the computer's run is called off.
  if (!Fielder::fieldingActivated && !isBallAtWicketKeeper && !strikerIsOut() &&
      !isBallThrownAtWeeketKeeper && !ishitToStump) {
    Fielder::MoveBowlerTowardBall = true;
    isActivateBowlerAsFielder = true;
    cancelRunDelay();
    if (InGamecontroller* m = match()) {
      m->AIRunDecision = false;
      m->use_Power_VampireBatsMan = false;
    }
  } else if (Fielder::fieldingActivated) {
    // The field is already active, so the bowler stays back. The flag alone is set, which keeps
    // leftFielderDeadZone from running again for this ball.
    isActivateBowlerAsFielder = true;
  }
}

void BallScript::setInGameState(float sec, INGAME_STATES state) {
  startRoutine(setInGameStateAfter(sec, state));
}

Routine BallScript::setInGameStateAfter(float sec, INGAME_STATES state) {
  co_await WaitForSeconds{sec};
  InGamecontroller* m = match();
  const BatsmanScript* b = BatsmanScript::SharedInstance();
  const WicketKeeper* keeper = WicketKeeper::SharedInstance();
  // The match may have moved on during the wait, so everything is tested again: the change is
  // dropped if play has left READY_TO_PLAY, the striker is out of his crease, or a stumping or a
  // throw at the stumps is under way.
  if (!m || m->currentState != INGAME_STATES::READY_TO_PLAY || (b && !b->insideCrease) ||
      (keeper && keeper->isStumpingRoutine()) || throwBallOnStump)
    co_return;
  // A no-ball replaces the requested state with the umpire's call and the free hit effect.
  if (noBall()) {
    if (Effects* fx = Effects::SharedInstance()) fx->DisplayEffect(EFFECTS::EFFECT_FREE_HITS);
    umpireCall(UMPIRE_DECISION::NO_BALL);
  } else {
    m->setCurrentInGameStateTo(state);
  }
}

// --- other operations
// ------------------------------------------------------------------------------------------

void BallScript::resetBallVariables() {
  isActivateBowlerAsFielder = isBallThrownAtWeeketKeeper = isBallGrounded = isWideBall = false;
  isHitToBat = isHitToBody = isFielderWaitingForBall = isBallAtWicketKeeper = false;
  throwBallOnStump = ishitToStump = isBallInFielderHand = false;
  isHitToBoundaryLine = false;
  // The zero vector tells LobTrajectory to take a new starting point; without this the next throw
  // would start from the old one.
  startPos = Vec3(0);
  // Keeps gravity and collisions from moving the ball while it waits at the bowler's hand, where
  // it is placed below.
  if (Rigidbody* rb = body()) rb->setKinematic(true);
  showCursorMarker(true);
  speed = tempSpeed;
  Fielder::fieldingActivated = false;
  if (GameObject* marker = Accuracy_Ball.get(*this)) {
    const Vec3 a = marker->transform().position();
    marker->transform().setPosition({a.x, a.y, -kMarkerZ});
  }
  shotAccuracyType = SHOT_ACCURACY::NONE;
  shotAccuracyLabel.clear();
  runIndex = 1;
  if (BowlerScript* b = BowlerScript::SharedInstance())
    if (Transform* hand = b->BallReleasePosition.transform(*b)) transform().setPosition(hand->position());
  setRendererOff();
  if (GameObject* o = trail.get(*this))
    if (auto* t = o->getComponent<TrailRenderer>()) {
      // Cleared after the ball has been moved, so no streak is left from its old place to the
      // hand.
      t->setEmitting(false);
      t->clear();
    }
}

void BallScript::setRendererON() {
  setRenderers(&gameObject(), true);
  setRenderers(ballShadow.get(*this), true);
}

void BallScript::setRendererOff() {
  setRenderers(&gameObject(), false);
  setRenderers(ballShadow.get(*this), false);
}

void BallScript::setBallVelocitToZero() {
  Rigidbody* rb = body();
  // A kinematic body has no velocity of its own to clear, so it is left alone.
  if (rb && !rb->isKinematic()) {
    rb->setVelocity(Vec3(0));
    rb->setAngularVelocity(Vec3(0));
  }
}

void BallScript::setShotAccuracyType() {
  GameObject* marker = Accuracy_Ball.get(*this);
  if (!marker) return;
  const Vec3 at = marker->transform().position();
  // The nearest marker wins, and its index becomes the accuracy, so the list must be in the order
  // of SHOT_ACCURACY. If no marker is found, the earlier value stays.
  float best = std::numeric_limits<float>::max();
  for (size_t i = 0; i < shotAccuracyTypes.size(); ++i) {
    GameObject* o = shotAccuracyTypes[i].get(*this);
    if (!o) continue;
    const float d = glm::distance(o->transform().position(), at);
    if (d < best) {
      best = d;
      shotAccuracyType = static_cast<SHOT_ACCURACY>(i);
      shotAccuracyLabel = o->name();
    }
  }
}

void BallScript::showRunsEffect(int runs) {
  InGamecontroller* m = match();
  // The range check also protects the table below, which is read at runs - 1.
  if (!m || runs < 1 || runs > 3) return;
  m->CurrentMatchRuns += runs;
  static constexpr EFFECTS kRuns[] = {EFFECTS::EFFECT_1_RUN, EFFECTS::EFFECT_2_RUNS, EFFECTS::EFFECT_3_RUNS};
  if (Effects* fx = Effects::SharedInstance()) fx->DisplayEffect(kRuns[runs - 1]);
}

void BallScript::setNearLobTrajectoryVariables(float Speed, float TrajectoryHeight) {
  // Speed is the share of the path covered in a second: a value of 1.5 becomes 1.3, and the lob
  // takes about 0.77 seconds.
  speed = Speed - 0.2f;
  trajectoryHeight = TrajectoryHeight;
}

void BallScript::LobTrajectory(GameObject& objectTrans, GameObject& aim) {
  // The start is taken on the first step of a throw and kept, because the ball's own position
  // changes with each step.
  if (startPos == Vec3(0)) {
    startPos = objectTrans.transform().position();
    lerpPos = 0;
  }
  lerpPos = std::clamp(lerpPos + Time::deltaTime() * speed, 0.0f, 1.0f);
  // The target is read again in each step, so the ball still arrives if the gloves move.
  Vec3 p = glm::mix(startPos, aim.transform().position(), lerpPos);
  // The sine adds nothing at either end and the full trajectoryHeight halfway, where lerpPos is
  // 0.5.
  p.y += trajectoryHeight * std::sin(3.14159265f * lerpPos);
  objectTrans.transform().setPosition(p);
}

}  // namespace crease
