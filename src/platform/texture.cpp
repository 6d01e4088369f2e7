/*
 * Loads a picture in two stages. loadFile() takes the size and opacity from the header and
 * remembers the path; readBands() later fetches the pixels, from the file or from the memory given
 * to fromPixels(), and passes them to the sink as premultiplied mip levels. The pixels of a
 * picture from a file are not kept between calls.
 */
#include "platform/texture.h"

#include <stb/stb_image.h>

#include <spdlog/spdlog.h>

namespace crease {

std::shared_ptr<Texture> Texture::loadFile(const std::filesystem::path& file) {
  int w = 0, h = 0, comp = 0;
  bool opaque = false;
  // Only the header is read here; pixels wait until something draws them.
  if (file.extension() == ".ctex") {
    const auto size = readTextureFileSize(file);
    if (!size) {
      spdlog::warn("picture {} is not a whole texture file", file.filename().string());
      return nullptr;
    }
    w = size->width;
    h = size->height;
    opaque = size->opaque;
  } else if (!stbi_info(file.string().c_str(), &w, &h, &comp) || w <= 0 || h <= 0) {
    spdlog::warn("picture {} is not a readable PNG", file.filename().string());
    return nullptr;
  } else {
    // stb counts the channels: 1 is grey, 2 grey with alpha, 3 RGB and 4 RGBA.
    opaque = comp == 1 || comp == 3;  // no alpha channel
  }
  auto t = std::make_shared<Texture>();
  t->file_ = file;
  t->width_ = w;
  t->height_ = h;
  t->opaque_ = opaque;
  if (!opaque) t->solidPart_ = readSolidPart(solidPartFile(file), w, h);
  return t;
}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::vector<uint8_t> rgba) {
  auto t = std::make_shared<Texture>();
  t->width_ = width;
  t->height_ = height;
  // The length is compared before the scan, so allOpaque() never reads past a buffer that is too
  // short.
  t->opaque_ = width > 0 && height > 0 &&
               rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4 &&
               TextureImage::allOpaque(rgba.data(), rgba.size() / 4);
  t->pixels_ = std::move(rgba);
  return t;
}

bool Texture::readBands(const TextureBandSink& sink) const {
  // A band of about a megabyte: big enough for few reads, small enough to add nothing to the memory
  // a picture takes on its way up.
  constexpr size_t kBandBytes = size_t{1} << 20;
  const size_t want =
      static_cast<size_t>(std::max(0, width_)) * static_cast<size_t>(std::max(0, height_)) * 4;
  bool read = false;
  if (file_.empty()) {
    // A 2 by 2 picture needs exactly 16 bytes; a wrong length or an empty picture counts as
    // unread.
    if (pixels_.size() == want && want > 0) {
      forEachBand(TextureImage::fromStraightRgba(width_, height_, pixels_.data()), sink);
      read = true;
    }
  } else if (file_.extension() == ".ctex") {
    read = readTextureFileBands(file_, kBandBytes, sink);
  } else {
    int w = 0, h = 0, comp = 0;
    unsigned char* data = stbi_load(file_.string().c_str(), &w, &h, &comp, 4);
    // The file may have changed since loadFile(), and the sink must not get a size other than the
    // one width() and height() report.
    if (data && w == width_ && h == height_) {
      forEachBand(TextureImage::fromStraightRgba(w, h, data), sink);
      read = true;
    }
    if (data) stbi_image_free(data);
  }
  if (!read) spdlog::warn("picture {} could not be read", file_.filename().string());
  return read;
}

Texture::~Texture() {
  // Runs in the destructor body, while the members the hook may read still exist.
  if (gpuHandle && releaseHook_) releaseHook_(*this);
}

}  // namespace crease
