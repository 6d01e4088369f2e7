#pragma once
// The running game for benchmarks: the engine's own loop on the menu scene (or another scene seen from
// one of its cameras, as the content viewer shows it), drawn offscreen at a given size or not drawn at
// all, with a fresh profile in a scratch folder that goes with it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine.h"

namespace crease::bench {

using Clock = std::chrono::steady_clock;
inline double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// A drawing benchmark's registration: at 960x640 and at 1080p, timed by the wall clock and by the whole
// process's CPU (the rasteriser's threads included), in milliseconds.
inline void atBothScreenSizes(benchmark::internal::Benchmark* b) {
  b->Args({960, 640})
      ->Args({1920, 1080})
      ->MeasureProcessCPUTime()
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
}

class GameRun {
 public:
  // Starts the game; on failure the benchmark is skipped and ok() is false.
  GameRun(benchmark::State& state, int width, int height, const std::string& scene = {},
          const std::string& camera = {}, bool drawn = true);
  ~GameRun();
  bool ok() const { return ok_; }
  Engine& engine() { return *engine_; }
  Renderer& renderer() { return engine_->display().renderer(); }
  // One frame of the loop, finished by the rasteriser.
  void frame();

 private:
  std::filesystem::path scratch_;
  std::unique_ptr<Engine> engine_;
  bool ok_ = false;
};

}  // namespace crease::bench
