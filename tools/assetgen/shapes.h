#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "canvas.h"

namespace crease::assetgen {

struct Point {
  float x = 0, y = 0;
};

// Length of (x, y); std::hypot guards against overflow that these pixel-sized values never reach,
// and costs several times as much.
inline float length(float x, float y) { return std::sqrt(x * x + y * y); }

// A 2D shape given by its signed distance (negative inside, in pixels) and a bounding box.
struct Shape {
  std::function<float(float, float)> distance;
  Rect box;
};

Shape roundRect(const Rect& r, float radius);
Shape circle(float cx, float cy, float radius);
Shape ellipse(float cx, float cy, float rx, float ry);
Shape polygon(std::vector<Point> points);
Shape capsule(Point a, Point b, float radius);  // a thick line with round ends
Shape star(float cx, float cy, float outer, float inner, int points, float rotationDeg = -90.0F);
Shape ring(float cx, float cy, float radius, float width);
// An arc of a ring from angle a0 to a1 (degrees, clockwise from +x, y down) with round ends.
Shape arc(float cx, float cy, float radius, float width, float a0Deg, float a1Deg);

Shape unite(const Shape& a, const Shape& b);
Shape intersect(const Shape& a, const Shape& b);
Shape subtract(const Shape& a, const Shape& b);
Shape rotated(const Shape& s, float cx, float cy, float degrees);
Shape offset(const Shape& s, float grow);
Shape translated(const Shape& s, float dx, float dy);  // grows (positive) or shrinks the shape

// Antialiased coverage of a shape; `softness` widens the edge (in pixels) for soft shadows and glows.
Mask toMask(int width, int height, const Shape& s, float softness = 1.0F);
// Paints a shape straight onto a picture; only the shape's box is rasterised, so small shapes are cheap.
void paint(Image& img, const Shape& s, const Paint& p, float opacity = 1.0F, float softness = 1.0F);
void paint(Image& img, const Shape& s, Color c, float opacity = 1.0F, float softness = 1.0F);

// Coverage of the shape's outline, `width` pixels wide, centred on the edge.
Mask outlineMask(int width, int height, const Shape& s, float lineWidth);
// Coverage of a whole-picture rectangle.
Mask fullMask(int width, int height);

}  // namespace crease::assetgen
