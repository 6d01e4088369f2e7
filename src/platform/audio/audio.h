#pragma once
// The audio module's set-up: which backend plays the sounds, and the registration of its components.

#include <map>
#include <string>
#include <vector>

namespace crease {

class Audio {
 public:
  // Whether sounds go to the sound device (a game in a window) or are only timed (headless, tests; the
  // default). The device opens on the first play; if it cannot, that is logged once and play goes on
  // silently. Call it before anything plays; resetAudio() returns to the silent default.
  static void useDevice(bool on);
  // Headless: the device becomes SDL's disk audio driver writing to `wavFile`, opened at once and kept
  // in step with the audio clock (each frame waits until the mix has caught up with the game, and the mix
  // never runs ahead by more than a buffer), so the file is the mix the game would have played, sample for
  // sample on the game's time. The file is finished (a WAV header added) when the device closes. Call it
  // before useDevice(true).
  static void mixToFile(std::string wavFile);
  // The device is open and playing (false before the first play, when silent, or after it failed).
  static bool deviceOpen();
  // How often each sound (by resource path) has started since the audio was last reset: what a run
  // played, for its report and its tests.
  static const std::map<std::string, int>& startsByClip();
  // What started when: the latest kMaxPlayed starts with the unscaled game time, the clip's path and the
  // volume it started at (the listener's volume included).
  struct Played {
    double seconds;
    std::string clip;
    float volume;
  };
  static constexpr size_t kMaxPlayed = 1000;
  static std::vector<Played> playedLately();
};

// AudioSource, for scene files.
void registerAudioComponents();

}  // namespace crease
