/*
 * Runs the batsman as a state machine: setCurrentStateTo picks a state, its clip and a bound
 * routine, and fixedUpdate carries that routine out in each physics step of the game, then updates
 * the runner. Swipes and stroke buttons feed strokes into setCurrentStateTo; during a stroke the
 * clip is wound forward by the ball's approach instead of by time. Trigger colliders at the
 * creases count the runs and end them. StartBatsMan has to come first, as it looks up the
 * colliders and animations that the rest uses.
 */
#include "players/batsman_script.h"

#include <nlohmann/json.hpp>

#include "ball/ball_indicator_script.h"
#include "ball/ball_script.h"
#include "ball/stroke_contact.h"
#include "camera/camera_manager.h"
#include "match/in_game_controller.h"
#include "overlays/banners.h"
#include "platform/anim/animation.h"
#include "platform/physics/collider.h"
#include "platform/random.h"
#include "platform/scene_data.h"
#include "players/fielder.h"
#include "players/runner.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "shell/prefs.h"
#include "ui/ui.h"

namespace crease {

namespace {
using B = BATSMAN_STATES;

InGamecontroller* match() {
  return InGamecontroller::SharedInstance();
}
BallScript* ball() {
  return BallScript::SharedInstance();
}
Runner* runner() {
  return Runner::SharedInstance();
}
bool funMode() {
  const GameManager* gm = GameManager::SharedInstance();
  return gm && gm->isFunMode;
}
bool buttonMode() {
  const GameManager* gm = GameManager::SharedInstance();
  return gm && gm->isButtonMode;
}
bool playerBats() {
  const InGamecontroller* m = match();
  return m && m->isPlayerBatting;
}
bool matchIn(INGAME_STATES s) {
  const InGamecontroller* m = match();
  return m && m->currentState == s;
}

// The sixteen stroke colliders: states 0 to 10, then the five bounce strokes.
constexpr B kColliderStates[BatsmanScript::kShotColliderCount] = {
    B::HOOK,           B::LEG_GLANCE,  B::BYE_AREA,       B::LATE_CUT,          B::SQUARE_CUT,
    B::COVER_DRIVE,    B::OFF_DRIVE,   B::STRAIGHT_DRIVE, B::ON_DRIVE,          B::BIG_SHOT,
    B::PULL,           B::HOOK_BOUNCE, B::PULL_BOUNCE,    B::LEG_GLANCE_BOUNCE, B::SQUARE_CUT_BOUNCE,
    B::LATE_CUT_BOUNCE};
// Gives -1 for a state without a collider of its own, which callers must test before indexing.
int colliderIndex(B s) {
  for (int i = 0; i < BatsmanScript::kShotColliderCount; ++i)
    if (kColliderStates[i] == s) return i;
  return -1;
}

// Lengths are fractions of the clip: 0.81 means the ball's approach winds the stroke to 81 % of
// it. With adjust set he also drifts sideways towards the ball's line.
struct StrokeEntry {
  B state;
  float animationLength, batOffLength;
  LAFT_POWER laft;
  bool adjust;
};
constexpr StrokeEntry kStrokes[] = {
    {B::HOOK, 0.81f, 0.78f, LAFT_POWER::HIGH, false},
    {B::LEG_GLANCE, 0.642f, -9.358f, LAFT_POWER::LOW, false},
    {B::BYE_AREA, 0.678f, 0.615f, LAFT_POWER::LOW, true},
    {B::LATE_CUT, 0.809f, 0.791f, LAFT_POWER::LOW, false},
    {B::SQUARE_CUT, 0.718f, 0.671f, LAFT_POWER::LOW, false},
    {B::COVER_DRIVE, 0.525f, 0.498f, LAFT_POWER::MEDIUM, false},
    {B::OFF_DRIVE, 0.435f, -9.565f, LAFT_POWER::LOW, false},
    {B::STRAIGHT_DRIVE, 0.564f, -9.436f, LAFT_POWER::HIGH, false},
    {B::ON_DRIVE, 0.501f, 0.474f, LAFT_POWER::MEDIUM, false},
    {B::BIG_SHOT, 0.663f, 0.643f, LAFT_POWER::HIGH, true},
    {B::PULL, 0.81f, 0.78f, LAFT_POWER::HIGH, false},
    {B::HOOK_BOUNCE, 0.484f, 0.451f, LAFT_POWER::HIGH, false},
    {B::PULL_BOUNCE, 0.502f, 0.471f, LAFT_POWER::HIGH, true},
    {B::LEG_GLANCE_BOUNCE, 0.547f, 0.51f, LAFT_POWER::HIGH, false},
    {B::SQUARE_CUT_BOUNCE, 0.565f, 0.52f, LAFT_POWER::HIGH, false},
    {B::LATE_CUT_BOUNCE, 0.561f, 0.541f, LAFT_POWER::HIGH, false},
};
const StrokeEntry* strokeTiming(B s) {
  for (const StrokeEntry& e : kStrokes)
    if (e.state == s) return &e;
  return nullptr;
}

// The player's stroke fitted to the length of the ball.
B adaptToLength(B s, BALL_LENGTH_TYPES length) {
  const bool bouncer = length == BALL_LENGTH_TYPES::BOUNCER;
  // A bouncer counts as short too, so the cuts and the pull change for both lengths, while the
  // hook and the leg glance change for a bouncer alone: a short-pitched HOOK stays HOOK, a
  // short-pitched PULL becomes PULL_BOUNCE.
  const bool shortish = bouncer || length == BALL_LENGTH_TYPES::SHORT_PITCHED;
  if (bouncer && s == B::HOOK) return B::HOOK_BOUNCE;
  if (bouncer && s == B::LEG_GLANCE) return B::LEG_GLANCE_BOUNCE;
  if (shortish && s == B::LATE_CUT) return B::LATE_CUT_BOUNCE;
  if (shortish && s == B::SQUARE_CUT) return B::SQUARE_CUT_BOUNCE;
  if (shortish && s == B::PULL) return B::PULL_BOUNCE;
  return s;
}

// The stroke buttons of button and fun modes: invisible area, image button, pictures, strokes by hand.
struct StrokeButton {
  float areaX, areaY, imageX, imageY;
  IMAGE_TYPE normal, active;
  B rightHanded, leftHanded;
};
// The three buttons on the left come first, then the three on the right, each from top to bottom;
// kLeftOrder in BatsManOnGUI relies on this order.
constexpr StrokeButton kStrokeButtons[6] = {
    {225, 185, 239, 215, IMAGE_TYPE::BTN_LFT_TOP_NORMAL, IMAGE_TYPE::BTN_LFT_TOP_ACTIVE, B::LATE_CUT,
     B::LEG_GLANCE},
    {160, 312, 190, 338, IMAGE_TYPE::BTN_LFT_MID_NORMAL, IMAGE_TYPE::BTN_LFT_MID_ACTIVE, B::OFF_DRIVE,
     B::PULL},
    {230, 440, 249, 460, IMAGE_TYPE::BTN_LFT_BTM_NORMAL, IMAGE_TYPE::BTN_LFT_BTM_ACTIVE, B::OFF_DRIVE,
     B::BIG_SHOT},
    {600, 185, 630, 215, IMAGE_TYPE::BTN_RH_TOP_NORMAL, IMAGE_TYPE::BTN_RH_TOP_ACTIVE, B::LEG_GLANCE,
     B::LATE_CUT},
    {650, 312, 679, 338, IMAGE_TYPE::BTN_RH_MID_NORMAL, IMAGE_TYPE::BTN_RH_MID_ACTIVE, B::PULL, B::OFF_DRIVE},
    {580, 440, 620, 460, IMAGE_TYPE::BTN_RH_BTM_NORMAL, IMAGE_TYPE::BTN_RH_BTM_ACTIVE, B::BIG_SHOT,
     B::OFF_DRIVE},
};

// Swipes over these head-up display controls are not strokes.
constexpr Rect kNoSwipeAreas[] = {
    {0, 0, 150, 150}, {893, 533, 150, 150}, {10, 228, 83, 66}, {496, 155, 317, 57}, {175, 561, 83, 66}};
}  // namespace

// --- set-up
// ----------------------------------------------------------------------------------------------------

void BatsmanScript::configure(const nlohmann::json& f) {
  pos.read(f, "pos");
  BallCursor.read(f, "BallCursor");
  CreaseLineAtWK.read(f, "CreaseLineAtWK");
  CreaseLineAtUmpire.read(f, "CreaseLineAtUmpire");
  idleAnimationSpeed = data::getFloat(f, "idleAnimationSpeed", idleAnimationSpeed);
  sideStepsspeed = data::getFloat(f, "sideStepsspeed", sideStepsspeed);
}

void BatsmanScript::awake() {
  emptySharedInstance();
}

void BatsmanScript::onEnable() {
  emptySharedInstance();
}

void BatsmanScript::onDestroy() {
  emptySharedInstance();
}

void BatsmanScript::loadShotColliders() {
  if (collidersLoaded_) return;
  for (int i = 0; i < kShotColliderCount; ++i) {
    // The colliders are found by name among the children, so renaming an enum value or a scene
    // object breaks the link. A missing one leaves a null slot, which is why the users of the
    // array test for null.
    Transform* t = transform().find("Collider - " + std::string(enumName(kColliderStates[i])));
    shotColliders[static_cast<size_t>(i)] = t ? t->gameObject().getComponent<Collider>() : nullptr;
  }
  collidersLoaded_ = true;
  disableAllShotColliders();
}

// May be called again: the swipe control and the animations are made or looked up just when still
// missing. Outside fun mode, a match that is over, between innings or choosing a batsman leaves
// the state untouched.
void BatsmanScript::StartBatsMan() {
  loadShotColliders();
  if (!objSwipe) objSwipe = std::make_unique<SwipeControl>(false);
  if (!animation_Parent) animation_Parent = gameObject().getComponent<Animation>();
  if (!animation_Child && transform().childCount() > 0)
    animation_Child = transform().child(0)->gameObject().getComponent<Animation>();
  if (Banners* b = Banners::SharedInstance()) b->DisplayBanner(BANNERS::NONE);
  if (matchIn(INGAME_STATES::BATSMAN_ENTERING_GROUND)) {
    setCurrentStateTo(B::BATSMAN_ENTER_GROUND_TYPE_1);
  } else if (funMode() || !(matchIn(INGAME_STATES::MATCH_END) || matchIn(INGAME_STATES::INNING_END) ||
                            matchIn(INGAME_STATES::BATSMAN_ENTERING_GROUND) ||
                            matchIn(INGAME_STATES::START_BATSMAN_SELECT_SCREEN))) {
    setCurrentStateTo(funMode() ? B::IDLE_TAP : B::IDLE_STAND);
  }
  if (!BallCursor.named())
    if (GameObject* cursor = Scene::current().findWithTag("Ball_Cursor")) BallCursor.set(cursor);
  // -1 makes the next run start from its marked start position instead of from where he stands.
  currentRunIndex = -1;
}

AnimationState* BatsmanScript::currentClipState() const {
  const InGamecontroller* m = match();
  return m ? clipState(animation_Child, m->BatsmanAnimationClips.at(static_cast<int>(currentState)))
           : nullptr;
}

// --- states
// ------------------------------------------------------------------------------------------------------

void BatsmanScript::setCurrentStateTo(BATSMAN_STATES state) {
  if (state == B::RUN && (routine_ == Bound::Run || RunningRuns > 3)) return;  // running, or four runs done
  // A run can be called off just while it is under way and he is between the creases.
  if (state == B::CANCEL_RUN && (routine_ != Bound::Run || insideCrease)) return;
  currentState = state;
  // Cleared before the switch, which sets them again where the new state wants them: strokes set
  // queuesReverseShot, the tap stance isShotButtonVisible.
  queuesReverseShot = isShotButtonVisible = setShotSpeed = false;
  BallScript* b = ball();
  if (b) b->isUsedBatPos = true;
  // Done before the switch so that the timing, the clip and the collider all belong to the same
  // bounce stroke.
  if (playerBats())
    if (const BallIndicatorScript* ind = BallIndicatorScript::SharedInstance())
      currentState = adaptToLength(currentState, ind->GetBallLengthType());
  InGamecontroller* m = match();
  Runner* r = runner();
  switch (currentState) {
    case B::IDLE_TAP:
    case B::IDLE_STAND_TO_TAP:
      routine_ = Bound::Idle;
      animationShotSpeed = idleAnimationSpeed;
      currentRunIndex = -1;
      isBatsmanAtCreaseEndLine = insideCrease = true;
      if (r) r->setCurrentStateTo(B::RUNNER_STAND);
      isShotButtonVisible = true;
      isAdjustPosition = false;
      disableAllShotColliders();
      break;
    case B::RUN:
      enterRun();
      break;
    case B::IDLE_STAND:
      routine_ = Bound::Idle;
      animationShotSpeed = idleAnimationSpeed;
      // The swap waits until he is back in his stance. Each run flips isStrikeChanged, so one run
      // leaves it true and the batsmen swap, while two runs bring it back to false and they stay.
      // It precedes setBatsManType so that the stance fits the new striker.
      if (isStrikeChanged && !isBatsManOut) StrikeChange();
      if (BatsmanObject) setBatsManType(BatsmanObject->batsManType);
      transform().setEulerAngles({0, 270, 0});
      disableAllShotColliders();
      break;
    case B::SKIP_SHOT:
      routine_ = Bound::Skip;
      animationShotSpeed = 1;
      break;
    case B::RUNNER_STAND:
      routine_ = Bound::Stand;
      animationShotSpeed = r ? r->idleAnimationSpeed : 1;
      if (r) r->setCurrentStateTo(B::RUNNER_STAND);
      if (animation_Child) animation_Child->stop();
      break;
    case B::CANCEL_RUN:
      enterCancelRun();
      break;
    case B::CREASE_BAT:
      routine_ = Bound::Crease;
      if (r) r->setCurrentStateTo(B::CREASE_BAT);
      break;
    case B::DISSAPOINTMENT:
      routine_ = Bound::Reaction;
      animationShotSpeed = 1;
      if (BatsmanObject) setBatsManType(BatsmanObject->batsManType);
      if (r) r->StartRunner();
      break;
    case B::EXIT_GROUND:
      routine_ = Bound::WalkOff;
      animationShotSpeed = 1;
      // Undoes the mirroring that setBatsManType gives a left-hander.
      transform().setLocalScale(Vec3(1));
      if (m)
        if (Transform* exit = m->ExitPosition.transform(*m)) {
          transform().setPosition(exit->position());
          transform().setRotation(exit->rotation());
        }
      if (r) r->StartRunner();
      if (GameManager* g = GameManager::SharedInstance()) g->selectBatsman = true;
      break;
    case B::BATSMAN_ENTER_GROUND_TYPE_1:
    case B::BATSMAN_ENTER_GROUND_TYPE_2:
      routine_ = Bound::WalkIn;
      // Comes before the placing below, because it calls setBatsManType, which moves him to his
      // guard and mirrors a left-hander; the entry position and the plain scale must overwrite
      // both.
      setBatsManDetailsObject();
      if (m)
        if (Transform* enter = m->BatsManEnterPosition.transform(*m)) {
          transform().setPosition(enter->position());
          transform().setRotation(enter->rotation());
        }
      animationShotSpeed = 1;
      transform().setLocalScale(Vec3(1));
      break;
    default:
      if (isStroke(currentState)) strokeEntry(currentState);
      break;
  }
  // Played after the switch, since the cases choose animationShotSpeed and may start from a state
  // already fitted to the ball's length.
  if (m)
    playStateClip(animation_Child, m->BatsmanAnimationClips.at(static_cast<int>(currentState)),
                  animationShotSpeed);
  if (objSwipe) shotDirection = objSwipe->getSwipeDirection();
  if (queuesReverseShot && b) {
    b->setShotAccuracyType();
    if (!playerBats()) {
      // Draws whether the computer connects; the collider test at the end of this method reads the
      // result.
      setAIAccuracyMode();
      // The computer's stroke begins as the ball comes into reach; how well it is timed is its own draw.
      const BallIndicatorScript* ind = BallIndicatorScript::SharedInstance();
      b->shotAccuracyType =
          computerTiming(prefs().getInt("DifficultyIndex"), ind ? static_cast<int>(ind->ballLenghtType) : 2);
    }
    setShotSpeed = true;
    // The ball's place now and its distance to the stroke's collider are the scale by which
    // SetShotspeed winds the clip. Without a collider the distance is 0 and the clip goes on at
    // its own speed once the ball has moved.
    startPoint = b->transform().position();
    isReturnAnimSet = false;
    const int c = colliderIndex(currentState);
    const Collider* collider = c >= 0 ? shotColliders[static_cast<size_t>(c)] : nullptr;
    dist = collider ? glm::distance(collider->transform().position(), startPoint) : 0;
  }
  isPlayWithNormalSpeed = true;
  // Running, the bat is carried, not played: a stroke's collider left on (or switched on by this step for a
  // running state) would reach the crease line ahead of him and count a run he has not yet made.
  if (isRunning()) {
    disableAllShotColliders();
    return;
  }
  // A collider goes on just when the timing is no miss and the contact is granted: for the
  // computer by its draw, for the player by the ball being in the accuracy zone. Otherwise the bat
  // swings with its collider left as it was.
  if (routine_ != Bound::Idle && b && !timingMisses(b->shotAccuracyType) &&
      ((!playerBats() && isAIShotColliderEnable) || (playerBats() && b->isInAccuracyZone))) {
    // Lets SetShotspeed tie the player's clip to the ball. A stroke played outside the zone keeps
    // the flag true and swings through at once.
    if (playerBats()) isPlayWithNormalSpeed = false;
    enableShotCollider(currentState);
  }
}

void BatsmanScript::strokeEntry(BATSMAN_STATES state) {
  routine_ = Bound::Stroke;
  queuesReverseShot = true;
  animationShotSpeed = 0;  // the clip starts frozen and is driven by the ball
  if (const StrokeEntry* e = strokeTiming(state)) {
    animationLength = e->animationLength;
    batOffLength = e->batOffLength;
    if (objSwipe) objSwipe->laftPower = e->laft;
    // Stays set until the tap stance clears it.
    if (e->adjust) isAdjustPosition = true;
  }
}

void BatsmanScript::enableShotCollider(BATSMAN_STATES state) {
  if (routine_ == Bound::Idle) return;
  const int v = static_cast<int>(state);
  int index = -1;
  // The bounce strokes are looked up, as their state numbers differ from their slots; for the
  // ordinary strokes the state number is the slot.
  if (isBounceStroke(state)) {
    index = colliderIndex(state);
  } else if (v < 16) {
    const InGamecontroller* m = match();
    // With use_Power_FireBall set an ordinary stroke gets no collider; the bounce strokes above
    // are not held back.
    if (m && m->use_Power_FireBall) return;
    index = v;
  }
  if (index >= 0 && index < kShotColliderCount && shotColliders[static_cast<size_t>(index)])
    shotColliders[static_cast<size_t>(index)]->setEnabled(true);
}

void BatsmanScript::disableAllShotColliders() {
  for (Collider* c : shotColliders)
    if (c) c->setEnabled(false);
}

// Called in each physics step once the swing is over, so isReturnAnimSet keeps the return clip
// from being started again and again. The next stroke clears the flag.
void BatsmanScript::disableShotColliders() {
  if (!isReturnAnimSet && routine_ != Bound::Idle) {
    isReturnAnimSet = true;
    startRoutine(playReturnAnimationAfter(0.2f));
  }
  disableAllShotColliders();
}

void BatsmanScript::SetShotspeed() {
  batOffLength = animationLength - 0.1f;
  BallScript* b = ball();
  AnimationState* clip = currentClipState();
  if (!b || !clip) return;
  // Distance covered since the stroke began, in a straight line, so it can be compared with dist
  // directly.
  const float d = glm::distance(b->transform().position(), startPoint);
  const float t = clip->normalizedTime();
  // Winding goes on while the ball is still short of the collider, has touched neither bat nor
  // body and the clip is below its contact point.
  if (d <= dist && !b->isHitToBat && !b->isHitToBody && t < animationLength &&
      (!playerBats() || !isPlayWithNormalSpeed)) {
    // Maps the ball's way to the clip: with dist 10, 5 units covered and animationLength 0.81 the
    // clip stands at 0.405. The max keeps the bat from moving backwards.
    clip->setNormalizedTime(std::max(t, dist > 0 ? d / dist * animationLength : animationLength));
    if (animation_Child) animation_Child->sample();
    if (isAdjustPosition) {
      Vec3 p = transform().position();
      // Closes 1 % of the sideways gap in a step of 0.01 s, so he is 1 unit off and moves 0.01: a
      // drift, not a jump.
      p.x += (b->transform().position().x - p.x) * std::min(1.0f, Time::fixedDeltaTime());
      transform().setPosition(p);
    }
    return;
  }
  // Ball met, passed or not waited for: the rest of the swing runs on by itself.
  clip->setSpeed(1.2f);
}

Routine BatsmanScript::playReturnAnimationAfter(float sec) {
  const InGamecontroller* m = match();
  // The return clips lie in the same table, one slot after a bounce stroke and 19 slots after an
  // ordinary one. The slot is worked out before the wait, because currentState may change
  // meanwhile.
  const int slot = static_cast<int>(currentState) + (isBounceStroke(currentState) ? 1 : 19);
  auto clip = m ? m->BatsmanAnimationClips.at(slot) : nullptr;
  // Ends the winding by the ball, so the fixed step no longer touches the clip's time.
  setShotSpeed = false;
  co_await WaitForSeconds{sec};
  AnimationState* s = playStateClip(animation_Child, clip, 1, false);
  if (animation_Child) animation_Child->sample();
  const BallScript* b = ball();
  // Just a player who uses the stroke buttons and missed the ball goes back to the tap stance
  // here, after the return clip and a further 0.2 s. When bat or body was hit the state stays as
  // it is.
  if (playerBats() && (funMode() || buttonMode()) && b && !b->isHitToBat && !b->isHitToBody) {
    co_await WaitForSeconds{(s ? s->length() : 0) + 0.2f};
    setCurrentStateTo(B::IDLE_TAP);
  }
}

// --- the physics step
// ------------------------------------------------------------------------------------------

void BatsmanScript::fixedUpdate() {
  // Outside INGAME nothing moves, and the runner's update at the end is left out as well.
  if (routine_ == Bound::None || GameStateHandler::currentState() != GAME_STATE::INGAME) return;
  switch (routine_) {
    case Bound::Stroke: {
      const AnimationState* clip = currentClipState();
      // While the stroke's clip plays it follows the ball; when it ends, or the return has begun,
      // the colliders go off.
      if (setShotSpeed && clip && animation_Child->isPlaying(clip->name()))
        SetShotspeed();
      else
        disableShotColliders();
      break;
    }
    case Bound::Idle:
      idleRoutine();
      break;
    // He keeps moving while grounding the bat; the CreaseEnd trigger is what stops him.
    case Bound::Run:
    case Bound::Crease: {
      const Runner* r = runner();
      moveForward(r ? r->runMoveSpeed : Runner::kPlayerRunSpeed);
      break;
    }
    case Bound::Skip:
      disableAllShotColliders();
      break;
    case Bound::Cancel: {
      routine_ = Bound::None;  // the run back starts at once
      // Entering RUN again flips currentRunIndex, which turns him back to the end he came from,
      // and flips isStrikeChanged back, so a cancelled run does not change the strike.
      setCurrentStateTo(B::RUN);
      break;
    }
    case Bound::Reaction: {
      const AnimationState* clip = currentClipState();
      // A missing clip counts as finished, so the match goes on without it.
      if (!clip || !animation_Child->isPlaying(clip->name()))
        if (InGamecontroller* m = match()) m->setCurrentInGameStateTo(INGAME_STATES::BATSMAN_EXIT_GROUND);
      break;
    }
    case Bound::WalkOff:
      moveForward(8);
      break;
    case Bound::WalkIn: {
      if (GameStateHandler::currentState() == GAME_STATE::BOWLER_SELECT_SCREEN) break;
      moveForward(7);
      const AnimationState* clip = currentClipState();
      if (!clip || !animation_Child->isPlaying(clip->name())) {
        // Cleared before the two state changes, so the walk is not handled again and a routine set
        // by them would stand.
        routine_ = Bound::None;
        GameStateHandler::SetCurrent_State_TO(GAME_STATE::BOWLER_SELECT_SCREEN);
        if (InGamecontroller* m = match()) m->setCurrentInGameStateTo(INGAME_STATES::BOWLER_SELECT_SCREEN);
      }
      break;
    }
    case Bound::Stand:
    case Bound::None:
      break;
  }
  // The runner moves after the batsman in the same step and has no step call of its own here.
  if (Runner* r = runner()) r->RunnerUpdate();
}

void BatsmanScript::moveForward(float speed) {
  transform().setPosition(transform().position() + transform().forward() * speed * Time::fixedDeltaTime());
}

void BatsmanScript::idleRoutine() {
  InGamecontroller* m = match();
  if (currentState == B::IDLE_TAP) {
    const GameManager* gm = GameManager::SharedInstance();
    // In fun mode the next ball is set up from here, without a tap, as long as he is not out and
    // the pitch is being shown.
    if (funMode() && m && !isBatsManOut && m->currentState == INGAME_STATES::SHOW_PITCH &&
        m->isStartPlayingFunMode && gm && gm->moveOut < 0) {
      setBatsManType(batsManType);
      m->setCurrentInGameStateTo(INGAME_STATES::SET_GAMEPLAY);
    }
    if (m) m->AIRunDecision = false;
    // The limit of four runs in setCurrentStateTo counts from this reset.
    RunningRuns = 0;
  }
  if (currentState == B::IDLE_STAND_TO_TAP) {
    const AnimationState* clip = currentClipState();
    // The move into the tap stance is over when its clip stops playing.
    if (!clip || !animation_Child->isPlaying(clip->name())) setCurrentStateTo(B::IDLE_TAP);
  }
  // Swipes count just in READY_TO_PLAY with the player batting, and not in button mode, where the
  // buttons give the strokes.
  if (!buttonMode() && m && m->currentState == INGAME_STATES::READY_TO_PLAY && m->isPlayerBatting && ball()) {
    bool onControl = false;
    for (const Rect& r : kNoSwipeAreas) onControl = onControl || ui::Contains(r);
    if (!onControl) SwipeHandler();
  }
  isShotButtonVisible = true;
}

void BatsmanScript::SwipeHandler() {
  if (!objSwipe) return;
  const BATSMAN_STATES s = objSwipe->GetSwipe();
  if (s == B::NONE) return;
  // Cleared before the state change, because that change has the ball judge the timing of the
  // stroke.
  if (BallScript* b = ball()) b->moveAccuracyBall = false;
  setCurrentStateTo(s);
}

void BatsmanScript::ArcadeModeControls(BATSMAN_STATES state) {
  if (BallScript* b = ball()) b->moveAccuracyBall = false;
  setCurrentStateTo(state);
}

void BatsmanScript::BatsManOnGUI() {
  if (isBattingPos) {
    Vec3 p = transform().position();
    // The button comes first in the condition so that it is still drawn at the limit. The limit is
    // tested before the step, so he can end up to one sideStepsspeed beyond 5 units.
    if (ui::RepeatButton(110, 265, 53, 61, IMAGE_TYPE::WC_BTN_INGAME_LEFT_ARROW_NORMAL,
                         IMAGE_TYPE::WC_BTN_INGAME_LEFT_ARROW_ACTIVE) &&
        p.x > -5)
      p.x -= sideStepsspeed;
    if (ui::RepeatButton(775, 265, 53, 61, IMAGE_TYPE::WC_BTN_INGAME_RIGHT_ARROW_NORMAL,
                         IMAGE_TYPE::WC_BTN_INGAME_RIGHT_ARROW_ACTIVE) &&
        p.x < 5)
      p.x += sideStepsspeed;
    transform().setPosition(p);
  }
  const InGamecontroller* m = match();
  if (!playerBats() || !(funMode() || buttonMode()) ||
      (m && m->currentState == INGAME_STATES::UMPIRE_DECISION))
    return;
  const bool right = batsManType == BATSMAN_TYPE::RH_BATSMAN;
  // Left-handers go through the same six buttons starting with the right-hand side, and take the
  // leftHanded stroke of each.
  static constexpr int kLeftOrder[6] = {3, 4, 5, 0, 1, 2};
  // Despite its name this shifts the buttons vertically: it is taken off their y.
  const float t = static_cast<float>(tempX);
  for (int n = 0; n < 6; ++n) {
    const StrokeButton& sb = kStrokeButtons[right ? n : kLeftOrder[n]];
    const B stroke = right ? sb.rightHanded : sb.leftHanded;
    const bool area = ui::Button(sb.areaX, sb.areaY - t, 120, 110, "", GuiStyle::none());
    // Skipped when the area was pressed, so one press cannot give two strokes.
    const bool image = !area && ui::Button(sb.imageX, sb.imageY - t, 59, 58, sb.normal, sb.active, true);
    // The buttons are drawn in any state; the flag decides whether a press counts.
    if ((area || image) && isShotButtonVisible) ArcadeModeControls(stroke);
  }
}

// --- running
// -----------------------------------------------------------------------------------------------------

void BatsmanScript::enterRun() {
  isBatsmanAtCreaseEndLine = false;
  transform().setLocalScale(Vec3(1));
  routine_ = Bound::Run;
  Runner* r = runner();
  animationShotSpeed = r ? r->runAnimationspeed : 1;
  InGamecontroller* m = match();
  if (!m) return;
  const int k = m->isLeftSideBowler ? 0 : 1;
  // First run from the stance: he is put on the start of his lane, slot 0 or 1 by the bowler's
  // side.
  if (currentRunIndex == -1) {
    currentRunIndex = k;
    if (Transform* start = m->RunPositons[static_cast<size_t>(k)].transform(*m))
      transform().setPosition(start->position());
  }
  // Swaps the two ends of the lane: with k = 1, slot 1 gives 2 - 1 + 2 = 3, and 3 gives 2 - 3 + 2
  // = 1; with k = 0 it goes between 0 and 2. Slots below 2 are the keeper's end.
  currentRunIndex = 2 * k - currentRunIndex + 2;
  if (Transform* aim = m->RunPositons[static_cast<size_t>(currentRunIndex)].transform(*m)) {
    Vec3 to = aim->position() - transform().position();
    // Drops the height so that he stays upright; the length test below avoids normalizing a zero
    // vector when he is already at the target.
    to.y = 0;
    if (glm::length(to) > 1e-4f) transform().setRotation(lookRotation(glm::normalize(to)));
  }
  insideCrease = false;
  const bool toKeeperEnd = currentRunIndex < 2;
  // Just the line he runs towards is active, so crossing the one he leaves cannot count a run.
  if (GameObject* wk = CreaseLineAtWK.get(*this)) wk->setActive(toKeeperEnd);
  if (GameObject* ump = CreaseLineAtUmpire.get(*this)) ump->setActive(!toKeeperEnd);
  isBatsmanAtKeeperEnd = toKeeperEnd;
  if (r) r->setCurrentStateTo(B::RUN);
  if (CameraManager* c = CameraManager::SharedInstance())
    if (GameObject* cam = c->BatsManRunningCamera.get(*c)) cam->setActive(true);
  if (!Fielder::fieldingActivated && !Fielder::MoveBowlerTowardBall) Fielder::MoveBowlerTowardBall = true;
  // Flipped at the start of the run, not on completion; IDLE_STAND or setBatsManDetailsObject
  // later carries out the swap.
  isStrikeChanged = !isStrikeChanged;
}

void BatsmanScript::enterCancelRun() {
  routine_ = Bound::Cancel;
  // Keeps the crease line from counting the way back as a run; crossing the line clears it.
  runCancel = true;
  Runner* r = runner();
  animationShotSpeed = r ? r->cancelAnimationSpeed : 1;
  if (r) r->setCurrentStateTo(B::CANCEL_RUN);
}

void BatsmanScript::onTriggerEnter(Collider& other) {
  const std::string& tag = other.tag();
  if (tag == "CreasePoint") {
    if (routine_ == Bound::Run) setCurrentStateTo(B::CREASE_BAT);
  } else if (tag == "CreaseLine_WK" || tag == "CreaseLine_Umpire") {
    const BallScript* b = ball();
    // insideCrease is set just after this test, so a second touch of the line does not count
    // again. Nothing counts either when the run was cancelled, he is out or the ball has reached
    // the boundary.
    if (!runCancel && !insideCrease && !isBatsManOut && !(b && b->isHitToBoundaryLine)) RunComplete();
    insideCrease = true;
    isBatsmanAtKeeperEnd = tag == "CreaseLine_WK";
    if (InGamecontroller* m = match()) m->toggleRunButton = true;
    runCancel = false;
  } else if (tag == "CreaseEnd") {
    if (routine_ != Bound::Run && routine_ != Bound::Crease) return;  // only a run ends here
    isBatsmanAtCreaseEndLine = true;
    setCurrentStateTo(B::RUNNER_STAND);
  }
}

// Adds the run in three places that must stay in step: the runs of this ball, the match total and
// the batsman's own score.
void BatsmanScript::RunComplete() {
  ++RunningRuns;
  if (InGamecontroller* m = match()) ++m->CurrentMatchRuns;
  if (BatsmanObject) ++BatsmanObject->BatsmanRuns;
}

// --- records and stance
// ------------------------------------------------------------------------------------------

void BatsmanScript::setBatsManDetailsObject() {
  isBatsManOut = false;
  GameManager* gm = GameManager::SharedInstance();
  if (!gm) return;
  Squad& squad = playerBats() ? gm->PlayerTeam : gm->OpponentTeam;
  auto entry = [&](int i) {
    // An index outside the squad gives null, which the code below accepts.
    return i >= 0 && i < static_cast<int>(squad.size()) ? squad[static_cast<size_t>(i)] : nullptr;
  };
  // After the first pair a new man takes just the batsman's place, and the runner stays as he is.
  if (BatsmanObject) {
    BatsmanObject = entry(gm->BatsManIndex);
  } else {
    BatsmanObject = entry(gm->BatsManIndex);
    RunnerObject = entry(gm->RunnerIndex);
  }
  setOutStatus();
  if (BatsmanObject) setBatsManType(BatsmanObject->batsManType);
  if (isStrikeChanged) StrikeChange();
}

void BatsmanScript::setOutStatus() {
  for (const auto& p : {BatsmanObject, RunnerObject})
    if (p) {
      p->outStatus = "Not out";
      p->isAvailable = false;
    }
}

void BatsmanScript::setBatsManType(BATSMAN_TYPE type) {
  // Fun mode has right-handers only, whatever type is passed in.
  if (funMode()) type = BATSMAN_TYPE::RH_BATSMAN;
  batsManType = type;
  const bool right = type == BATSMAN_TYPE::RH_BATSMAN;
  // A left-hander is the same model mirrored along z, so code that walks or runs him sets the
  // scale back to 1.
  transform().setLocalScale(right ? Vec3(1) : Vec3(1, 1, -1));
  if (GameObject* guard = Scene::current().findWithTag(right ? "RH_BatsMan_idle_Pos" : "LH_BatsMan_idle_Pos"))
    transform().setPosition(guard->transform().position());
  // Called on each stance change, after batsManType has its new value.
  if (InGamecontroller* m = match()) m->spawnFielders();
}

// Swaps the records and the squad indices together, since setBatsManDetailsObject looks the
// records up by index. Clearing the flag keeps the next caller from swapping back.
void BatsmanScript::StrikeChange() {
  isStrikeChanged = false;
  std::swap(BatsmanObject, RunnerObject);
  if (GameManager* gm = GameManager::SharedInstance()) std::swap(gm->BatsManIndex, gm->RunnerIndex);
}

void BatsmanScript::setAIAccuracyMode() {
  isAIShotColliderEnable = false;
  // Chances out of 100 by difficulty: at index 0 a draw of 92 connects and 93 does not, at index 2
  // each draw below 100 does. An index outside 0 to 2 leaves the collider off.
  static constexpr int kConnects[3] = {93, 96, 100};
  const int d = prefs().getInt("DifficultyIndex");
  if (d >= 0 && d <= 2) isAIShotColliderEnable = Random::range(0, 100) < kConnects[d];
}

}  // namespace crease
