#pragma once
// Reads what a sound file says about itself (rate, channels, length) without decoding its samples.

#include <filesystem>
#include <optional>
#include <string>

namespace crease::audio {

struct ClipHeader {
  int sampleRate = 0;
  int channels = 0;
  double seconds = 0;
};

// A RIFF WAVE file: PCM or float samples, or a compressed format with a sample count ("fact" chunk).
std::optional<ClipHeader> readWavHeader(const std::filesystem::path& file, std::string& error);
// An Ogg Vorbis file: the rate from the identification header, the length from the last page's position.
std::optional<ClipHeader> readOggHeader(const std::filesystem::path& file, std::string& error);

}  // namespace crease::audio
