#pragma once
// The clips of the sound catalogue that the generator makes, by their SOUND_CLIP names.

#include <string_view>
#include <vector>

#include "dsp.h"

namespace crease::soundgen {

struct CatalogueClip {
  std::string_view name;  // file stem under SOUNDS/
  bool looping;           // played as a loop: its end must join its start
  Samples (*make)();
};

const std::vector<CatalogueClip>& catalogueClips();

}  // namespace crease::soundgen
