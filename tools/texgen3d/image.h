#pragma once
// A small RGB(A) painting surface for the 3D textures: fills, soft shapes, noise and text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct stbtt_fontinfo;

namespace crease::texgen3d {

struct Rgb {
  float r = 0, g = 0, b = 0;
};
Rgb operator*(Rgb c, float k);
Rgb operator+(Rgb a, Rgb b);
Rgb mix(Rgb a, Rgb b, float t);
Rgb hex(uint32_t rgb);

class Image {
 public:
  Image(int width, int height, Rgb fill = {});
  int width() const { return width_; }
  int height() const { return height_; }
  Rgb get(int x, int y) const { return px_[index(x, y)]; }
  void set(int x, int y, Rgb c) { px_[index(x, y)] = c; }
  // Blends c over the pixel by coverage a (0..1); x wraps around (textures tile sideways).
  void blend(int x, int y, Rgb c, float a);
  void fillRect(float x0, float y0, float x1, float y1, Rgb c, float a = 1);
  // An antialiased ellipse about (cx, cy).
  void fillEllipse(float cx, float cy, float rx, float ry, Rgb c, float a = 1);
  // Multiplies every pixel by 1 + amount * (noise - 0.5): the grain of cloth, grass or concrete. The grain
  // tiles both ways: its cells are sized so that a whole number of them spans the picture.
  void grain(uint32_t seed, float amount, float scale);
  bool writePng(const std::string& file) const;

 private:
  size_t index(int x, int y) const;
  int width_, height_;
  std::vector<Rgb> px_;
};

// Value noise in 0..1, smooth, tiling every `period` units in x and, when `periodY` is above 0, every
// `periodY` units in y (a picture that tiles both ways needs both, or its edges meet in a seam).
float noise(uint32_t seed, float x, float y, int period, int periodY = 0);
// Sums octaves of noise (0..1); each octave doubles both periods, so the sum tiles as one octave does.
float fbm(uint32_t seed, float x, float y, int period, int octaves, int periodY = 0);
// A hash in 0..1 of integers.
float hash01(uint32_t seed, int a, int b = 0);

// Bold text for the advertising boards.
class TextPainter {
 public:
  explicit TextPainter(const std::string& fontFile);
  ~TextPainter();
  bool ok() const { return ok_; }
  float measure(std::string_view text, float pixels) const;
  // Baseline-left at (x, y).
  void draw(Image& img, std::string_view text, float x, float y, float pixels, Rgb c) const;

 private:
  std::vector<unsigned char> bytes_;
  stbtt_fontinfo* info_ = nullptr;
  bool ok_ = false;
};

}  // namespace crease::texgen3d
