#pragma once

#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "text.h"

namespace crease::assetgen {

// One picture file to make: where it goes (relative to the output folder) and how to paint it.
struct PictureJob {
  std::string path;
  int width = 0, height = 0;
  std::function<void(Image&, const Font&)> paint;
};

// The IMAGE_TYPE catalogue pictures, under TEXTURES/.
std::vector<PictureJob> catalogueJobs();
// The flip-book sheets under TEXTURES/Sprites/.
std::vector<PictureJob> spriteJobs();
// The label skin's pictures under FontSkin/.
std::vector<PictureJob> skinJobs();
// The label skin description, FontSkin/FontSkin.json.
std::string skinJson();

}  // namespace crease::assetgen
