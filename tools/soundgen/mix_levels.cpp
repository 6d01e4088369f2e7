/*
 * Reads a whole WAV file into memory, then walks its interleaved samples in consecutive windows
 * and prints a level row for each, after two header lines marked with #.
 */
#include "mix_levels.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "wav_file.h"

namespace crease::soundgen {

bool printLevels(const std::filesystem::path& wavFile, float windowSeconds) {
  std::string error;
  const auto mix = readWav(wavFile, error);
  if (!mix) {
    fmt::print(stderr, "soundgen: {}: {}\n", wavFile.string(), error);
    return false;
  }
  const size_t frame = static_cast<size_t>(std::max(1, mix->channels));
  // Counted in whole frames, so a window never splits a stereo pair: 0.1 s at 44100 Hz is 4410
  // frames, or 8820 samples. At least one frame is needed for the loop below to advance.
  const size_t window =
      std::max<size_t>(1, static_cast<size_t>(windowSeconds * static_cast<float>(mix->sampleRate))) * frame;
  fmt::print("# {}: {} Hz, {} channels, {:.2f} s; windows of {:.3f} s\n", wavFile.filename().string(),
             mix->sampleRate, mix->channels,
             static_cast<double>(mix->samples.size() / frame) / mix->sampleRate, windowSeconds);
  fmt::print("# seconds  rms_dbfs  peak_dbfs\n");
  for (size_t start = 0; start < mix->samples.size(); start += window) {
    const size_t end = std::min(mix->samples.size(), start + window);
    double sum = 0;
    float peak = 0;
    for (size_t i = start; i < end; ++i) {
      sum += static_cast<double>(mix->samples[i]) * mix->samples[i];
      peak = std::max(peak, std::fabs(mix->samples[i]));
    }
    // The last window may be short, so the mean uses its real sample count.
    const double rms = std::sqrt(sum / static_cast<double>(end - start));
    // Full scale 1.0 gives 0 dB and 0.5 about -6; the floor of -120 keeps silence from reaching
    // log10(0).
    const auto db = [](double v) { return v > 1e-6 ? 20 * std::log10(v) : -120.0; };
    fmt::print("{:8.2f}  {:8.1f}  {:9.1f}\n", static_cast<double>(start / frame) / mix->sampleRate, db(rms),
               db(peak));
  }
  return true;
}

}  // namespace crease::soundgen
