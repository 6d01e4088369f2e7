#pragma once
// The GPU copies of Textures: uploaded on first use, freed when their Texture dies (while this lives).

#include <cstdint>
#include <unordered_set>

#include "platform/render/gl.h"
#include "platform/texture.h"

namespace crease {

class GpuTextures {
 public:
  GpuTextures();
  ~GpuTextures();  // frees what is left; call while the GL context is current
  GpuTextures(const GpuTextures&) = delete;
  GpuTextures& operator=(const GpuTextures&) = delete;

  // The GL name of the texture's copy (premultiplied alpha, mipmapped), uploaded on first use; the CPU
  // pixels are then released. A picture that cannot be decoded gets one clear texel, so it is tried once.
  GLuint get(const Texture& texture);
  size_t liveCount() const { return live_.size(); }

 private:
  static void onTextureDestroyed(const Texture& texture);
  uint64_t id_;
  std::unordered_set<GLuint> live_;
};

}  // namespace crease
