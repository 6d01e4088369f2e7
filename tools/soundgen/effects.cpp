#include "effects.h"

#include <cmath>

#include "crowd.h"
#include "instruments.h"
#include "reverb.h"

namespace crease::soundgen {

namespace {

constexpr float kRate = static_cast<float>(kSampleRate);

// A decaying sine partial, the unit of the modal (struck-object) sounds.
struct Mode {
  float hz, tau, gain;
};

void addModes(Samples& out, const Mode* modes, int count) {
  for (int m = 0; m < count; ++m) {
    for (size_t i = 0; i < out.size(); ++i) {
      const float t = static_cast<float>(i) / kRate;
      out[i] += modes[m].gain * envAttackDecay(t, 0.0003f, modes[m].tau) * std::sin(kTwoPi * modes[m].hz * t);
    }
  }
}

// One note of a stinger: when it starts, how long it is held, and its pitch.
struct Note {
  float at, seconds, midi, velocity;
};

Samples playBrass(const Note* notes, int count, float seconds, float vibrato) {
  Samples out(static_cast<size_t>(secondsToSamples(seconds)), 0.0f);
  for (int n = 0; n < count; ++n) {
    mixInto(out, brass(midiToHz(notes[n].midi), notes[n].seconds, notes[n].velocity, vibrato),
            secondsToSamples(notes[n].at), 1.0f);
  }
  return out;
}

void addRoom(Samples& out, float wet) {
  Reverb room(1.0f, 0.78f, 0.4f);
  for (float& s : out) s += wet * room.process(s);
}

}  // namespace

Samples makeButtonClick() {
  Samples out(static_cast<size_t>(secondsToSamples(0.06f)));
  Noise noise(101);
  Biquad tick = Biquad::highPass(4000.0f, 0.7f);
  float phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // A pop is a tone that drops fast; a tick of air on top makes it crisp.
    phase += (1100.0f + 1100.0f * std::exp(-t / 0.008f)) / kRate;
    const float pop = envAttackDecay(t, 0.0005f, 0.010f) * std::sin(kTwoPi * phase);
    const float body = 0.3f * envAttackDecay(t, 0.0005f, 0.006f) * std::sin(kTwoPi * 600.0f * t);
    const float air = 0.4f * envAttackDecay(t, 0.0002f, 0.0015f) * tick.process(noise.white());
    out[i] = pop + body + air;
  }
  fadeEnds(out, 0.0f, 0.01f);
  // Quieter than the rest of the catalogue: the game plays clicks past the master volume, at twice the gain
  // of the match's sounds, and a tap on the run button must not sound over the bat.
  normalise(out, -12.0f);
  return out;
}

Samples makeBallHit() {
  Samples out(static_cast<size_t>(secondsToSamples(0.25f)), 0.0f);
  // Willow blade modes around 1-2 kHz ring briefly; a low thump is the ball's mass arriving.
  constexpr Mode kWillow[] = {{1180, 0.045f, 1.0f}, {1630, 0.032f, 0.7f}, {2240, 0.022f, 0.45f},
                              {890, 0.060f, 0.35f}, {3050, 0.012f, 0.3f}, {520, 0.030f, 0.25f}};
  addModes(out, kWillow, static_cast<int>(std::size(kWillow)));
  Noise noise(202);
  Biquad contact = Biquad::bandPass(3200.0f, 0.8f);
  Biquad grain = Biquad::bandPass(1250.0f, 12.0f);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float n = noise.white();
    out[i] += 0.9f * envAttackDecay(t, 0.0002f, 0.0025f) * contact.process(n);
    out[i] += 1.2f * envAttackDecay(t, 0.0005f, 0.02f) * grain.process(n);
  }
  fadeEnds(out, 0.0f, 0.03f);
  // Pressed hard, so the crack carries over the crowd at the same source volume.
  tameTransients(out, -14.0f);
  normalise(out, -3.0f);
  return out;
}

Samples makeStumpsBreak() {
  Samples out(static_cast<size_t>(secondsToSamples(0.9f)), 0.0f);
  Noise noise(404);
  // Ash stumps are thicker and lower than the bat's blade: a hollow knock, then the bails ticking off and
  // the stumps rattling against each other as they fall back.
  constexpr Mode kStump[] = {
      {620, 0.05f, 1.0f}, {940, 0.035f, 0.6f}, {1410, 0.02f, 0.35f}, {310, 0.07f, 0.4f}};
  constexpr Mode kBail[] = {{2650, 0.018f, 0.5f}, {3900, 0.01f, 0.3f}};
  struct Knock {
    float at, gain;
    const Mode* modes;
    int count;
  };
  const Knock knocks[] = {{0.0f, 1.0f, kStump, 4},   {0.012f, 0.5f, kBail, 2}, {0.09f, 0.45f, kBail, 2},
                          {0.16f, 0.35f, kStump, 4}, {0.23f, 0.3f, kBail, 2},  {0.31f, 0.22f, kStump, 4},
                          {0.42f, 0.18f, kBail, 2},  {0.5f, 0.12f, kStump, 4}, {0.61f, 0.08f, kStump, 4}};
  for (const Knock& k : knocks) {
    // Every knock lands a little differently: detune its modes.
    Mode modes[4];
    const float detune = noise.uniform(0.94f, 1.06f);
    for (int m = 0; m < k.count; ++m)
      modes[m] = {k.modes[m].hz * detune, k.modes[m].tau, k.modes[m].gain * k.gain};
    Samples knock(static_cast<size_t>(secondsToSamples(0.25f)), 0.0f);
    addModes(knock, modes, k.count);
    Biquad wood = Biquad::bandPass(1800.0f * detune, 1.5f);
    for (size_t i = 0; i < knock.size(); ++i) {
      const float t = static_cast<float>(i) / kRate;
      knock[i] += 0.8f * k.gain * envAttackDecay(t, 0.0002f, 0.003f) * wood.process(noise.white());
    }
    mixInto(out, knock, secondsToSamples(k.at), 1.0f);
  }
  addRoom(out, 0.15f);
  fadeEnds(out, 0.0f, 0.1f);
  normalise(out, -3.0f);
  return out;
}

