#pragma once
// The two looping clips: the main-menu theme and the in-match stadium ambience.

#include "dsp.h"

namespace crease::soundgen {

// An upbeat D major theme, 16 bars at 128 beats a minute (30 s), that loops without a seam.
Samples makeMainMenuTheme();
// Crowd murmur with a drum, a trumpet chant and clapping, 10 bars at 120 beats a minute (20 s), looping.
Samples makeStadiumLoop();

}  // namespace crease::soundgen
