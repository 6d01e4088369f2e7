// The 3D view's own target: a view that has not changed is shown again rather than drawn again (and a
// whole frame that has not changed is kept), and anything that changes what it shows is drawn; a render scale
// draws the view smaller and stretches it over the screen while the GUI stays sharp.

#include <functional>

#include "platform/render/gles_renderer.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "support/render_fixture.h"

namespace crease {
namespace {

using testing::SceneFixture;

// A camera straight down onto a grey ground with a cube in the middle, lit by a sun, in a red picture.
const char* kStill = R"({"settings": {"ambient": [0.5, 0.5, 0.5]}, "objects": [
    {"name": "Cam", "position": [0, 40, 0], "rotation": [90, 0, 0],
     "components": [{"type": "Camera", "fieldOfView": 40, "clearFlags": "solid", "background": [0, 0, 0, 1]}]},
    {"name": "Sun", "rotation": [90, 0, 0], "components": [{"type": "Light", "intensity": 0.5, "shadowStrength": 0}]},
    {"name": "Ground", "components": [{"type": "MeshRenderer", "mesh": "plane", "width": 100, "depth": 100,
     "castShadows": false, "material": {"shader": "unlit", "color": [0.5, 0.5, 0.5, 1]}}]},
    {"name": "Cube", "position": [0, 1, 0], "scale": [4, 2, 4],
     "components": [{"type": "MeshRenderer", "mesh": "cube", "material": {"texture": "TEXTURES/Red"}}]}]})";

TEST_F(SceneFixture, AStillViewIsShownAgainAndEveryChangeIsDrawn) {
  if (!open(96, 64)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
  writePng("Red", 255, 0, 0);
  writePng("Blue", 0, 0, 255);
  auto& r = static_cast<GlesRenderer&>(display->renderer());
  auto cube = [&] { return scene.find("Cube")->getComponent<MeshRenderer>(); };
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"the cube moves",
       [&] {
         scene.find("Cube")->transform().setPosition({6, 1, 0});
       }},
      {"the camera turns",
       [&] {
         scene.find("Cam")->transform().setEulerAngles({90, 30, 0});
       }},
      {"the cube's colour",
       [&] {
         cube()->material().setColor({0.5f, 1, 1, 1});
       }},
      {"the cube's picture", [&] { cube()->material().setMainTexture("TEXTURES/Blue"); }},
      {"the cube is switched off", [&] { cube()->setEnabled(false); }},
      {"the sun dims", [&] { scene.find("Sun")->getComponent<Light>()->setIntensity(0.1f); }},
      {"the fog comes in",
       [&] { RenderSettings::apply(Json::parse(R"({"fog": {"start": 0, "end": 60}})")); }},
  };
  for (const auto& c : changes) {
    scene.clear();
    RenderSettings::reset();
    scene.buildFromJson(Json::parse(kStill), "still.json");
    // The first frame is drawn; the second, the same, is kept as it stood while the view goes into its
    // own target; from the third on it is shown again from there.
    shoot();
    shoot();
    EXPECT_TRUE(r.lastFrameReused()) << c.what << ": the second frame is drawn again";
    const auto before = shoot();
    ASSERT_FALSE(before.rgb.empty());
    EXPECT_TRUE(r.lastSceneReused()) << c.what << ": an unchanged view is not drawn again";
    c.change();
    const auto after = shoot();
    EXPECT_FALSE(r.lastSceneReused()) << c.what;
    EXPECT_NE(before.rgb, after.rgb) << c.what << " shows";
    // What is kept and shown again is what was drawn.
    shoot();
    const auto again = shoot();
    EXPECT_TRUE(r.lastSceneReused()) << c.what;
    EXPECT_EQ(after.rgb, again.rgb) << c.what;
  }
}

