/*
 * Plays the wicketkeeper and breaks the wicket. setCurrentStateTo binds a routine and update runs
 * it each frame; when the ball comes, setWicketKeeperState chooses a catch, a dive, a jump or a
 * stumping from where it will pass him. A routine then ends by asking for the next ball, appealing
 * for an edge, or judging the batsmen at his end and passing the result to the umpire.
 * edgeCarried_, isUmpireDecisionSet and stumpPlayed_ keep these verdicts from being given twice.
 * Two small components drive the stumps' clips and remove a finished sound.
 */
#include "players/wicket_keeper.h"

#include <cmath>
#include <limits>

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
#include "players/bowler_script.h"
#include "players/catch_verdict.h"
#include "players/fielder.h"
#include "players/runner.h"
#include "players/umpire.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"

namespace crease {

namespace {
using K = WICKET_KEEPER_STATES;
// The ball has been in his gloves this long with nobody running: it is dead.
constexpr float kDeadBallAfter = 1.4f;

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
  RightSideUpPosition.read(f, "RightSideUpPosition");
  LeftSideUpPosition.read(f, "LeftSideUpPosition");
  RightHandMarkers.read(f, "RightHandMarkers");
  LeftHandMarkers.read(f, "LeftHandMarkers");
  PoppingCrease.read(f, "PoppingCrease");
  RunSpeeed = data::getFloat(f, "RunSpeeed", RunSpeeed);
}

void WicketKeeper::awake() {
  if (transform().childCount() > 0) animaton = transform().child(0)->gameObject().getComponent<Animation>();
}

AnimationState* WicketKeeper::clip() const {
  return clipState(animaton, animationClip.at(static_cast<int>(currentState)));
}

ShortOfGround WicketKeeper::shortOfGround() const {
  const BatsmanScript* striker = BatsmanScript::SharedInstance();
  const Transform* crease = PoppingCrease.transform(*this);
  if (!striker || !crease) return ShortOfGround::None;
  const Runner* runner = Runner::SharedInstance();
  // Without a non-striker in the scene only the striker can be short of this end.
  const float other = runner ? runner->transform().position().z : -crease->position().z;
  // An index of -1 means no run is on. During a run the line is shifted by kRunningBatReach, to
  // allow for the bat a running batsman stretches ahead of him.
  const bool running = striker->currentRunIndex != -1;
  return shortAtKeeperEnd(striker->transform().position().z, other,
                          crease->position().z - (running ? kRunningBatReach : 0));
}

// Turns him about the vertical only; a point directly above, below or on him gives no direction
// and leaves his facing.
void WicketKeeper::faceLevel(const Vec3& point) {
  const Vec3 to = flat(point - transform().position());
  if (glm::length(to) > 1e-4f) transform().setRotation(lookRotation(glm::normalize(to)));
}

// Gives the ball in his own space, where x is positive to his right, as the choice of dives and
// catches relies on.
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
  edgeCarried_ = false;
  const BatsmanScript* b = BatsmanScript::SharedInstance();
  const bool left = b && b->batsManType != BATSMAN_TYPE::RH_BATSMAN;
  // Up to a spinner (in fun mode every bowler spins), back to the others.
  const BowlerScript* bowler = BowlerScript::SharedInstance();
  const GameManager* gm = GameManager::SharedInstance();
  standsUp = (gm && gm->isFunMode) || (bowler && bowler->bowlerType == BOWLER_TYPE::SPIN_BOWLER);
  const SceneLink& place = standsUp ? (left ? LeftSideUpPosition : RightSideUpPosition)
                                    : (left ? LeftSidePosition : RightSidePosition);
  if (Transform* at = place.transform(*this)) transform().setPosition(at->position());
  // His angles are the same at all four places, which slideTowardsBall relies on for the sign of
  // its step.
  if (Transform* idle = IdlePosition.transform(*this)) transform().setEulerAngles(idle->eulerAngles());
  if (GameObject* markers = RightHandMarkers.get(*this)) markers->setActive(!left);
  if (GameObject* markers = LeftHandMarkers.get(*this)) markers->setActive(left);
  runFlag = false;
  returnAsked_ = false;
  // Infinity stands for not holding the ball: the time held then comes out as minus infinity and
  // meets no limit.
  heldSince_ = std::numeric_limits<float>::infinity();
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
      // Lets the next dive be judged; dive gives no verdict while isUmpireDecisionSet is true.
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
      // Only a starting rate: catchBall drives the clip by the ball's travel and sets the speed to
      // 1 once the ball is in.
      animationSpeed = 0.5f;
      if (CameraManager* c = CameraManager::SharedInstance()) c->setCurrentCameraTypeTo(CAMERA_TYPES::STEADY);
      // For a throw he waits at the stumps facing the thrower. He is moved first because the
      // facing and the distance below are measured from where he stands.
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
      // Arms the breaking of the wicket once per stumping; the routine sets it again when the clip
      // gets that far.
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
  // An appeal is not broken off by a ball that reaches him again.
  if (currentState == K::APPEAL) return;
  BallScript* b = ball();
  if (!b) return;
  refreshRelativePosition();
  // A throw needs no search for its line: with both batsmen home he just takes it, otherwise he
  // goes for the wicket.
  if (b->isBallThrownAtWeeketKeeper) {
    if (batsmenInGround())
      setCurrentStateTo(K::CATCH_RIGHT);
    else
      goToStumping();
    return;
  }
  // Judged now, while the ball still has its height and speed, since catchBall later stops it. The
  // result waits in edgeCarried_ until the ball is in his gloves.
  edgeCarried_ = b->isHitToBat && !b->isBallGrounded && holdsTheEdge();
  // The ball's line, levelled, meets one of the side markers around the keeper.
  const Vec3 e = b->transform().eulerAngles();
  b->transform().setEulerAngles({0, e.y, 0});
  RaycastHit hit;
  const bool met = Physics::raycast(b->transform().position(), b->transform().forward(), 400,
                                    static_cast<uint32_t>(layerMask), &hit, QueryTriggers::Collide);
  // A ball 13 or more above his origin that has touched nothing is taken with a jump, whatever
  // marker it meets.
  if (relativePosition.y >= 13 && !b->ishitToStump && !b->isHitToBat && !b->isHitToBody) {
    setCurrentStateTo(K::CATCH_JUMP);
    return;
  }
  const bool wide = b->isWideBall;
  // A marker decides the side, and a wide turns some catches into dives. A name not listed leaves
  // his state unchanged, because the return follows in any case.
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
  // No marker was met, so the sideways offset decides: 15 dives right, 5 catches right, -5 catches
  // left, -12 dives left, and exactly 0 counts as left. A wide is dived for on either side.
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
  // Standing back he first runs up with the ball; at the stumps his idle breaks the wicket.
  const Transform* place = (stumpRightSide ? RH_StumpingPosition : LH_StumpingPosition).transform(*this);
  // StumpPosition, where the run ends, has to lie within 3 units of the stumping place; farther
  // off, idle would send him running again and again. A missing place skips the run.
  if (place && glm::distance(flat(place->position()), flat(transform().position())) > 3) {
    setCurrentStateTo(K::RUN_TOWARDS_STUMP);
    return;
  }
  setCurrentStateTo(stumpRightSide ? K::STUMP_RIGHT : K::STUMP_LEFT);
}

