#pragma once
// UiLayout: where the 960 by 640 layout of the screens lands on a screen of any size, for drawing and for
// touch tests alike.
//
// The layout is scaled by the same factor across and down, so round things stay round and texts keep
// their shape. At 3:2 it fills the screen exactly. On a wider screen (16:9 to 20:9 phones) it is scaled by
// the height and centred, which leaves room at both sides; widgets anchored to an edge move out into
// that room and keep their distance to the screen's edge. On a taller screen it is scaled by the width
// and centred from top to bottom.

#include "platform/math.h"

namespace crease {

// Which part of the screen a widget keeps to on a screen wider than 3:2.
enum class UiEdge {
  Centre,  // stays with the centred layout (most widgets)
  Left,    // keeps its distance to the left edge (back, skip, the sound button, corner titles)
  Right,   // keeps its distance to the right edge (the coin counter, continue, free coins)
};

struct UiLayout {
  static constexpr float kWidth = 960;
  static constexpr float kHeight = 640;

  Vec2 screen{kWidth, kHeight};  // pixels
  float scale = 1;               // pixels per layout unit, across and down
  Vec2 origin{0, 0};             // pixel position of the centred layout's top-left corner
  float edgeRoom = 0;            // layout units beside the centred layout on each side

  static UiLayout of(Vec2 screenPixels);

  // Layout units to pixels (origin top-left) for a widget kept to `edge`.
  Vec2 toScreen(Vec2 p, UiEdge edge) const;
  Rect toScreen(const Rect& r, UiEdge edge) const;
  // Pixels back to layout units of the centred layout (x below 0 or above 960 lies beside it).
  Vec2 toLayout(Vec2 pixels) const;
  // The GUI transform that draws layout units kept to `edge` at their place on the screen.
  Mat4 matrix(UiEdge edge) const;
  // A rectangle of the given proportions (width / height) that covers the whole screen, centred, in
  // pixels: a full-screen picture keeps its shape and is cut at two sides instead of being stretched.
  Rect cover(float aspect) const;
};

}  // namespace crease
