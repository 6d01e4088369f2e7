/*
 * Turns picture ids into textures through one map shared by all callers, which also keeps a null
 * entry for each failed load.
 */
#include "ui/image_textures.h"

#include <string>

#include "platform/resources.h"

namespace crease {

std::unordered_map<int, std::shared_ptr<Texture>>& ImageTextures::imageCache() {
  static std::unordered_map<int, std::shared_ptr<Texture>> cache;
  return cache;
}

std::shared_ptr<Texture> ImageTextures::getTexture(IMAGE_TYPE IMAGE_ID) {
  auto& cache = imageCache();
  const int key = static_cast<int>(IMAGE_ID);
  auto it = cache.find(key);
  if (it != cache.end() && it->second) return it->second;
  const std::string_view name = imageTypeName(IMAGE_ID);
  std::shared_ptr<Texture> tex;
  if (!name.empty()) tex = Resources::load<Texture>("TEXTURES/" + std::string(name));
  // Stored even when null: that entry is what missingPictures lists, and the test above passes
  // over it, so the next request loads again.
  cache[key] = tex;
  return tex;
}

bool ImageTextures::isCached(IMAGE_TYPE id) {
  auto it = imageCache().find(static_cast<int>(id));
  return it != imageCache().end() && it->second;
}

std::vector<IMAGE_TYPE> ImageTextures::missingPictures() {
  std::vector<IMAGE_TYPE> out;
  for (const auto& [id, tex] : imageCache())
    if (!tex) out.push_back(static_cast<IMAGE_TYPE>(id));
  return out;
}

void ImageTextures::ReleaseAllImages() {
  auto& cache = imageCache();
  if (cache.empty()) return;
  // Dropping the cache's references has to come first, or unloadUnused would still find these
  // pictures in use.
  cache.clear();
  Resources::unloadUnused();
}

}  // namespace crease
