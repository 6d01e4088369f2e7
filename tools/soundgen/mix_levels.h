#pragma once
// Loudness over time of a recorded mix (crease --mix FILE): one row per window with its RMS and peak level,
// so a run's sound can be read as data.

#include <filesystem>

namespace crease::soundgen {

// Prints "seconds rms_dbfs peak_dbfs" rows for windows of `windowSeconds` (both channels together); false
// when the file cannot be read.
bool printLevels(const std::filesystem::path& wavFile, float windowSeconds);

}  // namespace crease::soundgen