// --- per frame
// ---------------------------------------------------------------------------------------------------

void WicketKeeper::update() {
  // The routines below use ball() without a check, so none is run while there is no ball.
  if (GameStateHandler::currentState() != GAME_STATE::INGAME || !ball()) return;
  // Stamps the first frame with the ball in his gloves and forgets it when the ball leaves, so
  // idle measures one unbroken hold.
  if (!ball()->isBallAtWicketKeeper)
    heldSince_ = std::numeric_limits<float>::infinity();
  else if (heldSince_ == std::numeric_limits<float>::infinity())
    heldSince_ = Time::time();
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
  // In fun mode idle starts no run, no stumping and no next ball.
  if (gm && gm->isFunMode) return;
  BallScript* b = ball();
  // runFlag is spent here, so one request gives one run to the stumps.
  if (runFlag && !b->ishitToStump &&
      (!batsmenInGround() || Fielder::fieldingActivated || Fielder::MoveBowlerTowardBall)) {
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
    if (!batsmenInGround()) {
      goToStumping();
    } else if (b->isBallThrownAtWeeketKeeper && b->body() && !b->body()->isKinematic()) {
      // A body that is not kinematic has not been taken yet; catchBall makes it kinematic, so the
      // catch does not start again.
      setCurrentStateTo(K::CATCH_RIGHT);
    } else if (!returnAsked_ && Time::time() - heldSince_ >= kDeadBallAfter &&
               BatsmanScript::SharedInstance() && BatsmanScript::SharedInstance()->insideCrease) {
      // The ball is dead in his gloves with both batsmen home: the next ball. (Taking it, he asked for it
      // already, but a request made while the batsmen were still running was let go.)
      returnAsked_ = true;
      b->setInGameState(0.1f, INGAME_STATES::BOWLER_RETURN_BACK);
    }
  }
}

