#include <gtest/gtest.h>

#include "platform/device.h"
#include "platform/render/camera.h"
#include "platform/scene.h"

namespace crease {
namespace {

struct CameraTest : ::testing::Test {
  Scene scene;
  Camera* make(Vec3 position, Vec3 euler, float fov, Vec2 screen) {
    Screen::setSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    GameObject* go = scene.createObject("Cam");
    go->transform().setPosition(position);
    go->transform().setEulerAngles(euler);
    auto* c = go->addComponent<Camera>();
    c->setFieldOfView(fov);
    return c;
  }
  void TearDown() override { Screen::setSize(960, 640); }
};

TEST_F(CameraTest, WorldToScreenAndBackIsTheSamePoint) {
  struct Case {
    Vec3 position, euler;
    float fov;
    Vec2 screen;
    Vec3 world;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}, 60, {960, 640}, {3, -2, 25}},
      {{0, 10, -40}, {15, 0, 0}, 45, {960, 640}, {-12, 0.5f, 29.5f}},
      {{50, 30, 80}, {20, 210, 0}, 60, {1920, 1080}, {0, 1, 0}},
      {{-5, 3, 2}, {-10, 95, 7}, 30, {640, 960}, {40, 12, 1}},
  };
  for (const auto& c : cases) {
    Camera* cam = make(c.position, c.euler, c.fov, c.screen);
    const Vec3 s = cam->worldToScreenPoint(c.world);
    const Vec3 back = cam->screenToWorldPoint(s);
    EXPECT_NEAR(glm::distance(back, c.world), 0, 1e-3f * glm::length(c.world - c.position))
        << "camera at " << c.position.x << "," << c.position.y << "," << c.position.z;
    // The ray through that pixel passes through the point.
    const Ray ray = cam->screenPointToRay(s);
    const float along = glm::dot(c.world - ray.origin, ray.direction);
    EXPECT_NEAR(glm::distance(ray.getPoint(along), c.world), 0, 1e-3f * along);
    scene.clear();
  }
}

// The view is left-handed: looking along a camera's forward with its up, its right lies on the right of
// the screen and its up at the top (screen y grows upwards from the bottom-left).
TEST_F(CameraTest, RightIsOnTheRightAndUpIsUp) {
  const Vec3 eulers[] = {{0, 0, 0}, {0, 90, 0}, {0, -135, 0}, {30, 45, 0}, {-20, 180, 0}};
  for (const Vec3& e : eulers) {
    Camera* cam = make({1, 2, 3}, e, 60, {960, 640});
    const Transform& t = cam->transform();
    const Vec3 ahead = t.position() + t.forward() * 20.0f;
    const Vec3 centre = cam->worldToScreenPoint(ahead);
    EXPECT_NEAR(centre.x, 480, 1e-2f);
    EXPECT_NEAR(centre.y, 320, 1e-2f);
    EXPECT_NEAR(centre.z, 20, 1e-3f) << "z is the distance in front";
    const Vec3 right = cam->worldToScreenPoint(ahead + t.right() * 2.0f);
    const Vec3 up = cam->worldToScreenPoint(ahead + t.up() * 2.0f);
    EXPECT_GT(right.x, centre.x + 10) << "yaw " << e.y;
    EXPECT_NEAR(right.y, centre.y, 1e-2f);
    EXPECT_GT(up.y, centre.y + 10) << "yaw " << e.y;
    scene.clear();
  }
  // Looking along +z, world +x is on the right.
  Camera* cam = make({0, 0, 0}, {0, 0, 0}, 60, {960, 640});
  EXPECT_GT(cam->worldToScreenPoint({5, 0, 10}).x, 480);
}

TEST_F(CameraTest, ViewportAndMainCamera) {
  Camera* cam = make({0, 0, 0}, {0, 0, 0}, 60, {1000, 500});
  cam->setRect({0.5f, 0, 0.5f, 1});
  // The right half of the screen: its centre is 3/4 across; the aspect is that of the half.
  EXPECT_NEAR(cam->worldToScreenPoint({0, 0, 10}).x, 750, 1e-2f);
  EXPECT_NEAR(cam->aspect(), 1.0f, 1e-6f);
  EXPECT_EQ(Camera::main(), nullptr) << "untagged";
  cam->gameObject().setTag("MainCamera");
  EXPECT_EQ(Camera::main(), cam);
  cam->setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr) << "disabled";
}

}  // namespace
}  // namespace crease
