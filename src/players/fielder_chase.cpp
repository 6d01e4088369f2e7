// The fielder going for the ball: who goes, the run to the ball's line or under a skier, the wait, the
// dives at a ball out of his standing reach, and the contacts of his trigger.

#include <cmath>
#include <vector>

#include "platform/anim/animation.h"
#include "platform/physics/collider.h"
#include "players/batsman_script.h"
#include "players/fielder.h"
#include "players/fielder_access.h"

namespace crease {

using namespace fielding;
using F = FIELDER_STATES;

namespace {
// Height of a catch at the chest: a skier is run under to where it comes down to this.
constexpr float kHandsHeight = 4;
// A dive is committed this long before the ball passes, no sooner.
constexpr float kDiveLead = 0.42f;
// A grounded ball this close in time is gathered: the pick-up starts.
constexpr float kPickUpLead = 0.5f;
// How far the hands reach out of the dive's own sideways lunge.
constexpr float kDiveLunge = 3.4f;
// A ball slower than this he runs to rather than dives at.
constexpr float kDiveSpeed = 15;
// His quick steps across to a ball's line while he waits for it.
constexpr float kSideStep = 8;
// A loose ball no one has gone for this long is given to the nearest fielder.
constexpr float kUnclaimedGrace = 1.5f;
// Who else goes to cut a ball off: those who get there this much later than the first, backing up.
constexpr float kBackingUp = 0.5f;
// How far ahead the chase reads the ball's path, and in what steps.
constexpr float kLookAhead = 5, kLookStep = 0.05f;
}  // namespace

void Fielder::directTheField() {
  if (claimedInFrame_ == Time::frameCount()) return;
  claimedInFrame_ = Time::frameCount();
  directTheChase();
  claimLooseBall();
}

float Fielder::runsIn(float seconds) const {
  const float building = acceleration > 0 ? std::max(0.0f, chaseSpeed - startSpeed) / acceleration : 0;
  const float t = std::min(seconds, building);
  return startSpeed * t + 0.5f * acceleration * t * t + chaseSpeed * std::max(0.0f, seconds - building);
}

float Fielder::cutOff(const std::vector<Vec3>& path, Vec3* where) const {
  const Vec3 here = flat(transform().position());
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec3& at = path[i];
    const float t = kLookStep * static_cast<float>(i + 1);
    if (at.y <= catchHeight && glm::length(flat(at) - here) <= runsIn(t) + reach) {
      *where = flat(at);
      return t;
    }
  }
  return BallPath::kNever;
}

void Fielder::directTheChase() {
  const BallScript* b = ball();
  const InGamecontroller* m = match();
  const bool free = m && fieldingActivated && !MoveBowlerTowardBall && !funMode() &&
                    !b->isBallInFielderHand && !b->isBallThrownAtWeeketKeeper && !b->isBallAtWicketKeeper &&
                    !b->isHitToBoundaryLine && ballSpeed() > ballMagnitude;
  if (!free) {
    if (m)
      for (Fielder* f : m->Fielders)
        if (f) f->cuttingOff_ = false;
    return;
  }
  // The ball's path, step by step, up to the rope: read once for the whole field.
  static std::vector<Vec3> path;
  path.clear();
  const BallPath flight = ballPath();
  for (float t = kLookStep; t <= kLookAhead; t += kLookStep) {
    const Vec3 at = flight.at(t);
    if (glm::length(flat(at)) >= ropeAt) break;
    path.push_back(at);
  }
  float first = BallPath::kNever;
  for (Fielder* f : m->Fielders)
    if (f && !f->isBowlersDouble() && f->gameObject().activeInHierarchy()) {
      f->cutOffIn_ = f->cutOff(path, &f->cutOffAt_);
      first = std::min(first, f->cutOffIn_);
    }
  for (Fielder* f : m->Fielders)
    if (f)
      f->cuttingOff_ = !f->isBowlersDouble() && f->gameObject().activeInHierarchy() &&
                       f->cutOffIn_ != BallPath::kNever && f->cutOffIn_ <= first + kBackingUp;
}

