/*
 * Moves the non-striker with a small state machine: setCurrentStateTo picks a routine, a clip and
 * its speed, and RunnerUpdate carries out one step of that routine per call. StartRunner puts him
 * back on his start target and chooses between standing and walking in. currentRunIndex holds
 * which of the four run positions he is bound for, and a new run flips it to the other end. While
 * running he copies the striker's progress, mirrored along the pitch, instead of moving at a speed
 * of his own.
 */
#include "players/runner.h"

#include <nlohmann/json.hpp>

#include "match/in_game_controller.h"
#include "platform/anim/animation.h"
#include "platform/physics/collider.h"
#include "platform/scene_data.h"
#include "players/batsman_script.h"
#include "shell/game_state_handler.h"

namespace crease {

namespace {
using B = BATSMAN_STATES;
InGamecontroller* match() {
  return InGamecontroller::SharedInstance();
}
}  // namespace

void Runner::configure(const nlohmann::json& f) {
  idleAnimationSpeed = data::getFloat(f, "idleAnimationSpeed", idleAnimationSpeed);
  cancelAnimationSpeed = data::getFloat(f, "cancelAnimationSpeed", cancelAnimationSpeed);
  runAnimationspeed = data::getFloat(f, "runAnimationspeed", runAnimationspeed);
  NormalAngle = data::getVec3(f, "NormalAngle", NormalAngle);
  FlipAngle = data::getVec3(f, "FlipAngle", FlipAngle);
}

void Runner::awake() {
  emptySharedInstance();
}

// With no match controller the left-side end is assumed, as setproperMesh also does, so position
// and facing stay in step.
int Runner::startTarget() const {
  const InGamecontroller* m = match();
  return !m || m->isLeftSideBowler ? 3 : 2;
}

// Changes position only; an index outside 0 to 3, or a link that finds no transform, leaves him
// where he is.
void Runner::placeAt(int runIndex) {
  InGamecontroller* m = match();
  if (!m || runIndex < 0 || runIndex > 3) return;
  if (Transform* t = m->RunPositons[static_cast<size_t>(runIndex)].transform(*m))
    transform().setPosition(t->position());
}

void Runner::StartRunner() {
  if (!animation_Parent) animation_Parent = gameObject().getComponent<Animation>();
  if (!animation_Child && transform().childCount() > 0)
    animation_Child = transform().child(0)->gameObject().getComponent<Animation>();
  currentRunIndex = -1;
  // Done before the state is chosen, because the walk-in state then puts its own position, scale
  // and angles over these.
  spawnRunner();
  const InGamecontroller* m = match();
  setCurrentStateTo(m && m->currentState == INGAME_STATES::BATSMAN_ENTERING_GROUND
                        ? B::BATSMAN_ENTER_GROUND_TYPE_2
                        : B::RUNNER_STAND);
  runMoveSpeed = m && m->isPlayerBatting ? kPlayerRunSpeed : kComputerRunSpeed;
  // His collider and his character controller (a CharacterController is one too): the vampire-batsman
  // power-up switches both off for a ball.
  for (Collider* c : gameObject().getComponents<Collider>()) c->setEnabled(true);
}

void Runner::spawnRunner() {
  currentRunIndex = startTarget();
  placeAt(currentRunIndex);
  setproperMesh();
}

void Runner::setproperMesh() {
  const InGamecontroller* m = match();
  const bool leftSide = !m || m->isLeftSideBowler;
  transform().setLocalScale(leftSide ? Vec3(1) : Vec3(1, 1, -1));
  transform().setEulerAngles(leftSide ? NormalAngle : FlipAngle);
}

void Runner::setCurrentStateTo(BATSMAN_STATES state) {
  currentState = state;
  InGamecontroller* m = match();
  switch (state) {
    case B::RUN: {
      routine_ = Bound::Run;
      animationShotSpeed = runAnimationspeed;
      // -1 has no opposite end, so a start target is filled in before the flip below.
      if (currentRunIndex == -1) {
        currentRunIndex = startTarget();
        placeAt(currentRunIndex);
      }
      const bool rightSide = m && !m->isLeftSideBowler;
      // Swaps ends by subtracting from the sum of a pair: with a left-side bowler 4 - 3 = 1 and 4
      // - 1 = 3, otherwise 2 - 2 = 0 and 2 - 0 = 2.
      currentRunIndex = 4 - 2 * (rightSide ? 1 : 0) - currentRunIndex;
      if (m && currentRunIndex >= 0 && currentRunIndex < 4)
        if (Transform* aim = m->RunPositons[static_cast<size_t>(currentRunIndex)].transform(*m)) {
          Vec3 to = aim->position() - transform().position();
          to.y = 0;
          // A target right under him gives no direction, and normalising a zero vector would spoil
          // the rotation.
          if (glm::length(to) > 1e-4f) transform().setRotation(lookRotation(glm::normalize(to)));
        }
      // Takes off the mirrored z scale setproperMesh may have set; the rotation above now gives
      // his facing.
      transform().setLocalScale(Vec3(1));
      break;
    }
    case B::RUNNER_STAND:
      routine_ = Bound::Stand;
      animationShotSpeed = idleAnimationSpeed;
      if (m && m->currentState == INGAME_STATES::SHOW_PITCH) {
        placeAt(startTarget());
        setproperMesh();
      }
      if (animation_Child) animation_Child->stop();
      break;
    case B::RUNNER_RUNUP:
      routine_ = Bound::None;
      animationShotSpeed = 1.09f;
      break;
    case B::CANCEL_RUN:
      routine_ = Bound::Cancel;
      animationShotSpeed = cancelAnimationSpeed;
      break;
    // Keeps mirroring the striker and leaves the animation speed as the last state set it.
    case B::CREASE_BAT:
      routine_ = Bound::Run;
      break;
    case B::BATSMAN_ENTER_GROUND_TYPE_1:
    case B::BATSMAN_ENTER_GROUND_TYPE_2:
      routine_ = Bound::WalkIn;
      transform().setLocalScale(Vec3(1));
      if (m)
        if (Transform* enter = m->RunnerEnterPosition.transform(*m)) {
          transform().setPosition(enter->position());
          transform().setEulerAngles(enter->eulerAngles());
        }
      animationShotSpeed = 1;
      break;
    default:
      break;
  }
  if (!m) return;
  playStateClip(animation_Child, m->BatsmanAnimationClips.at(static_cast<int>(state)), animationShotSpeed);
  if (state == B::BATSMAN_ENTER_GROUND_TYPE_1 || state == B::BATSMAN_ENTER_GROUND_TYPE_2) {
    const auto next = m->BatsmanAnimationClips.at(state == B::BATSMAN_ENTER_GROUND_TYPE_1 ? 34 : 33);
    if (animation_Child && next) {
      if (!animation_Child->state(next->name())) animation_Child->addClip(next, next->name());
      animation_Child->crossFadeQueued(next->name(), 0.1f);
    }
  }
}

void Runner::RunnerUpdate() {
  switch (routine_) {
    case Bound::Run:
      if (const BatsmanScript* striker = BatsmanScript::SharedInstance()) {
        const Vec3 p = transform().position();
        // Only the sign of z differs: a striker at z = -20 puts him at z = 20, on his own x and on
        // the ground.
        transform().setPosition({p.x, 0, -striker->transform().position().z});
      }
      break;
    case Bound::Stand: {
      const InGamecontroller* m = match();
      // Repeated while the side choice is on screen, so that he follows a change of bowling side.
      if (m && m->showSideSelectionBtn) spawnRunner();
      break;
    }
    case Bound::Cancel:
      // A cancel lasts one step. RUN flips the index again, so a run from 3 to 1 turns back to 3.
      setCurrentStateTo(B::RUN);
      break;
    case Bound::WalkIn:
      if (GameStateHandler::currentState() != GAME_STATE::BOWLER_SELECT_SCREEN)
        transform().setPosition(transform().position() +
                                transform().forward() * 7.0f * Time::fixedDeltaTime());
      break;
    case Bound::None:
      break;
  }
}

}  // namespace crease
