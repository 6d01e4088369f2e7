#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace crease::assetgen {

// An RGBA colour with straight (not premultiplied) alpha, components 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};

Color hex(std::uint32_t rgb, float alpha = 1.0F);
Color mix(Color from, Color to, float t);
Color shade(Color c, float factor);     // multiplies the colour channels; below 1 darkens
Color lighten(Color c, float amount);   // moves towards white by amount 0..1
Color withAlpha(Color c, float alpha);

// An axis-aligned rectangle in pixels.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  [[nodiscard]] float right() const { return x + w; }
  [[nodiscard]] float bottom() const { return y + h; }
  [[nodiscard]] float cx() const { return x + w / 2; }
  [[nodiscard]] float cy() const { return y + h / 2; }
  [[nodiscard]] Rect inset(float dx, float dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
  [[nodiscard]] Rect inset(float d) const { return inset(d, d); }
  [[nodiscard]] Rect moved(float dx, float dy) const { return {x + dx, y + dy, w, h}; }
  // A sub-rectangle given in fractions of this one.
  [[nodiscard]] Rect part(float fx, float fy, float fw, float fh) const {
    return {x + fx * w, y + fy * h, fw * w, fh * h};
  }
};

// A coverage (alpha) plane: 0 = outside, 1 = inside, fractional on antialiased edges.
class Mask {
 public:
  Mask() = default;
  Mask(int width, int height);

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] float at(int x, int y) const {
    return (x < 0 || y < 0 || x >= width_ || y >= height_) ? 0.0F : data_[static_cast<size_t>(y) * width_ + x];
  }
  float& ref(int x, int y) { return data_[static_cast<size_t>(y) * width_ + x]; }
  std::vector<float>& data() { return data_; }
  [[nodiscard]] const std::vector<float>& data() const { return data_; }

  void unite(const Mask& other);       // max
  void intersect(const Mask& other);   // product
  void subtract(const Mask& other);    // this * (1 - other)
  [[nodiscard]] Mask shifted(int dx, int dy) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<float> data_;
};

// How a fill is coloured: a solid colour, a linear gradient between two points or a radial gradient.
struct GradientStop {
  float at;
  Color color;
};

class Paint {
 public:
  static Paint solid(Color c);
  static Paint linear(float x0, float y0, float x1, float y1, std::vector<GradientStop> stops);
  static Paint vertical(const Rect& r, Color top, Color bottom);
  static Paint radial(float cx, float cy, float radius, std::vector<GradientStop> stops);
  [[nodiscard]] Color at(float x, float y) const;
  [[nodiscard]] bool isSolid() const { return type_ == Type::Solid; }

 private:
  enum class Type { Solid, Linear, Radial };
  [[nodiscard]] Color ramp(float t) const;
  Type type_ = Type::Solid;
  Color color_{};
  float x0_ = 0, y0_ = 0, dx_ = 0, dy_ = 0, invLen2_ = 0, radius_ = 1;
  std::vector<GradientStop> stops_;
};

// A picture: premultiplied RGBA floats, composited with "source over".
class Image {
 public:
  Image() = default;
  Image(int width, int height);

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] Rect bounds() const { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }

  // Paints the mask's coverage with the paint, the mask shifted by (dx, dy).
  void fill(const Mask& mask, const Paint& paint, float opacity = 1.0F, int dx = 0, int dy = 0);
  void fill(const Mask& mask, Color color, float opacity = 1.0F, int dx = 0, int dy = 0);
  // Draws another picture stretched over the rectangle (area-filtered when shrinking).
  void draw(const Image& src, const Rect& dst, float opacity = 1.0F);
  // Composites another picture unscaled with its top-left corner at (x, y).
  void composite(const Image& src, int x, int y, float opacity = 1.0F);
  // Keeps only what lies inside the mask.
  void clip(const Mask& mask);
  void clear(Color c);

  [[nodiscard]] const std::vector<float>& pixels() const { return px_; }
  [[nodiscard]] std::vector<std::uint8_t> toRgba8() const;
  [[nodiscard]] bool writePng(const std::string& path) const;

 private:
  void blendPixel(size_t i, Color c, float coverage);
  int width_ = 0, height_ = 0;
  std::vector<float> px_;
};

// Paints into a transparent layer that covers only `area` of the picture, then composites the layer in
// place: whole-picture masks inside the drawing then cost only that area. The drawing receives the
// layer and the offset (dx, dy) to add to picture coordinates.
void onLayer(Image& img, const Rect& area, const std::function<void(Image&, float, float)>& draw);

}  // namespace crease::assetgen
