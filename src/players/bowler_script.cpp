/*
 * Runs the bowler's part of a delivery as a state machine: setCurrentStateTo does the entry work
 * of a state and binds a routine, and update carries that routine on frame by frame. A delivery
 * passes from the pose to the run-up on the next update in play, to the throw when the run-up path
 * reports the crease, then to the settling of the body and the fielder double. Two animation
 * players share the work: the parent one plays the run-up path, the child one the body clip of the
 * state. StartBowler finds both players and puts him back to idle.
 */
#include "players/bowler_script.h"

#include <nlohmann/json.hpp>

#include "audio/my_sound_manager.h"
#include "ball/ball_indicator_script.h"
#include "ball/ball_script.h"
#include "camera/camera_manager.h"
#include "match/in_game_controller.h"
#include "platform/anim/animation.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene.h"
#include "platform/scene_data.h"
#include "players/batsman_script.h"
#include "players/runner.h"
#include "players/umpire.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"

namespace crease {

namespace {
using S = BOWLER_STATES;
InGamecontroller* match() {
  return InGamecontroller::SharedInstance();
}
bool funMode() {
  const GameManager* gm = GameManager::SharedInstance();
  return gm && gm->isFunMode;
}
// Switches the renderers only, so the object itself stays active. Null is accepted and ignored,
// which lets callers pass an unset link or a missing child.
void showRenderers(GameObject* o, bool on) {
  if (o)
    for (MeshRenderer* r : o->getComponentsInChildren<MeshRenderer>(true)) r->setEnabled(on);
}
}  // namespace

void BowlerScript::configure(const nlohmann::json& f) {
  animationClip.read(f, "animationClip");
  ball.read(f, "ball");
  BallReleasePosition.read(f, "BallReleasePosition");
  Fielder.read(f, "Fielder");
  FastBowlerPos.read(f, "FastBowlerPos");
  SpinBowlerPos.read(f, "SpinBowlerPos");
  ReturnBackLeftPosition.read(f, "ReturnBackLeftPosition");
  ReturnBackRightPosition.read(f, "ReturnBackRightPosition");
  BallToThrow = data::getString(f, "BallToThrow", BallToThrow);
  IdleAnimSpeed = data::getFloat(f, "IdleAnimSpeed", IdleAnimSpeed);
  idleToRunPoseAnimSpeed = data::getFloat(f, "idleToRunPoseAnimSpeed", idleToRunPoseAnimSpeed);
  RunCycleAnimationSpeed = data::getFloat(f, "RunCycleAnimationSpeed", RunCycleAnimationSpeed);
  BallThrowAnimationSpeed = data::getFloat(f, "BallThrowAnimationSpeed", BallThrowAnimationSpeed);
}

void BowlerScript::awake() {
  emptySharedInstance();
}

void BowlerScript::onDestroy() {
  emptySharedInstance();
}

// Without a match controller he counts as bowling from the left side.
bool BowlerScript::fromRightSide() const {
  const InGamecontroller* m = match();
  return m && !m->isLeftSideBowler;
}

void BowlerScript::showBallInHand(bool on) {
  showRenderers(BallReleasePosition.get(*this), on);
}

// Stopping the routines drops a release timer still waiting from an earlier throw, which could
// otherwise raise ThrowBall in the middle of the next delivery.
void BowlerScript::StartBowler() {
  if (!animation_Parent) animation_Parent = gameObject().getComponent<Animation>();
  if (!animation_Child && transform().childCount() > 0)
    animation_Child = transform().child(0)->gameObject().getComponent<Animation>();
  transform().setEulerAngles(Vec3(0));
  releaseBall = ThrowBall = false;
  stopAllRoutines();
  setCurrentStateTo(S::IDLE);
}

// Storing the type also moves him to its mark, so the idle and fielder states call this with the
// type he already has to send him back there. Both pace types share one mark; any other type, or a
// mark that is not found, leaves him where he stands. Fun mode turns whatever type is passed into
// spin.
void BowlerScript::SetBowlerType(BOWLER_TYPE Type) {
  if (funMode()) Type = BOWLER_TYPE::SPIN_BOWLER;
  bowlerType = Type;
  const SceneLink* mark = Type == BOWLER_TYPE::SPIN_BOWLER ? &SpinBowlerPos
                          : (Type == BOWLER_TYPE::FAST_BOWLER || Type == BOWLER_TYPE::MEDIUM_FAST_BOWLER)
                              ? &FastBowlerPos
                              : nullptr;
  if (mark)
    if (Transform* t = mark->transform(*this)) transform().setPosition(t->position());
}

// Entry work first, then the body clip at animationSpeed. A state that sets no speed of its own,
// such as BODY_SETTLEMENT_1, keeps the speed of the state before it.
void BowlerScript::setCurrentStateTo(BOWLER_STATES state) {
  currentState = state;
  InGamecontroller* m = match();
  const bool spinner = bowlerType == BOWLER_TYPE::SPIN_BOWLER;
  switch (state) {
    case S::IDLE:
      routine_ = Bound::Idle;
      SetBowlerType(bowlerType);
      animationSpeed = IdleAnimSpeed;
      if (GameObject* dbl = Fielder.get(*this)) dbl->setActive(false);
      break;
    case S::IDLE_TO_RUN_POSE: {
      routine_ = Bound::IdleToRunPose;
      animationSpeed = idleToRunPoseAnimSpeed;
      // The path clips start at slot 11: pace then spin for the left side, the same pair for the
      // right. A pace bowler from the right gets 11 + 2 * 1 + 0 = 13, a spinner from the left 11 +
      // 0 + 1 = 12.
      const auto path = animationClip.at(11 + 2 * (fromRightSide() ? 1 : 0) + (spinner ? 1 : 0));
      if (animation_Parent && path) {
        if (!animation_Parent->state(path->name())) animation_Parent->addClip(path, path->name());
        animation_Parent->stop();
        animation_Parent->play(path->name());
      }
      showRenderers(transform().childCount() > 0 ? &transform().child(0)->gameObject() : nullptr, true);
      showBallInHand(true);
      // The match ball is hidden while the one in his hand shows; CreateBall swaps them back at
      // the release.
      if (BallScript* b = BallScript::SharedInstance()) b->setRendererOff();
      if (m) m->isSelectPowerUp = true;
      if (m && m->isPlayerBatting)
        if (BatsmanScript* bat = BatsmanScript::SharedInstance()) bat->isBattingPos = true;
      break;
    }
    case S::RUNCYCLE:
      routine_ = Bound::RunCycle;
      animationSpeed = RunCycleAnimationSpeed;
      if (CameraManager* c = CameraManager::SharedInstance())
        c->setCurrentCameraTypeTo(CAMERA_TYPES::FOLLOW_BOWLER);
      if (m) m->showLaftButton = true;
      MySoundManager::playSound(SOUND_CLIP::CROWD_MEDIUM, &gameObject(), false);
      if (m && m->isFreeHit) m->isResetFreeHitFlag = true;
      break;
    case S::THROWBALL:
      routine_ = Bound::ThrowBall;
      animationSpeed = BallThrowAnimationSpeed;
      if (m) m->setCurrentInGameStateTo(INGAME_STATES::READY_TO_PLAY);
      if (Runner* r = Runner::SharedInstance()) r->setCurrentStateTo(BATSMAN_STATES::RUNNER_RUNUP);
      if (m) m->showLaftButton = false;
      // releaseBall means a ball is still owed, ThrowBall that the release moment has come. The
      // timer raises the second, and update bowls only when both are set.
      releaseBall = true;
      startRoutine(waitToThrowBall(spinner ? kSpinReleaseSeconds : kPaceReleaseSeconds));
      // Cleared ahead of CreateBall, which reads this flag to decide between a good ball and a
      // no-ball.
      if (m && (m->use_Power_SpeedBall || m->use_Power_BallMadUmpire))
        if (BallIndicatorScript* ind = BallIndicatorScript::SharedInstance()) ind->isNoBall = false;
      if (m) m->isSelectPowerUp = false;
      if (BatsmanScript* bat = BatsmanScript::SharedInstance()) bat->isBattingPos = false;
      break;
    case S::BODY_SETTLEMENT_1:
      routine_ = Bound::BodySettlement;
      break;
    case S::WALKCYCLE:
      routine_ = Bound::WalkCycle;
      animationSpeed = 1.2f;
      if (Transform* t =
              (fromRightSide() ? ReturnBackRightPosition : ReturnBackLeftPosition).transform(*this))
        transform().setLocalRotation(t->localRotation());
      break;
    case S::FIELDER:
      routine_ = Bound::Fielder;
      if (GameObject* dbl = Fielder.get(*this)) {
        // The double takes over his place and facing before SetBowlerType sends him back to the
        // mark; in the other order it would appear at the mark.
        dbl->transform().setPosition(transform().position());
        dbl->transform().setRotation(transform().rotation());
        dbl->setActive(true);
      }
      SetBowlerType(bowlerType);
      gameObject().setActive(false);  // his double reactivates him when the field is set again
      break;
    case S::BOWLER_RETURN_BACK:
      routine_ = Bound::ReturnBack;
      showRenderers(transform().childCount() > 0 ? &transform().child(0)->gameObject() : nullptr, true);
      animationSpeed = 1.8f;
      if (Transform* t =
              (fromRightSide() ? ReturnBackRightPosition : ReturnBackLeftPosition).transform(*this))
        transform().setPosition(t->position());
      break;
    default:
      routine_ = Bound::None;
      break;
  }
  if (state == S::FIELDER) return;
  // A spinner's body clips lie five slots after the pace ones, except for the walk back, which
  // both share. The path clips are picked separately above.
  const int slot = static_cast<int>(state) + (spinner && state != S::BOWLER_RETURN_BACK ? 5 : 0);
  playStateClip(animation_Child, animationClip.at(slot), animationSpeed);
}

Routine BowlerScript::waitToThrowBall(float sec) {
  co_await WaitForSeconds{sec};
  ThrowBall = true;
}

void BowlerScript::onAnimationEvent(const std::string& function) {
  // The run-up path reaches the crease: the delivery stride begins.
  if (function == "ReachedCrease" && currentState == S::RUNCYCLE) setCurrentStateTo(S::THROWBALL);
}

void BowlerScript::update() {
  // Outside play no state advances here, so a ball whose timer has run out waits for the next
  // update in play.
  if (GameStateHandler::currentState() != GAME_STATE::INGAME) return;
  switch (routine_) {
    case Bound::IdleToRunPose:
      setCurrentStateTo(S::RUNCYCLE);
      break;
    case Bound::ThrowBall: {
      if (releaseBall && ThrowBall) {
        CreateBall();
        // Both flags drop together, so one throw gives one ball.
        releaseBall = ThrowBall = false;
      }
      const auto clip =
          animationClip.at(static_cast<int>(S::THROWBALL) + (bowlerType == BOWLER_TYPE::SPIN_BOWLER ? 5 : 0));
      const AnimationState* s = clipState(animation_Child, clip);
      // A missing clip counts as finished. The releaseBall test keeps him in this state until the
      // ball has gone, even if the clip ends before the timer.
      if ((!s || !animation_Child->isPlaying(s->name())) && !releaseBall)
        setCurrentStateTo(S::BODY_SETTLEMENT_1);
      break;
    }
    case Bound::BodySettlement:
      // The body may settle before the path clip ends, so the double waits for the parent player
      // to stop. In fun mode he stays in this state and no double takes over.
      if (!funMode() && (!animation_Parent || !animation_Parent->isPlaying())) setCurrentStateTo(S::FIELDER);
      break;
    case Bound::WalkCycle:
      // Nine units a second along the facing taken from the return mark; a frame of 0.02 s moves
      // him 0.18.
      transform().setPosition(transform().position() + transform().forward() * 9.0f * Time::deltaTime());
      break;
    case Bound::Fielder:
      showRenderers(transform().childCount() > 0 ? &transform().child(0)->gameObject() : nullptr, false);
      break;
    default:
      break;
  }
}

// Puts the ball into play from the hand, then enters the delivery in the match's books. Without a
// match controller the ball still goes, but nothing is counted.
void BowlerScript::CreateBall() {
  showBallInHand(false);
  GameObject* ballObject = ball.get(*this);
  BallScript* b = ballObject ? ballObject->getComponent<BallScript>() : nullptr;
  if (b)
    if (GameObject* pitch = b->PitchCollider.get(*b))
      if (auto* c = pitch->getComponent<Collider>()) c->setEnabled(true);
  if (b) b->isInAccuracyZone = true;
  Transform* hand = BallReleasePosition.transform(*this);
  const Vec3 at = hand ? hand->position() : transform().position();
  if (!ball.get(*this) && !BallToThrow.empty()) {
    // A scene without a ball gets one; it is placed, not yet bowled, in this delivery.
    ball.set(Scene::current().instantiate(BallToThrow, at, Quat(1, 0, 0, 0)));
  } else if (b) {
    b->gameObject().setActive(true);
    b->transform().setPosition(at);
    if (Rigidbody* rb = b->body()) rb->setKinematic(false);
    b->useTranslate = 1;
    if (GameObject* aim = b->target.get(*b)) {
      const Vec3 to = aim->transform().position() - at;
      // A target at the release point gives no direction, and normalizing a zero vector would
      // yield NaN, so the ball then keeps its rotation.
      if (glm::length(to) > 1e-4f) b->transform().setRotation(lookRotation(glm::normalize(to)));
    }
    b->setRendererON();
  }
  InGamecontroller* m = match();
  if (!m) return;
  // Counts no-balls as well as good ones.
  ++m->NoOfBallsThrown;
  const BallIndicatorScript* ind = BallIndicatorScript::SharedInstance();
  const Umpire* umpire = Umpire::SharedInstance();
  const bool noBall = ind && ind->isNoBall && !(umpire && umpire->ShoulderNoBall);
  // Called before the penalty run is added: with the total at 47, a no-ball passes 47 here and the
  // total then becomes 48.
  m->record.delivery(noBall, m->CurrentMatchRuns);
  if (!noBall) {
    m->BallsTypeList.push_back(BALL_TYPE::GOOD_BALL);
  } else {
    m->BallsTypeList.push_back(BALL_TYPE::NO_BALL);
    if (BowlerObject) ++BowlerObject->BowlerExtras;
    ++m->TotalGameExtras;
    ++m->CurrentMatchRuns;
    m->SaveIngameMatchPrefs();
  }
  if (funMode()) ++m->no_FunBallsPlayed;
}

// Takes the new over's bowler from the fielding side, which is the opponents' squad when the
// player bats. The chosen squad entry must not be null, as it is read at once. An index outside
// the squad returns early, leaving the previous bowler and OverChange as they were.
void BowlerScript::SetBowlerDetailsObject() {
  GameManager* gm = GameManager::SharedInstance();
  InGamecontroller* m = match();
  if (!gm || !m) return;
  Squad& squad = m->isPlayerBatting ? gm->OpponentTeam : gm->PlayerTeam;
  if (gm->BowlerIndex < 0 || gm->BowlerIndex >= static_cast<int>(squad.size())) return;
  BowlerObject = squad[static_cast<size_t>(gm->BowlerIndex)];
  SetBowlerType(BowlerObject->BowlerBowlingType);
  // Both run counts are noted as they stand before the over's first ball.
  m->RunsAtStartOfOver = m->CurrentMatchRuns;
  bowlerRunsAtStartOfOver = BowlerObject->BowlerRuns;
  if (m->isPlayerBatting) {
    // The field setting is chosen before the fielders are spawned, and only when the computer's
    // side is fielding.
    m->FieldingIndex = funMode() ? 0 : Random::range(0, 10);
    m->spawnFielders();
  }
  BowlerObject->goodBallsThrown = 0;
  gm->OverChange = false;
}

}  // namespace crease