void Fielder::claimLooseBall() {
  const BallScript* b = ball();
  InGamecontroller* m = match();
  const BatsmanScript* striker = BatsmanScript::SharedInstance();
  const bool loose = m && m->currentState == INGAME_STATES::READY_TO_PLAY && !funMode() &&
                     (b->isHitToBat || b->isHitToBody) && !b->isBallInFielderHand &&
                     !b->isBallThrownAtWeeketKeeper && !b->isBallAtWicketKeeper && !b->isHitToBoundaryLine &&
                     !b->ishitToStump && !(striker && striker->isBatsManOut) && ballSpeed() <= ballMagnitude;
  bool someoneOnIt = false;
  if (loose)
    for (const Fielder* f : m->Fielders) someoneOnIt = someoneOnIt || (f && f->onTheBall());
  if (!loose || someoneOnIt) {
    unclaimedFor_ = 0;
    return;
  }
  unclaimedFor_ += Time::deltaTime();
  if (unclaimedFor_ < kUnclaimedGrace) return;
  unclaimedFor_ = 0;
  MoveBowlerTowardBall = false;
  fieldingActivated = true;
  m->FielderIndexPrev = -1;  // the nearest is chosen afresh, even the one who last gave it up
  m->ActivateNearFielder();
}

bool Fielder::ballBeatsHimToTheRope() const {
  const Vec3 rollsTo = flat(ballPath().at(30));
  return glm::length(rollsTo) + reach >= glm::length(flat(transform().position()));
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
    if (inPath || activate || cuttingOff_) {
      activate = activate || inPath;
      setCurrentStateTo(F::MOVE_TOWARDS_BALL);
    }
  } else if (MoveBowlerTowardBall && isBowlersDouble()) {
    setCurrentStateTo(F::MOVE_TOWARDS_BALL);
  }
}

Vec3 Fielder::interceptionPoint() {
  const Vec3 at = ballPosition();
  if (cuttingOff_) {
    refreshRelativePosition();
    if (GameObject* near = NearPointToBall.get(*this)) near->transform().setPosition(cutOffAt_);
    return cutOffAt_;
  }
  const GameObject* swipe = Swipe.get(*this);
  Vec3 d = flat(at - (swipe ? swipe->transform().position() : Vec3(0)));
  if (glm::length(d) > 1e-4f) d = glm::normalize(d);
  refreshRelativePosition();
  const float gap = glm::distance(Vec3(at.x, 0, at.z), transform().position());
  Vec3 point(at.x + d.x * gap, 0, at.z + d.z * gap);
  // A skier: under the place where it comes down to his hands.
  const BallScript* b = ball();
  if (b && !b->isBallGrounded && relativePosition.y > 9) {
    const BallPath path = ballPath();
    const float down = path.descentTime(kHandsHeight);
    if (down != BallPath::kNever) point = flat(path.at(down));
  }
  if (GameObject* near = NearPointToBall.get(*this)) near->transform().setPosition(point);
  return point;
}

void Fielder::moveTowardsBall() {
  const BallScript* b = ball();
  if (b->isBallInFielderHand || ballPick) {
    setCurrentStateTo(F::IDLE);
    return;
  }
  const bool chase = isBowlersDouble()
                         ? (MoveBowlerTowardBall && !fieldingActivated)
                         : (!MoveBowlerTowardBall && (activate || cuttingOff_) && fieldingActivated);
  if (!chase) {
    setCurrentStateTo(F::IDLE);
    return;
  }
  RunSpeeed = std::min(chaseSpeed, RunSpeeed + acceleration * Time::deltaTime());
  if (AnimationState* c = clip()) c->setSpeed(animationSpeed * std::max(0.6f, RunSpeeed / chaseSpeed));
  if (diveIfWithinReach()) return;
  const Vec3 at = ballPosition();
  // A ball on the ground in reach (one that stopped short, or one he put down) is picked up.
  if (b->isBallGrounded && at.y <= 3 && glm::length(flat(at - transform().position())) <= reach) {
    chooseThrow();
    return;
  }
  const float step = RunSpeeed * Time::deltaTime();
  if (isBowlersDouble() || ballSpeed() <= ballMagnitude) {
    faceLevel(at);
    transform().setPosition(moveTowards(transform().position(), Vec3(at.x, 0, at.z), step));
    return;
  }
  const Vec3 point = interceptionPoint();
  faceLevel(at);
  transform().setPosition(moveTowards(transform().position(), point, step));
  if (relativePosition.y <= 9 && (glm::distance(transform().position(), point) <= 0.1f ||
                                  glm::distance(transform().position(), flat(at)) <= 0.1f))
    setCurrentStateTo(F::WAIT_FOR_BALL_TO_COME_CLOSE);
}

