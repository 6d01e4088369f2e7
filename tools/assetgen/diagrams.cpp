/*
 * Draws the explanatory pictures from simple shapes, icons and short words, one switch case per
 * picture. drawDiagram takes a box in picture pixels, derives a centre and a base length from it,
 * and places the parts relative to those; small helpers supply the pitch, target, button and label
 * style that cases use. Shapes go straight onto the image, so the order of the calls is the
 * stacking order. Nothing is clipped to the box, so the fractions alone decide how far a drawing
 * reaches.
 */
#include "diagrams.h"

#include <algorithm>
#include <cmath>

#include "icons.h"
#include "widgets.h"

namespace crease::assetgen {

namespace {

// Equal top and bottom colours make the lettering flat; the dark outline keeps it readable on any
// background. maxEm is an upper limit for the text size.
TextStyle tag(float maxEm, Color c) {
  TextStyle t;
  t.top = t.bottom = c;
  t.outline = hex(0x050B1E, 0.9F);
  t.outlineEm = 0.1F;
  t.shadowEm = 0;
  t.options.maxEm = maxEm;
  return t;
}

// A pitch strip seen from the bowler's end: narrow far end at the top.
void pitch(Image& img, const Rect& b) {
  paint(img, roundRect(b, b.w * 0.06F), Paint::vertical(b, hex(0x2F8F3A), hex(0x4CBF4F)));
  // The strip is 32% of the box width at the far end and 60% at the near end, which gives the
  // perspective.
  const Shape strip = polygon({{b.cx() - b.w * 0.16F, b.y + b.h * 0.08F}, {b.cx() + b.w * 0.16F, b.y + b.h * 0.08F},
                               {b.cx() + b.w * 0.3F, b.bottom() - b.h * 0.04F}, {b.cx() - b.w * 0.3F, b.bottom() - b.h * 0.04F}});
  paint(img, strip, Paint::vertical(b, hex(0xC9A86A), hex(0xE6CC96)));
  paint(img, roundRect({b.cx() - b.w * 0.2F, b.y + b.h * 0.18F, b.w * 0.4F, b.h * 0.012F}, 1), hex(0xFFFFFF, 0.9F));
  // The three stumps start at 7% of the height and are 11% tall, so their feet meet the crease
  // line at 18%.
  for (int i = -1; i <= 1; ++i) paint(img, roundRect({b.cx() + static_cast<float>(i) * b.w * 0.035F - b.w * 0.008F, b.y + b.h * 0.07F, b.w * 0.016F, b.h * 0.11F}, 1), hex(0xFFF2D6));
}

// Sizes are fractions of r, so the target keeps its proportions at any scale. The white dot goes
// on last, in the middle.
void target(Image& img, float cx, float cy, float r) {
  paint(img, ring(cx, cy, r, r * 0.22F), hex(0xFFD23F));
  paint(img, ring(cx, cy, r * 0.45F, r * 0.16F), hex(0xFF3B3B));
  paint(img, circle(cx, cy, r * 0.12F), hex(0xFFFFFF));
}

// Radius, padding and text limit all follow the button's height, so a wider button gains room for
// its word without changing style.
void miniButton(Image& img, const Font& font, const Rect& r, Tint tint, std::string_view word) {
  const Palette p = palette(tint);
  drawPlate(img, r, r.h * 0.3F, p, false);
  drawText(img, font, word, r.inset(r.h * 0.25F, r.h * 0.22F), plateTextStyle(p, r.h * 0.5F));
}

}  // namespace

void drawDiagram(Image& img, Diagram d, const Rect& b, const Font& font) {
  // Most lengths are fractions of the shorter side s, which keeps circles and icons undistorted in
  // a wide box. Where a part should spread with the box, b.w is used instead.
  const float s = std::min(b.w, b.h), cx = b.cx(), cy = b.cy();
  const Color white = hex(0xFFFFFF), gold = hex(0xFFD23F);
  switch (d) {
    case Diagram::Swipe: {
      drawBat(img, {cx - s * 0.3F, cy - s * 0.1F, s * 0.6F, s * 0.6F}, 0);
      // Shots fan out over the upper half, each arrow pointing away from the bat.
      for (int i = 0; i < 5; ++i) {
        // Angles are in degrees with y pointing down, so 270 is straight up. The five arrows run
        // from 200 to 340; for i = 2 the centre lies 0.36 s above the middle. The factor turns
        // degrees into radians.
        const float angle = 200.0F + 35.0F * static_cast<float>(i), rad = angle * 0.0174533F;
        const Rect r{cx + std::cos(rad) * s * 0.36F - s * 0.13F, cy + std::sin(rad) * s * 0.36F - s * 0.13F, s * 0.26F, s * 0.26F};
        paint(img, arrowShape(r, angle), withAlpha(gold, 0.95F));
      }
      drawIcon(img, Icon::Hand, {b.right() - s * 0.42F, b.bottom() - s * 0.42F, s * 0.4F, s * 0.4F}, white, font);
      break;
    }
    case Diagram::Timing: {
      const Rect bar{b.x + b.w * 0.04F, cy - s * 0.08F, b.w * 0.92F, s * 0.16F};
      // Both gradient points share the same y, so the colour changes only from left to right, with
      // green at the centre.
      paint(img, roundRect(bar, bar.h / 2), Paint::linear(bar.x, 0, bar.right(), 0, {{0, hex(0xFF3B3B)}, {0.3F, hex(0xFFC83D)}, {0.5F, hex(0x35D04A)}, {0.7F, hex(0xFFC83D)}, {1, hex(0xFF3B3B)}}));
      drawBall(img, cx, bar.y - s * 0.14F, s * 0.1F);
      // The marker's tip reaches 0.04 s into the bar, a quarter of its thickness.
      paint(img, polygon({{cx - s * 0.05F, bar.y - s * 0.02F}, {cx + s * 0.05F, bar.y - s * 0.02F}, {cx, bar.y + s * 0.04F}}), white);
      // One size for the three words: the longest fits its third of the bar.
      const float em = std::min(s * 0.11F, bar.w * 0.32F / font.measure("PERFECT", 100).advance * 100);
      // The size above scales the width measured at 100: an advance of 400 and 80 pixels of room
      // give 20. PERFECT sets the size for its shorter neighbours too.
      const float ty = bar.bottom() + s * 0.04F;
      // The three word boxes cover 0 to 32%, 34 to 66% and 68 to 100% of the bar, so they cannot
      // overlap.
      drawText(img, font, "EARLY", {bar.x, ty, bar.w * 0.32F, em}, tag(em, hex(0xFF8A8A)));
      drawText(img, font, "PERFECT", {cx - bar.w * 0.16F, ty, bar.w * 0.32F, em}, tag(em, hex(0x8AF59A)));
      drawText(img, font, "LATE", {bar.right() - bar.w * 0.32F, ty, bar.w * 0.32F, em}, tag(em, hex(0xFF8A8A)));
      break;
    }
    case Diagram::ShotButtons: {
      drawStumps(img, {cx - s * 0.16F, cy - s * 0.16F, s * 0.32F, s * 0.32F});
      // Listed from top to bottom, the left column first and then the right, to match the order in
      // which the loop places the buttons.
      const float angles[] = {225, 180, 135, 315, 0, 45};
      for (int i = 0; i < 6; ++i) {
        const float left = i < 3 ? -1.0F : 1.0F;
        const float row = static_cast<float>(i % 3) - 1;
        // The middle row sits further out than the other two, so the buttons curve around the
        // stumps. For i = 4 the button is 0.42 s to the right at centre height, with angle 0.
        const float bx = cx + left * s * (row == 0 ? 0.42F : 0.32F), by = cy + row * s * 0.32F;
        paint(img, circle(bx, by, s * 0.12F), Paint::vertical({0, by - s * 0.12F, 0, s * 0.24F}, hex(0x243A6B), hex(0x0B1530)));
        paint(img, ring(bx, by, s * 0.11F, s * 0.025F), hex(0xF7901E));
        paint(img, arrowShape({bx - s * 0.08F, by - s * 0.08F, s * 0.16F, s * 0.16F}, angles[i]), hex(0xFFD27A));
      }
      break;
    }
    case Diagram::Running: {
      // The boxes leave a gap of 6% of the width; the second is slightly wider for its longer
      // word.
      miniButton(img, font, {b.x + b.w * 0.02F, cy - s * 0.2F, b.w * 0.44F, s * 0.4F}, Tint::Green, "RUN");
      miniButton(img, font, {b.x + b.w * 0.52F, cy - s * 0.2F, b.w * 0.46F, s * 0.4F}, Tint::Red, "CANCEL");
      break;
    }
    case Diagram::SideStep: {
      drawStumps(img, {cx - s * 0.22F, cy - s * 0.24F, s * 0.44F, s * 0.44F});
      for (float side : {-1.0F, 1.0F}) {
        const Rect r{cx + side * s * 0.42F - s * 0.15F, cy - s * 0.15F, s * 0.3F, s * 0.3F};
        paint(img, circle(r.cx(), r.cy(), s * 0.15F), Paint::vertical(r, hex(0x7CC3FF), hex(0x1486B8)));
        // The arrow points outwards: 180 degrees on the left, 0 on the right.
        paint(img, arrowShape(r.inset(s * 0.05F), side < 0 ? 180.0F : 0.0F), white);
      }
      break;
    }
    case Diagram::Length: {
      const Rect p{cx - s * 0.3F, b.y + s * 0.02F, s * 0.6F, s * 0.96F};
      pitch(img, p);
      target(img, cx, p.y + p.h * 0.55F, s * 0.1F);
      // This bar and the two arrowheads below share the same centre line and meet end to end,
      // forming one double-headed arrow beside the target.
      paint(img, capsule({cx + s * 0.18F, p.y + p.h * 0.42F}, {cx + s * 0.18F, p.y + p.h * 0.72F}, s * 0.02F), white);
      paint(img, arrowShape({cx + s * 0.1F, p.y + p.h * 0.26F, s * 0.16F, s * 0.16F}, 270), white);
      paint(img, arrowShape({cx + s * 0.1F, p.y + p.h * 0.74F, s * 0.16F, s * 0.16F}, 90), white);
      // Right alignment lines the three words up 0.03 s from the pitch's left edge. Their room is
      // what remains to the left of it, so a wide box suits this drawing.
      TextStyle t = tag(s * 0.1F, white);
      t.options.align = Align::Right;
      drawText(img, font, "FULL", {b.x, p.y + p.h * 0.22F, cx - s * 0.33F - b.x, s * 0.1F}, t);
      drawText(img, font, "GOOD", {b.x, p.y + p.h * 0.5F, cx - s * 0.33F - b.x, s * 0.1F}, t);
      drawText(img, font, "SHORT", {b.x, p.y + p.h * 0.78F, cx - s * 0.33F - b.x, s * 0.1F}, t);
      break;
    }
    case Diagram::ConfirmTap: {
      pitch(img, {cx - s * 0.3F, b.y + s * 0.02F, s * 0.6F, s * 0.96F});
      target(img, cx, cy, s * 0.12F);
      paint(img, ring(cx, cy, s * 0.24F, s * 0.025F), withAlpha(white, 0.7F));
      // Drawn last so that the hand lies over the target and its ring.
      drawIcon(img, Icon::Hand, {cx - s * 0.12F, cy - s * 0.08F, s * 0.5F, s * 0.5F}, white, font);
      break;
    }
    case Diagram::Meter: {
      const Rect tube{cx - s * 0.1F, b.y + s * 0.04F, s * 0.2F, s * 0.92F};
      // A negative inset enlarges the tube by 0.02 s on each side, which leaves a dark rim once
      // the coloured tube covers the middle.
      paint(img, roundRect(tube.inset(-s * 0.02F), s * 0.1F), hex(0x050B1E));
      paint(img, roundRect(tube, s * 0.08F), Paint::linear(0, tube.y, 0, tube.bottom(), {{0, hex(0xFF2E2E)}, {0.16F, hex(0xFF7A1A)}, {0.45F, hex(0xFFE03D)}, {1, hex(0x35D04A)}}));
      // The limit line lies at 14% of the height, near the end of the red zone, and sticks out
      // 0.04 s on both sides. The label below fits above it.
      paint(img, roundRect({tube.x - s * 0.04F, tube.y + tube.h * 0.14F, tube.w + s * 0.08F, s * 0.03F}, 1), white);
      TextStyle t = tag(s * 0.1F, hex(0xFF8A8A));
      t.options.align = Align::Left;
      drawText(img, font, "NO BALL", {tube.right() + s * 0.08F, tube.y + tube.h * 0.02F, b.right() - tube.right() - s * 0.08F, s * 0.1F}, t);
      drawIcon(img, Icon::Hand, {tube.right() + s * 0.02F, cy, s * 0.4F, s * 0.4F}, white, font);
      break;
    }
    case Diagram::Spin: {
      const float colW = b.w / 3;
      const Color cols[] = {hex(0xFF7A1A), hex(0x35D04A), hex(0xFF7A1A)};
      // The curve argument is -0.9, 0 and 0.9 from left to right, so the outer arrows get opposite
      // values.
      for (int i = 0; i < 3; ++i) drawCurvedArrow(img, {b.x + colW * static_cast<float>(i), b.y, colW, b.h}, (static_cast<float>(i) - 1) * 0.9F, cols[i]);
      break;
    }
    case Diagram::Field: {
      paint(img, ellipse(cx, cy, b.w * 0.3F, s * 0.42F), Paint::vertical(b, hex(0x3FAE48), hex(0x2C8A36)));
      paint(img, roundRect({cx - s * 0.03F, cy - s * 0.12F, s * 0.06F, s * 0.24F}, 1), hex(0xD9BC82));
      // Offsets from the centre: x counts in 0.8 of the box width, y in s. An x of 0.28 becomes
      // 0.224 of the width, inside the field's half-width of 0.3; keep new spots within the
      // ellipse likewise.
      const float spots[][2] = {{-0.2F, -0.25F}, {0.15F, -0.3F}, {0.28F, 0.0F}, {-0.3F, 0.05F}, {0.1F, 0.28F}, {-0.15F, 0.3F}, {0.0F, -0.4F}};
      for (const auto& sp : spots) paint(img, circle(cx + sp[0] * b.w * 0.8F, cy + sp[1] * s, s * 0.035F), white);
      for (float side : {-1.0F, 1.0F}) {
        const Rect r{cx + side * b.w * 0.4F - s * 0.12F, cy - s * 0.12F, s * 0.24F, s * 0.24F};
        paint(img, circle(r.cx(), r.cy(), s * 0.12F), Paint::vertical(r, hex(0x7CC3FF), hex(0x1486B8)));
        paint(img, arrowShape(r.inset(s * 0.04F), side < 0 ? 180.0F : 0.0F), white);
      }
      break;
    }
  }
}

}  // namespace crease::assetgen
