// A view that moves only in part is drawn over a picture of what has stood still in it. What it shows
// must be what drawing it whole shows: whatever moves behind or in front of the still things, whatever
// is drawn over them, and at once when something still changes.

#include <functional>

#include "platform/render/gles_renderer.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "support/render_fixture.h"

namespace crease {
namespace {

using testing::SceneFixture;

// Looking down at a slant onto a ground with a tall post in a red picture and a blue runner that passes
// behind it, a sun casting both their shadows (which cross), and whatever `more` adds.
std::string ground(const std::string& more = {}) {
  return R"({"settings": {"ambient": [0.5, 0.5, 0.5]}, "objects": [
    {"name": "Cam", "position": [0, 24, -26], "rotation": [40, 0, 0],
     "components": [{"type": "Camera", "fieldOfView": 40, "clearFlags": "solid", "background": [0.2, 0.3, 0.4, 1]}]},
    {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light", "intensity": 0.6, "shadowStrength": 1}]},
    {"name": "Ground", "components": [{"type": "MeshRenderer", "mesh": "plane", "width": 100, "depth": 100,
     "castShadows": false, "material": {"shader": "unlit", "color": [0.5, 0.6, 0.5, 1]}}]},
    {"name": "Post", "position": [0, 3, 0], "scale": [2, 6, 2],
     "components": [{"type": "MeshRenderer", "mesh": "cube", "material": {"texture": "TEXTURES/Red"}}]},
    {"name": "Runner", "position": [-8, 1, 4], "scale": [2, 2, 2],
     "components": [{"type": "MeshRenderer", "mesh": "cube", "material": {"color": [0.1, 0.2, 0.9, 1]}}]})" +
         more + "]}";
}

struct StillPartFixture : SceneFixture {
  GlesRenderer& renderer() { return static_cast<GlesRenderer&>(display->renderer()); }
  void runnerAt(float x) { scene.find("Runner")->transform().setPosition({x, 1, 4}); }
  // The frames of a runner going by: the rest settles into the still part after a few.
  Shot runBy(int frames) {
    Shot last;
    for (int i = 0; i < frames; ++i) {
      runnerAt(-8 + 0.8f * static_cast<float>(i));
      last = shoot();
    }
    return last;
  }
  // The scene as it stands drawn whole, by a renderer that has never drawn it.
  Shot drawnWhole() {
    display.reset();
    if (!open(96, 64)) return {};
    const Shot whole = shoot();
    EXPECT_FALSE(renderer().lastViewOverStillPart());
    return whole;
  }
};

TEST_F(StillPartFixture, AViewDrawnOverItsStillPartIsTheViewDrawnWhole) {
  const struct {
    const char* what;
    std::string more;
  } cases[] = {
      {"the runner behind the post, their shadows crossing", ""},
      {"behind a pane", R"(, {"name": "Pane", "position": [0, 3, -6], "scale": [10, 5, 0.2], "components": [
         {"type": "MeshRenderer", "mesh": "cube", "castShadows": false,
          "material": {"shader": "transparent", "color": [1, 1, 1, 0.4]}}]})"},
      {"under an inset of another camera", R"(, {"name": "Inset", "position": [0, 40, 0], "rotation": [90, 0, 0],
         "components": [{"type": "Camera", "depth": 1, "fieldOfView": 30, "viewport": [0.6, 0.6, 0.35, 0.35],
          "clearFlags": "solid", "background": [0, 0, 0, 1]}]})"},
  };
  for (const auto& c : cases) {
    display.reset();
    if (!open(96, 64)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
    writePng("Red", 255, 0, 0);
    scene.clear();
    scene.buildFromJson(Json::parse(ground(c.more)), "ground.json");
    const Shot over = runBy(20);
    EXPECT_TRUE(renderer().lastViewOverStillPart()) << c.what;
    EXPECT_GT(renderer().lastSceneStats().stillInstances, 0) << c.what;
    EXPECT_EQ(over.rgb, drawnWhole().rgb) << c.what;
  }
}

TEST_F(StillPartFixture, AChangeToWhatStoodStillShowsAtOnceAndInThePictureAfter) {
  auto post = [&] { return scene.find("Post")->getComponent<MeshRenderer>(); };
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"the post moves", [&] { scene.find("Post")->transform().setPosition({3, 3, 0}); }},
      {"the post's colour", [&] { post()->material().setColor({0.5f, 1, 1, 1}); }},
      {"the post's picture", [&] { post()->material().setMainTexture("TEXTURES/Blue"); }},
      {"the post is switched off", [&] { post()->setEnabled(false); }},
      {"the camera turns", [&] { scene.find("Cam")->transform().setEulerAngles({40, 10, 0}); }},
      {"the sun dims", [&] { scene.find("Sun")->getComponent<Light>()->setIntensity(0.1f); }},
  };
  for (const auto& c : changes) {
    display.reset();
    if (!open(96, 64)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
    writePng("Red", 255, 0, 0);
    writePng("Blue", 0, 0, 255);
    scene.clear();
    RenderSettings::reset();
    scene.buildFromJson(Json::parse(ground()), "ground.json");
    runBy(12);
    ASSERT_TRUE(renderer().lastViewOverStillPart()) << c.what;
    c.change();
    const Shot changed = shoot();
    // The runner goes on; a few frames later what changed has stood still again: a new picture of it.
    Shot later;
    for (int i = 0; i < 12; ++i) {
      runnerAt(-4 + 0.5f * static_cast<float>(i));
      later = shoot();
    }
    EXPECT_TRUE(renderer().lastViewOverStillPart()) << c.what;
    runnerAt(-8 + 0.8f * 11);
    const Shot changedWhole = drawnWhole();
    EXPECT_EQ(changed.rgb, changedWhole.rgb) << c.what << ", the frame of the change";
    runnerAt(-4 + 0.5f * 11);
    EXPECT_EQ(later.rgb, drawnWhole().rgb) << c.what << ", the picture after";
  }
}

// The view of a camera that a later one clears over whole is not drawn at all.
TEST_F(StillPartFixture, ACameraClearedOverWholeByALaterOneIsNotDrawn) {
  if (!open(96, 64)) GTEST_SKIP() << "no offscreen GLES context here: " << displayError;
  writePng("Red", 255, 0, 0);
  scene.buildFromJson(Json::parse(ground(R"(, {"name": "Over", "position": [0, 40, 0], "rotation": [90, 0, 0],
      "components": [{"type": "Camera", "depth": 1, "fieldOfView": 30, "clearFlags": "solid",
       "background": [0, 0, 0, 1]}]})")),
                      "ground.json");
  const Shot both = shoot();
  EXPECT_EQ(renderer().lastSceneStats().cameras, 1);
  scene.find("Cam")->setActive(false);
  EXPECT_EQ(shoot().rgb, both.rgb);
}

}  // namespace
}  // namespace crease
