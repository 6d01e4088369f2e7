#include <fmt/format.h>

#include "platform/render/camera.h"
#include "platform/render/gles_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "support/render_fixture.h"

namespace crease {
namespace {

namespace fs = std::filesystem;
using testing::SceneFixture;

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
      R"({"type": "MeshRenderer", "uvRect": [0, 0, 1]})",
      R"({"type": "MeshRenderer", "uvRect": [0, 0.5, 1, 0]})",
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
  if (!open(320, 240)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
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
  const Shot shot = shoot();
  ASSERT_FALSE(shot.rgb.empty());
  Camera* cam = scene.find("Cam")->getComponent<Camera>();
  auto at = [&](Vec3 world) { return shot.at(cam->worldToScreenPoint(world)); };
  const glm::ivec3 red = at({5, 4, 0}), green = at({-5, 1.5f, 0}), ground = at({0, 0, -10});
  // The red cube's top is 4 high; with the light at 45 degrees its shadow reaches 1 to 4 past it in +z.
  const glm::ivec3 shadow = at({5, 0, 3});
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

// Each kind of surface has its own shaders; each shows the colour its material, the light and the fog
// make. A camera looks straight down 40 units onto the middle of the view.
TEST_F(SceneFixture, EveryKindOfSurfaceShowsItsColour) {
  if (!open(160, 120)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
  writePng("Red", 255, 0, 0);
  const std::string white = R"({"name": "Ground", "components": [{"type": "MeshRenderer", "mesh": "plane",
      "castShadows": false, "material": {"shader": "unlit", "color": [1, 1, 1, 1]}}]})";
  const std::string grey = R"({"name": "Ground", "components": [{"type": "MeshRenderer", "mesh": "plane",
      "castShadows": false, "material": {"shader": "unlit", "color": [0.5, 0.5, 0.5, 1]}}]})";
  auto over = [](const std::string& material) {
    return R"({"name": "Top", "position": [0, 1, 0], "components": [{"type": "MeshRenderer", "mesh": "plane",
        "width": 4, "depth": 4, "castShadows": false, "material": )" +
           material + "}]}";
  };
  const struct {
    const char* what;
    std::string settings, clear, objects;
    glm::ivec3 colour;
  } cases[] = {
      {"the sky where nothing is drawn",
       R"({"sky": {"shader": "unlit", "color": [0.2, 0.4, 0.8, 1]}})",
       "sky",
       "",
       {51, 102, 204}},
      {"a pictured sky under its dome: the colour its picture has there",
       R"({"sky": {"shader": "unlit", "texture": "TEXTURES/Red", "below": [0, 0.5, 0, 1]}})",
       "sky",
       "",
       {0, 128, 0}},
      {"a lit picture",
       R"({"ambient": [0.25, 0.25, 0.25]})",
       "solid",
       over(R"({"shader": "lit", "texture": "TEXTURES/Red"})"),
       {191, 0, 0}},
      {"a lit colour",
       R"({"ambient": [0.25, 0.25, 0.25]})",
       "solid",
       over(R"({"color": [0, 1, 0, 1]})"),
       {0, 191, 0}},
      {"a transparent colour over white",
       "{}",
       "solid",
       white + "," + over(R"({"shader": "transparent", "color": [1, 0, 0, 0.5]})"),
       {255, 128, 128}},
      {"an additive glow over grey",
       "{}",
       "solid",
       grey + "," + over(R"({"shader": "additive", "color": [0.25, 0.25, 0, 1]})"),
       {191, 191, 128}},
      {"a colour half lost in fog",
       R"({"fog": {"color": [0, 0, 1], "start": 0, "end": 78}})",
       "solid",
       over(R"({"shader": "unlit", "color": [1, 1, 1, 1]})"),
       {128, 128, 255}},
      {"a picture half lost in fog",
       R"({"fog": {"color": [0, 0, 1], "start": 0, "end": 78}})",
       "solid",
       over(R"({"shader": "unlit", "texture": "TEXTURES/Red"})"),
       {128, 0, 128}},
  };
  for (const auto& c : cases) {
    scene.clear();
    scene.buildFromJson(Json::parse(R"({"settings": )" + c.settings + R"(, "objects": [
        {"name": "Cam", "position": [0, 40, 0], "rotation": [90, 0, 0], "components": [{"type": "Camera",
         "fieldOfView": 40, "clearFlags": ")" +
                                    c.clear + R"(", "background": [0, 0, 0, 1]}]},
        {"name": "Sun", "rotation": [90, 0, 0], "components": [{"type": "Light", "intensity": 0.5,
         "shadowStrength": 0}]})" + (c.objects.empty() ? "" : "," + c.objects) +
                                    "]}"),
                        "kinds.json");
    const Shot shot = shoot();
    ASSERT_FALSE(shot.rgb.empty());
    const glm::ivec3 got = shot.at(80, 60);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], c.colour[k], 4) << c.what << ", channel " << k;
  }
}

