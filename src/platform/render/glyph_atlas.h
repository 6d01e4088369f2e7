#pragma once
// Glyph bitmaps of the fonts in use, rasterized on first use into shared single-channel atlas pages.

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/font.h"
#include "platform/render/gl.h"

namespace crease {

struct AtlasGlyph {
  GLuint page = 0;  // 0: nothing to draw (a space)
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  int width = 0, height = 0;  // bitmap pixels
  int xoff = 0, yoff = 0;     // from the pen on the baseline to the bitmap's top-left
  float advance = 0;
};

class GlyphAtlases {
 public:
  GlyphAtlases() = default;
  ~GlyphAtlases();  // call while the GL context is current
  GlyphAtlases(const GlyphAtlases&) = delete;
  GlyphAtlases& operator=(const GlyphAtlases&) = delete;

  // The glyph of a codepoint of `font` at an em size in whole pixels.
  const AtlasGlyph& glyph(const std::shared_ptr<Font>& font, int pixels, uint32_t codepoint);
  size_t pageCount() const { return pages_.size(); }
  // Between frames: drops every page once there are too many.
  void trim();
  static constexpr int kPageSize = 1024;  // texels on a side
  // An empty page of `size` texels on a side, read as every page is (bound to GL_TEXTURE_2D).
  static GLuint newPage(int size);

 private:
  static constexpr size_t kMaxPages = 8;
  struct Page {
    GLuint texture = 0;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
  };
  // One atlas per (font, pixel size); the weak pointer tells a dead font from a new one at its address.
  struct Atlas {
    std::weak_ptr<Font> font;
    std::unordered_map<uint32_t, AtlasGlyph> glyphs;
  };
  Atlas& atlasFor(const std::shared_ptr<Font>& font, int pixels);
  bool place(int w, int h, AtlasGlyph& out);
  void clearAll();

  std::map<std::pair<const Font*, int>, Atlas> atlases_;
  std::vector<Page> pages_;
};

}  // namespace crease
