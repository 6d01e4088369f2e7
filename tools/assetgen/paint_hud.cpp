#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects.h"
#include "painters.h"

namespace crease::assetgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

TextStyle smallGold(float maxEm) {
  TextStyle t;
  t.top = hex(0xFFF6D0);
  t.bottom = hex(0xFFC83D);
  t.outline = hex(0x050B1E, 0.9F);
  t.outlineEm = 0.08F;
  t.shadowEm = 0.04F;
  t.options.maxEm = maxEm;
  return t;
}

// A glassy broadcast panel: dark gradient, a bright top edge and a thin gold rule at the bottom.
void glassPanel(Image& img, const Rect& r, float radius, Color top, Color bottom) {
  dropShadow(img, roundRect(r, radius), r.h * 0.04F, r.h * 0.08F, 0.5F);
  paint(img, roundRect(r, radius), Paint::vertical(r, top, bottom));
  paint(img, roundRect({r.x + radius * 0.5F, r.y + 1.5F, r.w - radius, r.h * 0.4F}, radius * 0.6F), Paint::vertical({0, r.y, 0, r.h * 0.4F}, Color{1, 1, 1, 0.2F}, Color{1, 1, 1, 0.02F}));
  img.fill(outlineMask(img.width(), img.height(), roundRect(r.inset(1), radius), 2.0F), Color{1, 1, 1, 0.22F});
}

}  // namespace

void paintHudStrip(const Art& a) {
  // Drawn at (0, 495, 960, 147). The game writes the striker from x 160 and the non-striker from 640 at
  // y 573, the score centred at 481 (y 551 to 616) with the team codes at 355 and 563, the status line
  // from x 115 and the bowler from 615 at y 605. The top of the strip stays clear over the field.
  const float k = a.fw() / 960.0F;
  auto R = [&](float x, float y, float w, float h) { return Rect{x * k, (y - 495) * k, w * k, h * k}; };
  glassPanel(a.img, R(8, 566, 396, 72), 12 * k, hex(0x132A5E, 0.92F), hex(0x060F28, 0.94F));
  glassPanel(a.img, R(556, 566, 396, 72), 12 * k, hex(0x132A5E, 0.92F), hex(0x060F28, 0.94F));
  paint(a.img, roundRect(R(18, 602, 376, 1.6F), 1), hex(0xF2C94C, 0.6F));
  paint(a.img, roundRect(R(566, 602, 376, 1.6F), 1), hex(0xF2C94C, 0.6F));
  // Markers: a bat by the striker, a ball by the bowler.
  drawBat(a.img, R(134, 571, 26, 26), -35);
  drawBall(a.img, 936 * k, (621 - 495) * k, 9 * k);
  // The score box: wide where the codes flank the score, narrow below between the status and bowler lines.
  const Shape box = unite(roundRect(R(342, 546, 276, 58), 16 * k), roundRect(R(400, 586, 160, 54), 12 * k));
  const Rect bounds = R(342, 546, 276, 94);
  dropShadow(a.img, box, 3 * k, 8 * k, 0.6F);
  paint(a.img, box, Paint::linear(0, bounds.y, 0, bounds.bottom(), {{0, hex(0xFFF0B0)}, {0.5F, hex(0xF2C94C)}, {1, hex(0x9A6B12)}}));
  const Shape inner = offset(box, -3 * k);
  paint(a.img, inner, Paint::vertical(bounds, hex(0x2F5DB8), hex(0x0E2050)));
  Mask sheen = toMask(a.w(), a.h(), roundRect(R(350, 549, 260, 24), 10 * k));
  sheen.intersect(toMask(a.w(), a.h(), inner));
  a.img.fill(sheen, Paint::vertical(R(0, 549, 0, 24), Color{1, 1, 1, 0.25F}, Color{1, 1, 1, 0.03F}));
  paint(a.img, roundRect(R(408, 605, 144, 28), 8 * k), hex(0x050B1E, 0.55F));
  for (float x : {352.0F, 560.0F}) paint(a.img, roundRect(R(x, 572, 50, 26), 6 * k), hex(0xE8413A, 0.85F));
}

void paintHudScore(const Art& a) {
  const Rect r{a.fh() * 0.05F, a.fh() * 0.05F, a.fw() - a.fh() * 0.1F, a.fh() * 0.88F};
  PanelStyle ps;
  ps.top = hex(0x2F5DB8);
  ps.bottom = hex(0x0E2050);
  ps.borderWidth = r.h * 0.04F;
  ps.radius = r.h * 0.2F;
  ps.shadow = r.h * 0.06F;
  drawPanel(a.img, r, ps);
  paint(a.img, roundRect({r.x + r.w * 0.05F, r.y + r.h * 0.62F, r.w * 0.9F, r.h * 0.28F}, r.h * 0.1F), hex(0x050B1E, 0.55F));
}