// A view that changes frame after frame is drawn into the frame every time; where it stops, the frame is
// kept and the view goes into its own target, from where the next change of the GUI over it shows it.
TEST_F(SceneFixture, AMovingViewIsDrawnEveryFrameAndKeptWhereItStops) {
  if (!open(96, 64)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
  writePng("Red", 255, 0, 0);
  auto& r = static_cast<GlesRenderer&>(display->renderer());
  scene.buildFromJson(Json::parse(kStill), "still.json");
  GuiDrawList gui;
  GuiDrawItem p;
  p.kind = GuiDrawItem::Kind::Texture;
  p.rect = {0, 0, 8, 8};
  p.clip = {0, 0, 96, 64};
  p.texture = Texture::fromPixels(1, 1, {0, 255, 0, 255});
  gui.items = {p};
  auto last = shoot(gui);
  for (float x : {2.0f, 4.0f, 6.0f}) {
    scene.find("Cube")->transform().setPosition({x, 1, 0});
    const auto moved = shoot(gui);
    EXPECT_FALSE(r.lastFrameReused()) << "the cube at " << x;
    EXPECT_NE(moved.rgb, last.rgb) << "the cube at " << x;
    last = moved;
  }
  const auto stopped = shoot(gui);
  EXPECT_TRUE(r.lastFrameReused());
  EXPECT_EQ(stopped.rgb, last.rgb);
  gui.items[0].rect.x = 80;
  const auto guiMoved = shoot(gui);
  EXPECT_FALSE(r.lastFrameReused());
  EXPECT_TRUE(r.lastSceneReused()) << "the view is drawn again under a changed GUI";
  EXPECT_EQ(guiMoved.at(40, 32), last.at(40, 32)) << "the view shown is where it stopped";
  EXPECT_NE(guiMoved.rgb, last.rgb);
}

// A frame whose view is shown again under the same GUI pass is kept as it stood; any change to the GUI
// (or the view under it) is drawn, a picture freed and replaced by another of the same size included,
// at most a frame later when new pictures go up.
TEST_F(SceneFixture, AStillFrameIsKeptWholeAndEveryChangeIsDrawn) {
  if (!open(96, 64)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
  writePng("Red", 255, 0, 0);
  auto& r = static_cast<GlesRenderer&>(display->renderer());
  GuiDrawList gui;
  auto picture = [](uint8_t red, uint8_t green) {
    GuiDrawItem p;
    p.kind = GuiDrawItem::Kind::Texture;
    p.rect = {10, 10, 20, 20};
    p.clip = {0, 0, 96, 64};
    p.texture = Texture::fromPixels(1, 1, {red, green, 0, 255});
    return p;
  };
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"the picture moves", [&] { gui.items[0].rect.x = 40; }},
      {"the picture's tint",
       [&] {
         gui.items[0].color = {0.5f, 0.5f, 1, 1};
       }},
      {"another picture in its place", [&] { gui.items[0] = picture(0, 255); }},
      {"a second picture", [&] { gui.items.push_back(picture(0, 0)); }},
      {"the picture goes", [&] { gui.items.clear(); }},
      {"the view under it changes",
       [&] {
         scene.find("Cube")->transform().setPosition({6, 1, 0});
       }},
  };
  for (const auto& c : changes) {
    scene.clear();
    scene.buildFromJson(Json::parse(kStill), "still.json");
    gui.items = {picture(255, 255)};
    for (int i = 0; i < 3; ++i) shoot(gui);
    const auto before = shoot(gui);
    EXPECT_TRUE(r.lastFrameReused()) << c.what << ": a still frame is drawn again";
    c.change();
    // A new picture goes up in a frame that shows the last one as it stood, and shows in the next.
    auto after = shoot(gui);
    if (r.lastFrameReused()) {
      EXPECT_EQ(after.rgb, before.rgb) << c.what << ": a frame held for its pictures is the last one";
      after = shoot(gui);
    }
    EXPECT_FALSE(r.lastFrameReused()) << c.what;
    EXPECT_NE(before.rgb, after.rgb) << c.what << " shows";
    for (int i = 0; i < 2; ++i) shoot(gui);
    const auto again = shoot(gui);
    EXPECT_TRUE(r.lastFrameReused()) << c.what;
    EXPECT_EQ(after.rgb, again.rgb) << c.what;
  }
}

