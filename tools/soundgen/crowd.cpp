/*
 * Synthesises a crowd in layers. crowdCheer turns a CheerShape into a level curve, has crowdMurmur
 * lay crowdVoices over crowdRoar, adds claps and whistles scaled to the RMS of that bed, and
 * finishes with reverb, fades and levelling. One Noise feeds all the layers in turn, so a seed
 * repeats exactly, but adding or reordering a draw changes whatever is generated after it.
 */
#include "crowd.h"

#include <algorithm>
#include <cmath>

#include "instruments.h"
#include "reverb.h"

namespace crease::soundgen {

namespace {

constexpr float kRate = static_cast<float>(kSampleRate);

struct Vowel {
  float f1, f2;
};
// Open vowels dominate a cheering crowd ("yeah", "ah", "oh").
constexpr Vowel kVowels[] = {{750, 1150}, {550, 1750}, {500, 850}, {650, 1400}, {380, 2100}};

float smoothStep(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3.0f - 2.0f * x);
}

}  // namespace

Samples crowdVoices(const CrowdVoicing& voicing, const CrowdLevel& level, float seconds, Noise& noise) {
  const size_t length = static_cast<size_t>(secondsToSamples(seconds));
  Samples out(length, 0.0f);
  Samples levels(length);
  // Sampled once up front, so the std::function runs once per sample and not once per sample for
  // each voice.
  for (size_t i = 0; i < length; ++i) levels[i] = level(static_cast<float>(i) / kRate);
  constexpr size_t kRetuneEvery = 32;  // formants move slowly: redesign the filters now and then
  for (int v = 0; v < voicing.voices; ++v) {
    const Vowel vowel = kVowels[noise.below(static_cast<int>(std::size(kVowels)))];
    const float mouth = noise.uniform(0.9f, 1.15f);  // different mouths, different formants
    Biquad f1 = Biquad::bandPass(vowel.f1 * mouth, 5.0f);
    Biquad f2 = Biquad::bandPass(vowel.f2 * mouth, 7.0f);
    Biquad f3 = Biquad::bandPass(2700.0f * mouth, 9.0f);
    const float syllableHz = voicing.syllableHz * noise.uniform(0.7f, 1.3f);
    Wander loudness(noise, syllableHz, voicing.quietest, 1.0f);
    // Speech never holds a pitch or a vowel: both follow their own contour, syllable by syllable.
    Wander melody(noise, syllableHz, 1.0f - voicing.intonation, 1.0f + voicing.intonation);
    Wander openness(noise, syllableHz, 1.0f - voicing.intonation, 1.0f + voicing.intonation);
    // The second formant roams half as far again as the first: an intonation of 0.1 gives 0.85 to
    // 1.15 here against 0.9 to 1.1 for openness.
    Wander fronting(noise, syllableHz * 0.8f, 1.0f - 1.5f * voicing.intonation,
                    1.0f + 1.5f * voicing.intonation);
    const float pitch = noise.uniform(voicing.pitchLo, voicing.pitchHi);
    const float vibratoHz = noise.uniform(4.5f, 6.5f);
    const float gain = noise.uniform(0.5f, 1.0f);
    float phase = noise.uniform(0.0f, 1.0f);
    for (size_t i = 0; i < length; ++i) {
      const float t = static_cast<float>(i) / kRate;
      const float excitement = levels[i];
      const float open = openness.next();
      const float front = fronting.next();
      // The wanders above still step on every sample, which keeps their rate true; only the filter
      // design waits, about 1.5 ms at 22050 Hz. The third formant stays fixed.
      if (i % kRetuneEvery == 0) {
        f1.retune(Biquad::bandPass(vowel.f1 * mouth * open, 5.0f));
        f2.retune(Biquad::bandPass(vowel.f2 * mouth * front, 7.0f));
      }
      // Excited people shout higher.
      const float f = pitch * melody.next() * (1.0f + 0.25f * excitement) *
                      (1.0f + 0.008f * std::sin(kTwoPi * vibratoHz * t));
      const float step = f / kRate;
      // polyBlepSaw expects a phase within one cycle, and wrapping also keeps float precision from
      // fading over a long clip.
      phase += step;
      phase -= std::floor(phase);
      const float source =
          (1.0f - voicing.breath) * polyBlepSaw(phase, step) + voicing.breath * noise.white();
      const float voiced = f1.process(source) + 0.6f * f2.process(source) + 0.25f * f3.process(source);
      const float amp = loudness.next();
      // Squaring the loudness wander deepens its dips: a floor of 0.5 becomes a gain of 0.25.
      out[i] += gain * amp * amp * excitement * voiced;
    }
  }
  return out;
}

