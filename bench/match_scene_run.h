#pragma once
// The match scene as the game builds it, for benchmarks of its per-step routines: the engine started
// headless on the InGame scene with a fresh profile in a scratch folder (which goes with it), a few frames
// run so every component has started, and the menu-level state in the match.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine.h"

namespace crease::bench {

class MatchSceneRun {
 public:
  // On failure the benchmark is skipped and ok() is false.
  MatchSceneRun(benchmark::State& state, const std::string& name);
  ~MatchSceneRun();
  bool ok() const { return ok_; }
  Engine& engine() { return *engine_; }

 private:
  std::filesystem::path scratch_;
  std::unique_ptr<Engine> engine_;
  bool ok_ = false;
};

}  // namespace crease::bench
