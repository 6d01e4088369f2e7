/*
 * Feeds a signal, one sample at a time, through six combs in parallel, averages them and sends the
 * average through three all-passes in series. Each delay line is a ring buffer whose cursor
 * survives between calls, so samples must arrive in order and an instance serves one stream.
 */
#include "reverb.h"

#include <algorithm>
#include <cmath>

namespace crease::soundgen {

namespace {

// Mutually prime delays (in samples at 22050 Hz) so the echoes do not pile up into a metallic tone.
constexpr int kCombDelays[] = {557, 593, 641, 677, 719, 757};
constexpr int kAllPassDelays[] = {277, 211, 107};

size_t scaled(int delay, float size) {
  // At least one sample, because process() indexes the line and wraps its cursor by the line's
  // size. A delay of 557 at size 1.6 gives 891.
  return static_cast<size_t>(std::max(1L, std::lround(static_cast<float>(delay) * size)));
}

}  // namespace

Reverb::Reverb(float size, float decay, float damping)
    : decay_(std::clamp(decay, 0.0f, 0.95f)), damping_(std::clamp(damping, 0.0f, 1.0f)) {
  for (int d : kCombDelays) combs_.push_back({std::vector<float>(scaled(d, size), 0.0f)});
  for (int d : kAllPassDelays) allPasses_.push_back({std::vector<float>(scaled(d, size), 0.0f)});
}

float Reverb::process(float input) {
  float sum = 0.0f;
  for (Comb& c : combs_) {
    const float out = c.line[c.at];
    c.low = out * (1.0f - damping_) + c.low * damping_;
    c.line[c.at] = input + c.low * decay_;
    c.at = (c.at + 1) % c.line.size();
    sum += out;
  }
  float y = sum / static_cast<float>(combs_.size());
  for (AllPass& a : allPasses_) {
    const float delayed = a.line[a.at];
    const float v = y + 0.5f * delayed;
    a.line[a.at] = v;
    a.at = (a.at + 1) % a.line.size();
    y = delayed - 0.5f * v;
  }
  return y;
}

}  // namespace crease::soundgen