// The ground and the sky are drawn before the small things on them; what is near still hides what is
// behind it, whichever of the two is drawn first. The camera looks along +z at eye height over the ground.
TEST_F(SceneFixture, WhatIsNearHidesWhatIsFarBehindItUnderTheSky) {
  if (!open(320, 240)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
  scene.buildFromJson(Json::parse(R"({
    "settings": {"sky": {"shader": "unlit", "color": [0, 0, 1, 1]}},
    "objects": [
      {"name": "Cam", "position": [0, 1, 0], "components": [{"type": "Camera", "fieldOfView": 40}]},
      {"name": "Ground", "components": [{"type": "MeshRenderer", "mesh": "plane", "width": 400, "depth": 400,
                                         "castShadows": false, "material": {"shader": "unlit", "color": [0.5, 0.5, 0.5, 1]}}]},
      {"name": "Near", "position": [0, 1, 20],
       "components": [{"type": "MeshRenderer", "mesh": "cube", "material": {"shader": "unlit", "color": [1, 0, 0, 1]}}]},
      {"name": "Far", "position": [0, 1, 60], "scale": [6, 3, 3],
       "components": [{"type": "MeshRenderer", "mesh": "cube", "material": {"shader": "unlit", "color": [0, 1, 0, 1]}}]}]})"),
                      "near.json");
  const Shot shot = shoot();
  ASSERT_FALSE(shot.rgb.empty());
  Camera* cam = scene.find("Cam")->getComponent<Camera>();
  auto at = [&](Vec3 world) { return shot.at(cam->worldToScreenPoint(world)); };
  EXPECT_EQ(at({0, 1, 20}), glm::ivec3(255, 0, 0)) << "the near cube before the far one";
  EXPECT_EQ(at({2.5f, 1, 60}), glm::ivec3(0, 255, 0)) << "the far cube beside it";
  EXPECT_EQ(at({0, 0, 10}), glm::ivec3(128, 128, 128)) << "the ground";
  EXPECT_EQ(at({0, 10, 60}), glm::ivec3(0, 0, 255)) << "the sky over them";
}

// A sky's picture shows down to where its material says it turns into its one colour under the horizon
// (by default a little under it, for a glow there); below that the view shows that colour. The camera
// looks along +z at the horizon with nothing else in the scene.
TEST_F(SceneFixture, ASkysPictureReachesAsFarUnderTheHorizonAsItsMaterialSays) {
  if (!open(320, 240)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
  writePng("Red", 255, 0, 0);
  const struct {
    const char* belowFrom;
    glm::ivec3 underTheHorizon;
  } cases[] = {{"", {255, 0, 0}}, {R"(, "belowFrom": 0)", {0, 255, 0}}};
  for (const auto& c : cases) {
    scene.clear();
    scene.buildFromJson(Json::parse(R"({"settings": {"sky": {"shader": "unlit", "texture": "TEXTURES/Red",
        "below": [0, 1, 0, 1])" + std::string(c.belowFrom) +
                                    R"(}}, "objects": [
        {"name": "Cam", "position": [0, 1, 0], "components": [{"type": "Camera", "fieldOfView": 40}]}]})"),
                        "sky.json");
    const Shot shot = shoot();
    ASSERT_FALSE(shot.rgb.empty());
    Camera* cam = scene.find("Cam")->getComponent<Camera>();
    auto at = [&](float degrees) {
      return shot.at(cam->worldToScreenPoint({0, 1 + 100 * std::tan(glm::radians(degrees)), 100}));
    };
    EXPECT_EQ(at(3), glm::ivec3(255, 0, 0)) << "over the horizon" << c.belowFrom;
    EXPECT_EQ(at(-3), c.underTheHorizon) << "3 degrees under it" << c.belowFrom;
    EXPECT_EQ(at(-15), glm::ivec3(0, 255, 0)) << "well under it" << c.belowFrom;
  }
}