void paintIndicatorBg(const Art& a) {
  // 123 by 205 units: the level bar slides in a 40-unit tube from y 25.75, the red marker sits at
  // (3.25, 29) and the spin strip shows through the window (33, 83, 89, 89).
  const float k = a.fw() / 123.0F;
  auto R = [&](float x, float y, float w, float h) { return Rect{x * k, y * k, w * k, h * k}; };
  glassPanel(a.img, R(40, 58, 82, 120), 12 * k, hex(0x132A5E, 0.85F), hex(0x060F28, 0.9F));
  const Rect tube = R(0.5F, 22, 41, 182);
  glassPanel(a.img, tube, 14 * k, hex(0x0A1636, 0.92F), hex(0x050B1E, 0.92F));
  // The top of the tube is the no-ball zone.
  paint(a.img, roundRect(R(3, 25, 36, 24), 10 * k), Paint::vertical(R(0, 25, 0, 24), hex(0xFF3B3B, 0.7F), hex(0xFF3B3B, 0.1F)));
  for (int i = 1; i < 8; ++i) paint(a.img, roundRect(R(30, 25.75F + 22.0F * static_cast<float>(i), 9, 1.4F), 1), Color{1, 1, 1, 0.35F});
  drawText(a.img, a.font, "SPEED", R(0, 2, 42, 18), smallGold(14 * k));
  drawText(a.img, a.font, "SPIN", R(44, 63, 74, 16), smallGold(14 * k));
  paint(a.img, roundRect(R(33, 83, 89, 89), 12 * k), hex(0x050B1E, 0.85F));
  a.img.fill(outlineMask(a.w(), a.h(), roundRect(R(32, 82, 91, 91), 13 * k), 2.4F * k), hex(0xF2C94C));
}

void paintIndicatorLevel(const Art& a) {
  const float w = a.fw(), h = a.fh();
  const Rect r{w * 0.1F, w * 0.1F, w * 0.8F, h - w * 0.2F};
  paint(a.img, roundRect(r, r.w * 0.4F), Paint::linear(0, r.y, 0, r.bottom(), {{0, hex(0xFF2E2E)}, {0.16F, hex(0xFF7A1A)}, {0.45F, hex(0xFFE03D)}, {1, hex(0x35D04A)}}));
  paint(a.img, roundRect({r.x + r.w * 0.14F, r.y + r.w * 0.2F, r.w * 0.28F, r.h - r.w * 0.4F}, r.w * 0.14F), Color{1, 1, 1, 0.35F});
  a.img.fill(outlineMask(a.w(), a.h(), roundRect(r, r.w * 0.4F), w * 0.05F), Color{0, 0, 0, 0.35F});
}

void paintIndicatorLine(const Art& a) {
  const float w = a.fw(), h = a.fh();
  paint(a.img, roundRect({1, 1, w - 2, h - 2}, h * 0.45F), hex(0xFFFFFF));
  paint(a.img, roundRect({3, 3, w - 6, h - 6}, h * 0.35F), Paint::vertical(a.img.bounds(), hex(0xFF6B6B), hex(0xC8151B)));
}

void paintSpinArrows(const Art& a) {
  // Five frames side by side for spin -2 to 2: strong turn to the left, left, straight, right,
  // strong turn to the right.
  const float cell = a.fw() / 5;
  static const Color colors[] = {hex(0xFF7A1A), hex(0xFFC83D), hex(0x35D04A), hex(0xFFC83D), hex(0xFF7A1A)};
  for (int i = 0; i < 5; ++i) {
    const Rect b{cell * static_cast<float>(i), 0, cell, a.fh()};
    drawCurvedArrow(a.img, b.inset(cell * 0.06F), (static_cast<float>(i) - 2) * 0.6F, colors[i]);
  }
}

void paintDismissalPlate(const Art& a) {
  // 645 by 81 units: the name at (18, -3), the dismissal and score at (385, -3), the boundaries at
  // (18, 38).
  const float k = a.fw() / 645.0F;
  auto R = [&](float x, float y, float w, float h) { return Rect{x * k, y * k, w * k, h * k}; };
  paint(a.img, roundRect(R(0, 0, 645, 81), 10 * k), Paint::vertical(R(0, 0, 0, 81), hex(0x0A1636, 0.95F), hex(0x050B1E, 0.95F)));
  paint(a.img, roundRect(R(0, 0, 645, 36), 10 * k), Paint::linear(0, 0, a.fw(), 0, {{0, hex(0x1D4FB8)}, {0.58F, hex(0x1D4FB8)}, {0.6F, hex(0xC8151B)}, {1, hex(0x8E0E14)}}));
  paint(a.img, roundRect(R(0, 35, 645, 2.5F), 1), hex(0xF2C94C));
  paint(a.img, roundRect(R(0, 0, 8, 81), 4 * k), hex(0xF2C94C));
  paint(a.img, roundRect(R(4, 2, 637, 14), 6 * k), Color{1, 1, 1, 0.12F});
}

