#include "platform/texture.h"

#include <stb/stb_image.h>

#include <spdlog/spdlog.h>

namespace crease {

std::shared_ptr<Texture> Texture::loadFile(const std::filesystem::path& file) {
  int w = 0, h = 0, comp = 0;
  // Only the header is read here; pixels wait until something draws them.
  if (!stbi_info(file.string().c_str(), &w, &h, &comp) || w <= 0 || h <= 0) {
    spdlog::warn("picture {} is not a readable PNG", file.filename().string());
    return nullptr;
  }
  auto t = std::make_shared<Texture>();
  t->file_ = file;
  t->width_ = w;
  t->height_ = h;
  return t;
}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::vector<uint8_t> rgba) {
  auto t = std::make_shared<Texture>();
  t->width_ = width;
  t->height_ = height;
  t->pixels_ = std::move(rgba);
  t->decoded_ = true;
  return t;
}

const std::vector<uint8_t>& Texture::pixels() const {
  if (!decoded_) {
    decoded_ = true;
    int w = 0, h = 0, comp = 0;
    unsigned char* data = stbi_load(file_.string().c_str(), &w, &h, &comp, 4);
    if (data && w == width_ && h == height_) {
      pixels_.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    } else {
      spdlog::warn("picture {} could not be decoded", file_.filename().string());
    }
    if (data) stbi_image_free(data);
  }
  return pixels_;
}

void Texture::releasePixels() const {
  if (file_.empty()) return;  // in-memory textures have no file to decode again
  pixels_.clear();
  pixels_.shrink_to_fit();
  decoded_ = false;
}

Texture::~Texture() {
  if (gpuHandle && releaseHook_) releaseHook_(*this);
}

}  // namespace crease
