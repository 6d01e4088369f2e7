/*
 * Loads a TrueType font through stb_truetype and answers what text drawing needs: metrics, widths,
 * wrapped lines and glyph bitmaps. Glyph advances and kernings are cached in the font's own units
 * and scaled to the asked size on each call. Line layout rests on measure, which decodes UTF-8 and
 * adds up both. The const measuring calls write to the caches, so threads sharing a font need
 * outside locking.
 */
#include "platform/font.h"

#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

namespace crease {

std::shared_ptr<Font> Font::loadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  auto f = std::make_shared<Font>();
  // stb_truetype keeps a pointer into these bytes, so bytes_ must stay unchanged for as long as
  // info_ is used.
  f->bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  f->info_ = std::make_unique<stbtt_fontinfo>();
  // The empty check comes first because the offset lookup reads the file's header. Index 0 picks
  // the first font of a collection.
  if (f->bytes_.empty() ||
      !stbtt_InitFont(f->info_.get(), f->bytes_.data(), stbtt_GetFontOffsetForIndex(f->bytes_.data(), 0)))
    return nullptr;
  return f;
}

// Defined here because deleting info_ needs the full stbtt_fontinfo, which the header only
// declares.
Font::~Font() = default;

// Pixels per font unit: with 2048 units to the em, size 32 gives 32 / 2048 = 1/64.
static float emScale(const stbtt_fontinfo* info, float size) {
  return stbtt_ScaleForMappingEmToPixels(info, size);
}

float Font::ascent(float size) const {
  int a, d, g;
  stbtt_GetFontVMetrics(info_.get(), &a, &d, &g);
  return static_cast<float>(a) * emScale(info_.get(), size);
}

float Font::descent(float size) const {
  int a, d, g;
  stbtt_GetFontVMetrics(info_.get(), &a, &d, &g);
  return static_cast<float>(d) * emScale(info_.get(), size);
}

float Font::lineHeight(float size) const {
  int a, d, g;
  stbtt_GetFontVMetrics(info_.get(), &a, &d, &g);
  // The descent is negative, so subtracting it adds its depth: 1900 - (-500) + 0 units at a scale
  // of 1/64 make 37.5 pixels.
  return static_cast<float>(a - d + g) * emScale(info_.get(), size);
}

float Font::advance(uint32_t cp, float size) const {
  auto [at, added] = advances_.try_emplace(cp, 0);
  if (added) {
    int lsb;
    stbtt_GetCodepointHMetrics(info_.get(), static_cast<int>(cp), &at->second, &lsb);
  }
  return static_cast<float>(at->second) * emScale(info_.get(), size);
}

float Font::kerning(uint32_t a, uint32_t b, float size) const {
  // The pair is ordered, with the first character in the high 32 bits: 0x41 before 0x56 gives the
  // key 0x4100000056, and the reverse pair has its own entry.
  auto [at, added] = kernings_.try_emplace(uint64_t{a} << 32 | b, 0);
  if (added)
    at->second = stbtt_GetCodepointKernAdvance(info_.get(), static_cast<int>(a), static_cast<int>(b));
  return static_cast<float>(at->second) * emScale(info_.get(), size);
}

std::vector<uint32_t> Font::decodeUtf8(std::string_view s) {
  std::vector<uint32_t> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // Stays in place for a stray byte or a sequence cut off by the end of the text; one byte is
    // then skipped and decoding goes on.
    uint32_t cp = 0xFFFD;
    size_t len = 1;
    if (c < 0x80) {
      cp = c;
    } else if ((c >> 5) == 0x6 && i + 1 < s.size()) {
      cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
      len = 2;
    } else if ((c >> 4) == 0xE && i + 2 < s.size()) {
      // The bytes E2 82 AC give 0x2000 | 0x80 | 0x2C = 0x20AC.
      cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
           (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
      len = 3;
    } else if ((c >> 3) == 0x1E && i + 3 < s.size()) {
      cp = ((c & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
           ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) |
           (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
      len = 4;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

float Font::measure(std::string_view utf8, float size) const {
  const auto cps = decodeUtf8(utf8);
  float w = 0;
  for (size_t i = 0; i < cps.size(); ++i) {
    w += advance(cps[i], size);
    if (i + 1 < cps.size()) w += kerning(cps[i], cps[i + 1], size);
  }
  return w;
}

// The inverse of decodeUtf8 for one character, so that layout can rebuild a long word piece by
// piece.
static std::string encodeUtf8(uint32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
  return out;
}

std::vector<Font::Line> Font::layout(std::string_view text, float size, float wrapWidth) const {
  std::vector<Line> lines;
  auto push = [&](std::string s) {
    const float w = measure(s, size);
    lines.push_back({std::move(s), w});
  };
  // Empty text still gives one empty line, and a newline at the end adds another.
  size_t start = 0;
  while (true) {
    const size_t nl = text.find('\n', start);
    const std::string_view para =
        text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (wrapWidth <= 0) {
      push(std::string(para));
    } else {
      // Greedy wrap at spaces; a word wider than the line is broken between characters.
      std::string current;
      size_t p = 0;
      while (true) {
        const size_t sp = para.find(' ', p);
        const std::string_view word =
            para.substr(p, sp == std::string_view::npos ? std::string_view::npos : sp - p);
        std::string candidate = current.empty() ? std::string(word) : current + " " + std::string(word);
        if (measure(candidate, size) <= wrapWidth) {
          current = std::move(candidate);
        } else {
          // The word does not fit, so the line is closed and the word refilled by characters. With
          // 10-pixel characters, no kerning and a width of 50, "aaaa bbbbbbb" becomes "aaaa",
          // "bbbbb" and "bb".
          if (!current.empty()) push(std::move(current));
          current.clear();
          for (uint32_t cp : decodeUtf8(word)) {
            std::string ch = encodeUtf8(cp);
            // The empty check keeps a character wider than the line from pushing an empty line
            // before itself.
            if (!current.empty() && measure(current + ch, size) > wrapWidth) {
              push(std::move(current));
              current.clear();
            }
            current += ch;
          }
        }
        if (sp == std::string_view::npos) break;
        p = sp + 1;
      }
      push(std::move(current));
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

Font::GlyphBitmap Font::rasterize(uint32_t cp, float size) const {
  GlyphBitmap g;
  const float s = emScale(info_.get(), size);
  int x0, y0, x1, y1;
  stbtt_GetCodepointBitmapBox(info_.get(), static_cast<int>(cp), s, s, &x0, &y0, &x1, &y1);
  g.width = x1 - x0;
  g.height = y1 - y0;
  g.xoff = x0;
  g.yoff = y0;
  if (g.width <= 0 || g.height <= 0) {
    g.width = g.height = 0;
    return g;
  }
  g.alpha.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.height));
  // The box above was computed at the same scale, so the glyph fits the buffer; rows are g.width
  // bytes apart.
  stbtt_MakeCodepointBitmap(info_.get(), g.alpha.data(), g.width, g.height, g.width, s, s,
                            static_cast<int>(cp));
  return g;
}

}  // namespace crease
