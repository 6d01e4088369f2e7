#pragma once
// Inside the audio module: the sources with sounds under way, the listener, and the chosen backend.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer_device.h"

namespace crease::audio {

// 0..1; NaN (a bad computation upstream) reads as silence.
inline float clamp01(float v) {
  return v > 0 ? (v < 1 ? v : 1) : 0;
}

class World {
 public:
  static World& instance();

  // Starts a voice of the source: on a device channel when the device is chosen (opened on the first
  // call), otherwise timed only.
  void start(AudioSource& source, Voice voice);
  // Ends the source's main clip, or everything it plays, and frees their channels.
  enum class Which { Main, All };
  void end(AudioSource& source, Which which);
  // Switching the device off closes it; what was playing on it goes on timed only.
  void chooseDevice(bool on);
  // The device is SDL's disk driver writing this file, paced by the audio clock (see Audio::mixToFile).
  void mixToFile(std::string wavFile) { mixFile_ = std::move(wavFile); }

  void update(double unscaledDt);
  void reset();

  float listenerVolume = 1;
  bool listenerPaused = false;
  std::map<std::string, int> starts;  // by clip path
  std::deque<Audio::Played> played;   // the latest starts, oldest first
  bool deviceOpen() const { return device_ != nullptr; }

 private:
  bool frozen(const AudioSource& s) const { return s.paused_ || (listenerPaused && !s.ignoreListenerPause); }
  float gain(const AudioSource& s, const Voice& v) const { return s.heardVolume() * clamp01(v.volumeScale); }
  // Advances one voice by dt; false once it has ended.
  bool advance(AudioSource& s, Voice& v, double dt);
  void release(Voice& v);
  void releaseAll();
  MixerDevice* device();

  std::vector<AudioSource*> active_;  // sources with voices, in the order they started
  std::unique_ptr<MixerDevice> device_;
  std::string mixFile_;
  double clock_ = 0;  // seconds of audio since the device opened
  bool deviceChosen_ = false;
  bool deviceFailed_ = false;  // logged once; sounds stay timed only until the next reset
};

}  // namespace crease::audio
