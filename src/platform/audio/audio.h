#pragma once
// The audio module's set-up: which backend plays the sounds, and the registration of its components.

#include <map>
#include <string>

namespace crease {

class Audio {
 public:
  // Whether sounds go to the sound device (a game in a window) or are only timed (headless, tests; the
  // default). The device opens on the first play; if it cannot, that is logged once and play goes on
  // silently. Call it before anything plays; resetAudio() returns to the silent default.
  static void useDevice(bool on);
  // The device is open and playing (false before the first play, when silent, or after it failed).
  static bool deviceOpen();
  // How often each sound (by resource path) has started since the audio was last reset: what a run
  // played, for its report and its tests.
  static const std::map<std::string, int>& startsByClip();
};

// AudioSource, for scene files.
void registerAudioComponents();

}  // namespace crease