// A mirrored cube (a negative scale, as a left-handed batsman is) is lit and shadowed like the plain one,
// not drawn inside out; both mirrored copies still draw together.
TEST_F(SceneFixture, MirroredObjectsDrawRightWayOutAndCastShadows) {
  if (!open(320, 240)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
  scene.buildFromJson(Json::parse(R"({
    "settings": {"ambient": [0.2, 0.2, 0.2]},
    "objects": [
      {"name": "Cam", "position": [0, 40, 0], "rotation": [90, 0, 0],
       "components": [{"type": "Camera", "fieldOfView": 40, "clearFlags": "solid", "background": [0, 0, 0, 1]}]},
      {"name": "Sun", "rotation": [45, 0, 0], "components": [{"type": "Light", "shadowStrength": 1}]},
      {"name": "Ground", "components": [{"type": "MeshRenderer", "mesh": "plane", "width": 100, "depth": 100,
                                         "castShadows": false, "material": {"shader": "unlit", "color": [0.8, 0.8, 0.8, 1]}}]},
      {"name": "Plain", "position": [-6, 3, -4], "scale": [2, 2, 2],
       "components": [{"type": "MeshRenderer", "mesh": "cube", "material": {"color": [1, 1, 1, 1]}}]},
      {"name": "Mirrored", "position": [6, 3, -4], "scale": [2, 2, -2],
       "components": [{"type": "MeshRenderer", "mesh": "cube", "material": {"color": [1, 1, 1, 1]}}]},
      {"name": "Mirrored in x", "position": [0, 3, -4], "scale": [-2, 2, 2],
       "components": [{"type": "MeshRenderer", "mesh": "cube", "material": {"color": [1, 1, 1, 1]}}]}]})"),
                      "scene.json");
  const Shot shot = shoot();
  ASSERT_FALSE(shot.rgb.empty());
  Camera* cam = scene.find("Cam")->getComponent<Camera>();
  auto at = [&](Vec3 world) { return shot.at(cam->worldToScreenPoint(world)); };
  const glm::ivec3 plain = at({-6, 4, -4}), ground = at({0, 0, -12});
  ASSERT_GT(plain.r, 120) << "the lit top of the plain cube";
  for (float x : {6.0f, 0.0f}) {
    // Inside out, the top would be culled and the unlit inside of the bottom would show.
    EXPECT_NEAR(at({x, 4, -4}).r, plain.r, 3) << "mirrored cube at x " << x;
    EXPECT_LT(at({x, 0, -1}).r, ground.r - 60) << "mirrored cube at x " << x << " casts its shadow";
  }
  EXPECT_LT(at({-6, 0, -1}).r, ground.r - 60);
  auto& renderer = static_cast<GlesRenderer&>(display->renderer());
  // Ground, the plain cube, both mirrored cubes in one batch, and one batch of cube shadows.
  EXPECT_EQ(renderer.lastSceneStats().drawCalls, 4);
}

