/*
 * Turns a font's codepoint at a pixel size into a quad's texture coordinates and metrics,
 * rasterizing it only on the first request. A miss runs from the font's atlas through rasterizing
 * and packing to an upload into the newest page, and the result is then cached. Pages are shared
 * by all fonts and sizes, so pages and cached glyphs are only ever dropped together.
 */
#include "platform/render/glyph_atlas.h"

#include <spdlog/spdlog.h>

namespace crease {

GlyphAtlases::~GlyphAtlases() {
  clearAll();
}

void GlyphAtlases::clearAll() {
  for (auto& p : pages_) glDeleteTextures(1, &p.texture);
  pages_.clear();
  atlases_.clear();
}

void GlyphAtlases::trim() {
  if (pages_.size() <= kMaxPages) return;
  // Many fonts and sizes came and went: start again from empty pages (between frames, so no queued
  // quad still points at a page).
  spdlog::debug("glyph atlas over {} pages; rebuilding", kMaxPages);
  clearAll();
}

GlyphAtlases::Atlas& GlyphAtlases::atlasFor(const std::shared_ptr<Font>& font, int pixels) {
  Atlas& a = atlases_[{font.get(), pixels}];
  // A new entry's weak pointer is expired too, so it takes this same path. Texels of the dropped
  // glyphs stay occupied until the pages go.
  if (a.font.expired() || a.font.lock() != font) {
    a.glyphs.clear();
    a.font = font;
  }
  return a;
}

// Shelf packing with a pixel of space around each glyph, so filtering never bleeds a neighbour in.
bool GlyphAtlases::place(int w, int h, AtlasGlyph& out) {
  const int pw = w + 2, ph = h + 2;
  if (pw > kPageSize || ph > kPageSize) return false;
  // The first pass may find no page or a full one and adds a page; the second then fits, as the
  // size was checked above.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!pages_.empty()) {
      Page& p = pages_.back();
      // With shelfX at 1015, a glyph 10 wide needs 12 and would end at 1027, so a new shelf starts
      // below the tallest glyph of this one.
      if (p.shelfX + pw > kPageSize) {
        p.shelfY += p.shelfHeight;
        p.shelfX = 0;
        p.shelfHeight = 0;
      }
      if (p.shelfY + ph <= kPageSize) {
        out.page = p.texture;
        const int x = p.shelfX + 1, y = p.shelfY + 1;
        out.u0 = static_cast<float>(x) / kPageSize;
        out.v0 = static_cast<float>(y) / kPageSize;
        out.u1 = static_cast<float>(x + w) / kPageSize;
        out.v1 = static_cast<float>(y + h) / kPageSize;
        p.shelfX += pw;
        p.shelfHeight = std::max(p.shelfHeight, ph);
        return true;
      }
    }
    Page np;
    np.texture = newPage(kPageSize);
    pages_.push_back(np);
  }
  return false;
}

GLuint GlyphAtlases::newPage(int size) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Glyph uploads never write the border texels, so they must start at zero for linear filtering.
  const std::vector<uint8_t> zeros(static_cast<size_t>(size) * size, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, zeros.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return texture;
}

const AtlasGlyph& GlyphAtlases::glyph(const std::shared_ptr<Font>& font, int pixels, uint32_t codepoint) {
  Atlas& a = atlasFor(font, pixels);
  if (auto it = a.glyphs.find(codepoint); it != a.glyphs.end()) return it->second;
  AtlasGlyph g;
  g.advance = font->advance(codepoint, static_cast<float>(pixels));
  const Font::GlyphBitmap bm = font->rasterize(codepoint, static_cast<float>(pixels));
  if (bm.width > 0 && bm.height > 0) {
    if (place(bm.width, bm.height, g)) {
      glBindTexture(GL_TEXTURE_2D, g.page);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      // Exact despite the floats: the page size is a power of two.
      glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(g.u0 * kPageSize),
                      static_cast<GLint>(g.v0 * kPageSize), bm.width, bm.height, GL_RED, GL_UNSIGNED_BYTE,
                      bm.alpha.data());
      g.width = bm.width;
      g.height = bm.height;
      g.xoff = bm.xoff;
      g.yoff = bm.yoff;
    } else {
      spdlog::warn("glyph U+{:04X} at {} px is too large for the atlas", codepoint, pixels);
      g.page = 0;
    }
  }
  // Blank and oversized glyphs are cached too, with page 0, so neither is rasterized again on each
  // request.
  return a.glyphs.emplace(codepoint, g).first->second;
}

}  // namespace crease
