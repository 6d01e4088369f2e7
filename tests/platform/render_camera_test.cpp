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

// The field map's view reaches far off the left and top of the screen; only its corner on the screen
// shows, cut from the whole view at the whole view's shape.
TEST_F(CameraTest, AViewReachingOffScreenKeepsItsShapeAndIsCroppedOnScreen) {
  Camera* cam = make({0, 40, 0}, {90, 0, 0}, 60, {960, 640});
  cam->setRect({-5.6f, 0.66f, 6, 6.6f});
  EXPECT_NEAR(cam->aspect(), (6 * 960.0f) / (6.6f * 640), 1e-5f) << "the whole rect's aspect";
  const Rect shown = cam->visiblePixelRect({960, 640});
  EXPECT_EQ(shown, Rect(0, 422, 384, 218)) << "the top-left corner, on whole pixels";
  // The axis lands at the middle of the whole view, far off the screen.
  const Vec3 axis = cam->worldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(axis.x, (-5.6f + 3) * 960, 0.05f);
  EXPECT_NEAR(axis.y, (0.66f + 3.3f) * 640, 0.05f);

  // Drawing the shown part with its projection puts every point where the conversions say it is.
  const Mat4 viewProj = cam->projectionMatrixFor(shown, {960, 640}) * cam->worldToCameraMatrix();
  for (Vec2 pixel : {Vec2(10, 630), Vec2(380, 425), Vec2(200, 500)}) {
    const Vec3 world = cam->screenToWorldPoint({pixel.x, pixel.y, 40});
    EXPECT_NEAR(world.y, 0, 1e-3f);
    const Vec4 clip = viewProj * Vec4(world, 1);
    const Vec2 drawn(shown.x + (clip.x / clip.w + 1) * 0.5f * shown.width,
                     shown.y + (clip.y / clip.w + 1) * 0.5f * shown.height);
    EXPECT_NEAR(drawn.x, pixel.x, 0.01f);
    EXPECT_NEAR(drawn.y, pixel.y, 0.01f);
    const Vec3 back = cam->worldToScreenPoint(world);
    EXPECT_NEAR(back.x, pixel.x, 0.01f);
    EXPECT_NEAR(back.y, pixel.y, 0.01f);
    const Ray ray = cam->screenPointToRay({pixel.x, pixel.y, 0});
    EXPECT_NEAR(glm::distance(ray.getPoint(ray.origin.y / -ray.direction.y), world), 0, 1e-3f);
  }
  // Square on the ground stays square on the screen.
  const Vec3 a = cam->worldToScreenPoint(cam->screenToWorldPoint({200, 500, 40}) + Vec3(1, 0, 0));
  const Vec3 b = cam->worldToScreenPoint(cam->screenToWorldPoint({200, 500, 40}) + Vec3(0, 0, 1));
  EXPECT_NEAR(std::abs(a.x - 200), std::abs(b.y - 500), 0.01f);
}

}  // namespace
}  // namespace crease
