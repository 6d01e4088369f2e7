#pragma once
// A TrueType font: metrics, text measuring and line layout, and glyph bitmaps for the renderer.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/resources.h"

struct stbtt_fontinfo;

namespace crease {

class Font : public Resource {
 public:
  static std::vector<std::string> extensions() { return {".ttf"}; }
  static std::shared_ptr<Font> loadFile(const std::filesystem::path& file);
  ~Font() override;

  // Metrics at a font size (the em size in pixels).
  float ascent(float size) const;
  float descent(float size) const;  // negative
  float lineHeight(float size) const;
  float advance(uint32_t codepoint, float size) const;
  float kerning(uint32_t a, uint32_t b, float size) const;
  float measure(std::string_view utf8, float size) const;

  struct Line {
    std::string text;
    float width = 0;
  };
  // Splits at newlines and, when wrapWidth > 0, wraps at spaces (a word longer than the width is broken).
  std::vector<Line> layout(std::string_view utf8, float size, float wrapWidth) const;

  struct GlyphBitmap {
    int width = 0, height = 0;
    int xoff = 0, yoff = 0;  // from the pen position on the baseline to the bitmap's top-left
    std::vector<uint8_t> alpha;
  };
  GlyphBitmap rasterize(uint32_t codepoint, float size) const;

  static std::vector<uint32_t> decodeUtf8(std::string_view s);

 private:
  std::vector<unsigned char> bytes_;
  std::unique_ptr<stbtt_fontinfo> info_;
  // The font's own units (before the size's scale), looked up once: every GUI pass measures its texts
  // again, and the font file's kerning table is slow to search.
  mutable std::unordered_map<uint32_t, int> advances_;
  mutable std::unordered_map<uint64_t, int> kernings_;
};

}  // namespace crease
