/*
 * Draws pictures in memory with floating-point pixels. A Mask says how much of each pixel is
 * covered, a Paint gives the color at a point, and Image::fill blends the two into an Image; draw
 * and composite lay one image over another. Image keeps its colors multiplied by alpha, while
 * Color values are not, so blending multiplies on the way in and toRgba8 divides on the way out.
 * Stored values are not clamped before that conversion.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

#include <stb_image_write.h>

namespace crease::assetgen {

// Takes 0xRRGGBB and ignores the bits above: 0xFF8000 gives red 1, green about 0.502 and blue 0.
Color hex(std::uint32_t rgb, float alpha) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0F, static_cast<float>((rgb >> 8) & 0xFF) / 255.0F,
          static_cast<float>(rgb & 0xFF) / 255.0F, alpha};
}

// t is not clamped, so values outside 0 to 1 run past the two colors.
Color mix(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

Color shade(Color c, float factor) {
  return {std::clamp(c.r * factor, 0.0F, 1.0F), std::clamp(c.g * factor, 0.0F, 1.0F),
          std::clamp(c.b * factor, 0.0F, 1.0F), c.a};
}

// The white mixed in carries the alpha of c, which keeps the transparency unchanged.
Color lighten(Color c, float amount) { return mix(c, Color{1, 1, 1, c.a}, amount); }

Color withAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

Mask::Mask(int width, int height)
    : width_(width), height_(height), data_(static_cast<size_t>(width) * height, 0.0F) {}

// Both masks must have the same width and height, here and in the two methods below, since pixels
// are matched by index alone. Taking the larger value keeps overlapping soft edges from adding up:
// 0.5 and 0.5 stay 0.5.
void Mask::unite(const Mask& other) {
  for (size_t i = 0; i < data_.size(); ++i) data_[i] = std::max(data_[i], other.data_[i]);
}

// Coverages multiply, so two half-covered edges leave 0.25.
void Mask::intersect(const Mask& other) {
  for (size_t i = 0; i < data_.size(); ++i) data_[i] *= other.data_[i];
}

void Mask::subtract(const Mask& other) {
  for (size_t i = 0; i < data_.size(); ++i) data_[i] *= 1.0F - other.data_[i];
}

// Positive values move the shape right and down. The uncovered border reads coordinates outside
// this mask and relies on at() for them.
Mask Mask::shifted(int dx, int dy) const {
  Mask out(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.ref(x, y) = at(x - dx, y - dy);
  return out;
}

Paint Paint::solid(Color c) {
  Paint p;
  p.type_ = Type::Solid;
  p.color_ = c;
  return p;
}

Paint Paint::linear(float x0, float y0, float x1, float y1, std::vector<GradientStop> stops) {
  Paint p;
  p.type_ = Type::Linear;
  p.x0_ = x0;
  p.y0_ = y0;
  p.dx_ = x1 - x0;
  p.dy_ = y1 - y0;
  // The inverse squared length is kept so that at() can project a point without dividing. When
  // both ends coincide it is 0, which makes t 0 everywhere.
  const float len2 = p.dx_ * p.dx_ + p.dy_ * p.dy_;
  p.invLen2_ = len2 > 0 ? 1.0F / len2 : 0.0F;
  p.stops_ = std::move(stops);
  return p;
}

Paint Paint::vertical(const Rect& r, Color top, Color bottom) {
  return linear(r.x, r.y, r.x, r.bottom(), {{0, top}, {1, bottom}});
}

Paint Paint::radial(float cx, float cy, float radius, std::vector<GradientStop> stops) {
  Paint p;
  p.type_ = Type::Radial;
  p.x0_ = cx;
  p.y0_ = cy;
  // The lower limit keeps at() from dividing by zero.
  p.radius_ = std::max(radius, 1e-3F);
  p.stops_ = std::move(stops);
  return p;
}

// Stops must be in ascending order. Outside their range the nearest end color holds; between two
// stops the color is mixed: with stops at 0 and 0.5, t = 0.25 lies halfway. Two stops at one
// position make a hard step.
Color Paint::ramp(float t) const {
  if (stops_.empty()) return color_;
  if (t <= stops_.front().at) return stops_.front().color;
  for (size_t i = 1; i < stops_.size(); ++i) {
    if (t <= stops_[i].at) {
      const float span = stops_[i].at - stops_[i - 1].at;
      const float f = span > 0 ? (t - stops_[i - 1].at) / span : 1.0F;
      return mix(stops_[i - 1].color, stops_[i].color, f);
    }
  }
  return stops_.back().color;
}

Color Paint::at(float x, float y) const {
  switch (type_) {
    case Type::Solid:
      return color_;
    case Type::Linear:
      // Projects the point onto the gradient line, 0 at its start and 1 at its end. From (0, 0) to
      // (10, 0), a point at x = 2.5 gives 2.5 x 10 / 100 = 0.25.
      return ramp(((x - x0_) * dx_ + (y - y0_) * dy_) * invLen2_);
    case Type::Radial:
      {
      const float dx = x - x0_, dy = y - y0_;
      return ramp(std::sqrt(dx * dx + dy * dy) / radius_);
    }
  }
  return color_;
}

Image::Image(int width, int height)
    : width_(width), height_(height), px_(static_cast<size_t>(width) * height * 4, 0.0F) {}

// i is the index of the pixel's first float, not the pixel's number. The incoming color is
// multiplied by its alpha here, so callers pass it unmultiplied.
void Image::blendPixel(size_t i, Color c, float coverage) {
  const float a = c.a * coverage;
  if (a <= 0.0F) return;
  const float keep = 1.0F - a;
  px_[i] = c.r * a + px_[i] * keep;
  px_[i + 1] = c.g * a + px_[i + 1] * keep;
  px_[i + 2] = c.b * a + px_[i + 2] * keep;
  px_[i + 3] = a + px_[i + 3] * keep;
}

// dx and dy place the mask on the image, and what sticks out is cut. The paint is sampled at pixel
// centres in image coordinates, so a gradient does not move along with a shifted mask.
void Image::fill(const Mask& mask, const Paint& paint, float opacity, int dx, int dy) {
  const int y0 = std::max(0, dy), y1 = std::min(height_, dy + mask.height());
  const int x0 = std::max(0, dx), x1 = std::min(width_, dx + mask.width());
  const bool solid = paint.isSolid();
  const Color flat = paint.at(0, 0);
  for (int y = y0; y < y1; ++y) {
    const float* row = mask.data().data() + static_cast<size_t>(y - dy) * mask.width() - dx;
    for (int x = x0; x < x1; ++x) {
      const float cov = row[x] * opacity;
      if (cov <= 0.0F) continue;
      blendPixel((static_cast<size_t>(y) * width_ + x) * 4, solid ? flat : paint.at(x + 0.5F, y + 0.5F), cov);
    }
  }
}

void Image::fill(const Mask& mask, Color color, float opacity, int dx, int dy) {
  fill(mask, Paint::solid(color), opacity, dx, dy);
}

void Image::draw(const Image& src, const Rect& dst, float opacity) {
  if (dst.w <= 0 || dst.h <= 0 || src.width_ == 0 || src.height_ == 0) return;
  // At unchanged size and whole-pixel position no resampling is needed, so pixels are copied over
  // one to one and stay sharp.
  if (dst.w == static_cast<float>(src.width_) && dst.h == static_cast<float>(src.height_) && dst.x == std::floor(dst.x) &&
      dst.y == std::floor(dst.y)) {
    composite(src, static_cast<int>(dst.x), static_cast<int>(dst.y), opacity);
    return;
  }
  const float sx = static_cast<float>(src.width_) / dst.w;
  const float sy = static_cast<float>(src.height_) / dst.h;
  const int x0 = std::max(0, static_cast<int>(std::floor(dst.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(dst.y)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(dst.right())));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(dst.bottom())));
  // Each destination pixel averages the source pixels its footprint covers (at least one sample
  // with bilinear weights when enlarging).
  const int taps = std::clamp(static_cast<int>(std::ceil(std::max(sx, sy))), 1, 8);
  // Adds a bilinear sample to out, which the caller must have zeroed. Pixel centres lie at .5,
  // hence the shift: u = 2.5 reads pixel 2 alone, u = 3 half of pixels 2 and 3. Clamping repeats
  // the border pixels.
  auto sample = [&](float u, float v, float out[4]) {
    u = std::clamp(u - 0.5F, 0.0F, static_cast<float>(src.width_ - 1));
    v = std::clamp(v - 0.5F, 0.0F, static_cast<float>(src.height_ - 1));
    const int iu = static_cast<int>(u), iv = static_cast<int>(v);
    const int iu1 = std::min(iu + 1, src.width_ - 1), iv1 = std::min(iv + 1, src.height_ - 1);
    const float fu = u - static_cast<float>(iu), fv = v - static_cast<float>(iv);
    for (int c = 0; c < 4; ++c) {
      auto p = [&](int px, int py) { return src.px_[(static_cast<size_t>(py) * src.width_ + px) * 4 + c]; };
      const float top = p(iu, iv) + (p(iu1, iv) - p(iu, iv)) * fu;
      const float bot = p(iu, iv1) + (p(iu1, iv1) - p(iu, iv1)) * fu;
      out[c] += top + (bot - top) * fv;
    }
  };
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (int ty = 0; ty < taps; ++ty)
        for (int tx = 0; tx < taps; ++tx) {
          const float fx = static_cast<float>(x) + (static_cast<float>(tx) + 0.5F) / static_cast<float>(taps);
          const float fy = static_cast<float>(y) + (static_cast<float>(ty) + 0.5F) / static_cast<float>(taps);
          if (fx < dst.x || fy < dst.y || fx >= dst.right() || fy >= dst.bottom()) continue;
          sample((fx - dst.x) * sx, (fy - dst.y) * sy, acc);
        }
      // Divides by all taps, including those skipped outside dst, so a partly covered edge pixel
      // gets a weaker share: with 2 of 4 samples inside, half.
      const float norm = opacity / static_cast<float>(taps * taps);
      const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
      const float a = acc[3] * norm;
      const float keep = 1.0F - a;
      for (int c = 0; c < 3; ++c) px_[i + c] = acc[c] * norm + px_[i + c] * keep;
      px_[i + 3] = a + px_[i + 3] * keep;
    }
  }
}

void Image::composite(const Image& src, int x, int y, float opacity) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width_, x + src.width_), y1 = std::min(height_, y + src.height_);
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) {
      const size_t s = (static_cast<size_t>(py - y) * src.width_ + (px - x)) * 4;
      const float a = src.px_[s + 3] * opacity;
      if (a <= 0.0F) continue;
      const size_t d = (static_cast<size_t>(py) * width_ + px) * 4;
      const float keep = 1.0F - a;
      // The source color already contains its alpha, so it is scaled by opacity alone; using a
      // here would apply alpha twice.
      for (int c = 0; c < 3; ++c) px_[d + c] = src.px_[s + c] * opacity + px_[d + c] * keep;
      px_[d + 3] = a + px_[d + 3] * keep;
    }
  }
}

// The layer covers just the part of area inside the image, rounded outward to whole pixels. The
// callback must add the two offsets to its coordinates: for an area starting at x = 12.5 the layer
// starts at 12 and the offset is -12. An area wholly outside skips the callback.
void onLayer(Image& img, const Rect& area, const std::function<void(Image&, float, float)>& draw) {
  const int x0 = std::max(0, static_cast<int>(std::floor(area.x))), y0 = std::max(0, static_cast<int>(std::floor(area.y)));
  const int x1 = std::min(img.width(), static_cast<int>(std::ceil(area.right())));
  const int y1 = std::min(img.height(), static_cast<int>(std::ceil(area.bottom())));
  if (x1 <= x0 || y1 <= y0) return;
  Image layer(x1 - x0, y1 - y0);
  draw(layer, -static_cast<float>(x0), -static_cast<float>(y0));
  img.composite(layer, x0, y0);
}

void Image::clip(const Mask& mask) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const float m = mask.at(x, y);
      const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
      // All four channels shrink together because color is stored multiplied by alpha; scaling
      // alpha alone would brighten the result.
      for (int c = 0; c < 4; ++c) px_[i + c] *= m;
    }
}

// Replaces the pixels instead of blending over them.
void Image::clear(Color c) {
  for (size_t i = 0; i < px_.size(); i += 4) {
    px_[i] = c.r * c.a;
    px_[i + 1] = c.g * c.a;
    px_[i + 2] = c.b * c.a;
    px_[i + 3] = c.a;
  }
}

std::vector<std::uint8_t> Image::toRgba8() const {
  std::vector<std::uint8_t> out(px_.size());
  auto q = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0F, 1.0F) * 255.0F + 0.5F); };
  for (size_t i = 0; i < px_.size(); i += 4) {
    const float a = px_[i + 3];
    // Fully transparent pixels store black so that the files compress and stay deterministic.
    if (a <= 1.0F / 512.0F) {
      out[i] = out[i + 1] = out[i + 2] = out[i + 3] = 0;
      continue;
    }
    // Undoes the multiplication by alpha, since PNG stores plain colors. The branch above has
    // already taken out alphas near zero, so the division is well defined.
    for (int c = 0; c < 3; ++c) out[i + c] = q(px_[i + c] / a);
    out[i + 3] = q(a);
  }
  return out;
}

bool Image::writePng(const std::string& path) const {
  const std::vector<std::uint8_t> rgba = toRgba8();
  // Rows are packed without padding, hence a stride of width times 4. A failed write comes back as
  // false.
  return stbi_write_png(path.c_str(), width_, height_, 4, rgba.data(), width_ * 4) != 0;
}

}  // namespace crease::assetgen
