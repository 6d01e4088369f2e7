/*
 * Builds clips whose end runs on into their start, by adding sounds modulo the loop length,
 * running effects round twice, or crossfading a surplus tail over the head.
 */
#include "loop_buffer.h"

#include <algorithm>
#include <cmath>

namespace crease::soundgen {

LoopBuffer::LoopBuffer(int length) : samples_(static_cast<size_t>(std::max(1, length)), 0.0f) {}

void LoopBuffer::add(const Samples& src, int offset, float gain) {
  const long n = static_cast<long>(samples_.size());
  // The second modulo handles negative offsets: -30 in a loop of 100 starts at 70.
  long at = ((static_cast<long>(offset) % n) + n) % n;
  for (float s : src) {
    samples_[static_cast<size_t>(at)] += s * gain;
    if (++at == n) at = 0;
  }
}

void LoopBuffer::applyPeriodic(const std::function<float(float)>& effect) {
  for (float s : samples_) effect(s);
  for (float& s : samples_) s = effect(s);
}

Samples foldTailIntoHead(const Samples& rendered, int length) {
  const size_t n = std::min(rendered.size(), static_cast<size_t>(std::max(1, length)));
  Samples loop(rendered.begin(), rendered.begin() + static_cast<long>(n));
  const size_t fade = rendered.size() - n;
  for (size_t i = 0; i < fade && i < n; ++i) {
    const float angle = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(fade);
    // At i = 0 only rendered[n] sounds, the sample that followed the loop's last one, so the join
    // is continuous.
    loop[i] = rendered[i] * std::sin(angle) + rendered[n + i] * std::cos(angle);
  }
  return loop;
}

}  // namespace crease::soundgen