// A closed mesh's shadow is drawn from the faces of one winding alone; a flat one has only one side, so
// it casts its shadow whichever way it faces the sun.
TEST_F(SceneFixture, AFlatThingCastsItsShadowFacingTheSunOrAway) {
  if (!open(320, 240)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
  scene.buildFromJson(Json::parse(R"({
    "objects": [
      {"name": "Cam", "position": [0, 40, 0], "rotation": [90, 0, 0],
       "components": [{"type": "Camera", "fieldOfView": 40, "clearFlags": "solid", "background": [0, 0, 0, 1]}]},
      {"name": "Sun", "rotation": [45, 0, 0], "components": [{"type": "Light", "shadowStrength": 1}]},
      {"name": "Ground", "components": [{"type": "MeshRenderer", "mesh": "plane", "width": 100, "depth": 100,
                                         "castShadows": false, "material": {"shader": "unlit", "color": [0.8, 0.8, 0.8, 1]}}]},
      {"name": "Facing", "position": [-5, 3, -4], "scale": [3, 3, 3],
       "components": [{"type": "MeshRenderer", "mesh": "quad", "material": {"color": [1, 1, 1, 1]}}]},
      {"name": "Away", "position": [5, 3, -4], "rotation": [0, 180, 0], "scale": [3, 3, 3],
       "components": [{"type": "MeshRenderer", "mesh": "quad", "material": {"color": [1, 1, 1, 1]}}]}]})"),
                      "flat.json");
  const Shot shot = shoot();
  ASSERT_FALSE(shot.rgb.empty());
  Camera* cam = scene.find("Cam")->getComponent<Camera>();
  auto at = [&](Vec3 world) { return shot.at(cam->worldToScreenPoint(world)); };
  const int ground = at({0, 0, -12}).r;
  for (float x : {-5.0f, 5.0f})
    EXPECT_LT(at({x, 0, -1}).r, ground - 60) << "the quad at x " << x << " casts its shadow";
}

// Parts of one kit show their own regions of its picture and keep sharing the material, so a kit
// changed at run time reaches every part.
TEST_F(SceneFixture, RenderersShowTheirRegionOfASharedPicture) {
  if (!open(320, 240)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
  writeHalvesPng("RedOverBlue", {255, 0, 0}, {0, 0, 255});
  writeHalvesPng("GreenOverYellow", {0, 255, 0}, {255, 255, 0});
  write("Materials/Kit.material.json", R"({"shader": "unlit", "texture": "TEXTURES/RedOverBlue"})");
  scene.buildFromJson(Json::parse(R"({
    "objects": [
      {"name": "Cam", "position": [0, 40, 0], "rotation": [90, 0, 0],
       "components": [{"type": "Camera", "fieldOfView": 40, "clearFlags": "solid", "background": [0, 0, 0, 1]}]},
      {"name": "Shirt", "position": [-5, 1, 0], "scale": [4, 2, 4],
       "components": [{"type": "MeshRenderer", "mesh": "cube", "material": "Materials/Kit", "uvRect": [0, 0, 1, 0.5]}]},
      {"name": "Trousers", "position": [5, 1, 0], "scale": [4, 2, 4],
       "components": [{"type": "MeshRenderer", "mesh": "cube", "material": "Materials/Kit", "uvRect": [0, 0.5, 1, 0.5]}]},
      {"name": "Whole", "position": [0, 1, 8], "scale": [4, 2, 8],
       "components": [{"type": "MeshRenderer", "mesh": "cube", "material": "Materials/Kit"}]}]})"),
                      "scene.json");
  Camera* cam = scene.find("Cam")->getComponent<Camera>();
  auto* shirt = scene.find("Shirt")->getComponent<MeshRenderer>();
  EXPECT_EQ(shirt->sharedMaterial(), scene.find("Trousers")->getComponent<MeshRenderer>()->sharedMaterial());
  // Seen from above, a cube's top shows the picture's top towards +z.
  const struct {
    const char* picture;
    glm::ivec3 top, bottom;
  } kits[] = {{"TEXTURES/RedOverBlue", {255, 0, 0}, {0, 0, 255}},
              {"TEXTURES/GreenOverYellow", {0, 255, 0}, {255, 255, 0}}};
  for (const auto& kit : kits) {
    shirt->sharedMaterial()->setMainTexture(kit.picture);
    const Shot shot = shoot();
    ASSERT_FALSE(shot.rgb.empty());
    auto at = [&](Vec3 world) { return shot.at(cam->worldToScreenPoint(world)); };
    for (float z : {-1.2f, 0.0f, 1.2f}) {
      EXPECT_EQ(at({-5, 2, z}), kit.top) << kit.picture << ": the shirt shows the top half only, z " << z;
      EXPECT_EQ(at({5, 2, z}), kit.bottom) << kit.picture << ": the trousers the bottom half, z " << z;
    }
    EXPECT_EQ(at({0, 2, 10}), kit.top) << "a renderer without a region shows the whole picture";
    EXPECT_EQ(at({0, 2, 6}), kit.bottom);
  }
}

