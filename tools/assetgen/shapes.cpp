/*
 * Builds shapes as signed distance functions, negative inside and positive outside, each paired
 * with a bounding box. Combining functions wrap copies of their inputs' distance functions, so a
 * result does not depend on the shapes it came from. Nothing is rasterised until toMask or paint
 * samples the distance at pixel centres and turns it into coverage. Those two visit only the box
 * plus a margin, so a box that is too small would cut the shape off.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace crease::assetgen {

namespace {

constexpr float kDeg = std::numbers::pi_v<float> / 180.0F;

Rect boxOf(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }

Rect unionBox(const Rect& a, const Rect& b) {
  return boxOf(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.right(), b.right()),
               std::max(a.bottom(), b.bottom()));
}

// Projects the point onto the line and clamps to the ends. From (0,0) to (10,0), the point (13,4)
// gives t = 1.3, clamped to 1, and distance 5. A segment of zero length uses t = 0, which avoids
// dividing by zero and measures to the point a.
float segmentDistance(float px, float py, Point a, Point b) {
  const float bx = b.x - a.x, by = b.y - a.y;
  const float len2 = bx * bx + by * by;
  const float t = len2 > 0 ? std::clamp(((px - a.x) * bx + (py - a.y) * by) / len2, 0.0F, 1.0F) : 0.0F;
  return length(px - a.x - bx * t, py - a.y - by * t);
}

}  // namespace

Shape roundRect(const Rect& r, float radius) {
  // The radius is capped at half the shorter side, so an oversized one gives a pill: 100 by 40
  // with radius 50 uses 20.
  const float rad = std::min({radius, r.w / 2, r.h / 2});
  const float cx = r.cx(), cy = r.cy(), hx = r.w / 2 - rad, hy = r.h / 2 - rad;
  return {[=](float x, float y) {
            const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
            const float ox = std::max(qx, 0.0F), oy = std::max(qy, 0.0F);
            // The first term measures outside the inner rectangle, the second inside it. For 100
            // by 40 with radius 10, the centre gives q = (-40, -10), so 0 - 10 - 10 = -20, its
            // true depth.
            return length(ox, oy) + std::min(std::max(qx, qy), 0.0F) - rad;
          },
          r};
}

Shape circle(float cx, float cy, float radius) {
  return {[=](float x, float y) { return length(x - cx, y - cy) - radius; },
          {cx - radius, cy - radius, 2 * radius, 2 * radius}};
}

Shape ellipse(float cx, float cy, float rx, float ry) {
  return {[=](float x, float y) {
            const float px = (x - cx) / rx, py = (y - cy) / ry;
            const float k0 = length(px, py);
            const float k1 = length(px / rx, py / ry);
            // An estimate that is exact on the outline but not everywhere else, so wide soft edges
            // can vary in width. At the centre k1 is 0 and the smaller radius stands in. Both
            // radii must be nonzero.
            return k1 > 0 ? k0 * (k0 - 1.0F) / k1 : -std::min(rx, ry);
          },
          {cx - rx, cy - ry, 2 * rx, 2 * ry}};
}

Shape polygon(std::vector<Point> points) {
  // With no points these limits stay inverted, so the box is empty and no pixel is visited.
  float x0 = 1e9F, y0 = 1e9F, x1 = -1e9F, y1 = -1e9F;
  for (const Point& p : points) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {[pts = std::move(points)](float x, float y) {
            float d = 1e9F;
            bool inside = false;
            const size_t n = pts.size();
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
              const Point a = pts[j], b = pts[i];
              d = std::min(d, segmentDistance(x, y, a, b));
              // Counts edges crossed by a ray towards +x; an odd count means inside, whichever way
              // the points wind. The first test skips horizontal edges, so the division is never
              // by zero, and counts a vertex shared by two edges consistently. j trails i from the
              // last point, which closes the outline.
              if ((b.y > y) != (a.y > y) && x < (a.x - b.x) * (y - b.y) / (a.y - b.y) + b.x) inside = !inside;
            }
            return inside ? -d : d;
          },
          boxOf(x0, y0, x1, y1)};
}

Shape capsule(Point a, Point b, float radius) {
  return {[=](float x, float y) { return segmentDistance(x, y, a, b) - radius; },
          boxOf(std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::max(a.x, b.x) + radius,
                std::max(a.y, b.y) + radius)};
}

Shape star(float cx, float cy, float outer, float inner, int points, float rotationDeg) {
  std::vector<Point> pts;
  for (int i = 0; i < points * 2; ++i) {
    const float r = (i % 2 == 0) ? outer : inner;
    const float a = (rotationDeg + 180.0F * static_cast<float>(i) / static_cast<float>(points)) * kDeg;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return polygon(std::move(pts));
}

Shape ring(float cx, float cy, float radius, float width) {
  return {[=](float x, float y) { return std::abs(length(x - cx, y - cy) - radius) - width / 2; },
          {cx - radius - width, cy - radius - width, 2 * (radius + width), 2 * (radius + width)}};
}

// Sweeps from a0Deg up to a1Deg, so the end must not be below the start. For 300 to 400 degrees, a
// pixel at 20 degrees is lifted to 380 and lies on the arc. Pixels outside the sweep measure to
// the nearer end point, which rounds the ends.
Shape arc(float cx, float cy, float radius, float width, float a0Deg, float a1Deg) {
  const float a0 = a0Deg * kDeg, a1 = a1Deg * kDeg;
  const Point p0{cx + radius * std::cos(a0), cy + radius * std::sin(a0)};
  const Point p1{cx + radius * std::cos(a1), cy + radius * std::sin(a1)};
  return {[=](float x, float y) {
            float ang = std::atan2(y - cy, x - cx);
            // Bring the angle into [a0, a0 + 2pi) to test whether it lies on the arc.
            while (ang < a0) ang += 2 * std::numbers::pi_v<float>;
            while (ang >= a0 + 2 * std::numbers::pi_v<float>) ang -= 2 * std::numbers::pi_v<float>;
            if (ang <= a1) return std::abs(length(x - cx, y - cy) - radius) - width / 2;
            return std::min(length(x - p0.x, y - p0.y), length(x - p1.x, y - p1.y)) - width / 2;
          },
          {cx - radius - width, cy - radius - width, 2 * (radius + width), 2 * (radius + width)}};
}

Shape unite(const Shape& a, const Shape& b) {
  return {[da = a.distance, db = b.distance](float x, float y) { return std::min(da(x, y), db(x, y)); },
          unionBox(a.box, b.box)};
}

// The result can't extend beyond a, so a's box is enough. Passing the smaller shape first means
// fewer pixels to visit.
Shape intersect(const Shape& a, const Shape& b) {
  return {[da = a.distance, db = b.distance](float x, float y) { return std::max(da(x, y), db(x, y)); }, a.box};
}

Shape subtract(const Shape& a, const Shape& b) {
  return {[da = a.distance, db = b.distance](float x, float y) { return std::max(da(x, y), -db(x, y)); }, a.box};
}

Shape rotated(const Shape& s, float cx, float cy, float degrees) {
  // Sampling turns the query point backwards into the unrotated shape, hence the negated angle,
  // while the box corners below turn forwards.
  const float c = std::cos(-degrees * kDeg), sn = std::sin(-degrees * kDeg);
  // The rotated box: the box of the rotated corners.
  float x0 = 1e9F, y0 = 1e9F, x1 = -1e9F, y1 = -1e9F;
  const float cb = std::cos(degrees * kDeg), sb = std::sin(degrees * kDeg);
  for (const Point& p : {Point{s.box.x, s.box.y}, Point{s.box.right(), s.box.y}, Point{s.box.x, s.box.bottom()},
                         Point{s.box.right(), s.box.bottom()}}) {
    const float rx = cx + (p.x - cx) * cb - (p.y - cy) * sb, ry = cy + (p.x - cx) * sb + (p.y - cy) * cb;
    x0 = std::min(x0, rx);
    y0 = std::min(y0, ry);
    x1 = std::max(x1, rx);
    y1 = std::max(y1, ry);
  }
  return {[d = s.distance, cx, cy, c, sn](float x, float y) {
            const float dx = x - cx, dy = y - cy;
            return d(cx + dx * c - dy * sn, cy + dx * sn + dy * c);
          },
          boxOf(x0, y0, x1, y1)};
}

Shape offset(const Shape& s, float grow) {
  return {[d = s.distance, grow](float x, float y) { return d(x, y) - grow; }, s.box.inset(-grow)};
}

Shape translated(const Shape& s, float dx, float dy) {
  return {[d = s.distance, dx, dy](float x, float y) { return d(x - dx, y - dy); }, s.box.moved(dx, dy)};
}

Mask toMask(int width, int height, const Shape& s, float softness) {
  Mask m(width, height);
  const float pad = softness + 2.0F;
  const int x0 = std::max(0, static_cast<int>(std::floor(s.box.x - pad)));
  const int y0 = std::max(0, static_cast<int>(std::floor(s.box.y - pad)));
  const int x1 = std::min(width, static_cast<int>(std::ceil(s.box.right() + pad)));
  const int y1 = std::min(height, static_cast<int>(std::ceil(s.box.bottom() + pad)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      m.ref(x, y) = std::clamp(0.5F - s.distance(x + 0.5F, y + 0.5F) / softness, 0.0F, 1.0F);
  return m;
}

void paint(Image& img, const Shape& s, const Paint& p, float opacity, float softness) {
  const float pad = softness + 2.0F;
  const int x0 = std::max(0, static_cast<int>(std::floor(s.box.x - pad)));
  const int y0 = std::max(0, static_cast<int>(std::floor(s.box.y - pad)));
  const int x1 = std::min(img.width(), static_cast<int>(std::ceil(s.box.right() + pad)));
  const int y1 = std::min(img.height(), static_cast<int>(std::ceil(s.box.bottom() + pad)));
  // A shape wholly off the canvas stops here, before a mask with a zero or negative size is made.
  if (x1 <= x0 || y1 <= y0) return;
  Mask m(x1 - x0, y1 - y0);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      m.ref(x - x0, y - y0) = std::clamp(0.5F - s.distance(x + 0.5F, y + 0.5F) / softness, 0.0F, 1.0F);
  // The mask covers just the visited area, so its origin is passed along to put it back in place.
  img.fill(m, p, opacity, x0, y0);
}

void paint(Image& img, const Shape& s, Color c, float opacity, float softness) {
  paint(img, s, Paint::solid(c), opacity, softness);
}

Mask outlineMask(int width, int height, const Shape& s, float lineWidth) {
  // Taking the absolute distance makes a band centred on the edge, half the line inside the shape
  // and half outside.
  const Shape line{[d = s.distance, lineWidth](float x, float y) { return std::abs(d(x, y)) - lineWidth / 2; },
                   s.box.inset(-lineWidth)};
  return toMask(width, height, line);
}

Mask fullMask(int width, int height) {
  Mask m(width, height);
  std::fill(m.data().begin(), m.data().end(), 1.0F);
  return m;
}

}  // namespace crease::assetgen
