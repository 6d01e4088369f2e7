#pragma once
// Reading and writing 16-bit PCM WAV files, the format of every generated clip.

#include <filesystem>
#include <optional>
#include <string>

#include "dsp.h"

namespace crease::soundgen {

// A decoded clip: samples in [-1, 1], channels interleaved.
struct PcmClip {
  int sampleRate = kSampleRate;
  int channels = 1;
  Samples samples;
};

// Writes a mono clip at kSampleRate; samples are clamped to [-1, 1]. False (with `error` set) on failure.
bool writeWav(const std::filesystem::path& path, const Samples& samples, std::string& error);
// Reads a 16-bit PCM WAV; a truncated data chunk yields what is there. Nothing (with `error`) on bad input.
std::optional<PcmClip> readWav(const std::filesystem::path& path, std::string& error);

}  // namespace crease::soundgen
