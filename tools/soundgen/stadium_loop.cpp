#include <algorithm>
#include <cmath>

#include "crowd.h"
#include "instruments.h"
#include "loop_buffer.h"
#include "music.h"
#include "reverb.h"

namespace crease::soundgen {

namespace {

constexpr Tempo kTempo{120.0f};
constexpr int kBars = 10;
constexpr int kBeatsPerBar = 4;
constexpr float kBedFadeSeconds = 1.0f;

float barStart(int bar) {
  return static_cast<float>(bar * kBeatsPerBar);
}

// The murmur of a full ground: chattering voices over a low rush, breathing slowly.
Samples murmurBed(int length) {
  Noise noise(4242);
  const float seconds = static_cast<float>(length) / static_cast<float>(kSampleRate) + kBedFadeSeconds;
  Noise swellNoise(77);
  Wander swell(swellNoise, 0.15f, 0.55f, 0.9f);
  Samples swellCurve(static_cast<size_t>(secondsToSamples(seconds)) + 1);
  for (float& s : swellCurve) s = swell.next();
  const CrowdLevel level = [&swellCurve](float t) {
    const size_t at = static_cast<size_t>(std::max(0, secondsToSamples(t)));
    return swellCurve[std::min(at, swellCurve.size() - 1)];
  };
  const CrowdVoicing chatter{30, 90.0f, 240.0f, 4.0f, 0.0f, 0.35f, 0.2f};
  Samples bed = crowdMurmur(chatter, level, seconds, 0.5f, 700.0f, noise);
  normalise(bed, -7.0f);
  return foldTailIntoHead(bed, length);
}

// The big drum in the stands: a deep boom with a slap on top.
void boom(LoopBuffer& out, float beat, float velocity, Noise& noise) {
  out.add(drum(95.0f, 58.0f, 0.2f, velocity, noise), kTempo.sample(beat), 0.45f);
  out.add(drum(230.0f, 170.0f, 0.05f, velocity, noise), kTempo.sample(beat), 0.2f);
}

// A block of fans clapping together: each pair of hands a little early or late.
void clapTogether(LoopBuffer& out, float beat, Noise& noise) {
  for (int hands = 0; hands < 28; ++hands) {
    const int jitter = secondsToSamples(std::fabs(noise.uniform(-0.015f, 0.015f)));
    const int sign = noise.white() < 0 ? -1 : 1;
    out.add(handClap(noise.uniform(900.0f, 2300.0f), noise.uniform(0.5f, 1.0f), noise),
            kTempo.sample(beat) + sign * jitter, 0.12f);
  }
}

void addRhythm(LoopBuffer& out) {
  Noise noise(31337);
  // "Boom, boom-boom, boom, boom" in the opening bars and again later; quieter bars let the crowd breathe.
  constexpr float kGroove[] = {0.0f, 1.0f, 1.5f, 2.0f, 3.0f};
  for (int bar : {0, 1, 6}) {
    for (float beat : kGroove) boom(out, barStart(bar) + beat, beat == 0.0f ? 1.0f : 0.8f, noise);
  }
  for (int bar : {2, 3, 8}) {
    for (float beat : {0.0f, 2.0f}) boom(out, barStart(bar) + beat, 0.8f, noise);
  }
  for (float beat : {0.0f, 1.0f, 2.0f}) {
    boom(out, barStart(4) + beat, 0.9f, noise);
    clapTogether(out, barStart(4) + beat, noise);
  }
  for (float beat : {0.0f, 1.0f, 2.0f, 2.5f, 3.0f}) {
    boom(out, barStart(7) + beat, 0.9f, noise);
    clapTogether(out, barStart(7) + beat, noise);
  }
  // A rolling build in the last bar carries the loop back into its first boom.
  for (int i = 0; i < 8; ++i) {
    const float beat = barStart(9) + 2.0f + 0.25f * static_cast<float>(i);
    boom(out, beat, 0.45f + 0.07f * static_cast<float>(i), noise);
  }
}

struct Step {
  int midi;  // 0 = rest
  float beats;
};

void playTrumpet(LoopBuffer& out, float startBeat, const Step* steps, int count) {
  float beat = startBeat;
  for (int i = 0; i < count; ++i) {
    if (steps[i].midi != 0) {
      const float held = steps[i].beats * 0.85f * kTempo.secondsPerBeat();
      const float f = midiToHz(static_cast<float>(steps[i].midi));
      out.add(brass(f, held, 0.9f), kTempo.sample(beat), 0.35f);
      out.add(brass(f * 0.5f, held, 0.7f), kTempo.sample(beat), 0.18f);  // a horn an octave down
    }
    beat += steps[i].beats;
  }
}

void addChant(LoopBuffer& out) {
  // A Bb major call over two bars, answered later by a one-bar cadence to the tonic.
  constexpr Step kCall[] = {{70, .5f},  {70, .5f},  {74, .5f}, {77, 1},   {74, .5f}, {77, 1},
                            {79, .75f}, {77, .25f}, {74, .5f}, {70, .5f}, {72, 1},   {0, 1}};
  constexpr Step kAnswer[] = {{77, .5f}, {77, .5f}, {79, .5f}, {77, .5f}, {74, .5f}, {72, .5f}, {70, 1}};
  playTrumpet(out, barStart(2), kCall, static_cast<int>(std::size(kCall)));
  playTrumpet(out, barStart(8), kAnswer, static_cast<int>(std::size(kAnswer)));
}

}  // namespace

Samples makeStadiumLoop() {
  const int length = kTempo.sample(barStart(kBars));
  LoopBuffer stands(length);
  addRhythm(stands);
  addChant(stands);
  // The band plays across an open ground: a long, dark echo.
  Reverb ground(1.6f, 0.75f, 0.5f);
  stands.applyPeriodic([&ground](float s) { return 0.8f * s + 0.45f * ground.process(s); });
  Samples out = murmurBed(length);
  mixInto(out, stands.samples(), 0, 1.0f);
  // The ground's loop lies under everything else the match plays at the same source volume: the bat, the
  // stands' roar and the commentator come out about 10 dB above it.
  normalise(out, -9.0f);
  return out;
}

}  // namespace crease::soundgen
