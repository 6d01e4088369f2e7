#pragma once
// The generator's instruments: each renders one note or hit as a dry mono buffer, tail included.

#include "dsp.h"

namespace crease::soundgen {

// Brass by FM: the brightness follows the loudness, as a real horn's does. `vibrato` is the pitch depth.
Samples brass(float hz, float seconds, float velocity, float vibrato = 0.004f);
// Electric piano by FM: a bell-like attack that mellows as it rings.
Samples electricPiano(float hz, float seconds, float velocity);
// A bright singing lead with delayed vibrato, two slightly detuned voices.
Samples lead(float hz, float seconds, float velocity);
// A round plucked bass.
Samples bass(float hz, float seconds, float velocity);
// A soft organ-like pad chord of a few sine harmonics per note.
Samples pad(const float* hz, int count, float seconds, float velocity);

// A pitched drum: a sine sweeping from `startHz` to `endHz`, with a small beater click.
Samples drum(float startHz, float endHz, float decaySeconds, float velocity, Noise& noise);
Samples snare(float velocity, Noise& noise);
Samples hiHat(float velocity, bool open, Noise& noise);
// One pair of hands: a short band-passed burst, `centreHz` sets how hollow the clap is.
Samples handClap(float centreHz, float velocity, Noise& noise);

}  // namespace crease::soundgen
