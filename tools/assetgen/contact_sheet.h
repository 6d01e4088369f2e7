#pragma once

#include <string>
#include <vector>

#include "jobs.h"

namespace crease::assetgen {

// The picture scaled down to fit a square of the given side (thumbnails of the contact sheet).
Image thumbnail(const Image& img, int side);

// Writes one picture holding every generated picture scaled down, on a checkerboard that shows
// transparency, each captioned with its file name: a quick way to review the whole set.
bool writeContactSheet(const std::string& path, const std::vector<PictureJob>& jobs, const std::vector<Image>& thumbnails,
                       const Font& font);

}  // namespace crease::assetgen