void WicketKeeper::slideTowardsBall(float rate, bool refresh) {
  if (refresh) refreshRelativePosition();
  // Closes part of the gap per frame: at rate 3.8 and a 0.02 s frame, 7.6 % of it. The cap at 1
  // keeps a long frame from carrying him past the ball.
  const float k = std::min(1.0f, rate * Time::deltaTime());
  Vec3 p = transform().position();
  // A local offset is taken from world x, which moves him towards the ball only while his right
  // points to negative world x.
  p.x -= relativePosition.x * k;
  transform().setPosition(p);
}

void WicketKeeper::runTowardsStump() {
  Transform* stumps = StumpPosition.transform(*this);
  if (!stumps) {
    setCurrentStateTo(K::IDLE);
    return;
  }
  const Vec3 at = flat(stumps->position());
  faceLevel(at);
  // moveTowards stops on the target, so the distance test below is met without overshoot; idle
  // then decides whether to break the wicket.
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
  // Keeps the clip in step with the ball while it is still coming; a dist of 0 is kept out because
  // it divides below. CATCH_RIGHT leaves this as soon as the ball is a throw or in his gloves, the
  // other catch when the clip is nearly done.
  const bool syncing =
      t <= 0.996f && dist != 0 && (currentState != K::CATCH_RIGHT || (!thrown && !b->isBallAtWicketKeeper));
  if (syncing) {
    // With dist 20 and 10 travelled the clip stands at 0.996 * 10 / 20 = 0.498. The max keeps it
    // from running backwards.
    t = std::max(t, 0.996f * glm::distance(b->transform().position(), startPoint) / dist);
    c->setNormalizedTime(t);
    if (!thrown) slideTowardsBall(3.8f);
  } else {
    c->setSpeed(1);
    b->setBallVelocitToZero();
    // Physics no longer moves the ball, and idle reads this as already taken.
    if (Rigidbody* rb = b->body()) rb->setKinematic(true);
    // An edge held has now been judged; going on would ask for the next ball on top of that
    // verdict.
    if (appealForTheEdge()) return;
  }
  const bool stopped = !animaton || !animaton->isPlaying(c->name());
  if (t > 0.8f || (currentState == K::CATCH_RIGHT && stopped)) {
    if (b->isBallAtWicketKeeper && !batsmenInGround() && routine_ != Bound::Stumping) {
      goToStumping();
    } else {
      setCurrentStateTo(K::IDLE);
      b->setInGameState(0.4f, INGAME_STATES::BOWLER_RETURN_BACK);
    }
  }
}

void WicketKeeper::catchJump() {
  // No refresh: he drifts by the offset stored when the ball arrived.
  slideTowardsBall(1.4f, false);
  if (animaton && animaton->isPlaying()) return;
  const InGamecontroller* m = match();
  // With either power-up no no-ball is called, and he holds this state until another is set.
  if (m && (m->use_Power_BallMadUmpire || m->use_Power_SpeedBall)) return;
  setCurrentStateTo(K::IDLE);
  effect(EFFECTS::EFFECT_NO_BALL);
  // Must be set before the call: NO_BALL reads it to charge the extra instead of giving a free
  // hit. A no-ball already pending keeps its free hit, so the flag is then left alone.
  if (Umpire* u = Umpire::SharedInstance(); u && !noBall()) u->ShoulderNoBall = true;
  umpireCall(UMPIRE_DECISION::NO_BALL);
}

void WicketKeeper::dive() {
  const BallScript* b = ball();
  const bool playing = animaton && animaton->isPlaying();
  // He throws himself across to the ball's line, as he slides across for a catch.
  if (playing && !b->isBallAtWicketKeeper) slideTowardsBall(3.8f);
  if (!isUmpireDecisionSet && appealForTheEdge()) return;
  // A verdict waits until the clip has ended with the ball in his gloves. The frame after it finds
  // isUmpireDecisionSet and goes to IDLE; a dive that ends without the ball goes there at once.
  if (playing || !b->isBallAtWicketKeeper || isUmpireDecisionSet) {
    if (!playing) setCurrentStateTo(K::IDLE);
    return;
  }
  isUmpireDecisionSet = true;
  const InGamecontroller* m = match();
  // A no-ball outranks a wide. After that use_Power_BatMadUmpire makes any dive a wide, while
  // use_Power_BallMadUmpire on its own suppresses one.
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
  // The wicket breaks 74 % into the clip and the batsmen are judged at that moment, not at its
  // end, so ground made up afterwards does not help them.
  if (!stumpPlayed_ && c && c->normalizedTime() >= 0.74f) {
    stumpPlayed_ = true;
    showStumpAnimation = false;
    const int r = Random::range(0, 100);
    // 0 to 40, 41 to 70 and the rest pick variants 0, 1 and 2. The right side uses clips 4 to 6
    // and the left 7 to 9, so 55 on the left plays 8.
    const int variant = r <= 40 ? 0 : (r <= 70 ? 1 : 2);
    if (Stumps* stumps = Stumps::SharedInstance())
      stumps->play(static_cast<STUMPS_ANIMATION>((stumpRightSide ? 4 : 7) + variant));
    const bool batMad = m && m->use_Power_BatMadUmpire, ballMad = m && m->use_Power_BallMadUmpire;
    outAtThisEnd_ = shortOfGround();
    // use_Power_BallMadUmpire gives out even with both batsmen home, and wins when both power-ups
    // are on.
    isOut = (!batMad && outAtThisEnd_ != ShortOfGround::None) || ballMad;
    if (isOut) {
      if (striker) striker->isBatsManOut = true;
      MatchStore::current().markBatsmanOut();
    }
    effect(isOut ? EFFECTS::EFFECT_OUT : EFFECTS::EFFECT_NOT_OUT);
  }
  if (animaton && animaton->isPlaying()) return;
  if (!stumpPlayed_) return;
  // finishStumping uses the striker and the match without checks, so both are tested here; without
  // them the umpire is told not out.
  if (isOut && striker && m)
    finishStumping();
  else
    umpireCall(UMPIRE_DECISION::NODDING);
  isOut = false;
  routine_ = Bound::None;  // he stays posed until the next reset
}

