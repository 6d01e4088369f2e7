/*
 * Supplies the arithmetic of the synthesis: unit conversions, seeded noise, second-order filters,
 * envelopes, a sawtooth and whole-buffer operations. Noise, Biquad and Wander carry state between
 * calls, so the order and number of calls shape the result, while the envelopes and polyBlepSaw
 * depend only on their arguments. A Wander holds a reference to its caller's Noise, which must
 * outlive it, and wanders sharing one generator interleave their draws.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace crease::soundgen {

int secondsToSamples(float seconds) {
  return std::max(0, static_cast<int>(std::lround(seconds * static_cast<float>(kSampleRate))));
}

float midiToHz(float note) {
  return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

float dbToGain(float db) {
  return std::pow(10.0f, db / 20.0f);
}

float gainToDb(float gain) {
  return gain > 0.0f ? 20.0f * std::log10(gain) : -200.0f;
}

float Noise::white() {
  // xorshift32: tiny, fast and the same on every platform.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The upper 24 bits fit a float exactly; 0 maps to -1 and 16777215 to about 1.
  return static_cast<float>(state_ >> 8) * (2.0f / 16777215.0f) - 1.0f;
}

float Noise::uniform(float lo, float hi) {
  return lo + (hi - lo) * 0.5f * (white() + 1.0f);
}

int Noise::below(int count) {
  if (count <= 0) return 0;
  // uniform can return its upper end, so a count of 5 could yield 5; min folds that onto 4.
  return std::min(count - 1, static_cast<int>(uniform(0.0f, static_cast<float>(count))));
}

// Dividing by a0 once here lets process leave it out.
Biquad::Biquad(float b0, float b1, float b2, float a0, float a1, float a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

namespace {

struct Design {
  float cosW, alpha;
};

Design design(float hz, float q) {
  // Keep the centre safely below Nyquist so callers may sweep freely.
  const float nyquistSafe = 0.45f * static_cast<float>(kSampleRate);
  const float w = kTwoPi * std::clamp(hz, 10.0f, nyquistSafe) / static_cast<float>(kSampleRate);
  return {std::cos(w), std::sin(w) / (2.0f * std::max(q, 0.05f))};
}

}  // namespace

Biquad Biquad::lowPass(float hz, float q) {
  const auto [c, a] = design(hz, q);
  return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a};
}

Biquad Biquad::highPass(float hz, float q) {
  const auto [c, a] = design(hz, q);
  return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a};
}

Biquad Biquad::bandPass(float hz, float q) {
  const auto [c, a] = design(hz, q);
  return {a, 0, -a, 1 + a, -2 * c, 1 - a};
}

float Biquad::process(float x) {
  const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

void Biquad::retune(const Biquad& design) {
  b0_ = design.b0_;
  b1_ = design.b1_;
  b2_ = design.b2_;
  a1_ = design.a1_;
  a2_ = design.a2_;
}

Wander::Wander(Noise& noise, float rateHz, float lo, float hi)
    : noise_(noise),
      step_(rateHz / static_cast<float>(kSampleRate)),
      lo_(lo),
      hi_(hi),
      from_(noise.uniform(lo, hi)),
      to_(noise.uniform(lo, hi)) {}

float Wander::next() {
  phase_ += step_;
  if (phase_ >= 1.0f) {
    // Subtracting 1 rather than resetting to 0 keeps the overshoot, so the average rate stays at
    // rateHz.
    phase_ -= 1.0f;
    from_ = to_;
    to_ = noise_.uniform(lo_, hi_);
  }
  const float blend = phase_ * phase_ * (3.0f - 2.0f * phase_);  // smoothstep: a cosine ease, cheaper
  return from_ + (to_ - from_) * blend;
}

float envAttackDecay(float t, float attack, float tau) {
  if (t < 0.0f) return 0.0f;
  // With an attack of 0 this branch is never taken, so nothing divides by zero.
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

float envNote(float t, float attack, float length, float release) {
  if (t < 0.0f || t > length + release) return 0.0f;
  const float rise = attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
  if (t <= length) return rise;
  const float fall = 1.0f - (t - length) / release;
  // Taking the smaller value keeps a note shorter than its attack from jumping to full level as
  // the release begins. A release of 0 never gets this far, because the range check above has
  // already returned.
  return std::min(rise, fall * fall);
}

float polyBlepSaw(float phase, float phaseStep) {
  float value = 2.0f * phase - 1.0f;
  // The plain ramp jumps from 1 to -1 at the wrap. Within one step on either side a parabola bends
  // it so that both sides meet at 0: at phase 0 the value is -1 and the correction adds 1.
  if (phase < phaseStep) {
    const float x = phase / phaseStep;
    value -= x + x - x * x - 1.0f;
  } else if (phase > 1.0f - phaseStep) {
    const float x = (phase - 1.0f) / phaseStep;
    value -= x * x + x + x + 1.0f;
  }
  return value;
}

void mixInto(Samples& dst, const Samples& src, int offset, float gain) {
  for (size_t i = 0; i < src.size(); ++i) {
    // Signed arithmetic allows a negative offset: with -3 the first three source samples are
    // skipped and src[3] lands on dst[0].
    const long at = static_cast<long>(offset) + static_cast<long>(i);
    if (at < 0) continue;
    if (at >= static_cast<long>(dst.size())) break;
    dst[static_cast<size_t>(at)] += src[i] * gain;
  }
}

float peakOf(const Samples& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

float rmsOf(const Samples& samples) {
  if (samples.empty()) return 0.0f;
  double sum = 0.0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

void normalise(Samples& samples, float peakDb) {
  const float peak = peakOf(samples);
  if (peak <= 1e-9f) return;
  const float gain = dbToGain(peakDb) / peak;
  for (float& s : samples) s *= gain;
}

void tameTransients(Samples& samples, float rmsDb) {
  const float rms = rmsOf(samples);
  if (rms <= 1e-9f) return;
  // The gain sets the RMS before tanh, which then pulls it slightly lower. Quiet samples pass
  // almost unchanged, while one scaled to 2.0 comes out near 0.96.
  const float gain = dbToGain(rmsDb) / rms;
  for (float& s : samples) s = std::tanh(s * gain);
}

void fadeEnds(Samples& samples, float fadeInSeconds, float fadeOutSeconds) {
  const size_t n = samples.size();
  const size_t in = std::min(n, static_cast<size_t>(secondsToSamples(fadeInSeconds)));
  const size_t out = std::min(n, static_cast<size_t>(secondsToSamples(fadeOutSeconds)));
  // The outermost sample at each faded end becomes exactly 0. In a clip shorter than both fades
  // together they overlap and multiply; a fade of zero length skips its loop and the division.
  for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (size_t i = 0; i < out; ++i) samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

}  // namespace crease::soundgen
