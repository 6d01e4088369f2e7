/*
 * Turns touches into batting strokes, shot directions, bowling taps and a visible swipe trail.
 * SwipeControl is polled for a gesture, maps its angle to a stroke and turns the scene's indicator
 * object; getSwipeDirection later reads the shot's direction from that indicator, after setting it
 * itself for the computer's side and for the fun and button modes. TapControl follows one finger
 * while the bowling cursor is being placed and, on a quick tap, fixes the length and moves the
 * match on to the speed stage. SwipeTrail slides a particle object from a swipe's start to its
 * end.
 */
#include "input/swipe_control.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "ball/ball_indicator_script.h"
#include "match/in_game_controller.h"
#include "platform/device.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/scene.h"
#include "platform/scene_data.h"
#include "players/batsman_script.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "shell/prefs.h"
#include "ui/ui.h"

namespace crease {

namespace {
using B = BATSMAN_STATES;

const BatsmanScript* striker() {
  return BatsmanScript::SharedInstance();
}
bool playerBats() {
  const InGamecontroller* m = InGamecontroller::SharedInstance();
  return m && m->isPlayerBatting;
}
// Brings an angle into one turn: -90 becomes 270 and 370 becomes 10. The sign check is needed
// because fmod keeps the sign of its input.
float wrap360(float degrees) {
  degrees = std::fmod(degrees, 360.0f);
  return degrees < 0 ? degrees + 360 : degrees;
}
}  // namespace

// --- SwipeControl
// ------------------------------------------------------------------------------------------------

SwipeControl::SwipeControl(bool multiTouchSupport) {
  Input::setMultiTouchEnabled(multiTouchSupport);
  // Searches inactive objects too, so the indicator may be hidden. The scene has to be loaded
  // before this object is made; if the indicator is not found, the methods below skip turning it.
  if (GameObject* o = Scene::current().findIncludingInactive("Swipe_Direction_Indicator"))
    SwipeIndicator_.reset(o);
}

Transform* SwipeControl::indicator() {
  GameObject* o = SwipeIndicator_.get();
  return o ? &o->transform() : nullptr;
}

// Has to be polled throughout a gesture: the start is stored when the touch begins, and a stroke
// comes out only in the call that sees it end or be cancelled. With no finger or several down,
// nothing is read.
BATSMAN_STATES SwipeControl::GetSwipe() {
  const auto& touches = Input::touches();
  if (touches.size() != 1) return B::NONE;
  const Touch& t = touches.front();
  if (t.phase == TouchPhase::Began) touchStartPos = t.position;
  if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return GetSwipeType(t);
  return B::NONE;
}

// Takes an angle from 0 to 360 degrees, counted anticlockwise from the right of the screen, and
// returns the stroke whose number is that sector's.
BATSMAN_STATES SwipeControl::strokeForAngle(float b, bool rightHanded) {
  // The cast drops the fraction: with 32-degree sectors, 100 / 32 = 3.125 gives stroke 3.
  if (rightHanded) return static_cast<B>(static_cast<int>(b / static_cast<float>(kShotAngleConstant)));
  // The left-hander's sectors are turned by half a circle and counted backwards. At b = 0, c is
  // 180 and 10 - 5.625 = 4.375 gives stroke 4.
  float c = b + 180;
  if (c > 360) c -= 360;
  const int v = static_cast<int>(11 - c / static_cast<float>(kShotAngleConstant) - 1);
  // The left-hander's sector of 172 to 180 degrees gives -1, no stroke: such a swipe is no stroke at all.
  return v < 0 ? B::NONE : static_cast<B>(v);
}

BATSMAN_STATES SwipeControl::GetSwipeType(const Touch& t) {
  touchEndPos = t.position;
  Vec2 delta = touchEndPos - touchStartPos;
  const float d = glm::length(delta);
  const GameManager* gm = GameManager::SharedInstance();
  const bool buttons = gm && (gm->isButtonMode || gm->isFunMode);
  // The dead zone is in the layout's units: the same gesture is a tap or a swipe at every screen size.
  if (playerBats() && d <= swipeDeadZone * ui::layout().scale) {
    const Vec2 centre(static_cast<float>(Screen::width() / 2), static_cast<float>(Screen::height() / 2));
    // A tap has no useful start of its own, so the centre stands in for it: a tap straight to the
    // right of the centre gives angle 0.
    touchStartPos = centre;
    if (!buttons) delta = touchEndPos - centre;  // a tap plays towards where it points from the centre
  } else if (SwipeTrail* trail = SwipeTrail::SharedInstance()) {
    trail->setSwipeTrailEffect(touchStartPos, touchEndPos, true);
  }
  const float b = wrap360(glm::degrees(std::atan2(delta.y, delta.x)));
  // This writes a pitch of 0, so it must come before setLaftPower, which changes the pitch and
  // keeps the yaw. The other way round, the loft would be lost.
  if (Transform* ind = indicator()) ind->setEulerAngles({0, 70 - b, 0});
  const InGamecontroller* m = InGamecontroller::SharedInstance();
  // use_Power_VampireBatsMan overrides both reasons for a lofted shot.
  if (m && (m->isLaftShot || m->use_Power_SpringBat) && !m->use_Power_VampireBatsMan) setLaftPower();
  const BatsmanScript* s = striker();
  // With no striker in the scene the swipe is read as a right-hander's.
  return strokeForAngle(b, !s || s->batsManType == BATSMAN_TYPE::RH_BATSMAN);
}

// Works backwards from the striker's current state to a random yaw within that stroke's 32-degree
// sector, for shots that had no swipe to set it.
void SwipeControl::setSwipeDirection() {
  const BatsmanScript* s = striker();
  if (!s) return;
  float a = static_cast<float>(static_cast<int>(s->currentState) * kShotAngleConstant);
  // The bounce strokes and the bye have numbers that are not sectors, so each is given the start
  // of one: LATE_CUT_BOUNCE plays between 96 and 128 degrees.
  switch (s->currentState) {
    case B::HOOK_BOUNCE:
      a = 0;
      break;
    case B::BYE_AREA:
    case B::LEG_GLANCE_BOUNCE:
      a = 32;
      break;
    case B::LATE_CUT_BOUNCE:
      a = 96;
      break;
    case B::SQUARE_CUT_BOUNCE:
      a = 128;
      break;
    case B::PULL_BOUNCE:
      a = 320;
      break;
    default:
      break;
  }
  float v = Random::range(a, a + 32);
  // A state numbered -1 draws from -32 to 0, which becomes 328 to 360.
  if (v < 0) v += 360;
  if (Transform* ind = indicator())
    ind->setEulerAngles({0, s->batsManType == BATSMAN_TYPE::LH_BATSMAN ? v + 270 : 70 - v, 0});
}

void SwipeControl::setButtonSwipeDirection() {
  const BatsmanScript* s = striker();
  if (!s) return;
  const float a = static_cast<float>(static_cast<int>(s->currentState) * 32);
  float v = Random::range(a, a + 32);
  if (v < 0) v += 360;
  float yaw = 70 - v;
  const GameManager* gm = GameManager::SharedInstance();
  // Fun mode keeps shots within 40 degrees either side of yaw 180. Wrapping comes first: v = 230
  // gives -160, which is 200 and stays, whereas clamping -160 directly would give 140.
  if (gm && gm->isFunMode) yaw = std::clamp(wrap360(yaw), 140.0f, 220.0f);
  if (Transform* ind = indicator()) ind->setEulerAngles({0, yaw, 0});
}

// Changes only the tilt and keeps the yaw, so the direction must already be set.
void SwipeControl::setLaftAngle(float Min, float Max) {
  if (Transform* ind = indicator()) ind->setEulerAngles({Random::range(Min, Max), ind->eulerAngles().y, 0});
}

// Angles below 360 are tilts away from level, so a smaller number is steeper: LOW tilts 5 to 10
// degrees, HIGH 25 to 30.
void SwipeControl::setLaftPower() {
  switch (laftPower) {
    case LAFT_POWER::LOW:
      setLaftAngle(350, 355);
      break;
    case LAFT_POWER::MEDIUM:
      setLaftAngle(338, 350);
      break;
    case LAFT_POWER::HIGH:
      setLaftAngle(330, 335);
      break;
  }
}

// For a player who swipes, this only reads what GetSwipeType left on the indicator. In the other
// cases it draws a fresh random direction, so a second call for the same shot would give a
// different one.
Vec3 SwipeControl::getSwipeDirection() {
  const GameManager* gm = GameManager::SharedInstance();
  const bool fun = gm && gm->isFunMode, buttons = gm && gm->isButtonMode;
  if (!playerBats()) {
    setSwipeDirection();
    static constexpr int kLoftAtMost[3] = {30, 40, 60};
    const int d = prefs().getInt("DifficultyIndex");
    // A higher limit lofts more often; the range check also guards the array, and an index outside
    // 0 to 2 means no loft.
    if (d >= 0 && d <= 2 && Random::range(0, 100) <= kLoftAtMost[d]) setLaftPower();
  } else if (fun) {
    setButtonSwipeDirection();
    if (Random::range(0, 100) < 20)
      setLaftAngle(335, 345);
    else
      setLaftAngle(355, 380);
  } else if (buttons) {
    setSwipeDirection();
    const InGamecontroller* m = InGamecontroller::SharedInstance();
    if (m && m->isLaftShot) setLaftPower();
  }
  Transform* ind = indicator();
  return ind ? ind->forward() : Vec3(0, 0, -1);
}

// --- TapControl
// --------------------------------------------------------------------------------------------------

void TapControl::configure(const nlohmann::json& f) {
  touchPad = data::getBool(f, "touchPad", touchPad);
}

void TapControl::awake() {
  touchZone = Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

// What a touch's ray from the camera meets first: a solid collider, or the length cursor (the pitch's
// zones are triggers the ray passes through).
const Collider* TapControl::tapTarget(const Camera& cam, Vec2 screen) {
  const Ray ray = cam.screenPointToRay(Vec3(screen, 0));
  // Triggers must be included in the query because the cursor may be one; the test below then
  // passes over the other triggers.
  for (const RaycastHit& h : Physics::raycastAll(ray.origin, ray.direction, Physics::kInfinity,
                                                 Physics::kAllLayers, QueryTriggers::Collide))
    if (h.collider && (!h.collider->isTrigger() || h.collider->compareTag("Ball_Cursor"))) return h.collider;
  return nullptr;
}

// A finger lifted after this wait finds checkTap false, so a long press is not a tap.
Routine TapControl::tapWindow() {
  checkTap = true;
  co_await WaitForSeconds{kTapSeconds};
  checkTap = false;
}

// Follows a single finger, held in lastFingerId, with -1 for none. It acts only while the cursor
// is being set, the game is not paused and moveOut is -1.
void TapControl::UpdateTap() {
  const Camera* cam = Camera::main();
  const InGamecontroller* m = InGamecontroller::SharedInstance();
  const GameManager* gm = GameManager::SharedInstance();
  if (!cam || !cam->isActiveAndEnabled() || !m || m->currentState != INGAME_STATES::SET_BALL_CURSOR ||
      GameStateHandler::currentState() == GAME_STATE::PAUSE_MENU || (gm && gm->moveOut != -1))
    return;
  const auto& touches = Input::touches();
  if (touches.empty()) {
    lastFingerId = -1;
    return;
  }
  for (const Touch& t : touches) {
    const Collider* hit = tapTarget(*cam, t.position);
    const bool onGround = hit && (hit->compareTag("Ground") || (touchPad && hit->compareTag("Ball_Cursor")));
    // With touchPad on, a touch anywhere in the zone counts, whatever its ray hits; otherwise it
    // has to land on the ground.
    const bool latch = onGround || (touchPad && touchZone.contains(t.position));
    if (onGround) curFinger = t.fingerId;
    if (latch && lastFingerId != t.fingerId) lastFingerId = t.fingerId;
    if (t.fingerId != lastFingerId) continue;
    if (t.phase == TouchPhase::Began) {
      startRoutine(tapWindow());
    } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      if (t.phase == TouchPhase::Ended && t.tapCount == 1 && checkTap) {
        checkTap = false;
        SigleTap();
      }
      lastFingerId = -1;
    }
  }
}

// Checks the state again, so a second finger's tap in the same frame does nothing once the match
// has moved on. The length is stored before the state changes, so the next stage can already read
// it.
void TapControl::SigleTap() {
  InGamecontroller* m = InGamecontroller::SharedInstance();
  if (!m || m->currentState != INGAME_STATES::SET_BALL_CURSOR) return;
  if (BallIndicatorScript* ind = BallIndicatorScript::SharedInstance())
    ind->ballLenghtType = ind->GetBallLengthType();
  m->setCurrentInGameStateTo(INGAME_STATES::SET_BOWLING_SPEED);
}

// --- SwipeTrail
// --------------------------------------------------------------------------------------------------

void SwipeTrail::configure(const nlohmann::json& f) {
  swipeParticle = data::getString(f, "swipeParticle", swipeParticle);
  TrailCamera.read(f, "TrailCamera");
}

void SwipeTrail::setSwipeTrailEffect(Vec2 StartPos, Vec2 EndPos, bool showFlag) {
  GameObject* camObject = TrailCamera.get(*this);
  const Camera* cam = camObject ? camObject->getComponent<Camera>() : Camera::main();
  if (cam && !swipeParticle.empty()) {
    if (!swipeMovingObject)
      swipeMovingObject.reset(Scene::current().instantiate(swipeParticle, Vec3(0), Quat(1, 0, 0, 0)));
    if (GameObject* trail = swipeMovingObject.get()) {
      // Start and end share one depth, so the trail moves in a plane facing the camera.
      const float depth = cam->worldToScreenPoint(cam->screenToWorldPoint(Vec3(StartPos, 10))).z;
      trail->transform().setPosition(cam->screenToWorldPoint(Vec3(StartPos, depth)));
      endPos = cam->screenToWorldPoint(Vec3(EndPos, depth));
    }
  }
  showTrailEffect = showFlag;
}

void SwipeTrail::update() {
  GameObject* trail = swipeMovingObject.get();
  if (!showTrailEffect || !trail) return;
  const Vec3 p = trail->transform().position();
  // Covers a share of the remaining way each frame, half of it at 0.1 seconds. The cap at 1 stops
  // a long frame from overshooting the end.
  trail->transform().setPosition(p + (endPos - p) * std::min(1.0f, Time::deltaTime() * 5));
  if (glm::distance(trail->transform().position(), endPos) <= 1.2f) {
    showTrailEffect = false;
    Scene::current().destroy(trail, 0.3f);
    // Dropping the handle makes the next swipe create a new trail instead of reusing the one being
    // destroyed.
    swipeMovingObject.reset();
  }
}

}  // namespace crease
