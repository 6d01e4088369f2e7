#pragma once
// Speaks the commentary script with espeak-ng and writes the clips and their index, lines.json.

#include <filesystem>

#include "commentary_lines.h"

namespace crease::soundgen {

struct VoiceReport {
  int made = 0;
  int failed = 0;  // lines the speaker or the file system let down; a missing espeak-ng is not a failure
};

// Writes SOUNDS/Commentary/<slot>_<n>.wav under `outputDir` and SOUNDS/Commentary/lines.json, which lists
// the lines that were made. Runs up to `parallel` speaker processes at once.
VoiceReport makeVoiceLines(const std::filesystem::path& outputDir, const CommentaryScript& script,
                           int parallel);

}  // namespace crease::soundgen
