/*
 * Directs the match's views by cutting between scene cameras and steering the main one. A cut goes
 * through setCurrentCameraTypeTo, which switches cameras, sets the starting pose or clip and
 * stores in routine_ what has to go on afterwards. lateUpdate then runs that routine frame by
 * frame until another cut replaces it or the ground view ends. The routines share target, the pose
 * of the main camera and the ball's flags, so a cut has to set the target before its routine can
 * follow anything. start must have run first, since it collects the tagged stadium and side points
 * and the exit camera's pose.
 */
#include "camera/camera_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "ball/ball_script.h"
#include "match/in_game_controller.h"
#include "platform/anim/animation.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_data.h"
#include "players/batsman_script.h"
#include "players/bowler_script.h"
#include "players/wicket_keeper.h"
#include "shell/game_manager.h"
#include "shell/prefs.h"
#include "shell/teams.h"

namespace crease {

namespace {
using C = CAMERA_TYPES;

// A scene camera is on when its object is active and its camera enabled (an animated one switches its
// camera off when its clip ends).
void setActive(GameObject* o, bool on) {
  if (!o) return;
  o->setActive(on);
  if (on)
    if (Camera* c = o->getComponent<Camera>()) c->setEnabled(true);
}
}  // namespace

void CameraManager::configure(const nlohmann::json& f) {
  EntireGroundViewCamera.read(f, "EntireGroundViewCamera");
  UmpireDecisionCamera.read(f, "UmpireDecisionCamera");
  WK_RH_StumpingCamera.read(f, "WK_RH_StumpingCamera");
  WK_LH_StumpingCamera.read(f, "WK_LH_StumpingCamera");
  DissapointCamera.read(f, "DissapointCamera");
  ExitCamera.read(f, "ExitCamera");
  BatsmanEnteringCamera.read(f, "BatsmanEnteringCamera");
  CheerGirlsCamera.read(f, "CheerGirlsCamera");
  TossCamera.read(f, "TossCamera");
  FieldViewCamera.read(f, "FieldViewCamera");
  BatsManRunningCamera.read(f, "BatsManRunningCamera");
  BowlerReturnBackCamera.read(f, "BowlerReturnBackCamera");
  ShotAccuracyCamera.read(f, "ShotAccuracyCamera");
  if (auto it = f.find("fasterClip"); it != f.end())
    fasterClip = Resources::load<AnimationClip>(it->get<std::string>());
  if (auto it = f.find("spinnerClip"); it != f.end())
    spinnerClip = Resources::load<AnimationClip>(it->get<std::string>());
  distance = data::getFloat(f, "distance", distance);
  height = data::getFloat(f, "height", height);
  stadiumFrame = data::getFloat(f, "stadiumFrame", stadiumFrame);
  followLead = data::getFloat(f, "followLead", followLead);
  pitchPosition = data::getVec3(f, "pitchPosition", pitchPosition);
  pitchAngles = data::getVec3(f, "pitchAngles", pitchAngles);
  pitchFieldOfView = data::getFloat(f, "pitchFieldOfView", pitchFieldOfView);
  // The pair is a ground position: the second number is z but is held in the Vec2's y, and
  // SHOW_PITCH puts it back into z.
  if (auto it = f.find("fieldMapPosition"); it != f.end()) {
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
      throw DataError("field 'fieldMapPosition' must be [x, z]");
    fieldMapPosition = Vec2((*it)[0].get<float>(), (*it)[1].get<float>());
  }
  if (auto it = f.find("fieldMapRect"); it != f.end()) {
    if (!it->is_array() || it->size() != 4)
      throw DataError("field 'fieldMapRect' must be [x, y, width, height]");
    fieldMapRect =
        Rect((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>());
  }
}

void CameraManager::start() {
  Cameras = Scene::current().findGameObjectsWithTag("StadiumCamera");
  SideCameras = Scene::current().findGameObjectsWithTag("sideCamera");
  // The exit cut parents this camera to the striker and so carries it off, which is why its placed
  // pose is kept here to be restored at each exit.
  if (Transform* exit = ExitCamera.transform(*this)) {
    ExitCameraPosition = exit->position();
    ExitCameraAngles = exit->eulerAngles();
  }
}

Camera* CameraManager::mainCamera() const {
  return gameObject().getComponent<Camera>();
}

GameObject* CameraManager::ball() const {
  BallScript* b = BallScript::SharedInstance();
  return b ? &b->gameObject() : nullptr;
}

bool CameraManager::isAnimationPlaying() const {
  const Animation* a = gameObject().getComponent<Animation>();
  return a && a->isPlaying();
}

void CameraManager::setCameraOn(const SceneLink& link, bool on) {
  setActive(link.get(*this), on);
}

void CameraManager::playCameraClip(const SceneLink& link) {
  if (GameObject* o = link.get(*this))
    if (Animation* a = o->getComponent<Animation>()) {
      // DisabledAllCameras deactivates the batsman's entry camera without stopping its clip, so
      // the clip is stopped here to make the new showing start over.
      a->stop();
      a->play();
    }
}

// Clears the special cameras but switches the main camera on, so a cut that wants the main one
// dark must turn it off after this call. The field map and the running batsman's camera are not
// touched; the cuts handle those themselves.
void CameraManager::DisabledAllCameras() {
  if (Camera* c = mainCamera()) c->setEnabled(true);
  for (const SceneLink* link : {&EntireGroundViewCamera, &BowlerReturnBackCamera, &CheerGirlsCamera})
    if (GameObject* o = link->get(*this)) {
      if (Animation* a = o->getComponent<Animation>()) a->stop();
      o->setActive(false);
    }
  for (const SceneLink* link :
       {&UmpireDecisionCamera, &WK_RH_StumpingCamera, &WK_LH_StumpingCamera, &DissapointCamera, &ExitCamera,
        &BatsmanEnteringCamera, &TossCamera, &ShotAccuracyCamera})
    setCameraOn(*link, false);
}

// Gives null when there is no ball or no point, and callers then keep the position they had. The
// strict comparison lets the first of equal points win: distances 40, 25 and 25 pick the second.
GameObject* CameraManager::nearest(const std::vector<GameObject*>& points) const {
  const GameObject* b = ball();
  if (!b) return nullptr;
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (GameObject* p : points) {
    const float d = glm::distance(p->transform().position(), b->transform().position());
    if (d < bestDistance) {
      bestDistance = d;
      best = p;
    }
  }
  return best;
}

GameObject* CameraManager::GetNearestStadiumCamera() const {
  return nearest(Cameras);
}

GameObject* CameraManager::GetSideStadiumCamera() const {
  return nearest(SideCameras);
}

// The cut is made when the wait ends, whatever was chosen meanwhile, so it replaces a view set
// during the wait. The test against a steady camera is likewise made at that moment, not when the
// delay is asked for.
void CameraManager::setCurrentCameraTypeAfter(float seconds, CAMERA_TYPES type) {
  startRoutine(cutAfter(seconds, type));
}

Routine CameraManager::cutAfter(float seconds, CAMERA_TYPES type) {
  co_await WaitForSeconds{seconds};
  setCurrentCameraTypeTo(type);
}

void CameraManager::setCurrentCameraTypeTo(CAMERA_TYPES type) {
  // The nearest stadium camera never takes over from a ball already taken.
  if (type == C::SWITCH_TO_NEAREST_STADIUM_CAMERA && routine_ == Bound::Steady) return;
  // Recorded after the refusal above, so a refused cut leaves both cameraType and the running
  // routine as they were.
  cameraType = type;
  Camera* main = mainCamera();
  Animation* mainClip = gameObject().getComponent<Animation>();
  auto mainOn = [&](bool on) {
    if (main) main->setEnabled(on);
  };
  switch (type) {
    case C::SHOW_ENTIRE_GROUND_VIEW: {
      // Has to come before the ground view camera is turned on, because it stops that camera's
      // clip and deactivates it.
      DisabledAllCameras();
      setCameraOn(EntireGroundViewCamera, true);
      const auto& grounds = teamTables().GROUND;
      // The index is stored under the current data prefix. One outside the list starts no clip
      // here, and with none playing groundViewRoutine moves the match on at its next step.
      const int g = prefs().getInt(prefs().getString("DataPrefix") + "GroundIndex");
      if (GameObject* cam = EntireGroundViewCamera.get(*this))
        if (Animation* a = cam->getComponent<Animation>();
            a && g >= 0 && g < static_cast<int>(grounds.size()))
          a->play(grounds[static_cast<size_t>(g)] + "_GroundView");
      setCameraOn(BatsManRunningCamera, false);
      routine_ = Bound::GroundView;
      break;
    }
    case C::SHOW_PITCH:
      mainOn(true);
      // Stopped before the pose is set, or a running clip could move the camera off the pitch view
      // again.
      if (mainClip) mainClip->stop();
      transform().setPosition(pitchPosition);
      transform().setEulerAngles(pitchAngles);
      for (const SceneLink* link : {&BatsManRunningCamera, &FieldViewCamera})
        if (Transform* t = link->transform(*this)) t->setEulerAngles(Vec3(90, 0, 0));
      if (Transform* map = FieldViewCamera.transform(*this)) {
        // Only x and z come from the configured position; the map camera's own height is kept.
        const Vec3 at = map->localPosition();
        map->setLocalPosition(Vec3(fieldMapPosition.x, at.y, fieldMapPosition.y));
      }
      DisabledAllCameras();
      if (main) main->setFieldOfView(pitchFieldOfView);
      // The umpire, disappointment and exit cuts switch the field map off; this cut is where it
      // comes back.
      if (GameObject* map = FieldViewCamera.get(*this)) {
        map->setActive(true);
        if (Camera* c = map->getComponent<Camera>()) c->setRect(fieldMapRect);
      }
      setCameraOn(BatsManRunningCamera, false);
      routine_ = Bound::Pitch;
      break;
    case C::SMOOTH_LOOK_AT_BALL:
      mainOn(true);
      if (main) main->setFieldOfView(40);
      target.set(ball());
      routine_ = Bound::LookAtBall;
      break;
    case C::FOLLOW_BOWLER: {
      const BowlerScript* bowler = BowlerScript::SharedInstance();
      // Anything but a spinner, a missing bowler included, gets the faster clip. The clip itself
      // carries the camera, so without one the view stays where it was.
      const auto& clip = bowler && bowler->bowlerType == BOWLER_TYPE::SPIN_BOWLER ? spinnerClip : fasterClip;
      if (mainClip && clip) {
        // Added under its own name the first time it is needed; later deliveries find the state
        // and just play it.
        if (!mainClip->state(clip->name())) mainClip->addClip(clip, clip->name());
        mainClip->play(clip->name());
      }
      routine_ = Bound::FollowBowler;
      break;
    }
    case C::SMOOTH_FOLLOW_BALL:
      if (mainClip) mainClip->stop();
      target.set(ball());
      currentDistance = oldDistance = distance;
      mainOn(true);
      if (main) main->setFieldOfView(40);
      routine_ = Bound::FollowBall;
      break;
    case C::JUST_LOOK_AT_BALL:
      target.set(ball());
      mainOn(true);
      // The camera is placed once, at the side point nearest the ball now; the routine afterwards
      // turns and zooms it but does not move it.
      if (GameObject* side = GetSideStadiumCamera()) transform().setPosition(side->transform().position());
      routine_ = Bound::JustLook;
      break;
    case C::SWITCH_TO_NEAREST_STADIUM_CAMERA:
      target.set(ball());
      DisabledAllCameras();
      mainOn(true);
      if (main) main->setFieldOfView(60);
      // The point is chosen once per cut, so the view does not jump from stand to stand as the
      // ball travels. stadiumRoutine does the actual move, using its own height.
      if (GameObject* nearestPoint = GetNearestStadiumCamera())
        nearestTargetPos = nearestPoint->transform().position();
      routine_ = Bound::Stadium;
      break;
    case C::SHOW_UMPIRE_DECISION:
      routine_ = Bound::None;
      setCameraOn(UmpireDecisionCamera, true);
      mainOn(true);
      if (GameObject* map = FieldViewCamera.get(*this)) map->setActive(false);
      setCameraOn(BatsManRunningCamera, false);
      break;
    case C::STEADY:
      mainOn(true);
      if (mainClip) mainClip->stop();
      routine_ = Bound::Steady;
      break;
    case C::WK_STUMPING_CAMERA: {
      DisabledAllCameras();
      const WicketKeeper* k = WicketKeeper::SharedInstance();
      // Without a keeper the left-hand link is used, the same as for a keeper whose stumpRightSide
      // is false.
      setCameraOn(k && k->stumpRightSide ? WK_RH_StumpingCamera : WK_LH_StumpingCamera, true);
      routine_ = Bound::None;
      break;
    }
    case C::DISSAPOINTMENT_Camera:
      mainOn(false);
      setCameraOn(DissapointCamera, true);
      if (GameObject* map = FieldViewCamera.get(*this)) map->setActive(false);
      setCameraOn(BatsManRunningCamera, false);
      routine_ = Bound::None;
      break;
    case C::EXIT_GROUND_CAMERA:
      DisabledAllCameras();
      // Must follow DisabledAllCameras, which has just switched the main camera on.
      mainOn(false);
      if (GameObject* exit = ExitCamera.get(*this)) {
        // After an earlier exit the camera still hangs on the striker. It is detached and returned
        // to the pose saved in start before being parented again; otherwise it would begin
        // wherever the last walk left it.
        exit->transform().setParent(nullptr);
        exit->transform().setPosition(ExitCameraPosition);
        exit->transform().setEulerAngles(ExitCameraAngles);
        if (const BatsmanScript* striker = BatsmanScript::SharedInstance())
          exit->transform().setParent(&striker->gameObject().transform());
        exit->setActive(true);
      }
      if (GameObject* map = FieldViewCamera.get(*this)) map->setActive(false);
      setCameraOn(BatsManRunningCamera, false);
      routine_ = Bound::None;
      break;
    case C::BATSMAN_ENTRING_GROUND_CAMERA:
      if (BatsmanScript* striker = BatsmanScript::SharedInstance()) target.set(&striker->gameObject());
      DisabledAllCameras();
      // The object is activated before its clip is started, as DisabledAllCameras has just
      // deactivated it.
      setCameraOn(BatsmanEnteringCamera, true);
      playCameraClip(BatsmanEnteringCamera);
      routine_ = Bound::None;
      break;
    case C::TOSS_CAMERA:
      routine_ = Bound::None;
      DisabledAllCameras();
      mainOn(false);
      setCameraOn(TossCamera, true);
      break;
    case C::BOWLER_RETURN_BACK:
    case C::SHOW_CHEERS_GIRLS: {
      DisabledAllCameras();
      const SceneLink& cam = type == C::BOWLER_RETURN_BACK ? BowlerReturnBackCamera : CheerGirlsCamera;
      setCameraOn(cam, true);
      playCameraClip(cam);
      routine_ = Bound::None;
      break;
    }
  }
}

// A fraction of 1 or more snaps to the point; less turns by that share of the angle still left, so
// the turn slows as it closes in. At 60 frames a second 4 * dt is about 0.067: 90 degrees off, the
// first step turns about 6.
void CameraManager::lookAt(const Vec3& point, float fraction) {
  const Vec3 to = point - transform().position();
  // A point on top of the camera has no direction to normalize, so the rotation is left alone.
  if (glm::length(to) < 1e-4f) return;
  const Quat aim = lookRotation(glm::normalize(to));
  transform().setRotation(
      fraction >= 1 ? aim : glm::slerp(transform().rotation(), aim, std::clamp(fraction, 0.0f, 1.0f)));
}

void CameraManager::lateUpdate() {
  Camera* main = mainCamera();
  const float dt = Time::deltaTime();
  switch (routine_) {
    case Bound::GroundView:
      groundViewRoutine();
      break;
    case Bound::Pitch:
      // The camera and the map's rectangle are set again each frame, so a change made elsewhere
      // lasts no longer than the next step.
      if (main) main->setEnabled(true);
      if (GameObject* map = FieldViewCamera.get(*this))
        if (Camera* c = map->getComponent<Camera>()) c->setRect(fieldMapRect);
      break;
    case Bound::LookAtBall:
      if (const GameObject* t = target.get(*this)) lookAt(t->transform().position(), 4 * dt);
      break;
    case Bound::FollowBowler:
    case Bound::Steady:
      if (main) main->setEnabled(true);
      break;
    case Bound::FollowBall:
      followBallRoutine();
      break;
    case Bound::JustLook: {
      const BallScript* b = BallScript::SharedInstance();
      // Once a fielder holds the ball, both aim and zoom freeze where they are.
      if (b && !b->isBallInFielderHand)
        if (const GameObject* t = target.get(*this)) {
          lookAt(t->transform().position(), 1);
          if (main) main->setFieldOfView(glm::mix(main->fieldOfView(), 60.0f, 0.2f * dt));
        }
      break;
    }
    case Bound::Stadium:
      stadiumRoutine();
      break;
    case Bound::None:
      break;
  }
}

// Waits for the flyover clip to end, then moves the match to the toss or, when isBattingBowling is
// false, to the target screen.
void CameraManager::groundViewRoutine() {
  GameObject* cam = EntireGroundViewCamera.get(*this);
  Animation* a = cam ? cam->getComponent<Animation>() : nullptr;
  if (a && a->isPlaying()) return;
  if (a) a->stop();
  // Cleared before the match state changes: if that change makes another cut, clearing afterwards
  // would wipe out the routine it chose.
  routine_ = Bound::None;
  InGamecontroller* m = InGamecontroller::SharedInstance();
  if (!m) return;
  const INGAME_STATES next = m->isBattingBowling ? INGAME_STATES::TOSS_SCREEN : INGAME_STATES::TARGET_SCREEN;
  // The match is moved on only while it is still in the ground view state, so a late clip end
  // cannot pull it back from a later one.
  if (m->currentState != next && m->currentState == INGAME_STATES::SHOW_ENTIRE_GROUND_VIEW)
    m->setCurrentInGameStateTo(next);
}

// The position is taken from the current heading and the turn comes last, so each turn moves the
// next frame's position. That loop is what swings the camera round behind the ball.
void CameraManager::followBallRoutine() {
  const GameObject* t = target.get(*this);
  if (!t) return;
  Camera* main = mainCamera();
  const float dt = Time::deltaTime();
  if (main) {
    main->setEnabled(true);
    main->setFieldOfView(glm::mix(main->fieldOfView(), 55.0f, std::clamp(0.5f * dt, 0.0f, 1.0f)));
  }
  distance = glm::mix(oldDistance, currentDistance, std::clamp(distanceDamping * dt, 0.0f, 1.0f));
  const float heading = glm::radians(transform().eulerAngles().y);
  const Vec3 forward(std::sin(heading), 0, std::cos(heading));
  // With heading 0 the camera looks along +z: a ball at (0, 1, -20) with distance 8 and height 5
  // puts it at (0, 5, -28). The height is absolute, so a bouncing ball does not lift the camera.
  const Vec3 at = t->transform().position();
  Vec3 p = at - forward * distance;
  p.y = height;
  transform().setPosition(p);
  // The view leads the ball along its run, so the ground it runs into (the fielder going for it, the rope)
  // is in the picture and the camera comes round behind it; a ball at rest is simply looked at.
  Vec3 run(0);
  if (const BallScript* b = BallScript::SharedInstance())
    if (const Rigidbody* body = b->body()) run = Vec3(body->velocity().x, 0, body->velocity().z);
  // Only the speed along the ground counts. At 10 the lead is half of followLead, from 20 up all
  // of it, and at 1 or less none, which also keeps the division away from zero.
  const float speed = glm::length(run);
  Vec3 lead = speed > 1 ? run / speed * followLead * std::min(1.0f, speed / 20) : Vec3(0);
  // Never behind the ball (a ball running at the camera would go out of the top of the frame), and sideways
  // by no more than about 17 degrees, so a ball struck square stays well inside the frame while the camera
  // comes round.
  const float along = glm::dot(lead, forward);
  // The lead is split along and across the view. A lead of 6 at 60 degrees to the heading gives 3
  // along and about 5.2 across; with distance 10 the sideways part is cut to 3.
  Vec3 side = lead - forward * along;
  const float maxSide = 0.3f * distance;
  if (glm::length(side) > maxSide) side *= maxSide / glm::length(side);
  lead = forward * std::max(0.0f, along) + side;
  lookAt(at + lead, std::clamp(4 * dt, 0.0f, 1.0f));
}

void CameraManager::stadiumRoutine() {
  const GameObject* t = target.get(*this);
  const BallScript* b = BallScript::SharedInstance();
  // Returning early holds the last frame once the ball is fielded or has reached the rope.
  if (!t || (b && (b->isBallInFielderHand || b->isHitToBoundaryLine))) return;
  Camera* main = mainCamera();
  transform().setPosition({nearestTargetPos.x, height, nearestTargetPos.z});
  lookAt(t->transform().position(), 1);
  if (main) {
    main->setEnabled(true);
    // At least 1, so a ball right at the camera cannot bring a division by zero.
    const float away = std::max(1.0f, glm::distance(transform().position(), t->transform().position()));
    // The angle that spans stadiumFrame at the ball's distance. A frame of 20 seen from 50 away
    // needs about 22.6 degrees; from 5 away the limit of 60 applies, from 200 away that of 12.
    const float wanted = std::clamp(glm::degrees(2 * std::atan(0.5f * stadiumFrame / away)), 12.0f, 60.0f);
    main->setFieldOfView(
        glm::mix(main->fieldOfView(), wanted, std::clamp(3 * Time::deltaTime(), 0.0f, 1.0f)));
  }
}

// Checks each frame and switches off the Camera alone, leaving the object active; setActive above
// enables it again at the next cut. The clip must therefore be playing by the time this runs, or
// the view goes off at once. An object without an Animation is left alone.
void CameraturnOff::update() {
  const Animation* a = gameObject().getComponent<Animation>();
  if (a && !a->isPlaying())
    if (Camera* c = gameObject().getComponent<Camera>()) c->setEnabled(false);
}

}  // namespace crease
