// The 3D view of a full match scene (stadium, 25 figures of 15 parts, ball, stumps) drawn offscreen at
// 960x640 and 1920x1080 (at 1080p also with the 3D view at 70 % and 50 % of it), each frame finished by the
// rasteriser before the next starts (so a frame's time is its whole cost, not overlapped with the next), from
// the bowler's end and from a wide broadcast angle. The ball and every figure move every frame, as in play, so
// of the last frame only the picture of what stands still (the stadium, the stumps, the sky) can be reused.

#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/device.h"
#include "platform/display.h"
#include "platform/render/gles_renderer.h"
#include "platform/render/render_components.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_data.h"

namespace {

using crease::Json;

// A cricketer of 15 parts in a team's kit and props.
Json figure(const std::string& name, float x, float z, const std::string& kit, const std::string& props) {
  // An inline material, given as an object with a colour; kit and props are strings that name
  // materials instead.
  const Json skin = {{"color", {0.78, 0.58, 0.44, 1}}};
  struct Part {
    const char* name;
    const char* mesh;
    float x, y, z, sx, sy, sz;
    int look;  // 0 kit, 1 props, 2 skin
  } parts[] = {
      {"Hips", "capsule", 0, 2.5f, 0, 0.9f, 0.4f, 0.6f, 0},
      {"Chest", "capsule", 0, 3.5f, 0, 1.0f, 0.5f, 0.65f, 0},
      {"Neck", "cylinder", 0, 4.3f, 0, 0.25f, 0.15f, 0.25f, 2},
      {"Head", "sphere", 0, 4.8f, 0, 0.6f, 0.7f, 0.6f, 2},
      {"Cap", "sphere", 0, 5.05f, 0, 0.66f, 0.4f, 0.66f, 1},
      {"ArmUL", "capsule", -0.75f, 3.6f, 0, 0.28f, 0.4f, 0.28f, 0},
      {"ArmLL", "capsule", -0.8f, 2.9f, 0, 0.24f, 0.38f, 0.24f, 2},
      {"ArmUR", "capsule", 0.75f, 3.6f, 0, 0.28f, 0.4f, 0.28f, 0},
      {"ArmLR", "capsule", 0.8f, 2.9f, 0, 0.24f, 0.38f, 0.24f, 2},
      {"LegUL", "capsule", -0.3f, 1.8f, 0, 0.4f, 0.5f, 0.4f, 0},
      {"LegLL", "capsule", -0.3f, 0.8f, 0, 0.34f, 0.5f, 0.34f, 1},
      {"LegUR", "capsule", 0.3f, 1.8f, 0, 0.4f, 0.5f, 0.4f, 0},
      {"LegLR", "capsule", 0.3f, 0.8f, 0, 0.34f, 0.5f, 0.34f, 1},
      {"FootL", "cube", -0.3f, 0.12f, 0.15f, 0.3f, 0.24f, 0.6f, 1},
      {"FootR", "cube", 0.3f, 0.12f, 0.15f, 0.3f, 0.24f, 0.6f, 1},
  };
  // The parts are direct children of the figure with positions relative to it, so moving the
  // figure's own transform carries all 15.
  Json children = Json::array();
  for (const Part& p : parts) {
    Json mr = {{"type", "MeshRenderer"}, {"mesh", p.mesh}};
    mr["material"] = p.look == 0 ? Json(kit) : p.look == 1 ? Json(props) : skin;
    children.push_back({{"name", p.name},
                        {"position", {p.x, p.y, p.z}},
                        {"scale", {p.sx, p.sy, p.sz}},
                        {"components", {mr}}});
  }
  return {{"name", name}, {"position", {x, 0, z}}, {"children", children}};
}

// Builds the scene description that drawMatch loads. The camera names, "Ball" and "Figure 0" to
// "Figure 24" are looked up again there, so a rename or a changed count has to be made in both
// places.
Json matchScene() {
  Json objects = Json::array();
  // The braces matter in these literals: the JSON library turns a list of string-and-value pairs
  // into an object and other lists into an array. The extra pair around the camera therefore makes
  // "components" an array of one object.
  objects.push_back({{"name", "Bowler End"},
                     {"tag", "MainCamera"},
                     {"position", {0, 9, -48}},
                     {"rotation", {6, 0, 0}},
                     {"components", {{{"type", "Camera"}, {"fieldOfView", 40}, {"far", 2000}}}}});
  // Disabled in the scene itself; drawMatch chooses the view by name through setViewerCamera.
  objects.push_back(
      {{"name", "Broadcast"},
       {"position", {-35, 92, -262}},
       {"rotation", {17, 7, 0}},
       {"components", {{{"type", "Camera"}, {"fieldOfView", 45}, {"far", 2000}, {"enabled", false}}}}});
  objects.push_back({{"name", "Sun"}, {"rotation", {48, 35, 0}}, {"components", {{{"type", "Light"}}}}});
  objects.push_back({{"name", "Stadium"}, {"template", "Prefabs/Stadium/EDGBASTON"}});
  // Two batsmen, bowler, keeper, ten fielders, two umpires and nine more in the dugouts' view.
  const float spots[25][2] = {{0.8f, 25.9f}, {-1.5f, -27}, {0, -32},     {0, 36},     {20, 40},
                              {-25, 30},     {45, 10},     {-50, -5},    {70, 60},    {-80, 70},
                              {30, -90},     {-40, -110},  {120, 20},    {-130, 10},  {0, 150},
                              {1, -34},      {-2, 33},     {160, -40},   {-150, -60}, {60, -150},
                              {-70, 160},    {100, 120},   {-110, -120}, {140, 90},   {-20, 175}};
  // A figure's index decides its role, so the order of spots matters: 0 and 1 bat, 15 at (1, -34)
  // and 16 at (-2, 33) are the umpires, and the rest wear the fielders' kit. Umpires share the
  // fielders' props.
  for (int i = 0; i < 25; ++i) {
    const bool batting = i < 2;
    const bool umpire = i == 15 || i == 16;
    const std::string kit = umpire    ? "Materials/UmpireKit"
                            : batting ? "Materials/PlayerKit"
                                      : "Materials/FielderKit";
    const std::string props = batting ? "Materials/PlayerProps" : "Materials/FielderProps";
    objects.push_back(figure(fmt::format("Figure {}", i), spots[i][0], spots[i][1], kit, props));
  }
  objects.push_back({{"name", "Ball"},
                     {"position", {0.5f, 2, 5}},
                     {"components",
                      {{{"type", "MeshRenderer"},
                        {"mesh", "sphere"},
                        {"radius", 0.35},
                        {"material", {{"color", {0.75, 0.08, 0.1, 1}}}}}}}});
  // Two sets of three: end picks z = -29.5 or 29.5, and s spaces the stumps at x = -0.34, 0 and
  // 0.34. The height of 1.05 is half a stump's 2.1.
  for (int end : {-1, 1})
    for (int s = -1; s <= 1; ++s)
      objects.push_back({{"name", fmt::format("Stump {} {}", end, s)},
                         {"position", {0.34f * s, 1.05f, 29.5f * end}},
                         {"components",
                          {{{"type", "MeshRenderer"},
                            {"mesh", "cylinder"},
                            {"radius", 0.06},
                            {"height", 2.1},
                            {"segments", 10},
                            {"material", {{"color", {0.95, 0.9, 0.75, 1}}}}}}}});
  return {{"settings", {{"sky", "SkyBox/Sunny3 Skybox"}, {"fog", {{"start", 300}, {"end", 1500}}}}},
          {"objects", objects}};
}

// Draws the match through the named camera and reports the renderer's counts. The benchmark's
// arguments are width, height and the 3D view's scale in percent, in that order.
void drawMatch(benchmark::State& state, const char* cameraName) {
  crease::DisplayConfig config;
  config.mode = crease::DisplayConfig::Mode::Offscreen;
  config.width = static_cast<int>(state.range(0));
  config.height = static_cast<int>(state.range(1));
  std::string error;
  // Declared before the scene, so it is destroyed after it: the renderer outlives the objects it
  // drew.
  auto display = crease::Display::create(config, &error);
  if (!display) {
    state.SkipWithError(("no offscreen context: " + error).c_str());
    return;
  }
  const std::filesystem::path bin(CREASE_BINARY_DIR);
  // The roots and the component types come before buildFromJson, because the description refers to
  // templates, materials and components by name.
  crease::Resources::setRoots({bin / "assets", bin / "data"});
  crease::Screen::setSize(config.width, config.height);
  crease::Scene scene;
  crease::registerRenderComponents();
  scene.buildFromJson(matchScene(), "bench");
  crease::setViewerCamera(cameraName);
  crease::Transform& ball = scene.find("Ball")->transform();
  // Each figure's starting place is kept, so a frame's position is worked out from it and not from
  // the frame before; rounding cannot pile up over a long run.
  std::vector<std::pair<crease::Transform*, crease::Vec3>> figures;
  for (int i = 0; i < 25; ++i) {
    crease::Transform& t = scene.find(fmt::format("Figure {}", i))->transform();
    figures.emplace_back(&t, t.position());
  }
  // The cast is unchecked and relies on the offscreen display using the GLES renderer, whose
  // render scale and scene counts are needed below.
  auto& r = static_cast<crease::GlesRenderer&>(display->renderer());
  // An argument of 70 becomes a scale of 0.7.
  r.setRenderScale(crease::RenderScale::fixed(static_cast<float>(state.range(2)) / 100.0f));
  int frames = 0;
  int overStill = 0;
  auto frame = [&] {
    // The motion repeats every 100 frames. At step 50 the ball is at z = 5.5 and each figure is
    // 0.1 in x and 0.15 in z from its start; after step 99 all jump back to step 0.
    const float step = static_cast<float>(frames++ % 100);
    ball.setPosition({0.5f, 2, 5.0f + 0.01f * step});
    for (auto& [t, at] : figures) t->setPosition(at + crease::Vec3(0.002f * step, 0, 0.003f * step));
    r.beginFrame(display->size());
    r.renderScene(scene);
    r.endFrame();
    r.finish();
    overStill += r.lastViewOverStillPart() ? 1 : 0;
  };
  frame();  // uploads
  // The first frame is left out of the ratio below. The frame count is not reset, so the timed
  // frames carry on from step 1.
  overStill = 0;
  for (auto _ : state) frame();
  // These counts describe the last frame drawn, not a sum over the run.
  const auto& s = r.lastSceneStats();
  state.counters["draw_calls"] = s.drawCalls;
  state.counters["instances"] = s.instances;
  state.counters["still_instances"] = s.stillInstances;
  // The share of timed frames drawn over the reused still picture: 90 of 120 gives 0.75. The lower
  // bound of 1 avoids dividing by zero.
  state.counters["over_still"] = static_cast<double>(overStill) / std::max<double>(1, state.iterations());
  state.counters["culled"] = s.culled;
  state.counters["vertices"] = static_cast<double>(s.vertices);
  // The viewer camera and the resource cache are shared by the whole process, so they are reset
  // before the next benchmark.
  crease::setViewerCamera({});
  crease::Resources::clear();
}

void BM_MatchFromBowlersEnd(benchmark::State& state) {
  drawMatch(state, "Bowler End");
}
void BM_MatchBroadcastWide(benchmark::State& state) {
  drawMatch(state, "Broadcast");
}
// The wall clock is what counts here, while the CPU figure covers all of the process's threads,
// not just the one running the loop.
BENCHMARK(BM_MatchFromBowlersEnd)
    ->Args({960, 640, 100})
    ->Args({1920, 1080, 100})
    ->Args({1920, 1080, 70})
    ->Args({1920, 1080, 50})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// Takes the same four argument sets as the bowler's end, so the two views can be compared row by
// row.
BENCHMARK(BM_MatchBroadcastWide)
    ->Args({960, 640, 100})
    ->Args({1920, 1080, 100})
    ->Args({1920, 1080, 70})
    ->Args({1920, 1080, 50})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
