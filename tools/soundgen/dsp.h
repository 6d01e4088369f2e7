#pragma once
// Small signal-processing kit of the sound generator: noise, filters, envelopes, oscillators, mixing.

#include <cstdint>
#include <vector>

namespace crease::soundgen {

using Samples = std::vector<float>;

// Every generated clip uses this rate: it is espeak-ng's own rate and keeps the loops small.
inline constexpr int kSampleRate = 22050;
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTwoPi = 2.0f * kPi;

int secondsToSamples(float seconds);
float midiToHz(float note);
float dbToGain(float db);
float gainToDb(float gain);

// Deterministic white noise and uniform draws, so every build makes the same files.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed != 0 ? seed : 0x9e3779b9u) {}
  float white();                      // uniform in [-1, 1]
  float uniform(float lo, float hi);  // uniform in [lo, hi]
  int below(int count);               // uniform in [0, count)

 private:
  uint32_t state_;
};

// Second-order IIR section with the usual audio designs.
class Biquad {
 public:
  static Biquad lowPass(float hz, float q);
  static Biquad highPass(float hz, float q);
  static Biquad bandPass(float hz, float q);  // 0 dB at the centre
  float process(float x);
  // Takes another design's coefficients but keeps this filter's history, for sweeping without clicks.
  void retune(const Biquad& design);

 private:
  Biquad(float b0, float b1, float b2, float a0, float a1, float a2);
  float b0_, b1_, b2_, a1_, a2_;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Smooth random curve: values drawn `rateHz` times a second, joined by smooth steps, in [lo, hi].
class Wander {
 public:
  Wander(Noise& noise, float rateHz, float lo, float hi);
  float next();

 private:
  Noise& noise_;
  float step_;
  float lo_, hi_;
  float phase_ = 0, from_, to_;
};

// Attack-decay envelope: linear rise over `attack`, then exponential decay with time constant `tau`.
float envAttackDecay(float t, float attack, float tau);
// Attack-hold-release envelope for sustained notes: 0 outside [0, length + release].
float envNote(float t, float attack, float length, float release);

// Band-limited sawtooth by polyBLEP; the phase is advanced by the caller.
float polyBlepSaw(float phase, float phaseStep);

// Adds `src` scaled by `gain` into `dst` from `offset`, growing nothing: samples past the end are dropped.
void mixInto(Samples& dst, const Samples& src, int offset, float gain);
// Scales so the largest magnitude sits at `peakDb` dBFS; silence stays silence.
void normalise(Samples& samples, float peakDb);
// Brings the clip to `rmsDb` dBFS RMS and rounds off whatever then peaks near full scale (tanh), so a few
// loud transients, such as claps in a crowd, do not dictate the level of the whole clip.
void tameTransients(Samples& samples, float rmsDb);
// Linear fades at both ends so a clip starts and stops at zero.
void fadeEnds(Samples& samples, float fadeInSeconds, float fadeOutSeconds);
float peakOf(const Samples& samples);
float rmsOf(const Samples& samples);

}  // namespace crease::soundgen
