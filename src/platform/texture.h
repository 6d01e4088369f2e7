#pragma once
// A picture: its size at once, its pixels read when a renderer first uploads it. The build writes every
// picture as a .ctex file (ready to upload, see texture_file.h); a PNG is decoded and filtered here.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/picture_solid_part.h"
#include "platform/resources.h"
#include "platform/texture_file.h"

namespace crease {

class Texture : public Resource {
 public:
  static constexpr const char* kKindName = "picture";
  static std::vector<std::string> extensions() { return {".ctex", ".png"}; }
  static std::shared_ptr<Texture> loadFile(const std::filesystem::path& file);
  // A texture made in memory (tests, render targets, procedural content); RGBA8, rows top to bottom.
  static std::shared_ptr<Texture> fromPixels(int width, int height, std::vector<uint8_t> rgba);

  int width() const { return width_; }
  int height() const { return height_; }
  // Known at load: every texel fully opaque, so whatever it is drawn over is hidden. A PNG with an
  // alpha channel is not looked into and counts as not opaque.
  bool opaque() const { return opaque_; }
  // Known at load too, for a picture from a file that is not opaque all over: the part of it that is,
  // from the packer's file beside it (see picture_solid_part.h); nothing when it has none.
  const std::optional<SolidPart>& solidPart() const { return solidPart_; }
  // The picture as the GPU takes it (premultiplied, every mip level), read from its file on each call
  // and handed over a band of rows at a time; false (logged) when the file cannot be read whole.
  bool readBands(const TextureBandSink& sink) const;
  // The file it was loaded from; empty for one made in memory.
  const std::filesystem::path& file() const { return file_; }
  // Different for every Texture made in this run (a picture's content never changes).
  uint64_t id() const { return id_; }

  // The renderer's handle for its GPU copy (0 = not uploaded). Owned and freed by the renderer.
  mutable uint32_t gpuHandle = 0;
  mutable uint64_t gpuOwner = 0;      // which renderer instance made the handle
  mutable uint64_t gpuUsedFrame = 0;  // the renderer's frame it was last asked for in
  mutable int gpuLevels = 0;          // how many mip levels, from the largest, the copy holds
  ~Texture() override;
  static void setReleaseHook(void (*hook)(const Texture&)) { releaseHook_ = hook; }

 private:
  static inline uint64_t nextId_ = 1;
  uint64_t id_ = nextId_++;
  std::filesystem::path file_;
  int width_ = 0, height_ = 0;
  bool opaque_ = false;
  std::optional<SolidPart> solidPart_;
  std::vector<uint8_t> pixels_;  // straight RGBA8 of a texture made in memory
  static inline void (*releaseHook_)(const Texture&) = nullptr;
};

}  // namespace crease