Samples makeCrowdMedium() {
  CheerShape shape;
  shape.seconds = 3.0f;
  shape.peakSeconds = 1.1f;
  shape.startLevel = 0.25f;
  shape.voicing = {32, 110.0f, 300.0f, 1.6f, 0.35f, 0.3f, 0.1f};
  shape.roar = 0.6f;
  shape.clapsPerSecond = 14.0f;
  shape.seed = 11;
  shape.peakDb = -9.0f;  // the stands stir as the bowler runs in; the roar is for what he does
  return crowdCheer(shape);
}

Samples makeCrowdHigh() {
  CheerShape shape;
  shape.seconds = 3.6f;
  shape.peakSeconds = 1.0f;
  shape.startLevel = 0.35f;
  shape.voicing = {48, 120.0f, 340.0f, 1.2f, 0.5f, 0.3f, 0.1f};
  shape.roar = 0.8f;
  shape.clapsPerSecond = 25.0f;
  shape.whistles = 2;
  shape.seed = 12;
  shape.rmsDb = -11.0f;  // the roar that swells over the ground's loop
  return crowdCheer(shape);
}

Samples makeYouWinCrowd() {
  CheerShape shape;
  shape.seconds = 5.0f;
  shape.peakSeconds = 1.4f;
  shape.startLevel = 0.3f;
  shape.voicing = {56, 120.0f, 360.0f, 1.0f, 0.55f, 0.3f, 0.1f};
  shape.roar = 0.8f;
  shape.clapsPerSecond = 35.0f;
  shape.whistles = 4;
  shape.seed = 13;
  return crowdCheer(shape);
}

Samples makeYouWin() {
  // A Bb major fanfare: a triplet call, a rising arpeggio, then the full chord held over a drum hit.
  constexpr Note kFanfare[] = {{0.00f, 0.10f, 65, 0.7f}, {0.15f, 0.10f, 65, 0.7f},  {0.30f, 0.10f, 65, 0.75f},
                               {0.45f, 0.26f, 70, 0.8f}, {0.75f, 0.26f, 74, 0.85f}, {1.05f, 1.30f, 77, 1.0f},
                               {1.05f, 1.30f, 74, 0.7f}, {1.05f, 1.30f, 70, 0.7f},  {1.05f, 1.30f, 46, 0.6f}};
  Samples out = playBrass(kFanfare, static_cast<int>(std::size(kFanfare)), 3.0f, 0.004f);
  Noise noise(303);
  mixInto(out, drum(120.0f, 70.0f, 0.35f, 1.2f, noise), secondsToSamples(1.05f), 1.0f);
  addRoom(out, 0.3f);
  fadeEnds(out, 0.0f, 0.3f);
  normalise(out, -3.0f);
  return out;
}

Samples makeYouLost() {
  // Four falling semitones, the last one left to sag with a wide, tired vibrato.
  constexpr Note kSigh[] = {{0.0f, 0.40f, 55, 0.7f}, {0.5f, 0.40f, 54, 0.65f}, {1.0f, 0.40f, 53, 0.6f}};
  Samples out = playBrass(kSigh, static_cast<int>(std::size(kSigh)), 3.0f, 0.004f);
  mixInto(out, brass(midiToHz(52), 1.1f, 0.6f, 0.02f), secondsToSamples(1.5f), 1.0f);
  addRoom(out, 0.25f);
  fadeEnds(out, 0.0f, 0.3f);
  normalise(out, -3.0f);
  return out;
}

Samples makePowerupLost() {
  Samples out(static_cast<size_t>(secondsToSamples(0.7f)));
  float carrier = 0, modulator = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // Power draining away: the pitch falls three octaves while a tremolo flutters.
    const float hz = 140.0f + 740.0f * std::exp(-t / 0.2f);
    carrier += hz / kRate;
    modulator += 2.0f * hz / kRate;
    carrier -= std::floor(carrier);
    modulator -= std::floor(modulator);
    const float index = 0.5f + 1.5f * std::exp(-t / 0.25f);
    const float tremolo = 0.75f + 0.25f * std::sin(kTwoPi * 12.0f * t);
    out[i] = envNote(t, 0.01f, 0.45f, 0.25f) * tremolo *
             std::sin(kTwoPi * carrier + index * std::sin(kTwoPi * modulator));
  }
  fadeEnds(out, 0.0f, 0.02f);
  normalise(out, -3.0f);
  return out;
}

}  // namespace crease::soundgen
