// The ball in the fielder's hands: the catch (taken or put down), the appeal, the pick-up and the throw
// to the keeper.

#include <cmath>

#include "overlays/effects.h"
#include "platform/anim/animation.h"
#include "platform/physics/physics.h"
#include "players/batsman_script.h"
#include "players/catch_verdict.h"
#include "players/fielder.h"
#include "players/fielder_access.h"
#include "players/wicket_keeper.h"

namespace crease {

using namespace fielding;
using F = FIELDER_STATES;

namespace {
// The throw's timing by kind: pick-up phase end, synchronising factor, pose at once, clip speed after the
// pick-up, hand shows the ball from, release at; the throw's pace (units per second) and how much of a
// true arc it flies; the camera at release.
struct Throw {
  float pickUpUntil, factor;
  bool poseAtOnce;
  float speedAfter, handFrom, releaseAt, pace, arc;
  CAMERA_TYPES camera;
};
constexpr Throw kFar{
    0.375f, 0.376f, false, 1.0f, 0.376f, 0.613f, 80, 1.0f, CAMERA_TYPES::SMOOTH_LOOK_AT_BALL};
constexpr Throw kNear{0.425f, 0.426f, true, 0.8f, 0.426f, 0.644f, 85, 0.6f, CAMERA_TYPES::SMOOTH_FOLLOW_BALL};
constexpr Throw kUnderArm{
    0.344f, 0.345f, true, 1.0f, 0.345f, 0.554f, 45, 0.9f, CAMERA_TYPES::SMOOTH_FOLLOW_BALL};
const Throw& throwOf(F s) {
  return s == F::PICK_AND_THROW_TOWARD_WICKET_KEEPER ? kFar : s == F::UNDER_ARM_THROW ? kUnderArm : kNear;
}
// How fast he shuffles across to put his hands behind a ball coming to him.
constexpr float kShuffleSpeed = 6;
// The soonest and latest a catch is judged before the ball arrives.
constexpr float kCatchMin = 0.04f, kCatchMax = 0.35f;
}  // namespace

// --- reach and judgement
// ------------------------------------------------------------------------------------------

bool Fielder::inReach() const {
  const Vec3 at = ballPosition();
  return at.y <= 3.5f && glm::length(flat(at - transform().position())) <= reach + 0.5f;
}

bool Fielder::catchCarries(const BallPath& path, float* arrival) const {
  const Vec3 here = transform().position();
  const float when = path.nearestTime(here);
  if (when == BallPath::kNever) return false;
  const float lands = path.descentTime(0.25f);
  const float height = path.at(when).y;
  *arrival = when;
  return (lands == BallPath::kNever || lands >= when) && height >= 0.25f && height <= catchHeight &&
         path.groundGap(here, when) <= reach;
}

bool Fielder::holds(Chance chance, float offset, float height, float speed, bool running) const {
  // Nothing to it at the chest, standing; harder at the end of his reach, at his boots or above his head,
  // off a hard hit, on the run, at full length. A chance past the mark goes down.
  float low = height < 1.5f ? 0.6f * (1.5f - height) / 1.5f : 0;
  float high = height > 6.5f ? 0.6f * (height - 6.5f) / std::max(0.5f, catchHeight - 6.5f) : 0;
  const float stretch = std::clamp((offset - reach) / std::max(0.5f, diveReach - reach), 0.0f, 1.0f);
  float difficulty = 0;
  switch (chance) {
    case Chance::Catch:
      difficulty =
          0.5f * offset / reach + low + high + std::max(0.0f, speed - 35) / 50 + (running ? 0.2f : 0);
      break;
    case Chance::DivingCatch:
      difficulty = 0.45f + 0.45f * stretch + 0.5f * (low + high) + std::max(0.0f, speed - 35) / 50;
      break;
    case Chance::DivingStop:
      difficulty = 0.2f + 0.5f * stretch + std::max(0.0f, speed - 40) / 60;
      break;
  }
  return difficulty < 1;
}

bool Fielder::guideIntoHands(Take& take) {
  BallScript* b = ball();
  if (take.elapsed == 0)
    if (Rigidbody* rb = b->body()) rb->setKinematic(true);
  take.elapsed += Time::deltaTime();
  const float s = std::clamp(take.elapsed / std::max(take.duration, 1e-3f), 0.0f, 1.0f);
  b->transform().setPosition(glm::mix(take.path.at(take.elapsed), handPosition(), s * s * (3 - 2 * s)));
  b->setRendererON();
  take.arrived = s >= 1;
  return take.arrived;
}

void Fielder::gather() {
  BallScript* b = ball();
  gathered_ = ballPick = true;
  b->isBallInFielderHand = true;
  hideAndStopBall(true);
  b->transform().setPosition(handPosition());
  showHandBall(true);
  if (InGamecontroller* m = match()) m->AIRunDecision = false;
}

void Fielder::letGo(float keep, float popUp) {
  BallScript* b = ball();
  const Vec3 v =
      (take_.path.at(take_.duration) - take_.path.at(std::max(0.0f, take_.duration - 0.02f))) / 0.02f;
  gathered_ = ballPick = false;
  dropped_ = true;
  b->isBallInFielderHand = false;
  showHandBall(false);
  b->setRendererON();
  if (Rigidbody* rb = b->body()) {
    rb->setKinematic(false);
    rb->setVelocity(v * keep + Vec3(0, popUp, 0));
  }
}

// --- the catch
// ---------------------------------------------------------------------------------------------------

void Fielder::enterCatch() {
  BallScript* b = ball();
  InGamecontroller* m = match();
  if (const BatsmanScript* striker = BatsmanScript::SharedInstance()) face(striker->transform().position());
  activate = false;
  if (m) m->AIRunDecision = false;
  b->isBallInFielderHand = true;
  ballPick = true;
  startPoint = b->transform().position();
  dist = glm::distance(handPosition(), startPoint);
  if (funMode()) {  // the ball was stopped at the contact: it is in his hands
    take_ = Take{ballPath(), 0, 0, true, true};
    showHandBall(true);
    playCatchSound(transform().position());
    return;
  }
  const BallPath path = ballPath();
  const Vec3 here = transform().position();
  const float when = path.nearestTime(here);
  const float arrival = std::clamp(when == BallPath::kNever ? 0.0f : when, kCatchMin, kCatchMax);
  const Vec3 at = path.at(arrival);
  take_ =
      Take{path, 0, arrival,
           holds(Chance::Catch, path.groundGap(here, arrival), std::max(at.y, 0.3f), ballSpeed(), onTheRun_),
           false};
}

void Fielder::catchedBowler() {
  MoveBowlerTowardBall = false;
  if (AnimationState* c = clip()) c->setSpeed(1.1f);
  if (!take_.arrived) {
    if (!guideIntoHands(take_)) return;
    if (!take_.held) {
      // Put down: it pops out of his hands and he goes after it, even where no chase had begun.
      letGo(0.15f, 7);
      activate = true;
      if (isBowlersDouble())
        MoveBowlerTowardBall = true;
      else
        fieldingActivated = true;
      setCurrentStateTo(F::IDLE);
      return;
    }
    showHandBall(true);
    playCatchSound(transform().position());
  }
  hideAndStopBall(true);
  ball()->transform().setPosition(handPosition());
  if (!animaton || !animaton->isPlaying()) setCurrentStateTo(F::APPEAL);
}

// --- the appeal
// --------------------------------------------------------------------------------------------------

void Fielder::EffectDelayWait() {
  const AnimationState* c = clip();
  if (c && c->normalizedTime() < 0.319f && animaton && animaton->isPlaying()) return;
  if (Effects* fx = Effects::SharedInstance()) fx->DisplayEffect(catchPicture(appealOutcome_));
  cancelInvoke("EffectDelayWait");
}

void Fielder::appeal() {
  if (animaton && animaton->isPlaying()) return;
  setCurrentStateTo(F::IDLE);
  giveCatchVerdict(appealOutcome_);
}

// --- the pick-up and the throw
// -------------------------------------------------------------------------------------------

void Fielder::chooseThrow() {
  // Close in, a flick under-arm; from the ring a flat throw; from the deep the long one over-arm.
  const float k = distanceToKeeper();
  setCurrentStateTo(k < underArmWithin ? F::UNDER_ARM_THROW
                    : k < farThrowFrom ? F::PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR
                                       : F::PICK_AND_THROW_TOWARD_WICKET_KEEPER);
}

void Fielder::enterThrow() {
  BallScript* b = ball();
  released_ = false;
  if (WicketKeeper* k = WicketKeeper::SharedInstance()) {
    k->fielder.set(&gameObject());
    face(k->transform().position());
  }
  activate = false;
  if (GameObject* shadow = b->ballShadow.get(*b)) startPoint = shadow->transform().position();
  dist = glm::distance(handPosition(), startPoint);
  b->isBallInFielderHand = true;
  if (InGamecontroller* m = match()) m->AIRunDecision = false;
  MoveBowlerTowardBall = false;
  if (!gathered_ && inReach()) gather();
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
    // He gets his hands behind the ball's line.
    const BallPath path = ballPath();
    const Vec3 here = transform().position();
    const float when = path.nearestTime(here);
    if (!gathered_ && when != BallPath::kNever)
      transform().setPosition(moveTowards(here, flat(path.at(when)), kShuffleSpeed * Time::deltaTime()));
  } else if (!ballPick) {
    c->setSpeed(th.speedAfter);
    ballPick = true;
  }
  if (!gathered_) {
    if (inReach()) {
      gather();
      c->setSpeed(ballPick ? th.speedAfter : 1);
    } else if (t >= th.handFrom - 0.01f) {
      // The pick-up waits for the ball; one that has got past him, or died short, he goes after.
      c->setNormalizedTime(th.handFrom - 0.01f);
      c->setSpeed(0);
      const Vec3 away = flat(ballPosition() - transform().position());
      const BallPath path = ballPath();
      if (glm::length(away) > reach + 1.5f &&
          (glm::dot(away, flat(path.at(0.1f) - path.at(0))) > 0 || ballSpeed() < 1)) {
        b->isBallInFielderHand = false;
        ballPick = false;
        activate = true;
        setCurrentStateTo(F::MOVE_TOWARDS_BALL);
      }
      return;
    }
  }
  if (!released_ && gathered_ && t >= th.releaseAt) {
    released_ = true;
    showHandBall(false);
    const Vec3 hand = handPosition();
    b->transform().setPosition(hand);
    b->isBallThrownAtWeeketKeeper = true;
    if (WicketKeeper* k = WicketKeeper::SharedInstance()) k->fielder.set(&gameObject());
    b->setRendererON();
    // A throw at his pace: the lob lasts the distance over the pace and rises as a true throw would.
    const GameObject* gloves = b->WicketKeeperGlovesPosition.get(*b);
    const float far = gloves ? glm::distance(hand, gloves->transform().position()) : distanceToKeeper();
    const float seconds = std::max(0.3f, far / th.pace);
    b->setNearLobTrajectoryVariables(1 / seconds + 0.2f,
                                     th.arc * -Physics::gravity().y * seconds * seconds / 8);
    cameraTo(th.camera);
  } else if (gathered_ && !released_) {
    hideAndStopBall(true);
    b->transform().setPosition(handPosition());
  }
  if (animaton && !animaton->isPlaying()) setCurrentStateTo(F::IDLE);
}

}  // namespace crease
