#pragma once
// The numeric listening test of generated sounds: length, level, clipping and loop joins of every clip.

#include <filesystem>

namespace crease::soundgen {

// Prints one line per WAV under `outputDir`/SOUNDS and checks the catalogue and the commentary index.
// Returns true when every clip is present, audible, unclipped and every loop joins without a jump.
bool checkClips(const std::filesystem::path& outputDir);

}  // namespace crease::soundgen