Samples crowdRoar(const CrowdLevel& level, float seconds, float centreHz, Noise& noise) {
  const size_t length = static_cast<size_t>(secondsToSamples(seconds));
  Samples out(length);
  Biquad body = Biquad::bandPass(centreHz, 0.6f);
  Biquad air = Biquad::lowPass(3500.0f, 0.7f);
  Wander swell(noise, 1.3f, 0.6f, 1.0f);
  for (size_t i = 0; i < length; ++i) {
    const float t = static_cast<float>(i) / kRate;
    out[i] = level(t) * swell.next() * air.process(body.process(noise.white()));
  }
  return out;
}

Samples crowdMurmur(const CrowdVoicing& voicing, const CrowdLevel& level, float seconds, float roarShare,
                    float roarCentreHz, Noise& noise) {
  Samples out = crowdVoices(voicing, level, seconds, noise);
  const Samples roar = crowdRoar(level, seconds, roarCentreHz, noise);
  // With voices at RMS 0.1, a roar at 0.2 and a share of 0.6, the gain is 0.3 and the roar lands
  // at 0.06. The lower bound avoids dividing by zero when the roar is silent.
  mixInto(out, roar, 0, roarShare * rmsOf(out) / std::max(rmsOf(roar), 1e-6f));
  return out;
}

void scatterClaps(Samples& out, const CrowdLevel& level, float clapsPerSecond, float gain, Noise& noise) {
  const float perSample = clapsPerSecond / kRate;
  for (size_t i = 0; i < out.size(); ++i) {
    const float here = level(static_cast<float>(i) / kRate);
    // Each sample is an independent trial. At 14 claps per second and full level the chance is 14
    // / 22050, about 0.0006; at half level claps are half as likely and also half as loud. Level 0
    // gives none.
    if (noise.uniform(0.0f, 1.0f) >= perSample * here) continue;
    const Samples clap = handClap(noise.uniform(900.0f, 2400.0f), 1.0f, noise);
    mixInto(out, clap, static_cast<int>(i), gain * here * noise.uniform(0.4f, 1.0f));
  }
}

Samples whistle(float hz, bool twoTone, Noise& noise) {
  const float seconds = twoTone ? 0.9f : 0.6f;
  Samples out(static_cast<size_t>(secondsToSamples(seconds)));
  Biquad breath = Biquad::bandPass(hz * 1.2f, 6.0f);
  float phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    float glide = 1.0f + 0.3f * smoothStep(t / 0.2f);
    // The first glide has settled at 1.3 times hz before this fall starts at 0.45 s. It ends at
    // 0.65 of that by 0.8 s, so 2000 Hz climbs to 2600 and drops to 1690.
    if (twoTone) glide *= 1.0f - 0.35f * smoothStep((t - 0.45f) / 0.35f);
    const float f = hz * glide * (1.0f + 0.01f * std::sin(kTwoPi * 6.0f * t));
    phase += f / kRate;
    phase -= std::floor(phase);
    const float amp = envNote(t, 0.03f, seconds - 0.1f, 0.1f);
    out[i] = amp * (std::sin(kTwoPi * phase) + 0.3f * breath.process(noise.white()));
  }
  return out;
}

Samples crowdCheer(const CheerShape& shape) {
  Noise noise(shape.seed);
  // Rises from startLevel to 1 at peakSeconds, then falls to 0 at seconds, which must be later
  // than peakSeconds. The power makes the fall a little steeper: halfway down it gives 0.5 to the
  // 1.3, about 0.41.
  const CrowdLevel level = [&shape](float t) {
    if (t < shape.peakSeconds)
      return shape.startLevel + (1.0f - shape.startLevel) * smoothStep(t / shape.peakSeconds);
    const float fall = (t - shape.peakSeconds) / (shape.seconds - shape.peakSeconds);
    return std::pow(1.0f - smoothStep(fall), 1.3f);
  };
  Samples out = crowdMurmur(shape.voicing, level, shape.seconds, shape.roar, 1000.0f, noise);
  // Measured before the claps go in, so claps and whistles are balanced against the voices and
  // roar alone.
  const float crowdRms = rmsOf(out);
  scatterClaps(out, level, shape.clapsPerSecond, 3.0f * crowdRms, noise);
  for (int w = 0; w < shape.whistles; ++w) {
    const float at = noise.uniform(0.1f, 0.6f) * shape.seconds;
    mixInto(out, whistle(noise.uniform(1700.0f, 2600.0f), w % 2 == 1, noise), secondsToSamples(at),
            1.5f * crowdRms * level(at));
  }
  // A stadium is a big open room: a short, dark reverb glues the layers into one crowd.
  Reverb room(1.3f, 0.7f, 0.5f);
  for (float& s : out) s += 0.35f * room.process(s);
  fadeEnds(out, 0.05f, 0.1f);
  // The tanh in here changes the peak, so normalise has to come last for peakDb to hold.
  tameTransients(out, shape.rmsDb);
  normalise(out, shape.peakDb);
  return out;
}

}  // namespace crease::soundgen
