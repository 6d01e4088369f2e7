#pragma once
// A view into the scene: perspective, the part of the screen it fills, how it clears, and the
// conversions between world points, screen pixels (origin bottom-left) and rays.

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace crease {

struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};  // unit length
  Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

  // The enabled camera tagged "MainCamera" on an active object, or nullptr.
  static Camera* main();
  // Every enabled camera on an active object of the current scene, lowest depth first.
  static std::vector<Camera*> allCameras();

  float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float nearClipPlane() const { return near_; }
  void setNearClipPlane(float d) { near_ = d; }
  float farClipPlane() const { return far_; }
  void setFarClipPlane(float d) { far_ = d; }
  // The part of the screen its view fills, 0..1 from the bottom-left. It may reach beyond the screen:
  // then only the part on screen is drawn, cropped from the whole view (not squeezed into it).
  const Rect& rect() const { return rect_; }
  void setRect(const Rect& r) { rect_ = r; }
  float depth() const { return depth_; }
  void setDepth(float d) { depth_ = d; }
  ClearFlags clearFlags() const { return clearFlags_; }
  void setClearFlags(ClearFlags f) { clearFlags_ = f; }
  const Color& backgroundColor() const { return background_; }
  void setBackgroundColor(const Color& c) { background_ = c; }
  // The layers it draws (bit n for layer n; every layer by default).
  uint32_t cullingMask() const { return cullingMask_; }
  void setCullingMask(uint32_t mask) { cullingMask_ = mask; }
  bool draws(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer & 1u) != 0; }

  // The whole view in pixels (origin bottom-left, possibly off-screen), for a screen of Screen's size
  // or `screen`; the aspect and every conversion below come from it.
  Rect pixelRect() const;
  Rect pixelRect(Vec2 screen) const;
  // The part of pixelRect on the screen, on whole pixels: where it draws.
  Rect visiblePixelRect(Vec2 screen) const;
  float aspect() const;
  Mat4 worldToCameraMatrix() const;
  Mat4 projectionMatrix() const;
  Mat4 projectionMatrix(float aspect) const;
  // The projection that draws only `part` (pixels) of the whole view into a viewport of just that part.
  Mat4 projectionMatrixFor(const Rect& part, Vec2 screen) const;

  // x, y in screen pixels from the bottom-left; z the distance in front of the camera.
  Vec3 worldToScreenPoint(const Vec3& world) const;
  Vec3 screenToWorldPoint(const Vec3& screen) const;
  // From the near plane through the screen point.
  Ray screenPointToRay(const Vec3& screen) const;

  void configure(const nlohmann::json& fields) override;

 private:
  float fieldOfView_ = 60;
  float near_ = 0.3f;
  float far_ = 1000;
  Rect rect_{0, 0, 1, 1};
  float depth_ = 0;
  ClearFlags clearFlags_ = ClearFlags::Skybox;
  Color background_{0.19f, 0.30f, 0.47f, 1};
  uint32_t cullingMask_ = ~0u;
};

}  // namespace crease
