#include <gtest/gtest.h>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/device.h"
#include "platform/display.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_components.h"
#include "platform/render/render_settings.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_data.h"

namespace crease {
namespace {

namespace fs = std::filesystem;

struct SceneFixture : ::testing::Test {
  Scene scene;
  fs::path root = fs::temp_directory_path() / "crease_render_scene_test";
  void SetUp() override {
    registerRenderComponents();
    fs::create_directories(root / "Materials");
    fs::create_directories(root / "TEXTURES");
    Resources::setRoots({root});
  }
  void TearDown() override {
    scene.clear();
    Resources::clear();
    RenderSettings::reset();
    std::error_code ec;
    fs::remove_all(root, ec);
    Screen::setSize(960, 640);
  }
  void writePng(const std::string& name, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> rgb(4 * 4 * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = r, rgb[i + 1] = g, rgb[i + 2] = b;
    stbi_write_png((root / "TEXTURES" / (name + ".png")).string().c_str(), 4, 4, 3, rgb.data(), 12);
  }
  void write(const std::string& file, const std::string& text) { std::ofstream(root / file) << text; }
};

using SharedMaterial = SceneFixture;

TEST_F(SharedMaterial, ATextureChangeReachesEveryRendererSharingIt) {
  writePng("Red", 255, 0, 0);
  writePng("Blue", 0, 0, 255);
  write("Materials/Kit.material.json", R"({"shader": "lit", "texture": "TEXTURES/Red"})");
  scene.buildFromJson(Json::parse(R"({"objects": [
      {"name": "A", "components": [{"type": "MeshRenderer", "mesh": "capsule", "material": "Materials/Kit"}]},
      {"name": "B", "components": [{"type": "MeshRenderer", "mesh": "cube", "material": "Materials/Kit"}]},
      {"name": "C", "components": [{"type": "MeshRenderer", "mesh": "cube", "material": {"color": [0, 1, 0, 1]}}]}]})"),
                      "test.json");
  auto* a = scene.find("A")->getComponent<MeshRenderer>();
  auto* b = scene.find("B")->getComponent<MeshRenderer>();
  auto* c = scene.find("C")->getComponent<MeshRenderer>();
  ASSERT_EQ(a->sharedMaterial(), b->sharedMaterial());
  ASSERT_EQ(a->sharedMaterial()->mainTexture()->path(), "TEXTURES/Red");

  Resources::load<Material>("Materials/Kit")->setMainTexture("TEXTURES/Blue");
  EXPECT_EQ(b->sharedMaterial()->mainTexture()->path(), "TEXTURES/Blue");
  EXPECT_EQ(c->sharedMaterial()->mainTexture(), nullptr) << "an inline material is its own";

  // A renderer's own copy leaves the others alone.
  a->material().setMainTexture("TEXTURES/Red");
  EXPECT_EQ(a->sharedMaterial()->mainTexture()->path(), "TEXTURES/Red");
  EXPECT_EQ(b->sharedMaterial()->mainTexture()->path(), "TEXTURES/Blue");

