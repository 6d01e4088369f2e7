#include "players/wicket_keeper.h"

#include <nlohmann/json.hpp>

#include "audio/comentary_sounds.h"
#include "audio/my_sound_manager.h"
#include "ball/ball_indicator_script.h"
#include "ball/ball_script.h"
#include "camera/camera_manager.h"
#include "match/in_game_controller.h"
#include "match/match_keys.h"
#include "overlays/effects.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene.h"
#include "platform/scene_data.h"
#include "players/batsman_script.h"
#include "players/fielder.h"
#include "players/umpire.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"

namespace crease {

namespace {
using K = WICKET_KEEPER_STATES;

BallScript* ball() {
  return BallScript::SharedInstance();
}
InGamecontroller* match() {
  return InGamecontroller::SharedInstance();
}
bool noBall() {
  const BallIndicatorScript* i = BallIndicatorScript::SharedInstance();
  return i && i->isNoBall;
}
void umpireCall(UMPIRE_DECISION d) {
  if (Umpire* u = Umpire::SharedInstance()) u->setUmpireDecisionTo(d);
}
void effect(EFFECTS e) {
  if (Effects* fx = Effects::SharedInstance()) fx->DisplayEffect(e);
}
Vec3 flat(Vec3 v) {
  v.y = 0;
  return v;
}
}  // namespace

void WicketKeeper::configure(const nlohmann::json& f) {
  animationClip.read(f, "animationClip");
  idleAnimationSpeed = data::getFloat(f, "idleAnimationSpeed", idleAnimationSpeed);
  stumpingAnimationSpeed = data::getFloat(f, "stumpingAnimationSpeed", stumpingAnimationSpeed);
  catchAnimationSpeed = data::getFloat(f, "catchAnimationSpeed", catchAnimationSpeed);
  RunAnimationSpeed = data::getFloat(f, "RunAnimationSpeed", RunAnimationSpeed);
  IdlePosition.read(f, "IdlePosition");
  RightSidePosition.read(f, "RightSidePosition");
  LeftSidePosition.read(f, "LeftSidePosition");
  RH_StumpingPosition.read(f, "RH_StumpingPosition");
  LH_StumpingPosition.read(f, "LH_StumpingPosition");
  StumpPosition.read(f, "StumpPosition");
  BallPosition.read(f, "BallPosition");
}

void WicketKeeper::awake() {
  if (transform().childCount() > 0) animaton = transform().child(0)->gameObject().getComponent<Animation>();
}

AnimationState* WicketKeeper::clip() const {
  return clipState(animaton, animationClip.at(static_cast<int>(currentState)));
}

bool WicketKeeper::strikerInGround() const {
  const BatsmanScript* b = BatsmanScript::SharedInstance();
  return !b || b->insideCrease;
}

void WicketKeeper::faceLevel(const Vec3& point) {
  const Vec3 to = flat(point - transform().position());
  if (glm::length(to) > 1e-4f) transform().setRotation(lookRotation(glm::normalize(to)));
}

void WicketKeeper::refreshRelativePosition() {
  if (const BallScript* b = ball())
    relativePosition = transform().inverseTransformPoint(b->transform().position());
}

void WicketKeeper::StartWicketKeeper() {
  if (!animaton && transform().childCount() > 0)
    animaton = transform().child(0)->gameObject().getComponent<Animation>();
  setCurrentStateTo(K::IDLE);
  spawnKeeper();
}

void WicketKeeper::spawnKeeper() {
  const BatsmanScript* b = BatsmanScript::SharedInstance();
  const bool left = b && b->batsManType != BATSMAN_TYPE::RH_BATSMAN;
  if (Transform* place = (left ? LeftSidePosition : RightSidePosition).transform(*this))
    transform().setPosition(place->position());
  if (Transform* idle = IdlePosition.transform(*this)) transform().setEulerAngles(idle->eulerAngles());
  runFlag = false;
}

void WicketKeeper::setCurrentStateTo(WICKET_KEEPER_STATES state) {
  currentState = state;
  BallScript* b = ball();
  switch (state) {
    case K::IDLE:
      routine_ = Bound::Idle;
      animationSpeed = idleAnimationSpeed;
      if (GameObject* gloves = BallPosition.get(*this))
        for (MeshRenderer* r : gloves->getComponentsInChildren<MeshRenderer>(true)) r->setEnabled(false);
      isUmpireDecisionSet = isPlayingDive = false;
      break;
    case K::GET_READY:
      routine_ = Bound::GetReady;
      animationSpeed = idleAnimationSpeed;
      break;
    case K::RUN_TOWARDS_STUMP:
      routine_ = Bound::RunTowardsStump;
      animationSpeed = RunAnimationSpeed;
      break;
    case K::CATCH_RIGHT:
    case K::CATCH_LEFT:
      routine_ = Bound::Catch;
      animationSpeed = 0.5f;
      if (CameraManager* c = CameraManager::SharedInstance()) c->setCurrentCameraTypeTo(CAMERA_TYPES::STEADY);
      if (b && b->isBallThrownAtWeeketKeeper) {
        if (Transform* stumps = StumpPosition.transform(*this))
          transform().setPosition(flat(stumps->position()));
        if (GameObject* thrower = fielder.get(*this)) faceLevel(thrower->transform().position());
      }
      if (b && (state == K::CATCH_RIGHT || b->isBallThrownAtWeeketKeeper)) {
        startPoint = b->transform().position();
        dist = glm::distance(transform().position(), startPoint);
      }
      break;
    case K::DIVE_RIGHT:
    case K::DIVE_LEFT:
      routine_ = Bound::Dive;
      animationSpeed = catchAnimationSpeed;
      isPlayingDive = true;
      break;
    case K::STUMP_RIGHT:
    case K::STUMP_LEFT: {
      routine_ = Bound::Stumping;
      animationSpeed = stumpingAnimationSpeed;
      if (Transform* place =
              (state == K::STUMP_RIGHT ? RH_StumpingPosition : LH_StumpingPosition).transform(*this)) {
        transform().setPosition(place->position());
        transform().setRotation(place->rotation());
      }
      if (CameraManager* c = CameraManager::SharedInstance())
        c->setCurrentCameraTypeTo(CAMERA_TYPES::WK_STUMPING_CAMERA);
      showStumpAnimation = true;
      stumpPlayed_ = false;
      break;
    }
    case K::APPEAL:
      routine_ = Bound::Appeal;
      animationSpeed = idleAnimationSpeed;
      if (const Umpire* u = Umpire::SharedInstance()) faceLevel(u->transform().position());
      break;
    case K::CATCH_JUMP:
      routine_ = Bound::CatchJump;
      animationSpeed = idleAnimationSpeed;
      break;
    case K::PICK_THROWBALL:
      routine_ = Bound::None;
      animationSpeed = 1;
      after(0.12f, [this] { pickAndThrowBall(); });
      if (CameraManager* c = CameraManager::SharedInstance())
        c->setCurrentCameraTypeTo(CAMERA_TYPES::WK_STUMPING_CAMERA);
      break;
    case K::SIT_TO_STAND:
      routine_ = Bound::None;
      break;
  }
  if (auto c = animationClip.at(static_cast<int>(state))) {
    clipName = c->name();
    playStateClip(animaton, c, animationSpeed);
  }
}

void WicketKeeper::pickAndThrowBall() {
  if (BallScript* b = ball()) b->throwBallOnStump = true;
}

// --- taking the ball
// ---------------------------------------------------------------------------------------------

void WicketKeeper::setWicketKeeperState() {
  if (currentState == K::APPEAL) return;
  BallScript* b = ball();
  if (!b) return;
  refreshRelativePosition();
  if (b->isBallThrownAtWeeketKeeper) {
    if (strikerInGround())
      setCurrentStateTo(K::CATCH_RIGHT);
    else
      goToStumping();
    return;
  }
  // The ball's line, levelled, meets one of the side markers around the keeper.
  const Vec3 e = b->transform().eulerAngles();
  b->transform().setEulerAngles({0, e.y, 0});
  RaycastHit hit;
  const bool met = Physics::raycast(b->transform().position(), b->transform().forward(), 400,
                                    static_cast<uint32_t>(layerMask), &hit, QueryTriggers::Collide);
  if (relativePosition.y >= 13 && !b->ishitToStump && !b->isHitToBat && !b->isHitToBody) {
    setCurrentStateTo(K::CATCH_JUMP);
    return;
  }
  const bool wide = b->isWideBall;
  if (met && hit.gameObject()) {
    const std::string& n = hit.gameObject()->name();
    if (n == "WK_LEG_SIDE" || n == "LEG_SIDE")
      setCurrentStateTo(wide ? K::DIVE_RIGHT : K::CATCH_RIGHT);
    else if (n == "WK_OFF_SIDE" || n == "OFF_SIDE")
      setCurrentStateTo(K::CATCH_RIGHT);
    else if (n == "WK_LONG_OFF_SIDE")
      setCurrentStateTo(K::DIVE_RIGHT);
    else if (n == "WK_LONG_LEG_SIDE")
      setCurrentStateTo(K::DIVE_LEFT);
    else if (n == "WK_FRONT_SIDE" || n == "FRONT_SIDE")
      setCurrentStateTo(relativePosition.x > 0 ? K::CATCH_RIGHT : (wide ? K::DIVE_LEFT : K::CATCH_LEFT));
    return;
  }
  const float x = relativePosition.x;
  if (x > 12)
    setCurrentStateTo(K::DIVE_RIGHT);
  else if (x > 0)
    setCurrentStateTo(wide ? K::DIVE_RIGHT : K::CATCH_RIGHT);
  else if (x <= -12)
    setCurrentStateTo(K::DIVE_LEFT);
  else
    setCurrentStateTo(wide ? K::DIVE_LEFT : K::CATCH_LEFT);
}

void WicketKeeper::goToStumping() {
  setCurrentStateTo(stumpRightSide ? K::STUMP_RIGHT : K::STUMP_LEFT);
}

// --- per frame
// ---------------------------------------------------------------------------------------------------

void WicketKeeper::update() {
  if (GameStateHandler::currentState() != GAME_STATE::INGAME || !ball()) return;
  switch (routine_) {
    case Bound::Idle:
      idle();
      break;
    case Bound::Catch:
      catchBall();
      break;
    case Bound::Dive:
      dive();
      break;
    case Bound::Stumping:
      stumping();
      break;
    case Bound::GetReady:
      getReady();
      break;
    case Bound::Appeal:
      if (!animaton || !animaton->isPlaying()) setCurrentStateTo(K::IDLE);
      break;
    case Bound::RunTowardsStump:
      runTowardsStump();
      break;
    case Bound::CatchJump:
      catchJump();
      break;
    case Bound::None:
      break;
  }
}

void WicketKeeper::idle() {
  const GameManager* gm = GameManager::SharedInstance();
  if (gm && gm->isFunMode) return;
  BallScript* b = ball();
  if (runFlag && !b->ishitToStump &&
      (!strikerInGround() || Fielder::fieldingActivated || Fielder::MoveBowlerTowardBall)) {
    runFlag = false;
    setCurrentStateTo(K::RUN_TOWARDS_STUMP);
    return;
  }
  if (b->isBallThrownAtWeeketKeeper) {
    if (GameObject* thrower = fielder.get(*this)) faceLevel(thrower->transform().position());
    if (Transform* stumps = StumpPosition.transform(*this)) transform().setPosition(flat(stumps->position()));
  } else if (Fielder::fieldingActivated && !b->isBallAtWicketKeeper) {
    faceLevel(b->transform().position());
  }
  if (b->isBallAtWicketKeeper && routine_ != Bound::Stumping) {
    if (!strikerInGround())
      goToStumping();
    else if (b->isBallThrownAtWeeketKeeper && b->body() && !b->body()->isKinematic())
      setCurrentStateTo(K::CATCH_RIGHT);
  }
}

void WicketKeeper::runTowardsStump() {
  Transform* stumps = StumpPosition.transform(*this);
  if (!stumps) {
    setCurrentStateTo(K::IDLE);
    return;
  }
  const Vec3 at = flat(stumps->position());
  faceLevel(at);
  transform().setPosition(moveTowards(transform().position(), at, RunSpeeed * Time::deltaTime()));
  if (glm::distance(transform().position(), at) < 1e-3f) setCurrentStateTo(K::IDLE);
}

void WicketKeeper::getReady() {
  const BallScript* b = ball();
  if (b->isHitToBat || b->isHitToBody || Fielder::fieldingActivated || Fielder::MoveBowlerTowardBall)
    setCurrentStateTo(K::IDLE);
}

void WicketKeeper::catchBall() {
  BallScript* b = ball();
  AnimationState* c = clip();
  if (!c) {
    setCurrentStateTo(K::IDLE);
    return;
  }
  float t = c->normalizedTime();
  const bool thrown = b->isBallThrownAtWeeketKeeper;
  const bool syncing =
      t <= 0.996f && dist != 0 && (currentState != K::CATCH_RIGHT || (!thrown && !b->isBallAtWicketKeeper));
  if (syncing) {
    t = std::max(t, 0.996f * glm::distance(b->transform().position(), startPoint) / dist);
    c->setNormalizedTime(t);
    if (!thrown) {
      refreshRelativePosition();
      const float k = std::min(1.0f, 3.8f * Time::deltaTime());
      Vec3 p = transform().position();
      p.x -= relativePosition.x * k;
      transform().setPosition(p);
    }
  } else {
    c->setSpeed(1);
    b->setBallVelocitToZero();
    if (Rigidbody* rb = b->body()) rb->setKinematic(true);
  }
  const bool stopped = !animaton || !animaton->isPlaying(c->name());
  if (t > 0.8f || (currentState == K::CATCH_RIGHT && stopped)) {
    if (b->isBallAtWicketKeeper && !strikerInGround() && routine_ != Bound::Stumping) {
      goToStumping();
    } else {
      setCurrentStateTo(K::IDLE);
      b->setInGameState(0.4f, INGAME_STATES::BOWLER_RETURN_BACK);
    }
  }
}

void WicketKeeper::catchJump() {
  refreshRelativePosition();
  const float k = std::min(1.0f, 1.4f * Time::deltaTime());
  Vec3 p = transform().position();
  p.x -= relativePosition.x * k;
  transform().setPosition(p);
  if (animaton && animaton->isPlaying()) return;
  const InGamecontroller* m = match();
  if (m && (m->use_Power_BallMadUmpire || m->use_Power_SpeedBall)) return;
  setCurrentStateTo(K::IDLE);
  effect(EFFECTS::EFFECT_NO_BALL);
  if (Umpire* u = Umpire::SharedInstance(); u && !noBall()) u->ShoulderNoBall = true;
  umpireCall(UMPIRE_DECISION::NO_BALL);
}

void WicketKeeper::dive() {
  const BallScript* b = ball();
  const bool playing = animaton && animaton->isPlaying();
  if (playing || !b->isBallAtWicketKeeper || isUmpireDecisionSet) {
    if (!playing) setCurrentStateTo(K::IDLE);
    return;
  }
  isUmpireDecisionSet = true;
  const InGamecontroller* m = match();
  if (noBall()) {
    effect(EFFECTS::EFFECT_FREE_HITS);
    umpireCall(UMPIRE_DECISION::NO_BALL);
  } else if ((b->isWideBall && !(m && m->use_Power_BallMadUmpire)) || (m && m->use_Power_BatMadUmpire)) {
    umpireCall(UMPIRE_DECISION::WIDE);
  } else if (BallScript* ballScript = ball()) {
    ballScript->setInGameState(0.4f, INGAME_STATES::BOWLER_RETURN_BACK);
  }
}

void WicketKeeper::stumping() {
  const AnimationState* c = clip();
  InGamecontroller* m = match();
  BatsmanScript* striker = BatsmanScript::SharedInstance();
  if (!stumpPlayed_ && c && c->normalizedTime() >= 0.74f) {
    stumpPlayed_ = true;
    showStumpAnimation = false;
    const int r = Random::range(0, 100);
    const int variant = r <= 40 ? 0 : (r <= 70 ? 1 : 2);
    if (Stumps* stumps = Stumps::SharedInstance())
      stumps->play(static_cast<STUMPS_ANIMATION>((stumpRightSide ? 4 : 7) + variant));
    const bool batMad = m && m->use_Power_BatMadUmpire, ballMad = m && m->use_Power_BallMadUmpire;
    isOut = (!batMad && !strikerInGround()) || ballMad;
    if (isOut) {
      if (striker) striker->isBatsManOut = true;
      MatchStore::current().markBatsmanOut();
    }
    effect(isOut ? EFFECTS::EFFECT_OUT : EFFECTS::EFFECT_NOT_OUT);
  }
  if (animaton && animaton->isPlaying()) return;
  if (!stumpPlayed_) return;
  if (isOut && striker && m) {
    if (striker->RunningRuns > 2) {
      --m->CurrentMatchRuns;
      if (striker->BatsmanObject) --striker->BatsmanObject->BatsmanRuns;
    }
    if (!striker->isBatsmanAtKeeperEnd) striker->StrikeChange();
    if (striker->BatsmanObject) {
      striker->BatsmanObject->outStatus = "Run out";
      striker->BatsmanObject->isOut = true;
    }
    striker->isBatsManOut = true;
    MatchStore::current().markBatsmanOut();
    ++m->WicketCount;
    // A striker short of his ground without a run attempted was stumped; otherwise he was run out.
    m->record.dismissal(striker->RunningRuns == 0 && striker->currentRunIndex == -1 ? DISMISSAL::STUMPED
                                                                                    : DISMISSAL::RUN_OUT);
    umpireCall(UMPIRE_DECISION::OUT);
  } else {
    umpireCall(UMPIRE_DECISION::NODDING);
  }
  isOut = false;
  routine_ = Bound::None;  // he stays posed until the next reset
}

// --- the stumps and the catch sound
// ------------------------------------------------------------------------------

void Stumps::configure(const nlohmann::json& f) {
  animationClips.read(f, "animationClips");
}

void Stumps::play(STUMPS_ANIMATION anim) {
  Animation* player = gameObject().getComponent<Animation>();
  playStateClip(player, animationClips.at(static_cast<int>(anim)), 1, false);
  if (anim != STUMPS_ANIMATION::NORMAL)
    MySoundManager::playSound(SOUND_CLIP::STUMPS_BREAK, &gameObject(), false);
}

void CatchSound::update() {
  const AudioSource* s = gameObject().getComponent<AudioSource>();
  if (!s || !s->isPlaying()) Scene::current().destroy(&gameObject());
}

}  // namespace crease
