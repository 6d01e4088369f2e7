// The match scene as the game builds it (stadium, both sides on the field, umpires, stumps), through
// the engine's own loop offscreen: the match plays its first moments while the view is drawn from the
// match's main camera and from the wide view of the whole ground. Each frame is finished by the
// rasteriser before the next starts, so a frame's time is its whole cost.

#include <algorithm>

#include "game_run.h"
#include "platform/render/gles_renderer.h"

namespace crease::bench {
namespace {

void drawMatchScene(benchmark::State& state, const char* camera) {
  GameRun game(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), "InGame", camera);
  if (!game.ok()) return;
  for (int i = 0; i < 30; ++i) game.frame();  // the set-up and the first uploads
  auto& r = static_cast<GlesRenderer&>(game.renderer());
  int overStill = 0;
  for (auto _ : state) {
    game.frame();
    overStill += r.lastViewOverStillPart() ? 1 : 0;
  }
  const auto& s = r.lastSceneStats();
  state.counters["still_instances"] = s.stillInstances;
  state.counters["over_still"] = static_cast<double>(overStill) / std::max<double>(1, state.iterations());
  state.counters["draw_calls"] = s.drawCalls;
  state.counters["instances"] = s.instances;
  state.counters["vertices"] = static_cast<double>(s.vertices);
}

void BM_InGameMainCamera(benchmark::State& state) {
  drawMatchScene(state, "Main Camera");
}
void BM_InGameWholeGround(benchmark::State& state) {
  drawMatchScene(state, "EntireGroundViewCamera");
}
BENCHMARK(BM_InGameMainCamera)->Apply(atBothScreenSizes);
BENCHMARK(BM_InGameWholeGround)->Apply(atBothScreenSizes);

}  // namespace
}  // namespace crease::bench
