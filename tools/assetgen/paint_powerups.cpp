/*
 * Draws the small pictures that stand for the power-ups, both on the in-match buttons and in the
 * store rows, so a change here shows in both places. drawPowerUpArt picks a picture by item number
 * and scales it from the shorter side of the box around the box centre. The helpers draw the parts
 * that need several shapes: streaks and flames go behind the ball, so they must run before
 * drawBall, while umpireFace is followed by a badge on top.
 */
#include <algorithm>
#include <cmath>

#include "effects.h"
#include "painters.h"

namespace crease::assetgen {

namespace {

// Speed streaks trailing to the left of a point.
void streaks(Image& img, float cx, float cy, float r) {
  // Five streaks spread evenly above and below the centre line. Their lengths are 1.0, 1.25, 1.5,
  // 1.25 and 1.0 radii, so the group comes to a point at the back.
  for (int i = -2; i <= 2; ++i) {
    const float y = cy + static_cast<float>(i) * r * 0.38F;
    const float len = r * (1.5F - 0.25F * static_cast<float>(std::abs(i)));
    // The streak fades out towards its far left end. Its bright end stops half a radius left of
    // the centre, where the ball drawn afterwards with the same radius hides it.
    paint(img, capsule({cx - len - r * 0.6F, y}, {cx - r * 0.5F, y}, r * 0.09F), Paint::linear(cx - len - r, 0, cx, 0, {{0, Color{1, 1, 1, 0}}, {1, Color{1, 1, 1, 0.9F}}}));
  }
}

void flames(Image& img, float cx, float cy, float r) {
  // Tongues of flame rising behind the ball, outer orange and inner yellow.
  for (int layer = 0; layer < 2; ++layer) {
    // The inner layer is the same flame at 68% around the same centre, so the orange one shows as
    // a rim around it.
    const float k = layer == 0 ? 1.0F : 0.68F;
    Shape fire = circle(cx, cy, r * 1.05F * k);
    for (int i = -2; i <= 2; ++i) {
      const float x = cx + static_cast<float>(i) * r * 0.42F * k;
      // The middle tongue rises 2.0 radii, its neighbours 1.7 and the outer ones 1.4, times the
      // layer's scale.
      const float top = cy - r * (2.0F - 0.3F * static_cast<float>(std::abs(i))) * k;
      // The tongues join the round base as one shape before painting, so the gradient and the
      // widening apply to the whole flame and no inner edges show.
      fire = unite(fire, polygon({{x - r * 0.34F * k, cy}, {x + r * 0.34F * k, cy}, {x + r * 0.05F, top}}));
    }
    paint(img, offset(fire, r * 0.05F), layer == 0 ? Paint::vertical({0, cy - 2 * r, 0, 3 * r}, hex(0xFFB000), hex(0xE83A0C)) : Paint::vertical({0, cy - 2 * r, 0, 3 * r}, hex(0xFFF6A0), hex(0xFFB000)));
  }
}

void umpireFace(Image& img, const Rect& b) {
  // The face centre lies 8% below the box centre to make room for the hat. Hat top and chin then
  // both end 42% of the size from the box centre.
  const float s = std::min(b.w, b.h), cx = b.cx(), cy = b.cy() + s * 0.08F;
  dropShadow(img, circle(cx, cy, s * 0.34F), s * 0.03F, s * 0.04F, 0.45F);
  paint(img, circle(cx, cy, s * 0.34F), Paint::vertical({0, cy - s * 0.34F, 0, s * 0.68F}, hex(0xF5C9A0), hex(0xD9966A)));
  // Angry brows and eyes.
  paint(img, capsule({cx - s * 0.2F, cy - s * 0.1F}, {cx - s * 0.05F, cy - s * 0.03F}, s * 0.035F), hex(0x3A2414));
  // The brow mirrors the one above: the outer end is higher than the inner end, and that slope
  // gives the angry look.
  paint(img, capsule({cx + s * 0.2F, cy - s * 0.1F}, {cx + s * 0.05F, cy - s * 0.03F}, s * 0.035F), hex(0x3A2414));
  paint(img, circle(cx - s * 0.11F, cy + s * 0.04F, s * 0.04F), hex(0x1A1A1A));
  paint(img, circle(cx + s * 0.11F, cy + s * 0.04F, s * 0.04F), hex(0x1A1A1A));
  paint(img, capsule({cx - s * 0.1F, cy + s * 0.19F}, {cx + s * 0.1F, cy + s * 0.16F}, s * 0.03F), hex(0x7A2E1A));
  // The white umpire's hat.
  paint(img, ellipse(cx, cy - s * 0.22F, s * 0.46F, s * 0.1F), Paint::vertical(b, hex(0xFFFFFF), hex(0xC9D2E0)));
  paint(img, roundRect({cx - s * 0.24F, cy - s * 0.5F, s * 0.48F, s * 0.3F}, s * 0.12F), Paint::vertical({0, cy - s * 0.5F, 0, s * 0.3F}, hex(0xFFFFFF), hex(0xDDE4EE)));
  // The blue band lies near the foot of the crown, which runs from 0.5 to 0.2 above the face
  // centre, and must be painted after it.
  paint(img, roundRect({cx - s * 0.24F, cy - s * 0.29F, s * 0.48F, s * 0.05F}, 1), hex(0x1E3A8A));
}

}  // namespace

void drawPowerUpArt(Image& img, int item, const Rect& box) {
  const float s = std::min(box.w, box.h), cx = box.cx(), cy = box.cy();
  switch (item) {
    case 0: {  // spring bat: a bat on a coiled spring
      for (int i = 0; i < 4; ++i) {
        // The coils stand 8% apart and drop by 4% from left to right, which reads as a spring. The
        // bat is drawn after them and covers the top of the spring.
        const float y = cy + s * (0.14F + 0.08F * static_cast<float>(i));
        paint(img, capsule({cx - s * 0.2F, y}, {cx + s * 0.2F, y + s * 0.04F}, s * 0.028F), Paint::vertical({0, y - s * 0.03F, 0, s * 0.06F}, hex(0xFFFFFF), hex(0x8A96A8)));
      }
      drawBat(img, {cx - s * 0.5F, cy - s * 0.62F, s, s}, -28);
      break;
    }
    case 1: {  // vampire batsman: bat wings with fangs
      // The outline runs clockwise from the middle, and its left half repeats the right half with
      // the sign of x turned. Move a point on one side and its partner must move too.
      const Shape wings = offset(polygon({{cx, cy - s * 0.1F}, {cx + s * 0.18F, cy - s * 0.3F}, {cx + s * 0.48F, cy - s * 0.22F}, {cx + s * 0.4F, cy + s * 0.02F},
                                          {cx + s * 0.28F, cy - s * 0.04F}, {cx + s * 0.18F, cy + s * 0.14F}, {cx, cy + s * 0.05F}, {cx - s * 0.18F, cy + s * 0.14F},
                                          {cx - s * 0.28F, cy - s * 0.04F}, {cx - s * 0.4F, cy + s * 0.02F}, {cx - s * 0.48F, cy - s * 0.22F}, {cx - s * 0.18F, cy - s * 0.3F}}),
                                 s * 0.02F);
      dropShadow(img, wings, s * 0.03F, s * 0.04F, 0.5F);
      paint(img, wings, Paint::vertical(box, hex(0x3B1D5C), hex(0x120620)));
      paint(img, circle(cx - s * 0.07F, cy - s * 0.1F, s * 0.035F), hex(0xFF3B3B));
      paint(img, circle(cx + s * 0.07F, cy - s * 0.1F, s * 0.035F), hex(0xFF3B3B));
      for (float side : {-1.0F, 1.0F})
        paint(img, polygon({{cx + side * s * 0.02F, cy + s * 0.02F}, {cx + side * s * 0.1F, cy + s * 0.02F}, {cx + side * s * 0.06F, cy + s * 0.2F}}), hex(0xFFFFFF));
      break;
    }
    case 2:
    case 6: {  // mad umpires: for the batting side and for the bowling side
      umpireFace(img, box.inset(s * 0.04F));
      const Rect badge{box.right() - s * 0.4F, box.bottom() - s * 0.4F, s * 0.42F, s * 0.42F};
      // Both umpires share one face, so this badge is what tells them apart: a bat for item 2 and
      // a ball for item 6.
      if (item == 2) drawBat(img, badge, -40);
      else drawBall(img, badge.cx(), badge.cy(), badge.w * 0.36F);
      break;
    }
    case 3: {  // walkover to the semi-finals: a trophy and an up arrow
      drawTrophy(img, box.inset(s * 0.04F));
      const Rect arrow{box.right() - s * 0.42F, box.y, s * 0.44F, s * 0.44F};
      paint(img, circle(arrow.cx(), arrow.cy(), arrow.w * 0.5F), hex(0x2DB84A));
      // An angle of 270 makes the arrow point up, as y grows downwards in the picture.
      paint(img, arrowShape(arrow.inset(arrow.w * 0.1F), 270), hex(0xFFFFFF));
      break;
    }
    case 4: {  // superfast ball: speed streaks
      streaks(img, cx + s * 0.14F, cy, s * 0.3F);
      drawBall(img, cx + s * 0.14F, cy, s * 0.3F, 30);
      break;
    }
    // Item 5 arrives here, and so does a number without a case of its own, so the button still
    // gets a picture. The ball is slightly smaller than the flame's radius, 0.28 against 0.3,
    // which leaves fire visible around it.
    default: {  // fire ball
      flames(img, cx, cy + s * 0.12F, s * 0.3F);
      drawBall(img, cx, cy + s * 0.12F, s * 0.28F, 30);
      break;
    }
  }
}

}  // namespace crease::assetgen
