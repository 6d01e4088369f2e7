/*
 * Loads a TrueType font through stb_truetype, measures and rasterises lines of UTF-8 text, and
 * fits or wraps text on top of that. layoutText measures each line at a probe size, derives the em
 * size that fills the box, then renders into a fresh mask. measure and render walk the pen with
 * the same advances and kerning, and must go on doing so, or the ink would miss the place computed
 * for it. A font has to be loaded successfully before it is measured or rendered.
 */
#include "text.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb_truetype.h>

namespace crease::assetgen {

namespace {

// Decodes UTF-8 into code points; a malformed byte stands for itself.
std::vector<int> codepoints(std::string_view s) {
  std::vector<int> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = 0, cp = c;
    // The lead byte gives the number of continuation bytes, tested from the longest form down
    // because each threshold also admits the longer ones.
    if (c >= 0xF0) {
      extra = 3;
      cp = c & 0x07;
    } else if (c >= 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if (c >= 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    }
    // A sequence cut off by the end of the string is reduced to its lead byte; otherwise the loop
    // below would read past the end.
    if (extra > 0 && i + static_cast<size_t>(extra) >= s.size()) {
      extra = 0;
      cp = c;
    }
    // Each continuation byte adds six bits: 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9, the letter
    // é.
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

// Returns views into text, which must outlive them. There is at least one line even for empty
// text, and a trailing newline adds an empty one; layoutText relies on this when it takes front()
// and back().
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (true) {
    const size_t nl = text.find('\n', start);
    lines.push_back(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace

bool Font::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  info_.assign(sizeof(stbtt_fontinfo), 0);
  auto* info = reinterpret_cast<stbtt_fontinfo*>(info_.data());
  // stb_truetype keeps a pointer into data_ instead of copying it, so the bytes must stay
  // unchanged for as long as info_ is used.
  return !data_.empty() && stbtt_InitFont(info, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0)) != 0;
}

float Font::scale(float em) const {
  const auto* info = reinterpret_cast<const stbtt_fontinfo*>(info_.data());
  return stbtt_ScaleForMappingEmToPixels(info, em);
}

Font::LineMetrics Font::measure(std::string_view line, float em) const {
  const auto* info = reinterpret_cast<const stbtt_fontinfo*>(info_.data());
  const float s = scale(em);
  LineMetrics m;
  m.inkLeft = m.inkTop = 1e9F;
  m.inkRight = m.inkBottom = -1e9F;
  float pen = 0;
  const std::vector<int> cps = codepoints(line);
  for (size_t i = 0; i < cps.size(); ++i) {
    int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointHMetrics(info, cps[i], &advance, &bearing);
    // Glyphs without ink, such as a space, move the pen but leave the ink box alone.
    if (stbtt_GetCodepointBox(info, cps[i], &x0, &y0, &x1, &y1) != 0 && x1 > x0) {
      m.inkLeft = std::min(m.inkLeft, pen + static_cast<float>(x0) * s);
      m.inkRight = std::max(m.inkRight, pen + static_cast<float>(x1) * s);
      // Font y runs up and picture y runs down, so the glyph's top y1 becomes the negated, smaller
      // value.
      m.inkTop = std::min(m.inkTop, -static_cast<float>(y1) * s);
      m.inkBottom = std::max(m.inkBottom, -static_cast<float>(y0) * s);
    }
    pen += static_cast<float>(advance) * s;
    if (i + 1 < cps.size()) pen += static_cast<float>(stbtt_GetCodepointKernAdvance(info, cps[i], cps[i + 1])) * s;
  }
  m.advance = pen;
  // Without any ink the extremes are still crossed at 1e9 and -1e9; they collapse to an empty box.
  if (m.inkRight < m.inkLeft) m.inkLeft = m.inkRight = m.inkTop = m.inkBottom = 0;
  return m;
}

void Font::render(Mask& m, std::string_view line, float em, float x, float baseline) const {
  const auto* info = reinterpret_cast<const stbtt_fontinfo*>(info_.data());
  const float s = scale(em);
  float pen = x;
  const std::vector<int> cps = codepoints(line);
  const float baseFloor = std::floor(baseline);
  const float shiftY = baseline - baseFloor;
  std::vector<unsigned char> glyph;
  for (size_t i = 0; i < cps.size(); ++i) {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(info, cps[i], &advance, &bearing);
    const float penFloor = std::floor(pen);
    // The fraction of the pen goes to the rasteriser and the whole part to the pixel offset: a pen
    // at 10.25 draws at 10 with a shift of 0.25. floor keeps the shift non-negative left of zero
    // too.
    const float shiftX = pen - penFloor;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBoxSubpixel(info, cps[i], s, s, shiftX, shiftY, &x0, &y0, &x1, &y1);
    const int gw = x1 - x0, gh = y1 - y0;
    if (gw > 0 && gh > 0) {
      glyph.assign(static_cast<size_t>(gw) * gh, 0);
      stbtt_MakeCodepointBitmapSubpixel(info, glyph.data(), gw, gh, gw, s, s, shiftX, shiftY, cps[i]);
      const int ox = static_cast<int>(penFloor) + x0, oy = static_cast<int>(baseFloor) + y0;
      for (int gy = 0; gy < gh; ++gy) {
        const int py = oy + gy;
        if (py < 0 || py >= m.height()) continue;
        for (int gx = 0; gx < gw; ++gx) {
          const int px = ox + gx;
          if (px < 0 || px >= m.width()) continue;
          const float a = static_cast<float>(glyph[static_cast<size_t>(gy) * gw + gx]) / 255.0F;
          float& dst = m.ref(px, py);
          // Neighbouring glyph boxes can overlap, so coverage is added and capped at 1.
          dst = std::min(1.0F, dst + a);
        }
      }
    }
    pen += static_cast<float>(advance) * s;
    if (i + 1 < cps.size()) pen += static_cast<float>(stbtt_GetCodepointKernAdvance(info, cps[i], cps[i + 1])) * s;
  }
}

TextBlock layoutText(const Font& font, int width, int height, std::string_view text, const Rect& box,
                     const TextOptions& options) {
  const std::vector<std::string_view> lines = splitLines(text);
  constexpr float kProbe = 100.0F;
  // Measure the ink block at a probe size; every metric scales linearly with the em size.
  std::vector<Font::LineMetrics> probe;
  float inkW = 0;
  for (std::string_view l : lines) {
    probe.push_back(font.measure(l, kProbe));
    inkW = std::max(inkW, probe.back().inkRight - probe.back().inkLeft);
  }
  const float pitch = options.lineSpacing * kProbe;
  const float top = probe.front().inkTop;
  const float bottom = static_cast<float>(lines.size() - 1) * pitch + probe.back().inkBottom;
  // Height runs from the first line's ink top to the last line's ink bottom; the floor of 1 avoids
  // dividing by zero for blank text.
  const float inkH = std::max(bottom - top, 1.0F);
  float em = options.maxEm;
  if (inkW > 0) em = std::min(em, kProbe * box.w / inkW);
  em = std::min(em, kProbe * box.h / inkH);
  const float k = em / kProbe;

  TextBlock block{Mask(width, height), {}, em};
  const float blockTop = box.cy() - inkH * k / 2;
  float minX = 1e9F, maxX = -1e9F;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Font::LineMetrics& pm = probe[i];
    const float lineInkW = (pm.inkRight - pm.inkLeft) * k;
    float inkX = box.x;
    if (options.align == Align::Center) inkX = box.cx() - lineInkW / 2;
    if (options.align == Align::Right) inkX = box.right() - lineInkW;
    const float penX = inkX - pm.inkLeft * k;
    // With two lines, ink top -70, pitch 120 and ink bottom 20, inkH is 210; a box 105 high allows
    // em 50, so the baselines lie 35 and 95 below blockTop.
    const float baseline = blockTop - top * k + static_cast<float>(i) * pitch * k;
    font.render(block.mask, lines[i], em, penX, baseline);
    minX = std::min(minX, inkX);
    maxX = std::max(maxX, inkX + lineInkW);
  }
  block.ink = {minX, blockTop, maxX - minX, inkH * k};
  return block;
}

std::vector<std::string> wrapText(const Font& font, std::string_view text, float em, float maxWidth) {
  std::vector<std::string> out;
  std::string line;
  size_t i = 0;
  while (i < text.size()) {
    const size_t sp = text.find(' ', i);
    const std::string_view word = text.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i);
    const std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    // A word wider than maxWidth still gets a line of its own, because an empty line accepts
    // whatever comes first.
    if (!line.empty() && font.measure(candidate, em).advance > maxWidth) {
      out.push_back(line);
      line = std::string(word);
    } else {
      line = candidate;
    }
    if (sp == std::string_view::npos) break;
    i = sp + 1;
  }
  if (!line.empty()) out.push_back(line);
  return out;
}

}  // namespace crease::assetgen
