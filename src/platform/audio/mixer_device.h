#pragma once
// The SDL_mixer sound device: opened on first play, one mixer channel for each playing voice.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace crease::audio {

class MixerDevice {
 public:
  // Opens the default output; nullptr (with `why`) when there is none.
  static std::unique_ptr<MixerDevice> open(std::string& why);
  // Opens SDL's disk audio driver writing the mix to `wavFile`, held in step with keepPace().
  static std::unique_ptr<MixerDevice> openFile(const std::string& wavFile, std::string& why);
  ~MixerDevice();
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;

  // The clip's samples in the device's format, decoded on first use; nullptr when they cannot be decoded.
  std::shared_ptr<DeviceSamples> samplesOf(const AudioClip& clip);
  // Starts the samples on a channel no voice holds; -1 when every channel is taken.
  int play(const DeviceSamples& samples, bool loop, float volume, bool paused);
  // Plays the samples again on a channel that ended (a loop switched on after the start).
  void replay(int channel, const DeviceSamples& samples, bool loop);
  // Whether the channel still sounds (paused counts as sounding).
  bool sounding(int channel) const;
  void setVolume(int channel, float volume);
  void setPaused(int channel, bool paused);
  // A loop switched off ends after the current pass (`secondsLeft`); switched on, it keeps looping.
  void setLooping(int channel, bool loop, double secondsLeft);
  // Halts the channel and hands it back for the next voice.
  void release(int channel);
  // For a file: takes the mix up to `seconds` since the device opened, waiting for the mixer if need be;
  // the mixer waits in turn once it is a few buffers ahead, so the mix keeps to the game's time. Nothing
  // for a real output, which keeps its own time.
  void keepPace(double seconds);

 private:
  MixerDevice() = default;
  static std::unique_ptr<MixerDevice> openWith(int chunkSamples, std::string& why);
  struct Pacing;
  std::unique_ptr<Pacing> pacing_;  // only when writing a file
  struct Channel {
    bool taken = false;
    bool paused = false;
    int volume = -1;  // the mixer's 0..128 scale, as last set
  };
  std::vector<Channel> channels_;
  uint64_t generation_ = 0;  // samples decoded for an earlier device are decoded again
};

}  // namespace crease::audio
