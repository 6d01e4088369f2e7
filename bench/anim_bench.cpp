#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <spdlog/spdlog.h>

#include "platform/anim/anim_module.h"
#include "platform/anim/animation.h"
#include "platform/engine_modules.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_data.h"

namespace {

using namespace crease;

// The figures' parts only need to exist: this measures the clips, not the renderer.
struct PartStandIn : Component {};

// A match's worth of figures (16, ~20 bones each, with their part objects below the bones): half play one
// clip, half blend two at equal weights all the time.
void BM_AnimateSixteenFigures(benchmark::State& state) {
  spdlog::set_level(spdlog::level::off);
  // The figures' looks are drawing, not animation: stand-ins keep the templates loadable here.
  for (const char* drawing : {"MeshRenderer", "FigureLook"})
    if (!ComponentRegistry::has(drawing)) ComponentRegistry::add<PartStandIn>(drawing);
  registerAnimComponents();
  Resources::setRoots({std::filesystem::path(CREASE_BINARY_DIR) / "data"});
  Scene scene;
  const char* pairs[][2] = {{"bat_stance", "bat_run"},
                            {"field_run", "walk"},
                            {"field_idle", "field_wait"},
                            {"bowl_run", "bowl_idle"}};
  const char* figures[] = {"Batsman", "Fielder", "Fielder", "Bowler"};
  int blended = 0;
  for (int i = 0; i < 16; ++i) {
    GameObject* f = scene.instantiate(std::string("Prefabs/Figures/") + figures[i % 4], Vec3(i * 6.0f, 0, 0),
                                      Quat(1, 0, 0, 0));
    if (!f) {
      state.SkipWithError("figure templates missing (build crease_data)");
      return;
    }
    Animation* body = f->transform().child(0)->gameObject().getComponent<Animation>();
    const char* first = pairs[i % 4][0];
    const char* second = pairs[i % 4][1];
    body->addClip(Resources::load<AnimationClip>(std::string("clips/") + first), first);
    body->addClip(Resources::load<AnimationClip>(std::string("clips/") + second), second);
    body->play(first);
    if (i % 2 == 1) {
      body->state(first)->setWeight(0.5f);
      body->state(second)->setEnabled(true);
      body->state(second)->setWeight(0.5f);
      ++blended;
    }
  }
  for (auto _ : state) modules::animate(1.0f / 60.0f);
  state.counters["figures"] = 16;
  state.counters["blending_two"] = blended;
  modules::resetAnimation();
}
BENCHMARK(BM_AnimateSixteenFigures)->Unit(benchmark::kMicrosecond);

}  // namespace