// Frames kept as they stood warm the GUI pass's states up (drawing elsewhere): they stay the last frame,
// and a pass drawn after them, blended and opaque pictures over the view, shows what it did.
TEST_F(SceneFixture, WarmingTheGuiUpChangesNoFrame) {
  if (!open(96, 64)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
  writePng("Red", 255, 0, 0);
  auto& r = static_cast<GlesRenderer&>(display->renderer());
  scene.buildFromJson(Json::parse(kStill), "still.json");
  GuiDrawList gui;
  GuiDrawItem half;
  half.kind = GuiDrawItem::Kind::Texture;
  half.rect = {4, 4, 30, 20};
  half.clip = {0, 0, 96, 64};
  half.texture = Texture::fromPixels(2, 1, {0, 0, 255, 128, 0, 255, 0, 255});
  GuiDrawItem solid = half;
  solid.rect = {50, 30, 40, 30};
  solid.texture = Texture::fromPixels(1, 1, {255, 255, 0, 255});
  gui.items = {half, solid};
  shoot(gui);
  const auto first = shoot(gui);
  ASSERT_FALSE(first.rgb.empty());
  // More kept frames than there are states to warm up, however long each takes.
  for (int i = 0; i < 80; ++i) {
    const auto kept = shoot(gui);
    ASSERT_TRUE(r.lastFrameReused()) << "frame " << i;
    ASSERT_EQ(kept.rgb, first.rgb) << "frame " << i;
  }
  gui.items[0].rect.x = 40;
  shoot(gui);
  gui.items[0].rect.x = 4;
  const auto drawnAgain = shoot(gui);
  EXPECT_FALSE(r.lastFrameReused());
  EXPECT_EQ(drawnAgain.rgb, first.rgb);
}

// What an opaque picture drawn later covers whole is left out: not drawn and its picture not uploaded;
// under one that covers the screen the 3D view is not drawn either. A picture partly clear, tinted
// see-through, drawn first or over only part of another hides nothing of it.
TEST_F(SceneFixture, WhatAnOpaquePictureCoversIsNeitherDrawnNorUploaded) {
  if (!open(96, 64)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
  writePng("Red", 255, 0, 0);
  auto& r = static_cast<GlesRenderer&>(display->renderer());
  scene.buildFromJson(Json::parse(kStill), "still.json");
  auto picture = [](Rect rect, uint8_t lastAlpha, uint8_t red, uint8_t blue, float tint = 1) {
    GuiDrawItem p;
    p.kind = GuiDrawItem::Kind::Texture;
    p.rect = rect;
    p.clip = {0, 0, 96, 64};
    p.color = {1, 1, 1, tint};
    p.texture = Texture::fromPixels(
        2, 2, {red, 0, blue, 255, red, 0, blue, 255, red, 0, blue, 255, red, 0, blue, lastAlpha});
    return p;
  };
  const Rect screen{0, 0, 96, 64}, small{10, 10, 20, 20};
  const struct {
    const char* what;
    bool coverFirst;
    Rect cover;
    uint8_t lastAlpha;
    float tint;
    bool smallShows, viewHidden;
    glm::ivec3 atSmall;  // (-1, -1, -1): blended, not checked
  } cases[] = {
      {"an opaque picture over the screen", false, screen, 255, 1, false, true, {0, 0, 255}},
      {"one over the small picture only", false, {5, 5, 40, 40}, 255, 1, false, false, {0, 0, 255}},
      {"one with a texel not quite opaque", false, screen, 254, 1, true, false, {-1, -1, -1}},
      {"one tinted see-through", false, screen, 255, 0.9f, true, false, {-1, -1, -1}},
      {"one drawn first", true, screen, 255, 1, true, true, {255, 0, 0}},
      {"one over part of the small picture", false, {20, 0, 76, 64}, 255, 1, true, false, {255, 0, 0}},
  };
  for (const auto& c : cases) {
    GuiDrawList gui;
    const GuiDrawItem under = picture(small, 255, 255, 0);
    const GuiDrawItem cover = picture(c.cover, c.lastAlpha, 0, 255, c.tint);
    gui.items = c.coverFirst ? std::vector{cover, under} : std::vector{under, cover};
    shoot(gui);  // may be held while the pictures go up
    const Shot shot = shoot(gui);
    EXPECT_EQ(under.texture->gpuHandle != 0, c.smallShows) << c.what << ": the small picture's upload";
    if (c.atSmall.x >= 0) {
      EXPECT_EQ(shot.at(15, 63 - 15), c.atSmall) << c.what;
    }
    EXPECT_EQ(r.lastViewHidden(), c.viewHidden) << c.what;
  }

  // A view that changed while it was hidden shows as it is now once the cover goes.
  scene.find("Cube")->transform().setPosition({6, 1, 0});
  for (int i = 0; i < 3; ++i) shoot();
  const Shot moved = shoot();
  scene.find("Cube")->transform().setPosition({0, 1, 0});
  GuiDrawList covered;
  covered.items = {picture(screen, 255, 0, 255)};
  for (int i = 0; i < 3; ++i) shoot(covered);
  scene.find("Cube")->transform().setPosition({6, 1, 0});
  for (int i = 0; i < 3; ++i) shoot(covered);
  EXPECT_TRUE(r.lastViewHidden());
  EXPECT_EQ(shoot().rgb, moved.rgb) << "the view as it is now";
}

// A picture drawn a texel to a pixel shows its texels as they are, even off the pixel grid; one drawn
// larger is still filtered.
TEST_F(SceneFixture, APictureDrawnTexelForPixelShowsItsTexelsUnblended) {
  if (!open(96, 64)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
  std::vector<uint8_t> stripes;  // 8x4, columns black and white in turn
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) {
      const uint8_t v = x % 2 ? 255 : 0;
      stripes.insert(stripes.end(), {v, v, v, 255});
    }
  const auto texture = Texture::fromPixels(8, 4, stripes);
  GuiDrawList gui;
  for (const Rect& rect : {Rect{10.3f, 10, 8, 4}, Rect{40, 10, 16, 8}}) {
    GuiDrawItem p;
    p.kind = GuiDrawItem::Kind::Texture;
    p.rect = rect;
    p.clip = {0, 0, 96, 64};
    p.texture = texture;
    gui.items.push_back(p);
  }
  shoot(gui);
  const Shot shot = shoot(gui);
  int blended = 0;
  for (int x = 11; x < 18; ++x) {
    const int v = shot.at(static_cast<float>(x), 63 - 12).x;
    EXPECT_TRUE(v == 0 || v == 255) << "column " << x << ": " << v;
  }
  for (int x = 40; x < 56; ++x) {
    const int v = shot.at(static_cast<float>(x), 63 - 14).x;
    blended += v > 10 && v < 245;
  }
  EXPECT_GT(blended, 0) << "drawn at twice its size, the stripes are filtered";
}

// New pictures beyond a frame's upload budget go up over several frames, each showing the last frame
// as it stood; then the screen is drawn whole, with every picture. A frame is never held for long.
TEST_F(SceneFixture, PicturesBeyondAFramesBudgetGoUpOverFramesAndShowTogether) {
  if (!open(96, 64)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
  auto& r = static_cast<GlesRenderer&>(display->renderer());
  scene.buildFromJson(Json::parse(kStill), "still.json");
  const Shot before = shoot();
  ASSERT_FALSE(before.rgb.empty());
  // Three pictures of 5.6 MB with their mip levels: one frame's budget holds one of them.
  GuiDrawList gui;
  for (int i = 0; i < 3; ++i) {
    GuiDrawItem p;
    p.kind = GuiDrawItem::Kind::Texture;
    p.rect = {5.0f + 30.0f * static_cast<float>(i), 20, 20, 20};
    p.clip = {0, 0, 96, 64};
    std::vector<uint8_t> white(size_t{1024} * 1024 * 4, 255);
    p.texture = Texture::fromPixels(1024, 1024, std::move(white));
    gui.items.push_back(p);
  }
  int held = 0;
  Shot shot = shoot(gui);
  for (; r.lastFrameReused() && held < 10; shot = shoot(gui)) {
    ++held;
    EXPECT_EQ(shot.rgb, before.rgb) << "held frame " << held;
  }
  EXPECT_EQ(held, 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(shot.at(15.0f + 30.0f * static_cast<float>(i), 63 - 30), glm::ivec3(255, 255, 255)) << i;

  // A pass that wants a new picture every frame is still shown, after a few frames held at most.
  int frames = 0;
  do {
    gui.items[0].texture = Texture::fromPixels(1, 1, {0, 0, 255, 255});
    shot = shoot(gui);
  } while (r.lastFrameReused() && ++frames < 10);
  EXPECT_LT(frames, 10) << "never shown";
  EXPECT_EQ(shot.at(15, 63 - 30), glm::ivec3(0, 0, 255));
}

// At half resolution the view covers the whole screen as before, only softer; a GUI picture over it
// keeps its hard edges.
TEST_F(SceneFixture, AViewAtHalfResolutionFillsTheScreenAndTheGuiStaysSharp) {
  const float scales[] = {1.0f, 0.5f};
  Shot shots[2];
  for (int i = 0; i < 2; ++i) {
    display.reset();
    writePng("Red", 255, 0, 0);
    if (!open(96, 64, scales[i])) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
    scene.clear();
    scene.buildFromJson(Json::parse(kStill), "still.json");
    GuiDrawList gui;
    GuiDrawItem picture;
    picture.kind = GuiDrawItem::Kind::Texture;
    picture.rect = {10, 10, 21, 21};  // odd, so a half-resolution edge could not land on it
    picture.clip = {0, 0, 96, 64};
    picture.texture = Texture::fromPixels(1, 1, {255, 255, 255, 255});
    gui.items.push_back(picture);
    shots[i] = shoot(gui);
    ASSERT_FALSE(shots[i].rgb.empty());
  }
  const auto& full = shots[0];
  const auto& half = shots[1];
  // The cube (red) and the ground (grey) where they are at full resolution, away from the edges.
  for (const Vec2 p : {Vec2(48, 32), Vec2(80, 32), Vec2(90, 5), Vec2(60, 60)}) {
    EXPECT_NEAR(half.at(p.x, p.y).r, full.at(p.x, p.y).r, 3) << p.x << ", " << p.y;
    EXPECT_NEAR(half.at(p.x, p.y).g, full.at(p.x, p.y).g, 3) << p.x << ", " << p.y;
  }
  // GUI rows count from the top; screen points from the bottom. The picture's edges are a pixel sharp.
  for (const auto* shot : {&full, &half}) {
    EXPECT_EQ(shot->at(10, 63 - 10), glm::ivec3(255, 255, 255));
    EXPECT_EQ(shot->at(30, 63 - 30), glm::ivec3(255, 255, 255));
    EXPECT_NE(shot->at(31, 63 - 30), glm::ivec3(255, 255, 255));
    EXPECT_NE(shot->at(9, 63 - 10), glm::ivec3(255, 255, 255));
  }
}

}  // namespace
}  // namespace crease
