#pragma once
// A looping clip under construction: sounds wrap past the end onto the start, so the loop joins seamlessly.

#include <functional>

#include "dsp.h"

namespace crease::soundgen {

// Beats to samples at a fixed tempo.
struct Tempo {
  float bpm;
  float secondsPerBeat() const { return 60.0f / bpm; }
  int sample(float beat) const { return secondsToSamples(beat * secondsPerBeat()); }
};

class LoopBuffer {
 public:
  explicit LoopBuffer(int length);
  // Mixes `src` in at `offset`; whatever runs past the end continues at the start.
  void add(const Samples& src, int offset, float gain);
  // Runs a stateful per-sample effect over the loop twice and keeps the second pass, so the effect's
  // state where the loop starts is the state it had where the loop ends.
  void applyPeriodic(const std::function<float(float)>& effect);
  const Samples& samples() const { return samples_; }

 private:
  Samples samples_;
};

// Folds a rendered stretch of `length + fade` samples into a loop of `length` samples: the tail is
// crossfaded (equal power, for uncorrelated material such as crowd noise) into the head.
Samples foldTailIntoHead(const Samples& rendered, int length);

}  // namespace crease::soundgen
