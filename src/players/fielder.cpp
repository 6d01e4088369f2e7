#include "players/fielder.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "ball/ball_indicator_script.h"
#include "ball/ball_script.h"
#include "camera/camera_manager.h"
#include "match/in_game_controller.h"
#include "match/match_keys.h"
#include "overlays/effects.h"
#include "platform/anim/animation.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene.h"
#include "platform/scene_data.h"
#include "players/batsman_script.h"
#include "players/bowler_script.h"
#include "players/umpire.h"
#include "players/wicket_keeper.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"

namespace crease {

namespace {
using F = FIELDER_STATES;

BallScript* ball() {
  return BallScript::SharedInstance();
}
InGamecontroller* match() {
  return InGamecontroller::SharedInstance();
}
bool funMode() {
  const GameManager* gm = GameManager::SharedInstance();
  return gm && gm->isFunMode;
}
float ballSpeed() {
  const BallScript* b = ball();
  const Rigidbody* rb = b ? b->body() : nullptr;
  return rb ? glm::length(rb->velocity()) : 0;
}
Vec3 flat(Vec3 v) {
  v.y = 0;
  return v;
}
void cameraTo(CAMERA_TYPES t) {
  if (CameraManager* c = CameraManager::SharedInstance()) c->setCurrentCameraTypeTo(t);
}
void hideAndStopBall(bool kinematic) {
  BallScript* b = ball();
  if (!b) return;
  b->setRendererOff();
  b->setBallVelocitToZero();
  if (kinematic)
    if (Rigidbody* rb = b->body()) rb->setKinematic(true);
}

// The throw's timing by kind: pick-up phase end, synchronising factor, pose at once, clip speed after the
// pick-up, hand shows the ball from, release at, lob speed and height, camera at release.
struct Throw {
  float pickUpUntil, factor;
  bool poseAtOnce;
  float speedAfter, handFrom, releaseAt, lobSpeed, lobHeight;
  CAMERA_TYPES camera;
};
constexpr Throw kFar{
    0.375f, 0.376f, false, 1.0f, 0.376f, 0.613f, 1.0f, 11, CAMERA_TYPES::SMOOTH_LOOK_AT_BALL};
constexpr Throw kNear{0.425f, 0.426f, true, 0.8f, 0.426f, 0.644f, 1.4f, 5, CAMERA_TYPES::SMOOTH_FOLLOW_BALL};
constexpr Throw kUnderArm{
    0.344f, 0.345f, true, 1.0f, 0.345f, 0.554f, 1.0f, 15, CAMERA_TYPES::SMOOTH_FOLLOW_BALL};
const Throw& throwOf(F s) {
  return s == F::PICK_AND_THROW_TOWARD_WICKET_KEEPER ? kFar : s == F::UNDER_ARM_THROW ? kUnderArm : kNear;
}
}  // namespace

void Fielder::configure(const nlohmann::json& f) {
  Bowler.read(f, "Bowler");
  Swipe.read(f, "Swipe");
  NearPointToBall.read(f, "NearPointToBall");
  DummyballPosition.read(f, "DummyballPosition");
  idleAnimationSpeed = data::getFloat(f, "idleAnimationSpeed", idleAnimationSpeed);
  ballMagnitude = data::getFloat(f, "ballMagnitude", ballMagnitude);
}

void Fielder::awake() {
  if (transform().childCount() > 0) animaton = transform().child(0)->gameObject().getComponent<Animation>();
}

// --- placing
// ---------------------------------------------------------------------------------------------------

void Fielder::StartFielder() {
  if (GameObject* bowler = Bowler.get(*this)) IdlePosition = bowler->transform().position();
  if (!animaton && transform().childCount() > 0)
    animaton = transform().child(0)->gameObject().getComponent<Animation>();
  if (IdlePosition == Vec3(0))
    IdlePosition = transform().position();
  else
    transform().setPosition(IdlePosition);
  spawnFielder();
  if (BallScript* b = ball()) b->isBallInFielderHand = false;
  setCurrentStateTo(F::IDLE);
  ballPick = activate = false;
  for (Collider* c : gameObject().getComponents<Collider>()) c->setEnabled(true);
}

void Fielder::spawnFielder() {
  transform().setPosition(IdlePosition);
  ballPick = activate = false;
  fieldingActivated = false;
  if (GameObject* near = NearPointToBall.get(*this)) {
    near->transform().setParent(nullptr);
    near->transform().setPosition(transform().position());
  }
  MoveBowlerTowardBall = false;
  if (GameObject* bowler = Bowler.get(*this)) {
    bowler->setActive(true);
    gameObject().setActive(false);
  }
  showHandBall(false);
  if (const BatsmanScript* striker = BatsmanScript::SharedInstance())
    faceLevel(striker->transform().position());
}

// --- states
// ------------------------------------------------------------------------------------------------------

AnimationState* Fielder::clip() const {
  const InGamecontroller* m = match();
  return m ? clipState(animaton, m->FieldersAnimationClips.at(static_cast<int>(currentState))) : nullptr;
}

void Fielder::setCurrentStateTo(FIELDER_STATES state) {
  currentState = state;
  BallScript* b = ball();
  InGamecontroller* m = match();
  switch (state) {
    case F::IDLE:
      routine_ = Bound::Idle;
      animationSpeed = idleAnimationSpeed;
      showHandBall(false);
      break;
    case F::MOVE_TOWARDS_BALL:
      routine_ = Bound::Move;
      if (b) faceLevel(b->transform().position());
      animationSpeed = 1.8f;
      RunSpeeed = kChaseSpeed;
      if (b) b->isFielderWaitingForBall = false;
      break;
    case F::WAIT_FOR_BALL_TO_COME_CLOSE:
      routine_ = Bound::Wait;
      if (b) b->isFielderWaitingForBall = true;
      break;
    case F::PICK_AND_THROW_TOWARD_WICKET_KEEPER:
    case F::PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR:
    case F::UNDER_ARM_THROW: {
      routine_ = Bound::Throw;
      animationSpeed = 1;
      released_ = false;
      if (WicketKeeper* k = WicketKeeper::SharedInstance()) {
        k->fielder.set(&gameObject());
        const Vec3 to = k->transform().position() - transform().position();
        if (glm::length(to) > 1e-4f) transform().setRotation(lookRotation(glm::normalize(to)));
      }
      activate = false;
      if (b) {
        if (GameObject* shadow = b->ballShadow.get(*b)) startPoint = shadow->transform().position();
        const GameObject* hand = DummyballPosition.get(*this);
        dist = hand ? glm::distance(hand->transform().position(), startPoint) : 0;
        b->isBallInFielderHand = true;
      }
      if (m) m->AIRunDecision = false;
      MoveBowlerTowardBall = false;
      break;
    }
    case F::CATCH_BOWLER:
      routine_ = Bound::Catch;
      animationSpeed = 0.5f;
      showHandBall(true);
      if (const BatsmanScript* striker = BatsmanScript::SharedInstance()) {
        const Vec3 to = striker->transform().position() - transform().position();
        if (glm::length(to) > 1e-4f) transform().setRotation(lookRotation(glm::normalize(to)));
      }
      activate = false;
      if (m) m->AIRunDecision = false;
      if (b) b->isBallInFielderHand = true;
      ballPick = true;
      if (b) {
        startPoint = b->transform().position();
        const GameObject* hand = DummyballPosition.get(*this);
        dist = hand ? glm::distance(hand->transform().position(), startPoint) : 0;
      }
      if (m) {
        const GameManager* gm = GameManager::SharedInstance();
        const BallIndicatorScript* ind = BallIndicatorScript::SharedInstance();
        const bool commentary = gm && gm->commentraryCount == 1;
        if (m->use_Power_BallMadUmpire ||
            (commentary && !m->use_Power_BatMadUmpire && !(ind && ind->isNoBall) && !m->isFreeHit))
          Scene::current().instantiate("Prefabs/caughtsound", transform().position(), Quat(1, 0, 0, 0));
      }
      break;
    case F::APPEAL:
      routine_ = Bound::Appeal;
      animationSpeed = 1;
      if (const Umpire* u = Umpire::SharedInstance()) faceLevel(u->transform().position());
      appealOutcome_ = appealOutcome();
      invokeRepeating("EffectDelayWait", 0, 0.1f, [this] { EffectDelayWait(); });
      break;
    case F::DIVE_LEFT:
    case F::DIVE_RIGHT:
      routine_ = Bound::Dive;
      animationSpeed = 1;
      break;
    default:
      routine_ = Bound::None;  // the reserved states bind nothing
      break;
  }
  if (m && !(m->currentState == INGAME_STATES::TOSS_SCREEN))
    if (auto c = m->FieldersAnimationClips.at(static_cast<int>(state))) {
      clipName = c->name();
      playStateClip(animaton, c, animationSpeed);
    }
}

// --- per frame
// ---------------------------------------------------------------------------------------------------

void Fielder::update() {
  if (GameStateHandler::currentState() != GAME_STATE::INGAME || !ball()) return;
  switch (routine_) {
    case Bound::Idle:
      idle();
      break;
    case Bound::Move:
      moveTowardsBall();
      break;
    case Bound::Wait:
      waitForBallToComeclose();
      break;
    case Bound::Throw:
      pickAndThrow();
      break;
    case Bound::Catch:
      catchedBowler();
      break;
    case Bound::Appeal:
      appeal();
      break;
    case Bound::Dive:
      dive();
      break;
    case Bound::None:
      break;
  }
}

Vec3 Fielder::ballPosition() const {
  const BallScript* b = ball();
  return b ? b->transform().position() : Vec3(0);
}

void Fielder::faceLevel(const Vec3& point) {
  const Vec3 to = flat(point - transform().position());
  if (glm::length(to) > 1e-4f) transform().setRotation(lookRotation(glm::normalize(to)));
}

void Fielder::refreshRelativePosition() {
  relativePosition = transform().inverseTransformPoint(ballPosition());
}

void Fielder::showHandBall(bool on) {
  if (GameObject* hand = DummyballPosition.get(*this))
    for (MeshRenderer* r : hand->getComponentsInChildren<MeshRenderer>(true)) r->setEnabled(on);
}

float Fielder::distanceToKeeper() const {
  const WicketKeeper* k = WicketKeeper::SharedInstance();
  return k ? glm::distance(transform().position(), k->transform().position()) : 0;
}

void Fielder::idle() {
  const BallScript* b = ball();
  if (funMode()) {
    if (!fieldingActivated)
      if (const BatsmanScript* s = BatsmanScript::SharedInstance()) faceLevel(s->transform().position());
    return;
  }
  if (fieldingActivated)
    faceLevel(ballPosition());
  else if (const BatsmanScript* s = BatsmanScript::SharedInstance())
    faceLevel(s->transform().position());
  refreshRelativePosition();
  if (fieldingActivated && !ballPick && !isBowlersDouble() && relativePosition.y <= 30) {
    if (b->isBallInFielderHand || b->isBallThrownAtWeeketKeeper) return;
    const GameObject* swipe = Swipe.get(*this);
    const Vec3 line = flat((swipe ? swipe->transform().position() : Vec3(0)) - ballPosition());
    const Vec3 facing = flat(transform().forward());
    bool inPath = false;
    if (glm::length(line) > 1e-4f && glm::length(facing) > 1e-4f)
      inPath = glm::degrees(std::acos(
                   std::clamp(glm::dot(glm::normalize(line), glm::normalize(facing)), -1.0f, 1.0f))) < 22;
    if (inPath || activate) {
      activate = true;
      setCurrentStateTo(F::MOVE_TOWARDS_BALL);
    }
  } else if (MoveBowlerTowardBall && isBowlersDouble()) {
    setCurrentStateTo(F::MOVE_TOWARDS_BALL);
  }
}

void Fielder::moveTowardsBall() {
  const BallScript* b = ball();
  if (b->isBallInFielderHand || ballPick) {
    setCurrentStateTo(F::IDLE);
    return;
  }
  const bool chase = isBowlersDouble() ? (MoveBowlerTowardBall && !fieldingActivated)
                                       : (!MoveBowlerTowardBall && activate && fieldingActivated);
  if (!chase) {
    setCurrentStateTo(F::IDLE);
    return;
  }
  const Vec3 at = ballPosition();
  const float step = RunSpeeed * Time::deltaTime();
  if (isBowlersDouble() || ballSpeed() <= ballMagnitude) {
    faceLevel(at);
    transform().setPosition(moveTowards(transform().position(), Vec3(at.x, 0, at.z), step));
    return;
  }
  const GameObject* swipe = Swipe.get(*this);
  Vec3 d = flat(at - (swipe ? swipe->transform().position() : Vec3(0)));
  if (glm::length(d) > 1e-4f) d = glm::normalize(d);
  refreshRelativePosition();
  faceLevel(at);
  const float gap = glm::distance(Vec3(at.x, 0, at.z), transform().position());
  const Vec3 point(at.x + d.x * gap, 0, at.z + d.z * gap);
  if (GameObject* near = NearPointToBall.get(*this)) near->transform().setPosition(point);
  transform().setPosition(moveTowards(transform().position(), point, step));
  if (relativePosition.y <= 9 && (glm::distance(transform().position(), point) <= 0.1f ||
                                  glm::distance(transform().position(), flat(at)) <= 0.1f))
    setCurrentStateTo(F::WAIT_FOR_BALL_TO_COME_CLOSE);
}

void Fielder::chooseThrow() {
  const float k = distanceToKeeper();
  setCurrentStateTo(k >= 170   ? F::UNDER_ARM_THROW
                    : k >= 160 ? F::PICK_AND_THROW_TOWARD_WICKET_KEEPER
                               : F::PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR);
}

void Fielder::waitForBallToComeclose() {
  const BallScript* b = ball();
  const Vec3 at = ballPosition();
  const GameObject* swipe = Swipe.get(*this);
  Vec3 d = flat(at - (swipe ? swipe->transform().position() : Vec3(0)));
  if (glm::length(d) > 1e-4f) d = glm::normalize(d);
  refreshRelativePosition();
  const float gap = glm::distance(Vec3(at.x, 0, at.z), transform().position());
  const Vec3 point(at.x + d.x * gap, 0, at.z + d.z * gap);
  if (GameObject* near = NearPointToBall.get(*this)) near->transform().setPosition(point);
  const float toBall = glm::distance(transform().position(), at);
  if ((glm::distance(transform().position(), point) >= 3.5f || ballSpeed() <= ballMagnitude) && toBall > 30)
    setCurrentStateTo(F::MOVE_TOWARDS_BALL);
  else if (b->isBallGrounded && toBall <= 30)
    chooseThrow();
  else if (toBall <= 10.5f)
    setCurrentStateTo(F::CATCH_BOWLER);
}

void Fielder::pickAndThrow() {
  AnimationState* c = clip();
  BallScript* b = ball();
  if (!c) {
    setCurrentStateTo(F::IDLE);
    return;
  }
  const Throw& th = throwOf(currentState);
  float t = c->normalizedTime();
  if (!ballPick && t <= th.pickUpUntil) {
    if (const GameObject* shadow = b->ballShadow.get(*b); shadow && dist > 0) {
      t = std::max(t, th.factor * glm::distance(shadow->transform().position(), startPoint) / dist);
      c->setNormalizedTime(t);
      if (th.poseAtOnce && animaton) animaton->sample();
    }
    refreshRelativePosition();
    Vec3 local = transform().localPosition();
    local.z -= relativePosition.x * std::min(1.0f, 2 * Time::deltaTime());
    transform().setLocalPosition(local);
  } else if (!ballPick) {
    c->setSpeed(th.speedAfter);
    ballPick = true;
  }
  if (!released_ && t >= th.releaseAt) {
    released_ = true;
    showHandBall(false);
    if (const GameObject* hand = DummyballPosition.get(*this))
      b->transform().setPosition(hand->transform().position());
    b->isBallThrownAtWeeketKeeper = true;
    if (WicketKeeper* k = WicketKeeper::SharedInstance()) k->fielder.set(&gameObject());
    b->setRendererON();
    b->setNearLobTrajectoryVariables(th.lobSpeed, th.lobHeight);
    cameraTo(th.camera);
  } else if (!released_ && t >= th.handFrom) {
    showHandBall(true);
    hideAndStopBall(false);
  } else if (!released_) {
    showHandBall(false);
  }
  if (animaton && !animaton->isPlaying()) setCurrentStateTo(F::IDLE);
}

void Fielder::catchedBowler() {
  MoveBowlerTowardBall = false;
  if (AnimationState* c = clip()) c->setSpeed(1.1f);
  hideAndStopBall(true);
  if (BallScript* b = ball())
    if (const GameObject* hand = DummyballPosition.get(*this))
      b->transform().setPosition(hand->transform().position());
  if (!animaton || !animaton->isPlaying()) setCurrentStateTo(F::APPEAL);
}

Fielder::Appeal Fielder::appealOutcome() const {
  const InGamecontroller* m = match();
  const BallScript* b = ball();
  const BallIndicatorScript* ind = BallIndicatorScript::SharedInstance();
  const bool batMad = m && m->use_Power_BatMadUmpire, ballMad = m && m->use_Power_BallMadUmpire;
  if (batMad || (!ballMad && (!(b && b->isHitToBat) || (m && m->isFreeHit)))) return Appeal::NotOut;
  if (!(ind && ind->isNoBall) || ballMad) return Appeal::Out;
  return Appeal::NoBall;
}

void Fielder::EffectDelayWait() {
  const AnimationState* c = clip();
  if (c && c->normalizedTime() < 0.319f && animaton && animaton->isPlaying()) return;
  if (Effects* fx = Effects::SharedInstance())
    fx->DisplayEffect(appealOutcome_ == Appeal::NotOut ? EFFECTS::EFFECT_NOT_OUT
                      : appealOutcome_ == Appeal::Out  ? EFFECTS::EFFECT_OUT
                                                       : EFFECTS::EFFECT_FREE_HITS);
  cancelInvoke("EffectDelayWait");
}

void Fielder::appeal() {
  if (animaton && animaton->isPlaying()) return;
  setCurrentStateTo(F::IDLE);
  Umpire* u = Umpire::SharedInstance();
  if (!u) return;
  if (appealOutcome_ == Appeal::NotOut) {
    u->setUmpireDecisionTo(UMPIRE_DECISION::NODDING);
    return;
  }
  if (appealOutcome_ == Appeal::NoBall) {
    u->setUmpireDecisionTo(UMPIRE_DECISION::NO_BALL);
    return;
  }
  InGamecontroller* m = match();
  BatsmanScript* striker = BatsmanScript::SharedInstance();
  if (striker && striker->BatsmanObject) {
    striker->BatsmanObject->outStatus = "Caught out";
    striker->BatsmanObject->isOut = true;
  }
  if (m) {
    ++m->WicketCount;
    if (const BowlerScript* bowler = BowlerScript::SharedInstance(); bowler && bowler->BowlerObject)
      ++bowler->BowlerObject->Wickets;
    if (striker) {
      m->CurrentMatchRuns -= striker->RunningRuns;
      if (striker->BatsmanObject) striker->BatsmanObject->BatsmanRuns -= striker->RunningRuns;
    }
    m->record.dismissal(DISMISSAL::CAUGHT);
  }
  if (striker) striker->isBatsManOut = true;
  MatchStore::current().markBatsmanOut();
  u->setUmpireDecisionTo(UMPIRE_DECISION::OUT);
}

void Fielder::dive() {
  if (!animaton || !animaton->isPlaying()) setCurrentStateTo(F::IDLE);
}

// --- contacts
// ----------------------------------------------------------------------------------------------------

void Fielder::onTriggerEnter(Collider& other) {
  BallScript* b = ball();
  const BatsmanScript* striker = BatsmanScript::SharedInstance();
  const InGamecontroller* m = match();
  if (!b || (striker && striker->isBatsManOut) || b->isBallThrownAtWeeketKeeper ||
      (m && m->use_Power_VampireBatsMan))
    return;
  if (other.compareTag("StadiumBoundary")) {
    setCurrentStateTo(F::IDLE);
    activate = false;
    return;
  }
  if (!other.compareTag("Ball") || b->isHitToBoundaryLine) return;
  if (funMode()) {
    if (InGamecontroller* mm = match()) mm->AIRunDecision = false;
    hideAndStopBall(true);
    cameraTo(CAMERA_TYPES::STEADY);
    ballPick = true;
    b->isBallInFielderHand = true;
    refreshRelativePosition();
    if (std::abs(relativePosition.x) >= 2 && relativePosition.y < 2)
      setCurrentStateTo(relativePosition.x > 0 ? F::DIVE_RIGHT : F::DIVE_LEFT);
    else if (std::abs(relativePosition.x) < 1 && relativePosition.y >= 5)
      setCurrentStateTo(F::CATCH_BOWLER);
    else {
      b->showRunsEffect(b->runIndex);
      setCurrentStateTo(F::IDLE);
    }
    return;
  }
  cameraTo(CAMERA_TYPES::STEADY);
  b->setBallVelocitToZero();
  if (isBowlersDouble()) {
    ballPick = true;
    if (InGamecontroller* mm = match()) mm->AIRunDecision = false;
    hideAndStopBall(true);
    refreshRelativePosition();
    if (relativePosition.y < 3 || b->isBallGrounded)
      setCurrentStateTo(distanceToKeeper() > 170 ? F::PICK_AND_THROW_TOWARD_WICKET_KEEPER
                                                 : F::PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR);
    else
      setCurrentStateTo(F::CATCH_BOWLER);
    return;
  }
  if (b->isBallInFielderHand) return;
  b->setRendererOff();
  b->isFielderWaitingForBall = true;
  if (b->isBallGrounded && glm::distance(ballPosition(), transform().position()) <= 20)
    chooseThrow();
  else if (!b->isBallGrounded)
    setCurrentStateTo(F::CATCH_BOWLER);
}

}  // namespace crease