  // A missing picture leaves the material without one.
  b->sharedMaterial()->setMainTexture("TEXTURES/Nowhere");
  EXPECT_EQ(b->sharedMaterial()->mainTexture(), nullptr);
}

TEST_F(SceneFixture, BadRenderDataIsRejectedNamingTheField) {
  const char* entries[] = {
      R"({"type": "MeshRenderer", "mesh": "teapot"})",
      R"({"type": "MeshRenderer", "mesh": "sphere", "radius": -1})",
      R"({"type": "MeshRenderer", "mesh": "cube", "material": {"shader": "glossy"}})",
      R"({"type": "MeshRenderer", "mesh": "cube", "material": 7})",
      R"({"type": "Camera", "near": 10, "far": 5})",
      R"({"type": "Camera", "clearFlags": "fuzzy"})",
      R"({"type": "Light", "color": "yellow"})",
  };
  for (const char* e : entries) {
    const Json doc = Json::parse(std::string(R"({"objects": [{"name": "X", "components": [)") + e + "]}]}");
    try {
      scene.buildFromJson(doc, "bad.json");
      ADD_FAILURE() << "accepted " << e;
    } catch (const DataError& err) {
      EXPECT_NE(std::string(err.what()).find("bad.json/X"), std::string::npos) << err.what();
    }
    EXPECT_EQ(scene.find("X"), nullptr) << "nothing of a rejected file is built";
  }
}

// Drawn for real: a camera looking straight down (screen up = +z), a red cube on the +x side, a green
// one on the -x side, and a sun slanting towards +z so the red cube's shadow falls beside it.
TEST_F(SceneFixture, CubesShowWhereTheCameraSaysAndCastShadows) {
  DisplayConfig config;
  config.mode = DisplayConfig::Mode::Offscreen;
  config.width = 320;
  config.height = 240;
  std::string error;
  auto display = Display::create(config, &error);
  if (!display) GTEST_SKIP() << "no offscreen GLES context here: " << error;
  Screen::setSize(320, 240);
  scene.buildFromJson(Json::parse(R"({
    "settings": {"ambient": [0.5, 0.5, 0.5]},
    "objects": [
      {"name": "Cam", "position": [0, 40, 0], "rotation": [90, 0, 0],
       "components": [{"type": "Camera", "fieldOfView": 40, "clearFlags": "solid", "background": [0, 0, 0, 1]}]},
      {"name": "Sun", "rotation": [45, 0, 0], "components": [{"type": "Light", "shadowStrength": 1}]},
      {"name": "Ground", "components": [{"type": "MeshRenderer", "mesh": "plane", "width": 100, "depth": 100,
                                         "castShadows": false, "material": {"shader": "unlit", "color": [0.8, 0.8, 0.8, 1]}}]},
      {"name": "Red", "position": [5, 3, 0], "scale": [2, 2, 2],
       "components": [{"type": "MeshRenderer", "mesh": "cube", "material": {"shader": "unlit", "color": [1, 0, 0, 1]}}]},
      {"name": "Green", "position": [-5, 1, 0],
       "components": [{"type": "MeshRenderer", "mesh": "cube", "material": {"shader": "unlit", "color": [0, 1, 0, 1]}}]}]})"),
                      "scene.json");
  Renderer& r = display->renderer();
  r.beginFrame(display->size());
  r.renderScene(scene);
  r.endFrame();
  const fs::path file = root / "shot.png";
  ASSERT_TRUE(r.screenshot(file));
  int w = 0, h = 0, comp = 0;
  unsigned char* px = stbi_load(file.string().c_str(), &w, &h, &comp, 3);
  ASSERT_NE(px, nullptr);
  Camera* cam = scene.find("Cam")->getComponent<Camera>();
  auto at = [&](Vec3 world) {
    const Vec3 s = cam->worldToScreenPoint(world);
    const int x = static_cast<int>(s.x), y = h - 1 - static_cast<int>(s.y);  // PNG rows from the top
    const unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 3;
    return glm::ivec3(p[0], p[1], p[2]);
  };
  const glm::ivec3 red = at({5, 4, 0}), green = at({-5, 1.5f, 0}), ground = at({0, 0, -10});
  // The red cube's top is 4 high; with the light at 45 degrees its shadow reaches 1 to 4 past it in +z.
  const glm::ivec3 shadow = at({5, 0, 3});
  stbi_image_free(px);
  EXPECT_GT(cam->worldToScreenPoint({5, 4, 0}).x, 160) << "+x on the right";
  EXPECT_GT(red.r, 200);
  EXPECT_LT(red.g, 40);
  EXPECT_GT(green.g, 200);
  EXPECT_LT(green.r, 40);
  EXPECT_GT(ground.r, 150);
  EXPECT_NEAR(ground.r, ground.g, 2);
  EXPECT_LT(shadow.r, ground.r - 60) << "the shadow darkens the ground";
  EXPECT_NEAR(shadow.r, shadow.g, 2) << "and is not red";
}

}  // namespace
}  // namespace crease