void Fielder::waitForBallToComeclose() {
  const BallScript* b = ball();
  const Vec3 point = interceptionPoint();
  const Vec3 here = transform().position();
  const float toBall = glm::distance(here, ballPosition());
  if ((glm::distance(here, point) >= 3.5f || ballSpeed() <= ballMagnitude) && toBall > 30) {
    setCurrentStateTo(F::MOVE_TOWARDS_BALL);
    return;
  }
  faceLevel(ballPosition());
  if (diveIfWithinReach()) return;
  const BallPath path = ballPath();
  const float passes = path.nearestTime(here);
  const bool comesToHand = passes != BallPath::kNever && path.groundGap(here, passes) <= reach;
  // Into the line of the ball as it comes.
  if (passes != BallPath::kNever && passes > 0)
    transform().setPosition(moveTowards(here, flat(path.at(passes)), kSideStep * Time::deltaTime()));
  if (b->isBallGrounded && toBall <= 30) {
    // Gathered as it reaches him; a ball that dies short of him or rolls past is gone after.
    if (toBall <= reach + 1 || (comesToHand && passes <= kPickUpLead))
      chooseThrow();
    else if (!comesToHand && ballSpeed() <= ballMagnitude)
      setCurrentStateTo(F::MOVE_TOWARDS_BALL);
    return;
  }
  float arrival = 0;
  if (!b->isBallGrounded && catchCarries(path, &arrival) && arrival <= 0.3f)
    setCurrentStateTo(F::CATCH_BOWLER);
}

// --- dives
// -------------------------------------------------------------------------------------------------------

bool Fielder::diveIfWithinReach() {
  const BallScript* b = ball();
  if (funMode() || b->isBallInFielderHand || b->isBallThrownAtWeeketKeeper || b->isBallAtWicketKeeper ||
      (dropped_ && !b->isBallGrounded) || ballSpeed() < kDiveSpeed)
    return false;
  const BallPath path = ballPath();
  const Vec3 here = transform().position();
  const float when = path.nearestTime(here);
  if (when == BallPath::kNever || when <= 0.05f || when > kDiveLead) return false;
  // What his legs still cover before the ball passes, running or stepping across, he does not dive for.
  const float covered = (routine_ == Bound::Move ? RunSpeeed : kSideStep) * when;
  const float offset = path.groundGap(here, when) - covered;
  if (offset <= reach + 0.3f || offset > diveReach) return false;
  Vec3 where = path.at(when);
  bool catching = false;
  if (b->isBallGrounded) {
    where.y = std::clamp(where.y, 0.14f, 3.5f);  // it runs along the ground: no flight to read
  } else {
    const float lands = path.descentTime(0.3f);
    catching = lands != BallPath::kNever && lands > when && where.y <= catchHeight * 0.75f;
    if (!catching && lands > when) return false;  // over his head
    where.y = std::max(where.y, 0.14f);
  }
  if (!catching && where.y > 3.5f) return false;
  startDive(catching, path, when, where, offset);
  return true;
}

