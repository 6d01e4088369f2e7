#pragma once
// A sound loaded from a WAV or Ogg Vorbis file: its length from the header at once, its samples decoded
// by the sound device on first play and released with the clip.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources.h"

namespace crease {

namespace audio {
struct DeviceSamples;  // the sound device's decoded copy (mixer_device.cpp)
class MixerDevice;
}  // namespace audio

class AudioClip : public Resource {
 public:
  static constexpr const char* kKindName = "sound";
  static std::vector<std::string> extensions() { return {".wav", ".ogg"}; }
  static std::shared_ptr<AudioClip> loadFile(const std::filesystem::path& file);

  float length() const { return static_cast<float>(seconds_); }
  double lengthAsDouble() const { return seconds_; }
  int frequency() const { return sampleRate_; }
  int channels() const { return channels_; }
  const std::filesystem::path& file() const { return file_; }

  // Whether the device holds decoded samples of this clip.
  bool hasSamples() const { return samples_ != nullptr; }
  // Drops the decoded samples (the next play decodes again). A channel still playing them keeps its own
  // reference, so this never pulls samples from under the mixer.
  void releaseSamples() const { samples_.reset(); }

 private:
  friend class audio::MixerDevice;
  std::filesystem::path file_;
  double seconds_ = 0;
  int sampleRate_ = 0;
  int channels_ = 0;
  mutable std::shared_ptr<audio::DeviceSamples> samples_;
  mutable bool decodeFailed_ = false;  // logged once; the clip then plays silently
};

}  // namespace crease
