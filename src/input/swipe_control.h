#pragma once
// Touch input of the match: SwipeControl turns a one-finger swipe into a stroke and aims the stroke's
// direction indicator (with its loft); TapControl recognises the quick tap that confirms the bowling length
// cursor; SwipeTrail draws a short trail along a batting swipe.

#include "platform/component.h"
#include "platform/enum_table.h"
#include "platform/input.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/scene_link.h"
#include "platform/shared_instance.h"
#include "players/batsman_states.h"

namespace crease {

class Camera;
class Collider;
class GameObject;

#define CREASE_LAFT_POWER(X) \
  X(LOW, 0)                  \
  X(MEDIUM, 1)               \
  X(HIGH, 2)
CREASE_ENUM(LAFT_POWER, CREASE_LAFT_POWER)

// Owned by the striker. Positions are touch positions in pixels from the bottom-left.
class SwipeControl {
 public:
  static constexpr float kSwipeDeadZone = 10;  // layout units (pixels at 960 by 640)
  static constexpr int kShotAngleConstant = 32;

  explicit SwipeControl(bool multiTouchSupport);

  // NONE until a one-finger swipe (or, while the player bats, a tap) ends this frame; then its stroke.
  BATSMAN_STATES GetSwipe();
  // Aims the indicator for the striker's current state as the mode requires and returns its forward
  // direction (the stroke's direction handed to the ball).
  Vec3 getSwipeDirection();
  void setSwipeDirection();
  void setButtonSwipeDirection();
  void setLaftPower();
  void setLaftAngle(float Min, float Max);

  // The stroke of a swipe angle (degrees, 0 = right, 90 = up), for either hand; NONE for the left-hander's
  // sector that gives no stroke.
  static BATSMAN_STATES strokeForAngle(float angleDegrees, bool rightHanded);

  Vec2 touchStartPos{0, 0}, touchEndPos{0, 0};
  float swipeDeadZone = kSwipeDeadZone;
  int shotAngleConstant = kShotAngleConstant;
  LAFT_POWER laftPower = LAFT_POWER::LOW;

 private:
  BATSMAN_STATES GetSwipeType(const Touch& t);
  Transform* indicator();
  Ref<GameObject> SwipeIndicator_;
};

// The confirming tap of the length cursor (one live instance).
class TapControl : public Component, public HasSharedInstance<TapControl> {
 public:
  static constexpr float kTapSeconds = 0.3f;

  // One pass while the player bowls and the pointer is not on a head-up display button.
  void UpdateTap();
  // The recognised tap: the length is set and the match goes on to the speed meter.
  void SigleTap();

  bool touchPad = false;
  int curFinger = -1;
  int lastFingerId = -1;
  bool checkTap = false;
  Rect touchZone;

  void configure(const nlohmann::json& fields) override;
  void awake() override;

 private:
  Routine tapWindow();
  static const Collider* tapTarget(const Camera& cam, Vec2 screen);
};

// The trail along a batting swipe (one live instance).
class SwipeTrail : public Component, public HasSharedInstance<SwipeTrail> {
 public:
  // Starts (or moves) the trail from StartPos towards EndPos (touch pixels).
  void setSwipeTrailEffect(Vec2 StartPos, Vec2 EndPos, bool showFlag);

  std::string swipeParticle;  // template path
  SceneLink TrailCamera;
  Ref<GameObject> swipeMovingObject;
  Vec3 endPos{0};
  bool showTrailEffect = false;

  void configure(const nlohmann::json& fields) override;
  void update() override;
};

}  // namespace crease
