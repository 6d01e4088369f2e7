/*
 * Turns a camera's settings and its object's transform into pixel rectangles, matrices and
 * conversions between world and screen. Everything starts from pixelRect, the whole view in
 * pixels: the aspect comes from it, the projection from the aspect, and the point conversions from
 * all three. Cropping to the visible part is a separate step on top of the whole view's
 * projection, so the perspective stays that of the whole view. Loading from JSON checks the fields
 * as it assigns them and throws DataError on a bad one.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "platform/device.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/scene_data.h"

namespace crease {

Camera* Camera::main() {
  for (GameObject* go : Scene::current().findGameObjectsWithTag("MainCamera"))
    for (Camera* c : go->getComponents<Camera>())
      if (!c->isPendingDestroy() && c->isActiveAndEnabled()) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  auto all = Scene::current().findObjectsOfType<Camera>();
  std::erase_if(all, [](Camera* c) { return !c->isActiveAndEnabled(); });
  // Stable, so cameras of equal depth keep the order in which the scene returned them.
  std::stable_sort(all.begin(), all.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
  return all;
}

Rect Camera::pixelRect() const {
  return pixelRect(Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

Rect Camera::pixelRect(Vec2 screen) const {
  return {rect_.x * screen.x, rect_.y * screen.y, rect_.width * screen.x, rect_.height * screen.y};
}

Rect Camera::visiblePixelRect(Vec2 screen) const {
  const Rect r = pixelRect(screen);
  // The edges are rounded, not the size, so views that meet leave no gap: on a screen 101 wide,
  // halves meet at 50.5, which both round to 51, giving widths of 51 and 50. A view wholly
  // off-screen comes out with zero width or height.
  const float x0 = std::round(std::clamp(r.x, 0.0f, screen.x)),
              y0 = std::round(std::clamp(r.y, 0.0f, screen.y));
  const float x1 = std::round(std::clamp(r.x + r.width, 0.0f, screen.x)),
              y1 = std::round(std::clamp(r.y + r.height, 0.0f, screen.y));
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  return r.height > 0 && r.width > 0 ? r.width / r.height : 1.0f;
}

Mat4 Camera::worldToCameraMatrix() const {
  // The view is left-handed like the world (x right, y up, z ahead), so nothing is mirrored.
  const Transform& t = transform();
  // Built from position and rotation only; the object's scale would otherwise distort the view.
  const Mat4 camToWorld = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(camToWorld);
}

Mat4 Camera::projectionMatrix() const {
  return projectionMatrix(aspect());
}

Mat4 Camera::projectionMatrix(float aspectRatio) const {
  // The setters take any value, so the planes are forced apart here: a near plane of 0 or a far
  // plane equal to it would divide by zero in the projection.
  const float n = std::max(near_, 1e-4f);
  const float f = std::max(far_, n * 1.001f);
  return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView_, 1.0f, 179.0f)), aspectRatio, n, f);
}

Mat4 Camera::projectionMatrixFor(const Rect& part, Vec2 screen) const {
  // Cropping in clip space rather than a viewport reaching off-screen: GL clamps a viewport's size to
  // its maximum, and a view six screens wide passes that on a large screen.
  const Rect whole = pixelRect(screen);
  Mat4 crop(1.0f);
  if (part.width > 0 && part.height > 0) {
    // Maps the part's edges to -1 and 1. With a whole view 400 wide at x 0 and a part 200 wide at
    // x 0, the scale is 2 and the offset 400 / 200 - 1 = 1, so the view's centre (0, pixel 200)
    // lands on 1, the part's right edge. The offset sits in the fourth column, so it is multiplied
    // by w and survives the perspective division.
    crop[0][0] = whole.width / part.width;
    crop[1][1] = whole.height / part.height;
    crop[3][0] = (2 * (whole.x - part.x) + whole.width) / part.width - 1;
    crop[3][1] = (2 * (whole.y - part.y) + whole.height) / part.height - 1;
  }
  return crop * projectionMatrix(whole.height > 0 && whole.width > 0 ? whole.width / whole.height : 1.0f);
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
  const Rect r = pixelRect();
  const Vec4 view = worldToCameraMatrix() * Vec4(world, 1);
  const Vec4 clip = projectionMatrix() * view;
  // A point in the camera's own plane has w near 0 and no projection; it gets the centre of the
  // view instead of infinities.
  if (std::abs(clip.w) < 1e-12f) return {r.x + r.width * 0.5f, r.y + r.height * 0.5f, view.z};
  const Vec2 ndc(clip.x / clip.w, clip.y / clip.w);
  return {r.x + (ndc.x + 1) * 0.5f * r.width, r.y + (ndc.y + 1) * 0.5f * r.height, view.z};
}

Vec3 Camera::screenToWorldPoint(const Vec3& screen) const {
  const Rect r = pixelRect();
  const float nx = r.width > 0 ? (screen.x - r.x) / r.width * 2 - 1 : 0;
  const float ny = r.height > 0 ? (screen.y - r.y) / r.height * 2 - 1 : 0;
  // Undoes the projection by hand: at depth z the view reaches z * tanHalf above its centre, so at
  // 90 degrees and z = 10 the top edge is 10 units up. The clamp must match projectionMatrix, or
  // the two conversions stop being inverses.
  const float tanHalf = std::tan(glm::radians(std::clamp(fieldOfView_, 1.0f, 179.0f)) * 0.5f);
  const Vec3 view(nx * screen.z * tanHalf * aspect(), ny * screen.z * tanHalf, screen.z);
  return transform().position() + transform().rotation() * view;
}

Ray Camera::screenPointToRay(const Vec3& screen) const {
  // Two points under the same pixel, one unit of depth apart, give the direction; the first is the
  // ray's origin.
  const Vec3 a = screenToWorldPoint({screen.x, screen.y, near_});
  const Vec3 b = screenToWorldPoint({screen.x, screen.y, near_ + 1});
  return {a, glm::normalize(b - a)};
}

// Most fields fall back to their present value when absent, but a missing clearFlags sets the sky.
// Fields are assigned as they are read, so a throw leaves the earlier ones changed.
void Camera::configure(const nlohmann::json& j) {
  fieldOfView_ = data::getFloat(j, "fieldOfView", fieldOfView_);
  near_ = data::getFloat(j, "near", near_);
  far_ = data::getFloat(j, "far", far_);
  if (near_ <= 0 || far_ <= near_) throw DataError("fields 'near' and 'far': need 0 < near < far");
  depth_ = data::getFloat(j, "depth", depth_);
  background_ = data::getColor(j, "background", background_);
  if (auto v = j.find("viewport"); v != j.end()) {
    if (!v->is_array() || v->size() != 4)
      throw DataError("field 'viewport' must be [x, y, width, height] (0..1)");
    for (const auto& e : *v)
      if (!e.is_number()) throw DataError("field 'viewport' must be [x, y, width, height] (0..1)");
    rect_ = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(), (*v)[3].get<float>()};
  }
  const std::string clear = data::getString(j, "clearFlags", "sky");
  if (clear == "sky")
    clearFlags_ = ClearFlags::Skybox;
  else if (clear == "solid")
    clearFlags_ = ClearFlags::SolidColor;
  else if (clear == "depth")
    clearFlags_ = ClearFlags::Depth;
  else if (clear == "nothing")
    clearFlags_ = ClearFlags::Nothing;
  else
    throw DataError("field 'clearFlags': unknown '" + clear + "' (sky, solid, depth, nothing)");
  if (auto v = j.find("cullingMask"); v != j.end()) {
    // A list of the layers it draws.
    const char* form = "field 'cullingMask' must be a list of layers (0 to 31)";
    if (!v->is_array()) throw DataError(form);
    // The list replaces the default of every layer: [0, 3] gives 1 | 8 = 9, and an empty list
    // draws nothing.
    cullingMask_ = 0;
    for (const auto& e : *v) {
      if (!e.is_number_integer() || e.get<int>() < 0 || e.get<int>() > 31) throw DataError(form);
      cullingMask_ |= 1u << e.get<int>();
    }
  }
  // Can only switch the camera off; true or a missing field leaves its state alone.
  if (!data::getBool(j, "enabled", true)) setEnabled(false);
}

}  // namespace crease