void Fielder::startDive(bool catching, const BallPath& path, float when, const Vec3& where, float offset) {
  funDive_ = false;
  diveCatch_ = catching;
  gathered_ = false;
  // He stays facing the ball and throws himself across its line.
  faceLevel(path.at(0));
  Vec3 side = flat(where - transform().position());
  side = glm::length(side) > 1e-3f ? glm::normalize(side) : Vec3(0);
  diveFrom_ = transform().position();
  diveTo_ = diveFrom_ + side * std::max(0.0f, glm::length(flat(where - diveFrom_)) - kDiveLunge);
  take_ = Take{path, 0, when,
               holds(catching ? Chance::DivingCatch : Chance::DivingStop, offset, where.y, ballSpeed(), true),
               false};
  setCurrentStateTo(transform().inverseTransformPoint(where).x > 0 ? F::DIVE_RIGHT : F::DIVE_LEFT);
}

void Fielder::dive() {
  const bool playing = animaton && animaton->isPlaying();
  if (funDive_) {
    if (!playing) setCurrentStateTo(F::IDLE);
    return;
  }
  if (const AnimationState* c = clip(); c && playing) {
    // The lunge: from his feet to full length over the clip's push-off (full length at 0.24).
    const float s = std::clamp((c->normalizedTime() - 0.04f) / 0.2f, 0.0f, 1.0f);
    transform().setPosition(glm::mix(diveFrom_, diveTo_, s));
  }
  if (!take_.arrived && guideIntoHands(take_)) {
    if (take_.held)
      gather();
    else
      letGo(0.4f, 1.5f);
  }
  if (playing) return;
  if (gathered_ && diveCatch_)
    setCurrentStateTo(F::APPEAL);
  else if (gathered_)
    chooseThrow();
  else
    setCurrentStateTo(F::IDLE);  // still his ball: he gets up and goes after it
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
    // At the rope he gives up a chase the ball wins; one that dies short of it he still goes for, and a
    // ball already in his hands he throws in.
    if ((routine_ == Bound::Move || routine_ == Bound::Wait) && ballBeatsHimToTheRope()) {
      setCurrentStateTo(F::IDLE);
      activate = false;
    }
    return;
  }
  if (!other.compareTag("Ball") || b->isHitToBoundaryLine) return;
  if (funMode()) {
    contactInFunMode(*b);
    return;
  }
  // His own take (a catch, a dive, a pick-up) brings the ball to his hands itself; a ball he has just
  // put down is not grabbed again in the air.
  if (routine_ == Bound::Catch || routine_ == Bound::Dive || routine_ == Bound::Throw ||
      (dropped_ && !b->isBallGrounded))
    return;
  if (isBowlersDouble()) {
    contactAsDouble(*b);
    return;
  }
  if (b->isBallInFielderHand) return;
  cameraTo(CAMERA_TYPES::STEADY);
  b->isFielderWaitingForBall = true;
  if (b->isBallGrounded)
    chooseThrow();
  else
    setCurrentStateTo(F::CATCH_BOWLER);
}

void Fielder::contactInFunMode(BallScript& b) {
  if (InGamecontroller* mm = match()) mm->AIRunDecision = false;
  hideAndStopBall(true);
  cameraTo(CAMERA_TYPES::STEADY);
  ballPick = true;
  b.isBallInFielderHand = true;
  refreshRelativePosition();
  if (std::abs(relativePosition.x) >= 2 && relativePosition.y < 2) {
    funDive_ = true;
    setCurrentStateTo(relativePosition.x > 0 ? F::DIVE_RIGHT : F::DIVE_LEFT);
  } else if (std::abs(relativePosition.x) < 1 && relativePosition.y >= 5) {
    setCurrentStateTo(F::CATCH_BOWLER);
  } else {
    b.showRunsEffect(b.runIndex);
    setCurrentStateTo(F::IDLE);
  }
}

void Fielder::contactAsDouble(BallScript& b) {
  cameraTo(CAMERA_TYPES::STEADY);
  if (InGamecontroller* mm = match()) mm->AIRunDecision = false;
  refreshRelativePosition();
  if (relativePosition.y < 3 || b.isBallGrounded)
    chooseThrow();
  else
    setCurrentStateTo(F::CATCH_BOWLER);
}

}  // namespace crease
