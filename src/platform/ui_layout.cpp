/*
 * Maps between layout units and pixels with one scale and one offset, which of() works out from
 * the screen size.
 */
#include "platform/ui_layout.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace crease {

namespace {
float shiftOf(UiEdge edge, float room) {
  switch (edge) {
    case UiEdge::Left:
      return -room;
    case UiEdge::Right:
      return room;
    case UiEdge::Centre:
      break;
  }
  return 0;
}
}  // namespace

UiLayout UiLayout::of(Vec2 screenPixels) {
  UiLayout l;
  l.screen = screenPixels;
  // The smaller ratio makes the whole layout fit: 1920 by 1080 gives min(2, 1.6875), so 150 pixels
  // stay free at each side, an edgeRoom of about 88.9 units.
  l.scale = std::min(screenPixels.x / kWidth, screenPixels.y / kHeight);
  if (!(l.scale > 0)) l.scale = 1;  // a screen without size yet draws at the layout's own size
  l.origin = (screenPixels - Vec2(kWidth, kHeight) * l.scale) * 0.5f;
  l.edgeRoom = std::max(0.0f, l.origin.x / l.scale);
  return l;
}

Vec2 UiLayout::toScreen(Vec2 p, UiEdge edge) const {
  return origin + Vec2(p.x + shiftOf(edge, edgeRoom), p.y) * scale;
}

Rect UiLayout::toScreen(const Rect& r, UiEdge edge) const {
  const Vec2 p = toScreen(Vec2(r.x, r.y), edge);
  return {p.x, p.y, r.width * scale, r.height * scale};
}

Vec2 UiLayout::toLayout(Vec2 pixels) const {
  return (pixels - origin) / scale;
}

Mat4 UiLayout::matrix(UiEdge edge) const {
  const Vec2 at = toScreen(Vec2(0, 0), edge);
  return glm::scale(glm::translate(Mat4(1.0f), Vec3(at, 0)), Vec3(scale, scale, 0.1f));
}

Rect UiLayout::cover(float aspect) const {
  if (!(aspect > 0)) aspect = kWidth / kHeight;
  float w = screen.x, h = screen.x / aspect;
  // The width is fitted first, and the height instead when that leaves a gap: aspect 1 on 1920 by
  // 1080 becomes 1920 square and loses 420 pixels at top and bottom.
  if (h < screen.y) {
    h = screen.y;
    w = screen.y * aspect;
  }
  return {(screen.x - w) * 0.5f, (screen.y - h) * 0.5f, w, h};
}

}  // namespace crease