bool WicketKeeper::holdsTheEdge() const {
  const BallScript* b = ball();
  const Rigidbody* rb = b->body();
  const Vec3 at = transform().inverseTransformPoint(b->transform().position());
  const float speed = rb ? glm::length(rb->velocity()) : 0;
  // Off his boots it is a half-volley, not a catch; in front of his body he holds it; out towards the
  // end of his reach only one that is not too quick.
  const float side = std::abs(at.x);
  return at.y >= kEdgeLowest && (side <= kEdgeInFront || (side <= kEdgeReach && speed <= kEdgeQuickest));
}

bool WicketKeeper::appealForTheEdge() {
  const BallScript* b = ball();
  if (!edgeCarried_ || !b->isBallAtWicketKeeper) return false;
  // Spent at the first look, so one catch brings one appeal.
  edgeCarried_ = false;
  // Keeps dive from adding a wide or no-ball verdict to this one.
  isUmpireDecisionSet = true;
  const CatchVerdict verdict = catchVerdict();
  playCatchSound(transform().position());
  effect(catchPicture(verdict));
  // An appeal turns him to the umpire; with any other verdict he finishes the catch or dive he is
  // in.
  if (verdict == CatchVerdict::Out) setCurrentStateTo(K::APPEAL);
  giveCatchVerdict(verdict);
  return true;
}

void WicketKeeper::finishStumping() {
  InGamecontroller* m = match();
  BatsmanScript* striker = BatsmanScript::SharedInstance();
  const BallScript* b = ball();
  // Out of his ground off a delivery with no run attempted, the striker is stumped; a batsman taking a
  // run, or beaten by a throw, is run out.
  const bool ran = striker->RunningRuns > 0 || striker->currentRunIndex != -1;
  const bool stumped =
      outAtThisEnd_ == ShortOfGround::Striker && !ran && !(b && b->isBallThrownAtWeeketKeeper);
  // Comes before StrikeChange below, while BatsmanObject is still the batsman who faced, so the
  // run is taken from him and not from his partner.
  if (striker->RunningRuns > 2) {
    --m->CurrentMatchRuns;
    if (striker->BatsmanObject) --striker->BatsmanObject->BatsmanRuns;
  }
  // The record of the batsman who is out becomes the striker's.
  if (outAtThisEnd_ == ShortOfGround::NonStriker) striker->StrikeChange();
  // Read again after the swap, so the dismissal is written to the batsman who is out at this end.
  if (striker->BatsmanObject) {
    striker->BatsmanObject->outStatus = "Run out";
    striker->BatsmanObject->isOut = true;
  }
  striker->isBatsManOut = true;
  MatchStore::current().markBatsmanOut();
  ++m->WicketCount;
  m->record.dismissal(stumped ? DISMISSAL::STUMPED : DISMISSAL::RUN_OUT);
  // Called last because the OUT decision saves the match, and the wicket and the batsman's status
  // have to be in it.
  umpireCall(UMPIRE_DECISION::OUT);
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

// The object lives as long as its sound: playback has to have begun by the first update, or it is
// destroyed unheard.
void CatchSound::update() {
  const AudioSource* s = gameObject().getComponent<AudioSource>();
  if (!s || !s->isPlaying()) Scene::current().destroy(&gameObject());
}

}  // namespace crease
