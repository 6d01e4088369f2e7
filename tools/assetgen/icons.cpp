/*
 * Builds pictograms and small illustrations from geometric shapes laid out on a unit square and
 * scaled to the box asked for. Glyph icons become a mask the size of the whole image, which
 * drawIcon fills twice, first as a shadow and then in the caller's colour. Illustrated icons skip
 * that mask and go to a public draw function, which opens a layer around the picture and hands it
 * to the matching paint function with shifted coordinates. The paint functions work back to front,
 * so the order of their calls decides what covers what.
 */
#include "icons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects.h"
#include "widgets.h"

namespace crease::assetgen {

namespace {

// Maps unit-square coordinates onto the square centred in a box.
struct Unit {
  // Top left corner and side of the square, in pixels. The side is the shorter side of the box: a
  // box of 200 by 100 at the origin gives ox = 50, oy = 0 and s = 100, so p(0.5, 0.5) is (100,
  // 50), the centre of the box. Icons therefore keep their proportions in a box of any shape.
  float ox, oy, s;
  explicit Unit(const Rect& b) : ox(b.cx() - std::min(b.w, b.h) / 2), oy(b.cy() - std::min(b.w, b.h) / 2), s(std::min(b.w, b.h)) {}
  [[nodiscard]] Point p(float u, float v) const { return {ox + u * s, oy + v * s}; }
  // Scales a length such as a radius or stroke width. Unlike p it adds no origin, so a position
  // built from l needs ox or oy added by the caller.
  [[nodiscard]] float l(float f) const { return f * s; }
  [[nodiscard]] Rect r(float u, float v, float w, float h) const { return {ox + u * s, oy + v * s, w * s, h * s}; }
};

// Points are given in unit coordinates and joined in the order listed. Callers usually pass the
// result to offset, which grows the outline, so the drawn shape reaches a little beyond the listed
// corners.
Shape poly(const Unit& u, std::initializer_list<std::pair<float, float>> pts) {
  std::vector<Point> out;
  for (auto [a, b] : pts) out.push_back(u.p(a, b));
  return polygon(std::move(out));
}

// Shared by Speaker and SpeakerOff. The front of the cone ends at 0.50 plus the 0.03 growth, which
// leaves the right part of the square for the sound waves or the cross.
Shape speakerShape(const Unit& u) {
  Shape body = offset(poly(u, {{0.14F, 0.38F}, {0.30F, 0.38F}, {0.50F, 0.18F}, {0.50F, 0.82F}, {0.30F, 0.62F}, {0.14F, 0.62F}}), u.l(0.03F));
  return body;
}

// Letters are laid out in the box itself, inset by a tenth of its width, not in the centred square
// of Unit. In a box that is not square they follow its real width and height.
Mask glyph(int w, int h, const Font& font, std::string_view text, const Rect& box) {
  return layoutText(font, w, h, text, box.inset(box.w * 0.1F), {box.h, Align::Center, 1.2F}).mask;
}

}  // namespace

// Draws the arrow pointing right and turns it about the box centre. That is also the centre of the
// Unit square, and the arrow is symmetric above and below it, so 180 degrees gives an exact mirror
// image.
Shape arrowShape(const Rect& box, float angleDeg) {
  const Unit u(box);
  const Shape right = offset(poly(u, {{0.16F, 0.38F}, {0.50F, 0.38F}, {0.50F, 0.18F}, {0.84F, 0.50F}, {0.50F, 0.82F}, {0.50F, 0.62F}, {0.16F, 0.62F}}), u.l(0.035F));
  return rotated(right, box.cx(), box.cy(), angleDeg);
}

// The width and height are those of the image the mask will be filled into, not of the box,
// because the shapes are placed in image coordinates. None and the illustrated icons end in the
// default case and get a mask without any shape.
Mask iconMask(int w, int h, Icon icon, const Rect& box, const Font& font) {
  const Unit u(box);
  switch (icon) {
    case Icon::ArrowLeft: return toMask(w, h, arrowShape(box, 180));
    case Icon::ArrowRight: return toMask(w, h, arrowShape(box, 0));
    case Icon::Close:
      return toMask(w, h, unite(capsule(u.p(0.24F, 0.24F), u.p(0.76F, 0.76F), u.l(0.085F)),
                                capsule(u.p(0.76F, 0.24F), u.p(0.24F, 0.76F), u.l(0.085F))));
    case Icon::Pause:
      return toMask(w, h, unite(roundRect(u.r(0.25F, 0.2F, 0.17F, 0.6F), u.l(0.05F)), roundRect(u.r(0.58F, 0.2F, 0.17F, 0.6F), u.l(0.05F))));
    case Icon::Play: return toMask(w, h, offset(poly(u, {{0.32F, 0.22F}, {0.32F, 0.78F}, {0.78F, 0.5F}}), u.l(0.05F)));
    case Icon::Skip:
      return toMask(w, h, unite(offset(poly(u, {{0.2F, 0.24F}, {0.2F, 0.76F}, {0.6F, 0.5F}}), u.l(0.04F)),
                                roundRect(u.r(0.64F, 0.2F, 0.14F, 0.6F), u.l(0.04F))));
    case Icon::FastForward:
      return toMask(w, h, unite(offset(poly(u, {{0.12F, 0.26F}, {0.12F, 0.74F}, {0.48F, 0.5F}}), u.l(0.035F)),
                                offset(poly(u, {{0.5F, 0.26F}, {0.5F, 0.74F}, {0.86F, 0.5F}}), u.l(0.035F))));
    // Both waves share the centre (0.52, 0.5), just in front of the cone, and span 50 degrees
    // either side of straight right, with radii 0.16 and 0.31.
    case Icon::Speaker: {
      Shape s = unite(speakerShape(u), arc(u.ox + u.l(0.52F), u.oy + u.l(0.5F), u.l(0.16F), u.l(0.07F), -50, 50));
      s = unite(s, arc(u.ox + u.l(0.52F), u.oy + u.l(0.5F), u.l(0.31F), u.l(0.07F), -50, 50));
      return toMask(w, h, s);
    }
    case Icon::SpeakerOff: {
      const Shape x = unite(capsule(u.p(0.62F, 0.36F), u.p(0.88F, 0.64F), u.l(0.05F)), capsule(u.p(0.88F, 0.36F), u.p(0.62F, 0.64F), u.l(0.05F)));
      return toMask(w, h, unite(speakerShape(u), x));
    }
    case Icon::Question: return glyph(w, h, font, "?", box);
    case Icon::Info: return glyph(w, h, font, "i", box);
    case Icon::Facebook: return glyph(w, h, font, "f", box);
    // The door is cut down to 0.9 while the grown house ends at 0.84 + 0.03 = 0.87. The rounded
    // lower corners of the door fall below the house, so the opening meets the ground with
    // straight sides.
    case Icon::Home: {
      const Shape house = offset(poly(u, {{0.5F, 0.14F}, {0.88F, 0.5F}, {0.77F, 0.5F}, {0.77F, 0.84F}, {0.23F, 0.84F}, {0.23F, 0.5F}, {0.12F, 0.5F}}), u.l(0.03F));
      return toMask(w, h, subtract(house, roundRect(u.r(0.42F, 0.6F, 0.16F, 0.3F), u.l(0.03F))));
    }
    case Icon::List: {
      Shape s = circle(u.ox + u.l(0.2F), u.oy + u.l(0.28F), u.l(0.07F));
      for (int i = 0; i < 3; ++i) {
        // Rows sit at 0.28, 0.50 and 0.72. Each bar is 0.12 high and starts 0.06 above y, which
        // centres it on its dot.
        const float y = 0.28F + 0.22F * static_cast<float>(i);
        s = unite(s, circle(u.ox + u.l(0.2F), u.oy + u.l(y), u.l(0.07F)));
        s = unite(s, roundRect(u.r(0.34F, y - 0.06F, 0.5F, 0.12F), u.l(0.05F)));
      }
      return toMask(w, h, s);
    }
    // Eight copies of one tooth, 45 degrees apart, are turned about the centre. The tooth spans
    // 0.1 to 0.3 from the top and the disc begins at 0.5 - 0.27 = 0.23, so they overlap by 0.07
    // and no gap opens. The teeth stop 0.2 from the centre, clear of the hole of radius 0.11.
    case Icon::Gear: {
      Shape s = circle(u.ox + u.l(0.5F), u.oy + u.l(0.5F), u.l(0.27F));
      for (int i = 0; i < 8; ++i)
        s = unite(s, rotated(roundRect(u.r(0.42F, 0.1F, 0.16F, 0.2F), u.l(0.03F)), u.ox + u.l(0.5F), u.oy + u.l(0.5F), 45.0F * static_cast<float>(i)));
      return toMask(w, h, subtract(s, circle(u.ox + u.l(0.5F), u.oy + u.l(0.5F), u.l(0.11F))));
    }
    // The three capsules share their end points (0.22, 0.2) and (0.34, 0.7) and so read as one
    // bent bar. Move such a point in both capsules or the bar breaks.
    case Icon::Cart: {
      Shape s = offset(poly(u, {{0.24F, 0.3F}, {0.88F, 0.3F}, {0.78F, 0.62F}, {0.33F, 0.62F}}), u.l(0.03F));
      s = unite(s, capsule(u.p(0.08F, 0.2F), u.p(0.22F, 0.2F), u.l(0.045F)));
      s = unite(s, capsule(u.p(0.22F, 0.2F), u.p(0.34F, 0.7F), u.l(0.045F)));
      s = unite(s, capsule(u.p(0.34F, 0.7F), u.p(0.8F, 0.7F), u.l(0.045F)));
      s = unite(s, circle(u.ox + u.l(0.38F), u.oy + u.l(0.83F), u.l(0.07F)));
      s = unite(s, circle(u.ox + u.l(0.74F), u.oy + u.l(0.83F), u.l(0.07F)));
      return toMask(w, h, s);
    }
    case Icon::Grid: {
      Shape s = roundRect(u.r(0.14F, 0.14F, 0.32F, 0.32F), u.l(0.07F));
      s = unite(s, roundRect(u.r(0.54F, 0.14F, 0.32F, 0.32F), u.l(0.07F)));
      s = unite(s, roundRect(u.r(0.14F, 0.54F, 0.32F, 0.32F), u.l(0.07F)));
      s = unite(s, circle(u.ox + u.l(0.7F), u.oy + u.l(0.7F), u.l(0.17F)));
      return toMask(w, h, s);
    }
    case Icon::Video:
      return toMask(w, h, unite(roundRect(u.r(0.08F, 0.27F, 0.58F, 0.46F), u.l(0.08F)),
                                offset(poly(u, {{0.62F, 0.5F}, {0.9F, 0.3F}, {0.9F, 0.7F}}), u.l(0.03F))));
    // With y growing downwards, 180 to 360 degrees is the upper half of the arc. The legs continue
    // it at 0.5 - 0.17 = 0.33 and 0.5 + 0.17 = 0.67 and run to 0.5, below the top of the body at
    // 0.46, so shackle and body join.
    case Icon::Lock: {
      const Shape shackle = arc(u.ox + u.l(0.5F), u.oy + u.l(0.42F), u.l(0.17F), u.l(0.08F), 180, 360);
      Shape s = unite(shackle, capsule(u.p(0.33F, 0.42F), u.p(0.33F, 0.5F), u.l(0.04F)));
      s = unite(s, capsule(u.p(0.67F, 0.42F), u.p(0.67F, 0.5F), u.l(0.04F)));
      Shape body = roundRect(u.r(0.22F, 0.46F, 0.56F, 0.42F), u.l(0.07F));
      body = subtract(body, unite(circle(u.ox + u.l(0.5F), u.oy + u.l(0.62F), u.l(0.06F)),
                                  roundRect(u.r(0.475F, 0.62F, 0.05F, 0.16F), u.l(0.02F))));
      return toMask(w, h, unite(s, body));
    }
    case Icon::Check:
      return toMask(w, h, unite(capsule(u.p(0.2F, 0.52F), u.p(0.42F, 0.74F), u.l(0.09F)), capsule(u.p(0.42F, 0.74F), u.p(0.82F, 0.28F), u.l(0.09F))));
    case Icon::Hand: {
      Shape s = capsule(u.p(0.44F, 0.32F), u.p(0.44F, 0.66F), u.l(0.075F));
      s = unite(s, roundRect(u.r(0.36F, 0.54F, 0.42F, 0.38F), u.l(0.14F)));
      s = unite(s, capsule(u.p(0.58F, 0.56F), u.p(0.58F, 0.62F), u.l(0.07F)));
      s = unite(s, capsule(u.p(0.7F, 0.6F), u.p(0.7F, 0.66F), u.l(0.065F)));
      s = unite(s, capsule(u.p(0.36F, 0.72F), u.p(0.24F, 0.6F), u.l(0.06F)));
      s = unite(s, ring(u.ox + u.l(0.44F), u.oy + u.l(0.24F), u.l(0.15F), u.l(0.04F)));
      return toMask(w, h, s);
    }
    case Icon::Swipe: {
      Shape s = capsule(u.p(0.12F, 0.62F), u.p(0.7F, 0.3F), u.l(0.05F));
      s = unite(s, offset(poly(u, {{0.62F, 0.16F}, {0.9F, 0.22F}, {0.74F, 0.44F}}), u.l(0.03F)));
      return toMask(w, h, s);
    }
    default: return Mask(w, h);
  }
}

// Illustrated icons paint themselves and return, ignoring the colour. The others leave the switch
// and share the shadow and gradient fill at the end.
void drawIcon(Image& img, Icon icon, const Rect& box, Color color, const Font& font) {
  const Unit u(box);
  switch (icon) {
    case Icon::None: return;
    case Icon::Coin: drawCoin(img, box.cx(), box.cy(), u.l(0.42F)); return;
    case Icon::CoinStack: drawCoinStack(img, box); return;
    case Icon::Trophy: drawTrophy(img, box); return;
    case Icon::Ball: drawBall(img, box.cx(), box.cy(), u.l(0.4F)); return;
    case Icon::Bat: drawBat(img, box, -40); return;
    case Icon::Stumps: drawStumps(img, box); return;
    case Icon::FreeCoins: {
      drawCoin(img, u.ox + u.l(0.44F), u.oy + u.l(0.46F), u.l(0.36F));
      // The badge lies over the lower right of the coin, so it has to be painted after it. The
      // play triangle gets the badge box less 18 % on each side: 0.42 * 0.64 is about 0.27 of the
      // icon's side.
      const Rect badge = u.r(0.52F, 0.52F, 0.42F, 0.42F);
      dropShadow(img, circle(badge.cx(), badge.cy(), badge.w / 2), u.l(0.02F), u.l(0.03F), 0.5F);
      paint(img, circle(badge.cx(), badge.cy(), badge.w / 2), Paint::vertical(badge, hex(0xFF6B5E), hex(0xC81E1E)));
      img.fill(iconMask(img.width(), img.height(), Icon::Play, badge.inset(badge.w * 0.18F), font), hex(0xFFFFFF));
      return;
    }
    default: break;
  }
  const Mask m = iconMask(img.width(), img.height(), icon, box, font);
  // The shadow is the silhouette grown and blurred by 3 % of the side and moved down by whole
  // pixels. The lower limit keeps it visible on small icons: a side of 20 gives 0.7, raised to 1,
  // while 100 gives 3.5, cut to 3.
  img.fill(blurred(dilated(m, u.l(0.03F)), u.l(0.03F)), Color{0, 0, 0, 0.45F}, 1, 0, static_cast<int>(std::max(1.0F, u.l(0.035F))));
  // The gradient spans the box, not the silhouette, so icons of different heights in equal boxes
  // get the same colour at the same height.
  img.fill(m, Paint::vertical(box, lighten(color, 0.15F), shade(color, 0.88F)));
}

namespace {

void paintCoin(Image& img, float cx, float cy, float r) {
  const int w = img.width(), h = img.height();
  const Rect b{cx - r, cy - r, 2 * r, 2 * r};
  dropShadow(img, circle(cx, cy, r), r * 0.1F, r * 0.15F, 0.45F);
  paint(img, circle(cx, cy, r), Paint::vertical(b, hex(0xB8730A), hex(0x7A4300)));
  // The face is a little smaller than the dark disc and sits higher. It runs from 0.98 r above the
  // centre to 0.90 r below, leaving 0.02 r of rim at the top and 0.10 r at the bottom, which gives
  // the coin its thickness.
  paint(img, circle(cx, cy - r * 0.04F, r * 0.94F), Paint::linear(b.x, b.y, b.right(), b.bottom(), {{0, hex(0xFFF3A6)}, {0.45F, hex(0xFFC928)}, {1, hex(0xD98C00)}}));
  paint(img, ring(cx, cy - r * 0.04F, r * 0.72F, r * 0.07F), hex(0xC07A00, 0.85F));
  paint(img, star(cx, cy - r * 0.05F, r * 0.46F, r * 0.2F, 5), Paint::vertical(b.inset(r * 0.5F), hex(0xFFF6C2), hex(0xE59A00)));
  Mask shine = toMask(w, h, ellipse(cx - r * 0.3F, cy - r * 0.42F, r * 0.32F, r * 0.16F), r * 0.1F);
  img.fill(shine, Color{1, 1, 1, 0.55F});
}

}  // namespace

namespace {

void paintCoinStack(Image& img, const Rect& box) {
  const Unit u(box);
  const float rx = u.l(0.3F), ry = u.l(0.1F);
  // Coins are painted from the bottom up, at heights 0.82, 0.68, 0.54 and 0.40, so each one covers
  // the back of the one below. A coin's underside reaches 0.18 below its centre and the next face
  // 0.14 + 0.10 = 0.24, so a crescent of 0.06 stays visible in front. The top coin is shifted
  // right.
  for (int i = 0; i < 4; ++i) {
    const float cx = u.ox + u.l(i == 3 ? 0.56F : 0.42F), cy = u.oy + u.l(0.82F - 0.14F * static_cast<float>(i));
    const Rect b{cx - rx, cy - ry, 2 * rx, 2 * ry + u.l(0.08F)};
    paint(img, roundRect({cx - rx, cy, 2 * rx, u.l(0.08F)}, u.l(0.02F)), hex(0xB36B00));
    paint(img, ellipse(cx, cy + u.l(0.08F), rx, ry), hex(0x8A4E00));
    paint(img, roundRect({cx - rx, cy, 2 * rx, u.l(0.08F)}, 1), Paint::linear(b.x, 0, b.right(), 0, {{0, hex(0xD99000)}, {0.4F, hex(0xFFD24A)}, {1, hex(0xB36B00)}}));
    paint(img, ellipse(cx, cy, rx, ry), Paint::linear(b.x, b.y, b.right(), b.y, {{0, hex(0xFFE27A)}, {0.5F, hex(0xFFF4B8)}, {1, hex(0xF5B700)}}));
    paint(img, subtract(ellipse(cx, cy, rx * 0.72F, ry * 0.72F), ellipse(cx, cy, rx * 0.62F, ry * 0.6F)), hex(0xD08A00, 0.7F));
  }
}

}  // namespace

namespace {

void paintTrophy(Image& img, const Rect& box) {
  const Unit u(box);
  const int w = img.width(), h = img.height();
  const Rect gold = u.r(0.1F, 0.05F, 0.8F, 0.9F);
  // The bowl is an ellipse cut by a half plane. Shape functions are negative inside, so y0 - y
  // keeps what lies below 0.14, and the bowl runs from there to 0.18 + 0.38 = 0.56. The rim, from
  // 0.08 to 0.20, hides the flat cut. y0 is captured by value, so the function does not depend on
  // the local Unit.
  Shape cup = unite(roundRect(u.r(0.24F, 0.08F, 0.52F, 0.12F), u.l(0.02F)),
                    intersect(ellipse(u.ox + u.l(0.5F), u.oy + u.l(0.18F), u.l(0.26F), u.l(0.38F)), Shape{[y0 = u.oy + u.l(0.14F)](float, float y) { return y0 - y; }, u.r(0.2F, 0.1F, 0.6F, 0.5F)}));
  cup = unite(cup, arc(u.ox + u.l(0.24F), u.oy + u.l(0.3F), u.l(0.12F), u.l(0.055F), 90, 270));
  cup = unite(cup, arc(u.ox + u.l(0.76F), u.oy + u.l(0.3F), u.l(0.12F), u.l(0.055F), -90, 90));
  cup = unite(cup, offset(poly(u, {{0.44F, 0.54F}, {0.56F, 0.54F}, {0.6F, 0.74F}, {0.4F, 0.74F}}), u.l(0.01F)));
  cup = unite(cup, roundRect(u.r(0.3F, 0.72F, 0.4F, 0.08F), u.l(0.02F)));
  const Shape base = roundRect(u.r(0.25F, 0.79F, 0.5F, 0.15F), u.l(0.03F));
  // Cup and base cast one joint shadow before either is painted, so neither darkens the other.
  dropShadow(img, unite(cup, base), u.l(0.03F), u.l(0.04F), 0.5F);
  const Mask cupMask = toMask(w, h, cup);
  // The grown mask goes down first in dark brown. The gold then covers all but a thin outline.
  img.fill(dilated(cupMask, u.l(0.012F)), hex(0x7A4A00));
  img.fill(cupMask, Paint::linear(gold.x, 0, gold.right(), 0, {{0, hex(0xC98A00)}, {0.3F, hex(0xFFE066)}, {0.55F, hex(0xFFF6C4)}, {0.75F, hex(0xF2B400)}, {1, hex(0xA86A00)}}));
  paint(img, base, Paint::vertical(u.r(0.25F, 0.79F, 0.5F, 0.15F), hex(0x6B3A1E), hex(0x3A1C0C)));
  paint(img, roundRect(u.r(0.34F, 0.83F, 0.32F, 0.06F), u.l(0.01F)), hex(0xFFD34D));
  paint(img, star(u.ox + u.l(0.5F), u.oy + u.l(0.33F), u.l(0.1F), u.l(0.045F), 5), hex(0xFFFBE0));
  Mask shine = toMask(w, h, ellipse(u.ox + u.l(0.37F), u.oy + u.l(0.3F), u.l(0.04F), u.l(0.14F)), u.l(0.02F));
  // Limits the highlight to the pixels of the cup. Both masks are made at the layer's size, so
  // their pixels correspond.
  shine.intersect(cupMask);
  img.fill(shine, Color{1, 1, 1, 0.6F});
}

}  // namespace

namespace {

void paintBall(Image& img, float cx, float cy, float r, float seamAngleDeg) {
  const int w = img.width(), h = img.height();
  dropShadow(img, circle(cx, cy, r), r * 0.08F, r * 0.15F, 0.45F);
  const Mask ball = toMask(w, h, circle(cx, cy, r));
  // The light centre lies up and to the left. The farthest edge of the ball is about 0.49 r + r =
  // 1.49 r from it, so a radius of 1.6 r brings the lower right edge close to the darkest stop
  // without reaching it.
  img.fill(ball, Paint::radial(cx - r * 0.35F, cy - r * 0.35F, r * 1.6F, {{0, hex(0xFF6A55)}, {0.45F, hex(0xC8151B)}, {1, hex(0x4A0306)}}));
  // The seam: two parallel rows of stitches across the ball.
  const float a = seamAngleDeg * std::numbers::pi_v<float> / 180.0F;
  for (float side : {-1.0F, 1.0F}) {
    const float d = r * 0.09F * side;
    const Point n{-std::sin(a), std::cos(a)};
    const Point c{cx + n.x * d, cy + n.y * d};
    Mask seam = toMask(w, h, capsule({c.x - std::cos(a) * r, c.y - std::sin(a) * r}, {c.x + std::cos(a) * r, c.y + std::sin(a) * r}, r * 0.035F));
    // Each line is a full diameter long but runs off centre, where the ball is narrower, so its
    // ends stick out and have to be clipped.
    seam.intersect(ball);
    img.fill(seam, hex(0xFFF1D6, 0.95F));
  }
  // Thirteen short strokes cross both lines, r / 7 apart. Dividing by 7 keeps the outermost at 6/7
  // r, short of the edge, and each reaches 0.16 r from the seam's middle, beyond the lines at 0.09
  // r.
  for (int i = -6; i <= 6; ++i) {
    const float t = static_cast<float>(i) / 7.0F * r;
    const Point c{cx + std::cos(a) * t, cy + std::sin(a) * t};
    const Point n{-std::sin(a) * r * 0.16F, std::cos(a) * r * 0.16F};
    Mask st = toMask(w, h, capsule({c.x - n.x, c.y - n.y}, {c.x + n.x, c.y + n.y}, r * 0.018F));
    st.intersect(ball);
    img.fill(st, hex(0xFFFFFF, 0.8F));
  }
  Mask shine = toMask(w, h, ellipse(cx - r * 0.38F, cy - r * 0.42F, r * 0.28F, r * 0.17F), r * 0.12F);
  img.fill(shine, Color{1, 1, 1, 0.6F});
}

}  // namespace

namespace {

// Each part is laid out on an upright bat and then turned about the box centre by the same angle.
// A new part needs the same rotation to stay in place.
void paintBat(Image& img, const Rect& box, float angleDeg) {
  const Unit u(box);
  const int w = img.width(), h = img.height();
  const float cx = box.cx(), cy = box.cy();
  const Shape blade = rotated(roundRect(u.r(0.38F, 0.3F, 0.24F, 0.66F), u.l(0.08F)), cx, cy, angleDeg);
  const Shape handle = rotated(roundRect(u.r(0.455F, 0.02F, 0.09F, 0.32F), u.l(0.04F)), cx, cy, angleDeg);
  dropShadow(img, unite(blade, handle), u.l(0.03F), u.l(0.04F), 0.45F);
  paint(img, handle, hex(0x2A2A30));
  // The last band ends at 0.05 + 4 * 0.055 + 0.02 = 0.29, just above the blade, which starts at
  // 0.3 and covers the lower end of the handle.
  for (int i = 0; i < 5; ++i) {
    Mask band = toMask(w, h, rotated(roundRect(u.r(0.45F, 0.05F + 0.055F * static_cast<float>(i), 0.1F, 0.02F), u.l(0.01F)), cx, cy, angleDeg));
    img.fill(band, hex(0x55555F));
  }
  const Mask bm = toMask(w, h, blade);
  img.fill(dilated(bm, u.l(0.012F)), hex(0x6B4215));
  // The gradient follows the diagonal of the square and is not turned with the bat, so the light
  // comes from the upper left at any angle.
  img.fill(bm, Paint::linear(u.ox, u.oy, u.ox + u.s, u.oy + u.s, {{0, hex(0xFCE2AE)}, {0.5F, hex(0xE8B86A)}, {1, hex(0xB8803A)}}));
  Mask spine = toMask(w, h, rotated(roundRect(u.r(0.485F, 0.34F, 0.03F, 0.56F), u.l(0.015F)), cx, cy, angleDeg));
  img.fill(spine, Color{1, 1, 1, 0.35F});
  Mask sticker = toMask(w, h, rotated(roundRect(u.r(0.4F, 0.38F, 0.2F, 0.1F), u.l(0.02F)), cx, cy, angleDeg));
  img.fill(sticker, hex(0x1F5FD0));
}

}  // namespace

namespace {

void paintStumps(Image& img, const Rect& box) {
  const Unit u(box);
  Shape s = roundRect(u.r(0.22F, 0.22F, 0.12F, 0.72F), u.l(0.05F));
  s = unite(s, roundRect(u.r(0.44F, 0.22F, 0.12F, 0.72F), u.l(0.05F)));
  s = unite(s, roundRect(u.r(0.66F, 0.22F, 0.12F, 0.72F), u.l(0.05F)));
  const Shape bails = unite(roundRect(u.r(0.2F, 0.13F, 0.3F, 0.07F), u.l(0.03F)), roundRect(u.r(0.5F, 0.13F, 0.3F, 0.07F), u.l(0.03F)));
  dropShadow(img, unite(s, bails), u.l(0.03F), u.l(0.04F), 0.45F);
  // The three stumps are one shape under one gradient across the whole square, so the left stump
  // is the lightest and the right one the darkest.
  paint(img, s, Paint::linear(u.ox, 0, u.ox + u.s, 0, {{0, hex(0xF5DDB0)}, {0.5F, hex(0xE2B36E)}, {1, hex(0xB27A36)}}));
  paint(img, bails, hex(0xFFE9C0));
}

}  // namespace

namespace {

void paintCurvedArrow(Image& img, const Rect& b, float bend, Color c) {
  const Point p0{b.cx(), b.bottom() - b.h * 0.12F}, p1{b.cx(), b.cy()}, p2{b.cx() + bend * b.w * 0.38F, b.y + b.h * 0.22F};
  // Control point of the curve, pushed away from the bend so that the arrow swings out before it
  // turns. In a box of 100 by 100 at the origin with bend 1, the curve starts at (50, 88), is
  // drawn towards (38, 50) and ends at (88, 22). With bend 0 all three share one x and the arrow
  // is straight.
  const Point ctrl{p1.x - bend * b.w * 0.12F, p1.y};
  // Quadratic Bezier curve, with t from 0 at the foot to 1 at the tip.
  auto at = [&](float t) {
    const float u = 1 - t;
    return Point{u * u * p0.x + 2 * u * t * ctrl.x + t * t * p2.x, u * u * p0.y + 2 * u * t * ctrl.y + t * t * p2.y};
  };
  Shape line = circle(p0.x, p0.y, b.w * 0.085F);
  Point prev = p0;
  // Sixteen capsules, each starting where the last one ended, approximate the curve. They stop at
  // t = 0.86 so that the thick round end of the stroke stays under the arrowhead and does not
  // blunt its point.
  for (int i = 1; i <= 16; ++i) {
    const Point q = at(static_cast<float>(i) / 16.0F * 0.86F);
    line = unite(line, capsule(prev, q, b.w * 0.075F));
    prev = q;
  }
  const Point tip = at(1.0F), base = at(0.8F);
  // The direction from t = 0.8 to the tip stands in for the tangent. The head is built pointing
  // right, so turning it about the tip by this angle lines it up with the stroke.
  const float ang = std::atan2(tip.y - base.y, tip.x - base.x) * 180.0F / std::numbers::pi_v<float>;
  const float hs = b.w * 0.28F;
  line = unite(line, rotated(polygon({{tip.x + hs * 0.3F, tip.y}, {tip.x - hs * 0.7F, tip.y - hs * 0.55F}, {tip.x - hs * 0.7F, tip.y + hs * 0.55F}}), tip.x, tip.y, ang));
  dropShadow(img, line, b.w * 0.02F, b.w * 0.03F, 0.5F);
  paint(img, offset(line, b.w * 0.02F), hex(0x101830));
  paint(img, line, Paint::vertical(b, lighten(c, 0.3F), c));
}

}  // namespace

// The illustrations paint on layers around themselves, so their masks stay small.
void drawCoin(Image& img, float cx, float cy, float r) {
  // The layer leaves 0.3 r around the coin and 0.5 r below it, because the shadow falls downwards.
  // The callback gets the shift from image to layer coordinates, and positions have to include it.
  onLayer(img, {cx - 1.3F * r, cy - 1.3F * r, 2.6F * r, 2.8F * r}, [&](Image& layer, float dx, float dy) { paintCoin(layer, cx + dx, cy + dy, r); });
}

void drawCoinStack(Image& img, const Rect& box) {
  // A negative inset enlarges the box, here by a fifth of its width on each side. The same pattern
  // with other margins serves the remaining illustrations.
  onLayer(img, box.inset(-box.w * 0.2F), [&](Image& layer, float dx, float dy) { paintCoinStack(layer, box.moved(dx, dy)); });
}

void drawTrophy(Image& img, const Rect& box) {
  onLayer(img, box.inset(-box.w * 0.12F), [&](Image& layer, float dx, float dy) { paintTrophy(layer, box.moved(dx, dy)); });
}

void drawBall(Image& img, float cx, float cy, float r, float seamAngleDeg) {
  // The margin is slightly wider than for the coin: 0.35 r around the ball and 0.55 r below it.
  onLayer(img, {cx - 1.35F * r, cy - 1.35F * r, 2.7F * r, 2.9F * r}, [&](Image& layer, float dx, float dy) { paintBall(layer, cx + dx, cy + dy, r, seamAngleDeg); });
}

void drawBat(Image& img, const Rect& box, float angleDeg) {
  onLayer(img, box.inset(-box.w * 0.25F), [&](Image& layer, float dx, float dy) { paintBat(layer, box.moved(dx, dy), angleDeg); });
}

void drawStumps(Image& img, const Rect& box) {
  onLayer(img, box.inset(-box.w * 0.12F), [&](Image& layer, float dx, float dy) { paintStumps(layer, box.moved(dx, dy)); });
}

void drawCurvedArrow(Image& img, const Rect& b, float bend, Color c) {
  onLayer(img, b.inset(-b.w * 0.15F), [&](Image& layer, float dx, float dy) { paintCurvedArrow(layer, b.moved(dx, dy), bend, c); });
}

}  // namespace crease::assetgen
