#pragma once
// ImageTextures: the cache of IMAGE_TYPE pictures, filled as screens draw and emptied at every switch of
// the menu-level state, so each screen holds only the pictures it draws.

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/texture.h"
#include "ui/image_type.h"

namespace crease {

class ImageTextures {
 public:
  // The picture of the id, loaded from "TEXTURES/<name>" on first request; none when it cannot be loaded,
  // in which case the next request tries again.
  static std::shared_ptr<Texture> getTexture(IMAGE_TYPE IMAGE_ID);
  // Empties the cache and unloads resources nothing references; an empty cache is left alone.
  static void ReleaseAllImages();

  // Entries held (including ones whose load failed), for tests and the benchmark.
  static size_t cachedCount() { return imageCache().size(); }
  static bool isCached(IMAGE_TYPE id);
  // Ids asked for in this state whose picture could not be loaded.
  static std::vector<IMAGE_TYPE> missingPictures();

 private:
  static std::unordered_map<int, std::shared_ptr<Texture>>& imageCache();
};

}  // namespace crease
