#pragma once
// Pictures ready for the GPU: premultiplied RGBA8 with every mip level, and the file form the build
// writes them in (.ctex) so the game loads them without decoding or filtering anything. Standard
// library only: the build's texture packer compiles this file too.
//
// A .ctex file: "CTEX", then version, width, height, level count and flags as little-endian 32-bit
// numbers, then each level's rows from the top, level 0 first; level i is max(1, width >> i) by
// max(1, height >> i) and the levels go down to 1 by 1. Flag 1: every texel is opaque.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace crease {

struct TextureImage {
  int width = 0, height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  int levels() const { return levelCount(width, height); }
  int levelWidth(int level) const { return std::max(1, width >> level); }
  int levelHeight(int level) const { return std::max(1, height >> level); }
  size_t levelOffset(int level) const;
  // Every level, premultiplied RGBA8, level 0 first.
  const uint8_t* pixels() const { return data_.data(); }
  size_t bytes() const { return empty() ? 0 : chainBytes(width, height); }
  // Every texel fully opaque (then so is every level): drawn over other pictures, it hides them.
  bool opaque() const {
    return !empty() && allOpaque(data_.data(), levelWidth(0) * size_t{1} * levelHeight(0));
  }
  // Whether `texels` RGBA8 texels all have full alpha.
  static bool allOpaque(const uint8_t* rgba, size_t texels);

  static int levelCount(int width, int height);
  // The bytes of the first `levels` levels (0: of all of them).
  static size_t chainBytes(int width, int height, int levels = 0);
  // From straight (not premultiplied) RGBA8 rows from the top: premultiplied, with each level the
  // average of the four texels above it.
  static TextureImage fromStraightRgba(int width, int height, const uint8_t* rgba);

 private:
  std::vector<uint8_t> data_;
};

// A band of rows of one level of a picture, as readers hand them out.
struct TextureBand {
  int level = 0;
  int firstRow = 0, rows = 0;
  int width = 0;  // of the level
  const uint8_t* pixels = nullptr;
};
using TextureBandSink = std::function<void(const TextureBand&)>;

// Every level of an image, one band per level.
void forEachBand(const TextureImage& image, const TextureBandSink& sink);

struct TextureFileSize {
  int width = 0, height = 0;
  bool opaque = false;
};

// The size (and whether the picture is opaque) in a .ctex file's header; nothing when it is not a
// whole, valid .ctex file of this version.
std::optional<TextureFileSize> readTextureFileSize(const std::filesystem::path& file);
// Reads a whole, valid .ctex file band by band into one buffer of about `bandBytes`, so that taking a
// picture to the GPU never holds a second whole copy of it; false (after what was read) when the file
// is not one or ends early.
bool readTextureFileBands(const std::filesystem::path& file, size_t bandBytes, const TextureBandSink& sink);
bool writeTextureFile(const std::filesystem::path& file, const TextureImage& image);

}  // namespace crease
