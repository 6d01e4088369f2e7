/*
 * Paints on a picture of floating-point RGB held row by row, where values may leave 0..1 until
 * writePng clamps them to bytes. Shapes and text reach the pixels through blend, which weighs a
 * colour by coverage and finds the pixel with index. Grain instead scales pixels by fbm, which
 * sums octaves of noise, itself interpolated from hash01 at whole-number grid corners, so equal
 * seeds and coordinates give equal pictures.
 */
#include "image.h"

#include <stb/stb_image_write.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace crease::texgen3d {

Rgb operator*(Rgb c, float k) {
  return {c.r * k, c.g * k, c.b * k};
}
Rgb operator+(Rgb a, Rgb b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}
Rgb mix(Rgb a, Rgb b, float t) {
  return a * (1 - t) + b * t;
}
Rgb hex(uint32_t v) {
  return {static_cast<float>((v >> 16) & 255) / 255.0f, static_cast<float>((v >> 8) & 255) / 255.0f,
          static_cast<float>(v & 255) / 255.0f};
}

Image::Image(int width, int height, Rgb fill)
    : width_(width), height_(height), px_(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

size_t Image::index(int x, int y) const {
  // The remainder keeps the sign of x, hence the second step: at width 256, x = -1 gives -1, then
  // 255.
  x = ((x % width_) + width_) % width_;
  y = std::clamp(y, 0, height_ - 1);
  return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
}

void Image::blend(int x, int y, Rgb c, float a) {
  // Rows off the picture are dropped here because index would clamp them, smearing a shape that
  // crosses the top along row 0.
  if (y < 0 || y >= height_ || a <= 0) return;
  Rgb& p = px_[index(x, y)];
  p = mix(p, c, std::min(a, 1.0f));
}

void Image::fillRect(float x0, float y0, float x1, float y1, Rgb c, float a) {
  // Columns outside the picture wrap in blend: at width 256, a stripe from -2 to 2 paints columns
  // 254, 255, 0 and 1.
  for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); ++y)
    for (int x = static_cast<int>(std::floor(x0)); x < static_cast<int>(std::ceil(x1)); ++x) {
      // Coverage of the pixel by the rectangle, for soft edges.
      const float cx = std::clamp(std::min(x1, x + 1.0f) - std::max(x0, static_cast<float>(x)), 0.0f, 1.0f);
      const float cy = std::clamp(std::min(y1, y + 1.0f) - std::max(y0, static_cast<float>(y)), 0.0f, 1.0f);
      blend(x, y, c, a * cx * cy);
    }
}

void Image::fillEllipse(float cx, float cy, float rx, float ry, Rgb c, float a) {
  for (int y = static_cast<int>(std::floor(cy - ry - 1)); y <= static_cast<int>(std::ceil(cy + ry + 1)); ++y)
    for (int x = static_cast<int>(std::floor(cx - rx - 1)); x <= static_cast<int>(std::ceil(cx + rx + 1));
         ++x) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      // d is 1 on the rim. Scaled by the smaller radius, it becomes roughly a distance in pixels:
      // for a circle of radius 3, a pixel centre on the rim gets coverage 0.5 and one half a pixel
      // inside gets 1. Both radii must be above 0.
      const float d = std::sqrt(dx * dx + dy * dy);
      const float edge = std::min(rx, ry);
      blend(x, y, c, a * std::clamp((1 - d) * edge + 0.5f, 0.0f, 1.0f));
    }
}

void Image::grain(uint32_t seed, float amount, float scale) {
  // Rounds to a whole number of cells, then stretches the cells to fit: width 256 at scale 100
  // gives 3 cells of about 85.3 pixels. At least 1 is kept, since 0 would divide by zero below.
  const int periodX = std::max(1, static_cast<int>(std::lround(static_cast<float>(width_) / scale)));
  const int periodY = std::max(1, static_cast<int>(std::lround(static_cast<float>(height_) / scale)));
  const float cellX = static_cast<float>(width_) / static_cast<float>(periodX);
  const float cellY = static_cast<float>(height_) / static_cast<float>(periodY);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const float n =
          fbm(seed, static_cast<float>(x) / cellX, static_cast<float>(y) / cellY, periodX, 3, periodY);
      Rgb& p = px_[index(x, y)];
      p = p * (1 + amount * (n - 0.5f));
    }
}

