#pragma once
// The match scene as the game builds it, for benchmarks of its per-step routines: the game started
// headless and undrawn on the InGame scene, a few frames run so every component has started, and the
// menu-level state in the match.

#include <benchmark/benchmark.h>

#include "game_run.h"

namespace crease::bench {

class MatchSceneRun {
 public:
  // On failure the benchmark is skipped and ok() is false.
  explicit MatchSceneRun(benchmark::State& state);
  bool ok() const { return game_.ok(); }
  Engine& engine() { return game_.engine(); }

 private:
  GameRun game_;
};

}  // namespace crease::bench