void paintGlowSprite(const Art& a) {
  const float w = a.fw(), c = w / 2;
  const Mask all = fullMask(a.w(), a.h());
  switch (a.spec.index) {
    case 0: a.img.fill(all, Paint::radial(c, c, c, {{0, Color{1, 1, 1, 1}}, {0.25F, Color{0.75F, 0.9F, 1, 0.8F}}, {0.6F, Color{0.3F, 0.6F, 1, 0.25F}}, {1, Color{0.2F, 0.4F, 1, 0}}})); break;
    case 1: a.img.fill(all, Paint::radial(c, c, c, {{0, Color{1, 1, 1, 0.9F}}, {0.4F, Color{1, 1, 1, 0.45F}}, {0.75F, Color{1, 1, 1, 0.1F}}, {1, Color{1, 1, 1, 0}}})); break;
    default: a.img.fill(all, Paint::radial(c, c, c, {{0, Color{1, 1, 0.8F, 1}}, {0.35F, Color{1, 0.9F, 0.2F, 0.8F}}, {0.75F, Color{1, 0.7F, 0, 0.2F}}, {1, Color{1, 0.6F, 0, 0}}})); break;
  }
}

void paintDuckSheet(const Art& a) {
  // 3 by 3 cells; each cell is drawn at its pixel size in virtual units along the bottom of the
  // screen, so the cells stay about 96 pixels. The duck waddles to the right over nine frames.
  const float cell = a.fw() / 3;
  for (int i = 0; i < 9; ++i) {
    const float ox = cell * static_cast<float>(i % 3), oy = cell * static_cast<float>(i / 3);
    const float phase = static_cast<float>(i) / 9.0F * 2 * kPi;
    const float bob = std::abs(std::sin(phase)) * cell * 0.03F;
    const float s = cell;
    const float bx = ox + s * 0.46F, by = oy + s * 0.58F - bob;
    // Legs swing in opposite phase.
    for (int leg = 0; leg < 2; ++leg) {
      const float swing = std::sin(phase + static_cast<float>(leg) * kPi) * s * 0.09F;
      const Point hip{bx + s * (leg == 0 ? -0.05F : 0.06F), by + s * 0.16F};
      const Point foot{hip.x + swing, oy + s * 0.88F};
      paint(a.img, capsule(hip, foot, s * 0.025F), hex(0xF08A00));
      paint(a.img, polygon({{foot.x - s * 0.05F, foot.y + s * 0.02F}, {foot.x + s * 0.1F, foot.y + s * 0.02F}, {foot.x + s * 0.03F, foot.y - s * 0.04F}}), hex(0xF08A00));
    }
    const Shape body = unite(ellipse(bx, by, s * 0.25F, s * 0.18F), polygon({{bx - s * 0.2F, by - s * 0.05F}, {bx - s * 0.36F, by - s * 0.16F}, {bx - s * 0.22F, by + s * 0.08F}}));
    dropShadow(a.img, body, s * 0.02F, s * 0.03F, 0.35F);
    paint(a.img, offset(body, s * 0.015F), hex(0xB07A00));
    paint(a.img, body, Paint::vertical({0, by - s * 0.18F, 0, s * 0.36F}, hex(0xFFF07A), hex(0xF5B800)));
    const float wingLift = std::sin(phase) * s * 0.02F;
    paint(a.img, ellipse(bx - s * 0.02F, by - s * 0.01F - wingLift, s * 0.13F, s * 0.08F), hex(0xF2B000));
    const float hx = bx + s * 0.19F, hy = by - s * 0.2F;
    paint(a.img, offset(circle(hx, hy, s * 0.13F), s * 0.015F), hex(0xB07A00));
    paint(a.img, circle(hx, hy, s * 0.13F), Paint::vertical({0, hy - s * 0.13F, 0, s * 0.26F}, hex(0xFFF59A), hex(0xF5C400)));
    paint(a.img, polygon({{hx + s * 0.1F, hy - s * 0.01F}, {hx + s * 0.26F, hy + s * 0.03F}, {hx + s * 0.1F, hy + s * 0.07F}}), hex(0xFF8A00));
    paint(a.img, circle(hx + s * 0.04F, hy - s * 0.03F, s * 0.03F), hex(0x1A1A1A));
    paint(a.img, circle(hx + s * 0.048F, hy - s * 0.04F, s * 0.01F), hex(0xFFFFFF));
    // A cricket cap on the duck.
    paint(a.img, intersect(circle(hx, hy - s * 0.04F, s * 0.13F), roundRect({hx - s * 0.14F, hy - s * 0.2F, s * 0.28F, s * 0.11F}, 1)), hex(0x1E5FD0));
    paint(a.img, roundRect({hx + s * 0.02F, hy - s * 0.1F, s * 0.16F, s * 0.035F}, s * 0.015F), hex(0x16469C));
  }
}

}  // namespace crease::assetgen
