#include <array>
#include <cmath>

#include "instruments.h"
#include "loop_buffer.h"
#include "music.h"
#include "reverb.h"

namespace crease::soundgen {

namespace {

constexpr Tempo kTempo{128.0f};
constexpr int kBars = 16;
constexpr int kBeatsPerBar = 4;

struct Chord {
  int bassRoot;                // MIDI note of the bass
  std::array<int, 4> voicing;  // close voicing around middle C; 0 marks an unused slot
};

constexpr Chord kD{38, {57, 62, 66, 0}};
constexpr Chord kA{45, {57, 61, 64, 0}};
constexpr Chord kBm{47, {59, 62, 66, 0}};
constexpr Chord kG{43, {59, 62, 67, 0}};
constexpr Chord kA7{45, {57, 61, 64, 67}};

// I-V-vi-IV and its answer; the last two bars sit on the dominant seventh so the loop falls home to D.
constexpr std::array<Chord, kBars> kProgression{kD,  kA, kBm, kG, kD,  kA, kG,  kA,
                                                kBm, kG, kD,  kA, kBm, kG, kA7, kA7};

// The tune, one note after the other: MIDI pitch (0 = rest) and length in beats; it fills 64 beats.
struct Step {
  int midi;
  float beats;
};
// clang-format off
constexpr Step kMelody[] = {
    // A: the hook, stated twice with a different turn.
    {69, .5f}, {74, .5f}, {78, 1}, {76, .5f}, {74, .5f}, {76, 1},     // D
    {73, .5f}, {76, .5f}, {81, 1.5f}, {76, .5f}, {73, 1},              // A
    {71, .5f}, {74, .5f}, {78, 1}, {76, .5f}, {74, .5f}, {73, 1},     // Bm
    {74, 1}, {71, .5f}, {67, .5f}, {69, 2},                            // G
    {69, .5f}, {74, .5f}, {78, 1}, {76, .5f}, {74, .5f}, {81, 1},     // D
    {81, 1}, {76, .5f}, {73, .5f}, {76, 2},                            // A
    {74, .5f}, {76, .5f}, {74, .5f}, {71, .5f}, {67, 1}, {71, 1},     // G
    {73, 1}, {76, 1}, {69, 1}, {0, 1},                                 // A
    // B: longer notes climbing to the top B, then the run home.
    {78, 1.5f}, {76, .5f}, {74, 1}, {71, 1},                           // Bm
    {79, 1.5f}, {78, .5f}, {74, 1}, {71, 1},                           // G
    {81, 1.5f}, {78, .5f}, {74, 1}, {78, 1},                           // D
    {76, 1.5f}, {73, .5f}, {69, 2},                                    // A
    {71, .5f}, {73, .5f}, {74, 1}, {78, 1}, {83, 1},                   // Bm
    {81, .5f}, {79, .5f}, {78, .5f}, {79, .5f}, {74, 2},               // G
    {73, 1}, {76, 1}, {81, 1}, {79, 1},                                // A7
    {76, 2}, {73, 1}, {0, 1},                                          // A7
};
// clang-format on

constexpr float totalBeats() {
  float beats = 0;
  for (const Step& step : kMelody) beats += step.beats;
  return beats;
}
static_assert(totalBeats() == kBars * kBeatsPerBar, "the tune must fill the loop exactly");

// Bass: root and octave in bouncing eighths, a fifth as the pickup into the next bar.
constexpr std::array<int, 8> kBassSteps{0, 12, 0, 12, 0, 12, 0, 7};

float hz(int midi) {
  return midiToHz(static_cast<float>(midi));
}

void addMelody(LoopBuffer& send) {
  float beat = 0;
  for (const Step& step : kMelody) {
    if (step.midi != 0) {
      const float held = step.beats * 0.9f * kTempo.secondsPerBeat();
      send.add(lead(hz(step.midi), held, 1.0f), kTempo.sample(beat), 0.5f);
    }
    beat += step.beats;
  }
}

void addHarmony(LoopBuffer& dry, LoopBuffer& send) {
  const float beatSeconds = kTempo.secondsPerBeat();
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kProgression[static_cast<size_t>(bar)];
    const float barBeat = static_cast<float>(bar * kBeatsPerBar);
    std::array<float, 4> tones{};
    int count = 0;
    for (int midi : chord.voicing) {
      if (midi != 0) tones[static_cast<size_t>(count++)] = hz(midi);
    }
    send.add(pad(tones.data(), count, kBeatsPerBar * beatSeconds - 0.2f, 1.0f), kTempo.sample(barBeat),
             0.22f);
    // Off-beat piano stabs give the lift.
    for (int offBeat = 0; offBeat < kBeatsPerBar; ++offBeat) {
      for (int n = 0; n < count; ++n) {
        send.add(electricPiano(tones[static_cast<size_t>(n)], 0.3f * beatSeconds, 1.0f),
                 kTempo.sample(barBeat + static_cast<float>(offBeat) + 0.5f), 0.12f);
      }
    }
    for (size_t step = 0; step < kBassSteps.size(); ++step) {
      const float at = barBeat + 0.5f * static_cast<float>(step);
      dry.add(bass(hz(chord.bassRoot + kBassSteps[step]), 0.42f * beatSeconds, 1.0f), kTempo.sample(at),
              0.5f);
    }
  }
}

void addDrums(LoopBuffer& dry, LoopBuffer& send) {
  Noise noise(808);
  for (int bar = 0; bar < kBars; ++bar) {
    const float barBeat = static_cast<float>(bar * kBeatsPerBar);
    for (float beat : {0.0f, 2.0f}) {
      dry.add(drum(150.0f, 50.0f, 0.12f, 1.0f, noise), kTempo.sample(barBeat + beat), 0.7f);
    }
    if (bar % 2 == 1) dry.add(drum(150.0f, 50.0f, 0.12f, 0.7f, noise), kTempo.sample(barBeat + 2.5f), 0.7f);
    for (float beat : {1.0f, 3.0f}) send.add(snare(1.0f, noise), kTempo.sample(barBeat + beat), 0.3f);
    for (int eighth = 0; eighth < 8; ++eighth) {
      const bool open = eighth == 7 && bar % 2 == 1;
      const float velocity = eighth % 2 == 1 ? 1.0f : 0.6f;
      send.add(hiHat(velocity, open, noise), kTempo.sample(barBeat + 0.5f * static_cast<float>(eighth)),
               0.1f);
    }
  }
  // Fills lead into the second half and back to the top.
  const float halfway = static_cast<float>(8 * kBeatsPerBar);
  for (float beat : {-0.5f, -0.25f}) send.add(snare(0.8f, noise), kTempo.sample(halfway + beat), 0.25f);
  const float end = static_cast<float>(kBars * kBeatsPerBar);
  for (int i = 0; i < 4; ++i) {
    const float velocity = 0.6f + 0.13f * static_cast<float>(i);
    send.add(snare(velocity, noise), kTempo.sample(end - 1.0f + 0.25f * static_cast<float>(i)), 0.28f);
  }
}

}  // namespace

Samples makeMainMenuTheme() {
  const int length = kTempo.sample(static_cast<float>(kBars * kBeatsPerBar));
  LoopBuffer dry(length);
  LoopBuffer send(length);
  addMelody(send);
  addHarmony(dry, send);
  addDrums(dry, send);
  Reverb hall(1.0f, 0.8f, 0.35f);
  send.applyPeriodic([&hall](float s) { return s + 0.3f * hall.process(s); });
  Samples out = send.samples();
  mixInto(out, dry.samples(), 0, 1.0f);
  normalise(out, -3.0f);
  return out;
}

}  // namespace crease::soundgen
