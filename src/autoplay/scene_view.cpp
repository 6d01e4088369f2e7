/*
 * Finds tagged objects of the current scene and gives their world positions, or their places on
 * the screen in layout units. Screen points go from positionOf() through project(), which uses the
 * camera chosen by view(); the map functions return world positions and need no camera. A missing
 * object or view comes back as an empty optional.
 */
#include "autoplay/scene_view.h"

#include "platform/device.h"
#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene.h"
#include "platform/ui_layout.h"

namespace crease {

namespace {

std::optional<Vec3> positionOf(const char* tag) {
  const GameObject* go = Scene::current().findWithTag(tag);
  if (!go) return std::nullopt;
  return go->transform().position();
}

std::optional<SeenPoint> seen(const char* tag) {
  const auto world = positionOf(tag);
  return world ? SceneView::project(*world) : std::nullopt;
}

}  // namespace

const Camera* SceneView::view() {
  const Camera* front = nullptr;
  // The 0.01 margins let rounding in a camera's rectangle pass while leaving out cameras that draw
  // to part of the screen.
  for (const Camera* c : Camera::allCameras())
    if (c->rect().x <= 0.01f && c->rect().y <= 0.01f && c->rect().xMax() >= 0.99f &&
        c->rect().yMax() >= 0.99f)
      front = c;  // sorted by depth: the last one is drawn over the others
  return front;
}

std::optional<SeenPoint> SceneView::project(const Vec3& world) {
  const Camera* cam = view();
  if (!cam) return std::nullopt;
  const Vec3 p = cam->worldToScreenPoint(world);
  // A point behind the camera would still get screen coordinates, but meaningless ones.
  if (p.z <= 0) return std::nullopt;
  const Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  const UiLayout layout = UiLayout::of(screen);
  // Camera pixels count up from the bottom and the layout counts down from the top: on a screen
  // 1080 high, y 1000 becomes 80.
  return SeenPoint{layout.toLayout(Vec2(p.x, screen.y - p.y)), p.z, cam};
}

std::optional<SeenPoint> SceneView::ball() {
  return seen("Ball");
}
std::optional<SeenPoint> SceneView::strikePoint() {
  const auto striker = positionOf("BatsMan");
  // The ball comes from the bowler's end, towards +z.
  return striker ? project(*striker + Vec3(0, 1.2f, -0.8f)) : std::nullopt;
}
std::optional<SeenPoint> SceneView::cursor() {
  return seen("Ball_Cursor");
}

std::optional<Vec3> SceneView::lengthMarker() {
  const GameObject* cursor = Scene::current().findWithTag("Ball_Cursor");
  const Transform* marker =
      cursor && cursor->transform().childCount() > 0 ? cursor->transform().child(0) : nullptr;
  if (!marker) return std::nullopt;
  const auto* look = marker->gameObject().getComponent<MeshRenderer>();
  // The marker object can exist while hidden, so both its renderer and its place in the hierarchy
  // must be active.
  if (!look || !look->enabled() || !marker->gameObject().activeInHierarchy()) return std::nullopt;
  return marker->position();
}

bool SceneView::strikerLeftHanded() {
  const GameObject* striker = Scene::current().findWithTag("BatsMan");
  return striker && striker->transform().localScale().z < 0;
}

std::optional<Vec3> SceneView::ballOnMap() {
  return positionOf("Ball");
}

std::vector<Vec3> SceneView::fieldersOnMap() {
  std::vector<Vec3> out;
  for (const GameObject* go : Scene::current().findGameObjectsWithTag("Fielder_Body"))
    out.push_back(go->transform().position());
  return out;
}

}  // namespace crease
