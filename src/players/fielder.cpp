/*
 * Places a fielder for each ball, switches his states and runs the current state's routine every
 * frame. setCurrentStateTo binds a routine_, sets the clip speed and starts the clip; update then
 * calls the bound routine until another state replaces it. StartFielder has to run before each
 * ball, as it clears what the last one left behind, including flags shared by all fielders. The
 * small helpers at the end give the routines the ball's position and path, his facing and his
 * hands.
 */
#include "players/fielder.h"

#include <nlohmann/json.hpp>

#include "platform/anim/animation.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene_data.h"
#include "players/batsman_script.h"
#include "players/clip_list.h"
#include "players/fielder_access.h"
#include "players/umpire.h"
#include "players/wicket_keeper.h"
#include "shell/game_state_handler.h"

namespace crease {

using namespace fielding;
using F = FIELDER_STATES;

void Fielder::configure(const nlohmann::json& f) {
  Bowler.read(f, "Bowler");
  Swipe.read(f, "Swipe");
  NearPointToBall.read(f, "NearPointToBall");
  DummyballPosition.read(f, "DummyballPosition");
  idleAnimationSpeed = data::getFloat(f, "idleAnimationSpeed", idleAnimationSpeed);
  ballMagnitude = data::getFloat(f, "ballMagnitude", ballMagnitude);
  chaseSpeed = data::getFloat(f, "chaseSpeed", chaseSpeed);
  startSpeed = data::getFloat(f, "startSpeed", startSpeed);
  acceleration = data::getFloat(f, "acceleration", acceleration);
  reach = data::getFloat(f, "reach", reach);
  diveReach = data::getFloat(f, "diveReach", diveReach);
  catchHeight = data::getFloat(f, "catchHeight", catchHeight);
  underArmWithin = data::getFloat(f, "underArmWithin", underArmWithin);
  farThrowFrom = data::getFloat(f, "farThrowFrom", farThrowFrom);
  ropeAt = data::getFloat(f, "ropeAt", ropeAt);
}

void Fielder::awake() {
  if (transform().childCount() > 0) animaton = transform().child(0)->gameObject().getComponent<Animation>();
}

// --- placing
// ---------------------------------------------------------------------------------------------------

void Fielder::StartFielder() {
  // The bowler's double takes his place from where the bowler stands now, so the bowler must
  // already be at his mark.
  if (GameObject* bowler = Bowler.get(*this)) IdlePosition = bowler->transform().position();
  // A second try for a figure that had no child yet when awake ran.
  if (!animaton && transform().childCount() > 0)
    animaton = transform().child(0)->gameObject().getComponent<Animation>();
  // A zero IdlePosition means no place was given: he keeps the spot he stands on and remembers it
  // for later resets.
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
  // This flag and MoveBowlerTowardBall are static, so resetting one fielder ends the fielding
  // phase for all of them.
  fieldingActivated = false;
  if (GameObject* near = NearPointToBall.get(*this)) {
    // Detached from its parent, the near point stays where it is put instead of moving along with
    // him.
    near->transform().setParent(nullptr);
    near->transform().setPosition(transform().position());
  }
  MoveBowlerTowardBall = false;
  // Bowler and double are never both shown from here: the bowler comes back and the double hides
  // until he is needed.
  if (GameObject* bowler = Bowler.get(*this)) {
    bowler->setActive(true);
    gameObject().setActive(false);
  }
  showHandBall(false);
  // A flag left over from the last ball, such as dropped_ or released_, would carry into the next
  // take or throw.
  gathered_ = diveCatch_ = funDive_ = dropped_ = released_ = cuttingOff_ = false;
  take_ = Take{};
  if (const BatsmanScript* striker = BatsmanScript::SharedInstance())
    faceLevel(striker->transform().position());
}

// --- states
// ------------------------------------------------------------------------------------------------------

AnimationState* Fielder::clip() const {
  // Null when there is no match, when the state's slot is empty, or when the player has not been
  // given that clip yet.
  const InGamecontroller* m = match();
  return m ? clipState(animaton, m->FieldersAnimationClips.at(static_cast<int>(currentState))) : nullptr;
}

void Fielder::setCurrentStateTo(FIELDER_STATES state) {
  // Read before the switch rebinds routine_, or the previous state would be lost. Going from
  // MOVE_TOWARDS_BALL straight to CATCH_BOWLER gives true; going through
  // WAIT_FOR_BALL_TO_COME_CLOSE gives false.
  onTheRun_ = routine_ == Bound::Move;
  currentState = state;
  BallScript* b = ball();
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
      // From a standing start: he gets up to his chase speed over his first strides.
      RunSpeeed = startSpeed;
      if (b) b->isFielderWaitingForBall = false;
      break;
    case F::WAIT_FOR_BALL_TO_COME_CLOSE:
      routine_ = Bound::Wait;
      if (b) b->isFielderWaitingForBall = true;
      break;
    case F::PICK_AND_THROW_TOWARD_WICKET_KEEPER:
    case F::PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR:
    case F::UNDER_ARM_THROW:
      routine_ = Bound::Throw;
      animationSpeed = 1;
      enterThrow();
      break;
    case F::CATCH_BOWLER:
      routine_ = Bound::Catch;
      animationSpeed = 0.5f;
      enterCatch();
      break;
    case F::APPEAL:
      routine_ = Bound::Appeal;
      animationSpeed = 1;
      if (const Umpire* u = Umpire::SharedInstance()) face(u->transform().position());
      // The verdict is taken once, on entering the appeal, and kept in appealOutcome_, so a later
      // change to the ball or match flags does not alter this stored copy.
      appealOutcome_ = catchVerdict();
      invokeRepeating("EffectDelayWait", 0, 0.1f, [this] { EffectDelayWait(); });
      break;
    case F::DIVE_LEFT:
    case F::DIVE_RIGHT:
      routine_ = Bound::Dive;
      animationSpeed = 1;
      break;
    default:
      // WALK, CATCH_MID and CATCH_JUMP end up here: their clip can play, but update does nothing
      // for them and onTheBall is false.
      routine_ = Bound::None;  // the reserved states bind nothing
      break;
  }
  const InGamecontroller* m = match();
  // Runs after the switch because the clip starts at the animationSpeed chosen there. During the
  // toss no clip is started, though the state and routine are already set.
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
  // Comes before the dispatch so that, if it gives this fielder a new state, the switch already
  // runs the new routine in the same frame.
  directTheField();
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

bool Fielder::onTheBall() const {
  // The active check keeps a hidden bowler's double from counting as on the ball, whatever routine
  // he was left with.
  return gameObject().activeInHierarchy() && routine_ != Bound::Idle && routine_ != Bound::None;
}

// --- what he sees and holds
// ---------------------------------------------------------------------------------------

Vec3 Fielder::ballPosition() const {
  const BallScript* b = ball();
  return b ? b->transform().position() : Vec3(0);
}

BallPath Fielder::ballPath() const {
  const BallScript* b = ball();
  const Rigidbody* rb = b ? b->body() : nullptr;
  // Gravity's y points down and is negative, so it is negated: -9.81 is passed as a pull of 9.81.
  // A ball without a body gives a path with no velocity and no drag.
  return BallPath(ballPosition(), rb ? rb->velocity() : Vec3(0), rb ? rb->drag() : 0, -Physics::gravity().y);
}

void Fielder::faceLevel(const Vec3& point) {
  const Vec3 to = flat(point - transform().position());
  // Normalizing a zero vector would give an invalid rotation, so he keeps his facing when the
  // point is practically where he stands.
  if (glm::length(to) > 1e-4f) transform().setRotation(lookRotation(glm::normalize(to)));
}

// Unlike faceLevel this keeps the height difference, so he tilts towards a point above or below
// him.
void Fielder::face(const Vec3& point) {
  const Vec3 to = point - transform().position();
  if (glm::length(to) > 1e-4f) transform().setRotation(lookRotation(glm::normalize(to)));
}

void Fielder::refreshRelativePosition() {
  // The ball in his own frame, so it depends on his facing as well as his place and goes stale
  // once he turns or either of them moves.
  relativePosition = transform().inverseTransformPoint(ballPosition());
}

void Fielder::showHandBall(bool on) {
  if (GameObject* hand = DummyballPosition.get(*this))
    for (MeshRenderer* r : hand->getComponentsInChildren<MeshRenderer>(true)) r->setEnabled(on);
}

Vec3 Fielder::handPosition() const {
  const GameObject* hand = DummyballPosition.get(*this);
  // With no hand linked, a point 3 units above his position stands in for it.
  return hand ? hand->transform().position() : transform().position() + Vec3(0, 3, 0);
}

float Fielder::distanceToKeeper() const {
  const WicketKeeper* k = WicketKeeper::SharedInstance();
  // A missing keeper also gives 0, which a caller cannot tell from a keeper standing right beside
  // him.
  return k ? glm::distance(transform().position(), k->transform().position()) : 0;
}

}  // namespace crease
