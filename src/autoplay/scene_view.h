#pragma once
// SceneView: what the test player sees of the match's 3D view: where the ball, the striker and the length
// cursor appear on the screen through the camera that fills it, and where the ball and the fielders are
// on the field map. Only positions of things drawn on the screen are read; nothing is changed.

#include <optional>
#include <vector>

#include "platform/math.h"

namespace crease {

class Camera;

struct SeenPoint {
  Vec2 at{0, 0};                   // layout units, origin top-left
  float depth = 0;                 // distance in front of the camera
  const Camera* camera = nullptr;  // the view it was seen through (a cut changes it)
};

class SceneView {
 public:
  // The front-most enabled camera that fills the screen, or none (a menu over no match).
  static const Camera* view();
  // A world point as the view shows it; none when there is no view or the point is behind it.
  static std::optional<SeenPoint> project(const Vec3& world);
  static std::optional<SeenPoint> ball();
  // Where a batsman meets the ball: just in front of the striker, at the height of the bat.
  static std::optional<SeenPoint> strikePoint();
  static std::optional<SeenPoint> cursor();
  // Where the bowler's length marker lies on the pitch while it shows (it goes when the ball pitches).
  static std::optional<Vec3> lengthMarker();
  // The striker stands left-handed (his figure is the mirror image).
  static bool strikerLeftHanded();

  // The field map (ground distances in scene units, seen from above).
  static std::optional<Vec3> ballOnMap();
  static std::vector<Vec3> fieldersOnMap();
};

}  // namespace crease