bool Image::writePng(const std::string& file) const {
  std::vector<uint8_t> bytes(px_.size() * 3);
  // Clamping comes before the cast, so a channel that grain pushed above 1 ends at 255 instead of
  // overflowing the byte.
  auto q = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (size_t i = 0; i < px_.size(); ++i) {
    bytes[i * 3] = q(px_[i].r);
    bytes[i * 3 + 1] = q(px_[i].g);
    bytes[i * 3 + 2] = q(px_[i].b);
  }
  return stbi_write_png(file.c_str(), width_, height_, 3, bytes.data(), width_ * 3) != 0;
}

float hash01(uint32_t seed, int a, int b) {
  uint32_t h =
      seed * 0x9E3779B9u ^ static_cast<uint32_t>(a) * 0x85EBCA6Bu ^ static_cast<uint32_t>(b) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  // A float holds any 24-bit integer exactly, so both 0 and 1 can come out.
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float noise(uint32_t seed, float x, float y, int period, int periodY) {
  // floor, unlike a plain cast, keeps the fractions in 0..1 for negative coordinates too.
  const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(xi), fy = y - static_cast<float>(yi);
  // With period 12, corner 12 takes the value of corner 0, which closes the seam; a period of 0
  // leaves that axis unwrapped.
  auto wrap = [](int v, int p) { return p > 0 ? ((v % p) + p) % p : v; };
  auto at = [&](int i, int j) { return hash01(seed, wrap(i, period), wrap(j, periodY)); };
  // This curve is flat at 0 and 1, so the slope doesn't break where cells meet.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = at(xi, yi) + (at(xi + 1, yi) - at(xi, yi)) * sx;
  const float b = at(xi, yi + 1) + (at(xi + 1, yi + 1) - at(xi, yi + 1)) * sx;
  return a + (b - a) * sy;
}

float fbm(uint32_t seed, float x, float y, int period, int octaves, int periodY) {
  float sum = 0, weight = 0, amp = 1;
  for (int o = 0; o < octaves; ++o) {
    sum += noise(seed + static_cast<uint32_t>(o) * 101u, x, y, period, periodY) * amp;
    weight += amp;
    amp *= 0.5f;
    x *= 2;
    y *= 2;
    period *= 2;
    periodY *= 2;
  }
  // Dividing by the summed amplitudes (1.75 for three octaves) brings the result back to 0..1;
  // octaves must be at least 1.
  return sum / weight;
}

TextPainter::TextPainter(const std::string& fontFile) {
  std::ifstream in(fontFile, std::ios::binary);
  bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  info_ = new stbtt_fontinfo;
  // The font info points into bytes_, so that buffer must stay unchanged while info_ is in use.
  // The empty check comes first to keep stb from reading a buffer with no data.
  ok_ =
      !bytes_.empty() && stbtt_InitFont(info_, bytes_.data(), stbtt_GetFontOffsetForIndex(bytes_.data(), 0));
}

TextPainter::~TextPainter() {
  delete info_;
}

float TextPainter::measure(std::string_view text, float pixels) const {
  if (!ok_) return 0;
  const float s = stbtt_ScaleForPixelHeight(info_, pixels);
  float w = 0;
  for (char ch : text) {
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(info_, static_cast<unsigned char>(ch), &adv, &lsb);
    w += static_cast<float>(adv) * s;
  }
  return w;
}

void TextPainter::draw(Image& img, std::string_view text, float x, float y, float pixels, Rgb c) const {
  if (!ok_) return;
  const float s = stbtt_ScaleForPixelHeight(info_, pixels);
  for (char ch : text) {
    const int cp = static_cast<unsigned char>(ch);
    int w = 0, h = 0, xo = 0, yo = 0;
    // A blank glyph such as a space leaves w and h at 0, so the loops skip the bitmap, but the pen
    // still advances.
    unsigned char* bm = stbtt_GetCodepointBitmap(info_, s, s, cp, &w, &h, &xo, &yo);
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        img.blend(static_cast<int>(std::lround(x)) + xo + i, static_cast<int>(std::lround(y)) + yo + j, c,
                  static_cast<float>(bm[j * w + i]) / 255.0f);
    stbtt_FreeBitmap(bm, nullptr);
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(info_, cp, &adv, &lsb);
    // x keeps its fraction and is rounded only when placing a glyph, so rounding errors don't add
    // up along the text. The advances are those measure sums, without kerning.
    x += static_cast<float>(adv) * s;
  }
}

}  // namespace crease::texgen3d