// The field map: a view six screens wide whose corner alone is on the screen. What it draws lands
// where its camera's conversions say, at the shape of the whole view, and nowhere else.
TEST_F(SceneFixture, AViewReachingOffScreenIsCroppedNotSqueezed) {
  if (!open(480, 320)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
  scene.buildFromJson(Json::parse(R"({
    "objects": [
      {"name": "Main", "rotation": [-90, 0, 0],
       "components": [{"type": "Camera", "clearFlags": "solid", "background": [0, 0, 1, 1]}]},
      {"name": "Map", "position": [0, 40, 0], "rotation": [90, 0, 0],
       "components": [{"type": "Camera", "fieldOfView": 60, "depth": 1, "viewport": [-5.6, 0.66, 6, 6.6],
                       "clearFlags": "solid", "background": [0, 0, 0, 1]}]}]})"),
                      "scene.json");
  // Markers on the ground under three pixels of the shown corner, placed by the geometry of the whole
  // view: 2880 by 2112 pixels from (-2688, 211.2), 40 above the ground looking down (screen up is +z).
  const Vec2 pixels[] = {{40, 300}, {170, 230}, {100, 260}};
  const Json colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 1, 1}};
  const Vec2 centre(-2688 + 1440, 211.2f + 1056);
  const float unitsPerPixel = std::tan(glm::radians(30.0f)) * 40 / 1056;
  for (int i = 0; i < 3; ++i) {
    const Vec2 ground = (pixels[i] - centre) * unitsPerPixel;
    const Json renderer = {{"type", "MeshRenderer"},
                           {"mesh", "cube"},
                           {"material", {{"shader", "unlit"}, {"color", colours[i]}}}};
    const Json marker = {{"name", fmt::format("Marker {}", i)},
                         {"position", {ground.x, 0, ground.y}},
                         {"scale", {0.3, 0.02, 0.3}},
                         {"components", Json::array({renderer})}};
    scene.buildFromJson(Json{{"objects", Json::array({marker})}}, "markers.json");
  }
  const Shot shot = shoot();
  ASSERT_FALSE(shot.rgb.empty());
  EXPECT_EQ(shot.at(pixels[0].x, pixels[0].y), glm::ivec3(255, 0, 0));
  EXPECT_EQ(shot.at(pixels[1].x, pixels[1].y), glm::ivec3(0, 255, 0));
  EXPECT_EQ(shot.at(10, 200), glm::ivec3(0, 0, 255)) << "below the map: the main view";
  EXPECT_EQ(shot.at(200, 300), glm::ivec3(0, 0, 255)) << "right of the map: the main view";
  EXPECT_EQ(shot.at(190, 220), glm::ivec3(0, 0, 0)) << "inside the map, on no marker";
  // The square marker stays square: as many pixels across as up and down.
  auto run = [&](Vec2 step) {
    int n = 0;
    for (Vec2 p = pixels[2]; shot.at(p.x, p.y) == glm::ivec3(255, 255, 255); p += step) ++n;
    for (Vec2 p = pixels[2] - step; shot.at(p.x, p.y) == glm::ivec3(255, 255, 255); p -= step) ++n;
    return n;
  };
  const int across = run({1, 0}), upDown = run({0, 1});
  EXPECT_GT(across, 6);
  EXPECT_NEAR(across, upDown, 1);
}

