#pragma once
// Crowd building blocks: many synthetic voices, the roar under them, scattered claps and whistles.

#include <functional>

#include "dsp.h"

namespace crease::soundgen {

// Loudness of the crowd over time, 0 (hushed) to 1 (on its feet); it also lifts the voices' pitch.
using CrowdLevel = std::function<float(float seconds)>;

// How the voices of one crowd sound.
struct CrowdVoicing {
  int voices = 24;
  float pitchLo = 100.0f, pitchHi = 280.0f;  // spread of the singers' fundamentals
  float syllableHz = 2.0f;   // how fast each voice's loudness moves: low cheers, high chatters
  float quietest = 0.3f;     // floor of each voice's own loudness wander
  float breath = 0.3f;       // share of noise in each voice
  float intonation = 0.15f;  // how far a voice's pitch and vowel roam, as a fraction
};

// Formant-filtered voices, summed; each wanders in loudness and pitch on its own.
Samples crowdVoices(const CrowdVoicing& voicing, const CrowdLevel& level, float seconds, Noise& noise);
// The broadband rush under the voices: band-passed noise with a slow loudness wander.
Samples crowdRoar(const CrowdLevel& level, float seconds, float centreHz, Noise& noise);
// Voices with the roar under them, the roar's RMS `roarShare` times that of the voices.
Samples crowdMurmur(const CrowdVoicing& voicing, const CrowdLevel& level, float seconds, float roarShare,
                    float roarCentreHz, Noise& noise);
// Claps from single people at random times, more of them when the crowd is loud.
void scatterClaps(Samples& out, const CrowdLevel& level, float clapsPerSecond, float gain, Noise& noise);
// A fan's whistle gliding up from `hz`; `twoTone` gives the up-then-down wolf whistle.
Samples whistle(float hz, bool twoTone, Noise& noise);

// A whole cheer: the crowd rises to `peakSeconds`, then settles to silence at `seconds`.
struct CheerShape {
  float seconds = 3.0f;
  float peakSeconds = 1.2f;
  float startLevel = 0.2f;
  CrowdVoicing voicing;
  float roar = 0.5f;
  float clapsPerSecond = 10.0f;
  int whistles = 0;
  uint32_t seed = 1;
  float peakDb = -3.0f;  // how loud it comes out: a murmur of interest is quieter than a roar
  float rmsDb = -15.0f;  // how dense: a roar is a wall of voices, with little between its peaks
};
Samples crowdCheer(const CheerShape& shape);

}  // namespace crease::soundgen
