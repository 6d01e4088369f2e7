#include "platform/render/gpu_textures.h"

#include <unordered_map>
#include <vector>

#include <spdlog/spdlog.h>

namespace crease {

namespace {
uint64_t g_nextId = 1;
// Which GpuTextures made which owner id; a texture whose owner is gone has nothing to free.
std::unordered_map<uint64_t, GpuTextures*>& owners() {
  static std::unordered_map<uint64_t, GpuTextures*> m;
  return m;
}
}  // namespace

GpuTextures::GpuTextures() : id_(g_nextId++) {
  owners()[id_] = this;
  Texture::setReleaseHook(&GpuTextures::onTextureDestroyed);
}

GpuTextures::~GpuTextures() {
  owners().erase(id_);
  for (GLuint name : live_) glDeleteTextures(1, &name);
}

void GpuTextures::onTextureDestroyed(const Texture& texture) {
  auto it = owners().find(texture.gpuOwner);
  if (it == owners().end()) return;
  GLuint name = texture.gpuHandle;
  if (it->second->live_.erase(name)) glDeleteTextures(1, &name);
  texture.gpuHandle = 0;
}

GLuint GpuTextures::get(const Texture& texture) {
  if (texture.gpuHandle && texture.gpuOwner == id_) return texture.gpuHandle;
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  const auto& px = texture.pixels();
  const size_t want = static_cast<size_t>(texture.width()) * static_cast<size_t>(texture.height()) * 4;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (texture.width() > 0 && texture.height() > 0 && px.size() == want) {
    // Premultiplied, so mipmaps and filtering never pull the colour of clear texels into edges.
    std::vector<uint8_t> pre(px);
    for (size_t i = 0; i < pre.size(); i += 4) {
      const unsigned a = pre[i + 3];
      if (a == 255) continue;
      for (size_t c = 0; c < 3; ++c) pre[i + c] = static_cast<uint8_t>((pre[i + c] * a + 127) / 255);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pre.data());
  } else {
    spdlog::warn("picture {} has no pixels; drawn clear", texture.path());
    const uint8_t clear[4] = {0, 0, 0, 0};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
  }
  glGenerateMipmap(GL_TEXTURE_2D);
  // The GUI draws with these (the 3D view binds a repeating sampler over them). Pictures are made for
  // screens twice the design size, so one mip level down is what a design-size screen shows; blending
  // two levels for every pixel costs more than it shows.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  texture.releasePixels();
  texture.gpuHandle = name;
  texture.gpuOwner = id_;
  live_.insert(name);
  gl::checkError("texture upload");
  return name;
}

}  // namespace crease
