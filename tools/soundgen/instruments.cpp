/*
 * Renders single notes and hits sample by sample, each into a fresh buffer handed to the caller.
 * The tuned voices step their oscillator phases through one helper; most bend a sine's phase with
 * a second sine at the same pitch, so the added partials fall on harmonics of the note. Sustained
 * notes last the requested time plus a release, while percussion takes its length from its decay
 * or a fixed time. The percussion shares the caller's noise generator and draws from it once per
 * output sample, so the order of hits decides which noise each one gets.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>

namespace crease::soundgen {

namespace {

constexpr float kRate = static_cast<float>(kSampleRate);

// The zero fill matters to lead and pad, which add their voices into the buffer instead of
// assigning.
Samples blank(float seconds) {
  return Samples(static_cast<size_t>(secondsToSamples(seconds)), 0.0f);
}

// Wraps a phase kept in cycles, so long notes keep their precision.
float advance(float phase, float hz) {
  // At 22050 Hz a 441 Hz tone moves 0.02 cycle per call, so a phase of 0.99 becomes 1.01 and wraps
  // to 0.01.
  phase += hz / kRate;
  return phase - std::floor(phase);
}

}  // namespace

Samples brass(float hz, float seconds, float velocity, float vibrato) {
  constexpr float kRelease = 0.12f;
  Samples out = blank(seconds + kRelease);
  float carrier = 0, modulator = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // A horn speaks with a slightly late, swelling attack and settles a little below its peak.
    const float swell = envNote(t, 0.05f, seconds, kRelease) * (0.8f + 0.2f * std::exp(-t / 0.08f));
    // Vibrato deepens over the first 0.3 s, so short notes stay nearly straight. The varying pitch
    // has to be accumulated through advance; multiplying it by t would make the swing grow as the
    // note goes on.
    const float f = hz * (1.0f + vibrato * std::sin(kTwoPi * 5.5f * t) * std::min(1.0f, t / 0.3f));
    modulator = advance(modulator, f);
    carrier = advance(carrier, f);
    // Velocity counts twice, as modulation depth here and as gain below, so a softer note is also
    // duller.
    const float index = 3.2f * swell * velocity;
    out[i] = swell * velocity * std::sin(kTwoPi * carrier + index * std::sin(kTwoPi * modulator));
  }
  return out;
}

Samples electricPiano(float hz, float seconds, float velocity) {
  constexpr float kRelease = 0.08f;
  Samples out = blank(seconds + kRelease);
  float carrier = 0, modulator = 0, tine = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float amp = envNote(t, 0.003f, seconds, kRelease) * std::exp(-t / 0.7f);
    // The depth falls from 2.0 towards 0.4 whatever the velocity, so soft and loud notes share one
    // timbre.
    const float index = 0.4f + 1.6f * std::exp(-t / 0.25f);
    modulator = advance(modulator, hz);
    carrier = advance(carrier, hz);
    tine = advance(tine, hz * 7.0f);
    const float body = std::sin(kTwoPi * carrier + index * std::sin(kTwoPi * modulator));
    // Seven times the pitch, heard only at the strike: after 90 ms this decay has cut it to about
    // 5%.
    const float ping = 0.12f * std::exp(-t / 0.03f) * std::sin(kTwoPi * tine);
    out[i] = velocity * amp * (body + ping);
  }
  return out;
}

Samples lead(float hz, float seconds, float velocity) {
  constexpr float kRelease = 0.1f;
  constexpr float kDetune[] = {0.9977f, 1.0023f};  // +-4 cents
  Samples out = blank(seconds + kRelease);
  // Each voice starts from zero phase and adds at half gain, so the pair begins in step. At 440 Hz
  // the two lie about 2 Hz apart and beat slowly.
  for (float detune : kDetune) {
    float carrier = 0, modulator = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      const float t = static_cast<float>(i) / kRate;
      const float amp = envNote(t, 0.012f, seconds, kRelease) * (0.85f + 0.15f * std::exp(-t / 0.1f));
      // No vibrato until 0.18 s, then a ramp to full depth at 0.38 s.
      const float vibrato =
          1.0f + 0.005f * std::sin(kTwoPi * 5.2f * t) * std::clamp((t - 0.18f) / 0.2f, 0.0f, 1.0f);
      const float f = hz * detune * vibrato;
      const float index = 0.9f + 1.2f * std::exp(-t / 0.08f);
      modulator = advance(modulator, f);
      carrier = advance(carrier, f);
      out[i] += 0.5f * velocity * amp * std::sin(kTwoPi * carrier + index * std::sin(kTwoPi * modulator));
    }
  }
  return out;
}

Samples bass(float hz, float seconds, float velocity) {
  constexpr float kRelease = 0.05f;
  Samples out = blank(seconds + kRelease);
  float carrier = 0, modulator = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float amp = envNote(t, 0.004f, seconds, kRelease) * (0.55f + 0.45f * std::exp(-t / 0.18f));
    const float index = 0.3f + 1.4f * std::exp(-t / 0.06f);
    modulator = advance(modulator, hz);
    carrier = advance(carrier, hz);
    out[i] = velocity * amp * std::sin(kTwoPi * carrier + index * std::sin(kTwoPi * modulator));
  }
  return out;
}

Samples pad(const float* hz, int count, float seconds, float velocity) {
  constexpr float kRelease = 0.4f;
  constexpr float kHarmonics[] = {1.0f, 0.35f, 0.15f, 0.06f};
  Samples out = blank(seconds + kRelease);
  for (int n = 0; n < count; ++n) {
    for (int h = 0; h < 4; ++h) {
      const float f = hz[n] * static_cast<float>(h + 1);
      // Harmonics rise with h, so the first above the limit (8820 Hz at a 22050 Hz rate) ends the
      // note's stack. Partials beyond half the rate would fold back as false pitches.
      if (f > 0.4f * kRate) break;
      float phase = 0;
      for (size_t i = 0; i < out.size(); ++i) {
        phase = advance(phase, f);
        out[i] += kHarmonics[h] * std::sin(kTwoPi * phase);
      }
    }
  }
  // Dividing by the note count keeps big chords from growing louder; the floor of 1 lets an empty
  // chord give silence without dividing by zero.
  const float scale = velocity / static_cast<float>(std::max(1, count));
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] *= scale * envNote(static_cast<float>(i) / kRate, 0.25f, seconds, kRelease);
  }
  return out;
}

Samples drum(float startHz, float endHz, float decaySeconds, float velocity, Noise& noise) {
  Samples out = blank(decaySeconds * 5.0f);
  Biquad beater = Biquad::bandPass(2500.0f, 0.8f);
  float phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // The gap to endHz shrinks to 37% every 35 ms: from 150 to 50 Hz, the pitch is near 87 Hz
    // after 35 ms.
    const float f = endHz + (startHz - endHz) * std::exp(-t / 0.035f);
    phase = advance(phase, f);
    const float body = envAttackDecay(t, 0.002f, decaySeconds) * std::sin(kTwoPi * phase);
    const float click = 0.5f * envAttackDecay(t, 0.0005f, 0.004f) * beater.process(noise.white());
    out[i] = velocity * (body + click);
  }
  fadeEnds(out, 0.0f, 0.05f);
  return out;
}

Samples snare(float velocity, Noise& noise) {
  Samples out = blank(0.3f);
  Biquad wires = Biquad::highPass(1800.0f, 0.7f);
  Biquad soften = Biquad::lowPass(7000.0f, 0.7f);
  float phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // The shell starts 30% sharp, at about 240 Hz, and settles to 185 Hz within a few hundredths
    // of a second.
    phase = advance(phase, 185.0f * (1.0f + 0.3f * std::exp(-t / 0.01f)));
    const float shell = 0.6f * envAttackDecay(t, 0.001f, 0.045f) * std::sin(kTwoPi * phase);
    const float rattle = envAttackDecay(t, 0.001f, 0.07f) * soften.process(wires.process(noise.white()));
    out[i] = velocity * (shell + rattle);
  }
  fadeEnds(out, 0.0f, 0.03f);
  return out;
}

Samples hiHat(float velocity, bool open, Noise& noise) {
  const float tau = open ? 0.14f : 0.025f;
  Samples out = blank(tau * 5.0f);
  Biquad metal = Biquad::highPass(6500.0f, 0.9f);
  Biquad sheen = Biquad::bandPass(9000.0f, 1.2f);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // One draw feeds both filters, so they shape the same noise and the generator advances once
    // per sample.
    const float n = noise.white();
    out[i] = velocity * envAttackDecay(t, 0.0008f, tau) * (metal.process(n) + 0.5f * sheen.process(n));
  }
  fadeEnds(out, 0.0f, 0.01f);
  return out;
}

Samples handClap(float centreHz, float velocity, Noise& noise) {
  Samples out = blank(0.09f);
  Biquad palm = Biquad::bandPass(centreHz, 1.6f);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    out[i] = velocity * envAttackDecay(t, 0.0008f, 0.012f) * palm.process(noise.white()) * 3.0f;
  }
  fadeEnds(out, 0.0f, 0.01f);
  return out;
}

}  // namespace crease::soundgen
