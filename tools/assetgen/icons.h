#pragma once

#include "canvas.h"
#include "shapes.h"
#include "text.h"

namespace crease::assetgen {

// Pictograms drawn on plates. Glyph icons take the given colour; the illustrated ones (coin, trophy,
// ball, bat, ...) bring their own colours.
enum class Icon {
  None,
  ArrowLeft,
  ArrowRight,
  Close,
  Pause,
  Play,
  Skip,
  FastForward,
  Speaker,
  SpeakerOff,
  Question,
  Info,
  Facebook,
  Home,
  List,
  Gear,
  Cart,
  Grid,
  Video,
  Lock,
  Check,
  Hand,
  Swipe,
  // illustrated
  Coin,
  CoinStack,
  Trophy,
  Ball,
  Bat,
  Stumps,
  FreeCoins,
};

// The icon's silhouette inside the box (a square centred in it), for glyph icons.
Mask iconMask(int width, int height, Icon icon, const Rect& box, const Font& font);
// Draws the icon with a soft shadow; glyph icons are filled with `color`.
void drawIcon(Image& img, Icon icon, const Rect& box, Color color, const Font& font);
// An arrow pointing at the angle (degrees, 0 = right, 90 = down) inside the box.
Shape arrowShape(const Rect& box, float angleDeg);

// Illustrations used by several pictures.
void drawCoin(Image& img, float cx, float cy, float r);
void drawCoinStack(Image& img, const Rect& box);
void drawTrophy(Image& img, const Rect& box);
void drawBall(Image& img, float cx, float cy, float r, float seamAngleDeg = 20.0F);
void drawBat(Image& img, const Rect& box, float angleDeg);
void drawStumps(Image& img, const Rect& box);
// An arrow rising from the bottom centre of the box and bending sideways by `bend` (-1 to 1).
void drawCurvedArrow(Image& img, const Rect& box, float bend, Color c);

}  // namespace crease::assetgen
