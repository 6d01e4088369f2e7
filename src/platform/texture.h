#pragma once
// A picture loaded from a PNG: its size at once, its pixels decoded when a renderer first needs them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/resources.h"

namespace crease {

class Texture : public Resource {
 public:
  static std::vector<std::string> extensions() { return {".png"}; }
  static std::shared_ptr<Texture> loadFile(const std::filesystem::path& file);
  // A texture made in memory (tests, render targets, procedural content); RGBA8, rows top to bottom.
  static std::shared_ptr<Texture> fromPixels(int width, int height, std::vector<uint8_t> rgba);

  int width() const { return width_; }
  int height() const { return height_; }
  // RGBA8 pixels, rows top to bottom; decodes the file on first call. Empty when decoding fails.
  const std::vector<uint8_t>& pixels() const;
  void releasePixels() const;  // after upload, so only the GPU copy stays

  // The renderer's handle for its GPU copy (0 = not uploaded). Owned and freed by the renderer.
  mutable uint32_t gpuHandle = 0;
  mutable uint64_t gpuOwner = 0;  // which renderer instance made the handle
  ~Texture() override;
  static void setReleaseHook(void (*hook)(const Texture&)) { releaseHook_ = hook; }

 private:
  std::filesystem::path file_;
  int width_ = 0, height_ = 0;
  mutable std::vector<uint8_t> pixels_;
  mutable bool decoded_ = false;
  static inline void (*releaseHook_)(const Texture&) = nullptr;
};

}  // namespace crease