// A camera looking straight down on two cubes side by side, `left` at x = -5 and `right` at x = 5, each
// in the material file of its own name.
void buildTwoCubes(Scene& scene, const std::string& left, const std::string& right) {
  const auto cube = [](const std::string& name, float x) {
    return Json{{"name", name},
                {"position", {x, 1, 0}},
                {"scale", {4, 2, 4}},
                {"components", {{{"type", "MeshRenderer"}, {"mesh", "cube"}, {"material", "Materials/" + name}}}}};
  };
  Json j = Json::parse(R"({"objects": [{"name": "Cam", "position": [0, 40, 0], "rotation": [90, 0, 0],
      "components": [{"type": "Camera", "fieldOfView": 40, "clearFlags": "solid", "background": [0, 0, 0, 1]}]}]})");
  j["objects"].push_back(cube(left, -5));
  j["objects"].push_back(cube(right, 5));
  scene.buildFromJson(j, "scene.json");
}

// A material that says so keeps its opaque picture at 16 bits a texel: half the bytes of the same
// picture under a material that does not.
TEST_F(SceneFixture, ACompactMaterialsPictureTakesHalfTheBytes) {
  if (!open(160, 120)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
  // 64 texels square, so the copies outweigh the small ones the renderer makes for itself.
  for (const auto& [name, colour] : {std::pair{"Kit", glm::u8vec3(255, 0, 0)}, {"Wall", glm::u8vec3(0, 255, 0)}}) {
    std::vector<uint8_t> rgb;
    for (int i = 0; i < 64 * 64; ++i) rgb.insert(rgb.end(), {colour.r, colour.g, colour.b});
    stbi_write_png((root / "TEXTURES" / (std::string(name) + ".png")).string().c_str(), 64, 64, 3, rgb.data(),
                   64 * 3);
  }
  write("Materials/Kit.material.json", R"({"shader": "unlit", "texture": "TEXTURES/Kit", "compact": true})");
  write("Materials/Wall.material.json", R"({"shader": "unlit", "texture": "TEXTURES/Wall"})");
  buildTwoCubes(scene, "Kit", "Wall");
  const Shot shot = shoot();
  Camera* cam = scene.find("Cam")->getComponent<Camera>();
  EXPECT_EQ(shot.at(cam->worldToScreenPoint({-5, 2, 0})), glm::ivec3(255, 0, 0));
  EXPECT_EQ(shot.at(cam->worldToScreenPoint({5, 2, 0})), glm::ivec3(0, 255, 0));
  const size_t whole = TextureImage::chainBytes(64, 64);
  const size_t live = static_cast<GlesRenderer&>(display->renderer()).textureStats().liveBytes;
  EXPECT_GE(live, whole + whole / 2);
  EXPECT_LT(live, whole + whole / 2 + whole / 8) << "the kit's picture took all 32 bits";
}

// A 3D object out of the camera's sight for a while keeps its picture's copy live: the next camera cut
// shows it again without a trip through the pool, where a full pool would have let it go and play would
// wait for its upload.
TEST_F(SceneFixture, APictureOutOfSightForAWhileKeepsItsCopy) {
  if (!open(160, 120)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
  writePng("Near", 255, 0, 0);
  writePng("Away", 0, 255, 0);
  write("Materials/Near.material.json", R"({"shader": "unlit", "texture": "TEXTURES/Near"})");
  write("Materials/Away.material.json", R"({"shader": "unlit", "texture": "TEXTURES/Away"})");
  buildTwoCubes(scene, "Near", "Away");
  auto& renderer = static_cast<GlesRenderer&>(display->renderer());
  Transform& away = scene.find("Away")->transform();
  ASSERT_EQ(shoot().at(scene.find("Cam")->getComponent<Camera>()->worldToScreenPoint({5, 2, 0})),
            glm::ivec3(0, 255, 0));
  const GpuTextures::Stats before = renderer.textureStats();
  away.setPosition({500, 1, 0});  // out of sight, its shadow too
  for (uint64_t frame = 0; frame < 2 * GpuTextures::kIdleFrames; ++frame) shoot();
  away.setPosition({5, 1, 0});
  const Shot back = shoot();
  EXPECT_EQ(back.at(scene.find("Cam")->getComponent<Camera>()->worldToScreenPoint({5, 2, 0})),
            glm::ivec3(0, 255, 0));
  EXPECT_EQ(renderer.textureStats().uploads, before.uploads);
  EXPECT_EQ(renderer.textureStats().reuses, before.reuses) << "it never left";
}

}  // namespace
}  // namespace crease
