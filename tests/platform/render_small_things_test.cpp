// What keeps a ball in sight: a least size on screen, a trail behind it, and cameras that draw only
// their own layers (the swipe's trail is drawn by a camera of its own, over the match).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "support/render_fixture.h"

namespace crease {
namespace {

using testing::SceneFixture;

// A camera 200 units from a white ball of radius 0.1 on black: the ball is far below a pixel.
std::string farBall(float minPixels, const std::string& cameraExtra = "") {
  return R"({"objects": [
    {"name": "Cam", "position": [0, 0, -200], "components": [{"type": "Camera", "fieldOfView": 30,
       "clearFlags": "solid", "background": [0, 0, 0, 1])" +
         cameraExtra + R"(}]},
    {"name": "Ball", "layer": 8, "components": [{"type": "MeshRenderer", "mesh": "sphere", "radius": 0.1,
       "minPixels": )" +
         std::to_string(minPixels) + R"(, "material": {"shader": "unlit", "color": [1, 1, 1, 1]}}]}]})";
}

// A round glow: bright in the middle, dark at the rim.
void writeGlowPng(const std::filesystem::path& file) {
  constexpr int kSize = 32;
  std::vector<uint8_t> rgb;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float d = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f) / (kSize / 2.0f);
      const auto v = static_cast<uint8_t>(255 * std::clamp(1 - d, 0.0f, 1.0f));
      rgb.insert(rgb.end(), {v, v, v});
    }
  stbi_write_png(file.string().c_str(), kSize, kSize, 3, rgb.data(), kSize * 3);
}

int litPixels(const SceneFixture::Shot& shot) {
  int n = 0;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) n += shot.at(static_cast<float>(x), static_cast<float>(y)).r > 128;
  return n;
}

TEST_F(SceneFixture, ASmallThingFarAwayIsDrawnAtLeastItsLeastSize) {
  if (!open(160, 120)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
  scene.buildFromJson(Json::parse(farBall(0)), "true_size.json");
  EXPECT_LE(litPixels(shoot()), 1) << "at its true size it vanishes";
  scene.clear();
  scene.buildFromJson(Json::parse(farBall(6)), "least_size.json");
  const int lit = litPixels(shoot());
  EXPECT_GE(lit, 16) << "a disc about six pixels across";
  EXPECT_LE(lit, 50);
}

TEST_F(SceneFixture, ACameraDrawsOnlyTheLayersOfItsMask) {
  if (!open(160, 120)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
  scene.buildFromJson(Json::parse(farBall(6, R"(, "cullingMask": [0, 10])")), "other_layers.json");
  EXPECT_EQ(litPixels(shoot()), 0) << "the ball is on layer 8";
  scene.clear();
  scene.buildFromJson(Json::parse(farBall(6, R"(, "cullingMask": [8])")), "its_layer.json");
  EXPECT_GT(litPixels(shoot()), 0);
}

// A trail left by an object moving from x = -6 to x = 6 in front of a camera 20 away: a bright streak
// along the path, brightest and widest at the object, gone where the object has not been.
TEST_F(SceneFixture, ATrailIsABrightStreakAlongThePathItsObjectTook) {
  if (!open(320, 160)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
  writeGlowPng(root / "TEXTURES" / "Glow.png");
  scene.buildFromJson(Json::parse(R"({"objects": [
    {"name": "Cam", "position": [0, 0, -20], "components": [{"type": "Camera", "fieldOfView": 40,
       "clearFlags": "solid", "background": [0, 0, 0, 1]}]},
    {"name": "Streak", "position": [-6, 0, 0], "components": [{"type": "TrailRenderer", "time": 1,
       "startWidth": 0.8, "endWidth": 0.2, "material": {"shader": "additive", "texture": "TEXTURES/Glow",
       "color": [0.6, 0.6, 0.6, 1]}}]}]})"),
                      "trail.json");
  GameObject* streak = scene.find("Streak");
  auto* trail = streak->getComponent<TrailRenderer>();
  Time::reset();
  for (int i = 0; i <= 12; ++i) {
    streak->transform().setPosition({-6.0f + static_cast<float>(i), 0, 0});
    Time::beginFrame(1.0f / 30.0f);
    trail->lateUpdate();
  }
  const Shot shot = shoot();
  Camera* cam = scene.find("Cam")->getComponent<Camera>();
  for (float x : {-4.0f, 0.0f, 5.5f})
    EXPECT_GT(shot.at(cam->worldToScreenPoint({x, 0, 0})).r, 60) << "on the path at x = " << x;
  EXPECT_LT(shot.at(cam->worldToScreenPoint({0, 2, 0})).r, 10) << "off the path";
  EXPECT_LT(shot.at(cam->worldToScreenPoint({-9, 0, 0})).r, 10) << "before it started";
  EXPECT_GT(shot.at(cam->worldToScreenPoint({5.5f, 0, 0})).r, shot.at(cam->worldToScreenPoint({-5, 0, 0})).r)
      << "fading towards the tail";
  trail->clear();
  trail->setEmitting(false);
  EXPECT_LT(litPixels(shoot()), 1) << "cleared";
}

}  // namespace
}  // namespace crease
