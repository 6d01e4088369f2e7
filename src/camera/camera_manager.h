#pragma once
// CameraManager: the camera director on the main camera. Any part that wants another view calls
// setCurrentCameraTypeTo; the director switches the scene cameras on and off, sets the main camera's pose
// and field of view, and binds a per-view routine that runs after all frame updates to keep the view on
// its target. Every switch is a cut; smoothing happens only inside a view.

#include <memory>
#include <vector>

#include "camera/camera_types.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/scene_link.h"
#include "platform/shared_instance.h"

namespace crease {

class AnimationClip;
class Camera;

class CameraManager : public Component, public HasSharedInstance<CameraManager> {
 public:
  void setCurrentCameraTypeTo(CAMERA_TYPES type);
  // Cuts to the view after `seconds`.
  void setCurrentCameraTypeAfter(float seconds, CAMERA_TYPES type);
  // Main camera on, every other scene camera off (the field map and the running camera stay as they are).
  void DisabledAllCameras();
  // The stadium camera point (or side point) nearest the ball; the first on a tie.
  GameObject* GetNearestStadiumCamera() const;
  GameObject* GetSideStadiumCamera() const;
  // The main camera's own clip is playing (the run-up follow).
  bool isAnimationPlaying() const;

  CAMERA_TYPES cameraType = CAMERA_TYPES::SHOW_PITCH;
  std::vector<GameObject*> Cameras, SideCameras;
  Vec3 ExitCameraPosition{0}, ExitCameraAngles{0};
  SceneLink EntireGroundViewCamera, UmpireDecisionCamera, WK_RH_StumpingCamera, WK_LH_StumpingCamera,
      DissapointCamera, ExitCamera, BatsmanEnteringCamera, CheerGirlsCamera, TossCamera, FieldViewCamera,
      BatsManRunningCamera, BowlerReturnBackCamera, ShotAccuracyCamera;
  std::shared_ptr<AnimationClip> fasterClip, spinnerClip;
  SceneLink target;
  float distance = 6, height = 55, distanceDamping = 1.5f, damping = 6, heightDamping = 5;
  float oldDistance = 6, currentDistance = 6;
  // How much of the ground around the ball (units, top to bottom) a stadium camera frames: it zooms in as
  // the ball runs away from it, so the ball and the fielder going to it stay large.
  float stadiumFrame = 26;
  // How far ahead of a running ball the follow view looks (units, at full pace).
  float followLead = 24;
  Vec3 nearestTargetPos{0};
  // The pitch view's pose, the field map's viewport and where the field map stands over the ground (x and
  // z; its height is kept). The pitch view also turns the field map and the running camera to look
  // straight down.
  Vec3 pitchPosition{0, 42.53251f, -126.2274f}, pitchAngles{18.09499f, 0, 0};
  float pitchFieldOfView = 18;
  Rect fieldMapRect{-5.6f, 0.66f, 6, 6.6f};
  Vec2 fieldMapPosition{361.5f, -95.7f};

  void configure(const nlohmann::json& fields) override;
  void start() override;
  void lateUpdate() override;

 private:
  enum class Bound {
    None,
    GroundView,
    Pitch,
    LookAtBall,
    FollowBowler,
    FollowBall,
    JustLook,
    Stadium,
    Steady
  };
  Camera* mainCamera() const;
  void setCameraOn(const SceneLink& link, bool on);
  void playCameraClip(const SceneLink& link);
  GameObject* ball() const;
  GameObject* nearest(const std::vector<GameObject*>& points) const;
  void lookAt(const Vec3& point, float fraction);
  void groundViewRoutine();
  void followBallRoutine();
  void stadiumRoutine();
  Routine cutAfter(float seconds, CAMERA_TYPES type);
  Bound routine_ = Bound::None;
};

// On an animated scene camera: switches its own camera off once its clip has ended.
class CameraturnOff : public Component {
 public:
  void update() override;
};

}  // namespace crease
