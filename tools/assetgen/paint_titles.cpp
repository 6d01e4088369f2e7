/*
 * Paints the lettering pictures: ribbon titles, headings, the loading strip, toss messages, effect
 * words and result cards. Boxes are worked out as fractions of the canvas, so a layout scales with
 * the picture's size. Layers go down back to front, stripes, shadows and plates before the
 * lettering on them, so reordering the calls changes what hides what. The three helpers at the top
 * serve the result card alone, which picks its scene by the spec's index and puts the banner on
 * last.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "effects.h"
#include "painters.h"

namespace crease::assetgen {

namespace {

// Rays from a centre fading out at the radius, for celebration backgrounds. Each ray covers half of
// its sector; coverage is measured along the arc, so the edges stay smooth at every distance.
void sunburst(Image& img, float cx, float cy, float radius, Color c, int rays) {
  Mask m(img.width(), img.height());
  const float period = 2 * std::numbers::pi_v<float> / static_cast<float>(rays);
  const int x0 = std::max(0, static_cast<int>(cx - radius)), x1 = std::min(img.width(), static_cast<int>(cx + radius) + 1);
  const int y0 = std::max(0, static_cast<int>(cy - radius)), y1 = std::min(img.height(), static_cast<int>(cy + radius) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const float dx = static_cast<float>(x) + 0.5F - cx, dy = static_cast<float>(y) + 0.5F - cy;
      const float d = std::sqrt(dx * dx + dy * dy);
      // Angular distance to the middle of the nearest ray. fmod keeps the sign of its first
      // argument, so four full turns are added to keep it positive; they leave the pattern unmoved
      // because a whole number of periods fits in each turn.
      const float off = std::abs(std::fmod(std::atan2(dy, dx) + 8 * std::numbers::pi_v<float> + period / 2, period) - period / 2);
      // With 18 rays the period is 20 degrees, so coverage passes one half at 5 degrees off and a
      // ray is 10 degrees wide. Multiplying by d turns the remaining angle into pixels, which
      // gives a ramp about one pixel wide.
      m.ref(x, y) = std::clamp((period / 4 - off) * d + 0.5F, 0.0F, 1.0F);
    }
  // The mask also covers the corners of the bounding square, beyond the radius, so the last stop
  // needs zero alpha for the rays to end in a circle.
  img.fill(m, Paint::radial(cx, cy, radius, {{0, c}, {0.6F, withAlpha(c, c.a * 0.5F)}, {1, withAlpha(c, 0)}}));
}

// Confetti scattered with a fixed sequence, so every run paints the same picture.
void confetti(Image& img, const Rect& area, int count, unsigned seed) {
  static const Color colors[] = {hex(0xFF4D6D), hex(0xFFD23F), hex(0x3BCEAC), hex(0x5E9BFF), hex(0xC77DFF), hex(0xFFFFFF)};
  unsigned state = seed;
  auto next = [&state] {
    // Unsigned overflow wraps, so the sequence is well defined. The result skips the lowest eight
    // bits, which repeat after very few steps in a generator of this kind, and runs from 0 to 1
    // inclusive.
    state = state * 1664525U + 1013904223U;
    return static_cast<float>((state >> 8) & 0xFFFF) / 65535.0F;
  };
  for (int i = 0; i < count; ++i) {
    // A piece takes four draws: x, y, length, angle. Separate declarators are evaluated in turn,
    // which fixes that order; as arguments of a single call their order would be unspecified and
    // the picture could change.
    const float x = area.x + next() * area.w, y = area.y + next() * area.h;
    const float len = area.w * (0.012F + 0.012F * next()), ang = next() * 180.0F;
    const Shape bit = rotated(roundRect({x - len, y - len * 0.4F, 2 * len, len * 0.8F}, len * 0.2F), x, y, ang);
    paint(img, bit, colors[i % 6], 0.9F);
  }
}

void resultBanner(Image& img, const Font& font, std::string_view text, const Rect& r, Tint tint) {
  const Palette p = palette(tint);
  // Folded ribbon ends behind the banner.
  for (int side = 0; side < 2; ++side) {
    // x is the tail's outer end and dir points inwards. For a banner 100 pixels high the tail
    // starts 55 pixels outside it and runs 130 inwards, so its last 75 pixels lie under the panel
    // drawn afterwards.
    const float x = side == 0 ? r.x - r.h * 0.55F : r.right() + r.h * 0.55F;
    const float dir = side == 0 ? 1.0F : -1.0F;
    const Shape tail = polygon({{x, r.y + r.h * 0.25F}, {x + dir * r.h * 1.3F, r.y + r.h * 0.25F}, {x + dir * r.h * 1.3F, r.bottom() + r.h * 0.2F},
                                {x, r.bottom() + r.h * 0.2F}, {x + dir * r.h * 0.4F, r.y + r.h * 0.72F}});
    dropShadow(img, tail, r.h * 0.06F, r.h * 0.08F, 0.5F);
    paint(img, tail, Paint::vertical(r, p.dark, shade(p.border, 1.2F)));
  }
  PanelStyle ps;
  ps.top = p.light;
  ps.bottom = p.dark;
  ps.border = hex(0xFFF4C2);
  ps.borderDark = hex(0xB7892B);
  ps.borderWidth = r.h * 0.07F;
  ps.radius = r.h * 0.2F;
  ps.shadow = r.h * 0.12F;
  drawPanel(img, r, ps);
  TextStyle t = goldTextStyle(r.h * 0.66F);
  t.top = hex(0xFFFFFF);
  t.bottom = tint == Tint::Gold ? hex(0xFFF0B0) : hex(0xE8F0FF);
  t.outline = shade(p.border, 0.8F);
  drawText(img, font, text, r.inset(r.h * 0.35F, r.h * 0.16F), t);
}

}  // namespace

void paintTitleCorner(const Art& a) {
  drawRibbonTitle(a.img, a.font, a.spec.text, {a.fw() * 0.01F, a.fh() * 0.04F, a.fw() * 0.98F, a.fh() * 0.9F});
}

void paintTitleWide(const Art& a) {
  // The ribbon is as wide as its title needs, centred in the full-width strip.
  const float h = a.fh() * 0.86F;
  const Font::LineMetrics m = a.font.measure(a.spec.text, h * 0.78F * 0.86F);
  // On a 1000 by 100 canvas h is 86, so ink 300 pixels wide gives 300 + 223.6 = 523.6. The clamp
  // holds the ribbon between 280 and 900 for very short or long titles.
  const float w = std::clamp(m.inkRight - m.inkLeft + h * 2.6F, a.fw() * 0.28F, a.fw() * 0.9F);
  drawRibbonTitle(a.img, a.font, a.spec.text, {(a.fw() - w) / 2, a.fh() * 0.05F, w, h});
}

void paintHeading(const Art& a) {
  const Rect pill{a.fh() * 0.06F, a.fh() * 0.06F, a.fw() - a.fh() * 0.12F, a.fh() * 0.84F};
  PanelStyle ps;
  ps.top = hex(0x0E1B3D, 0.8F);
  ps.bottom = hex(0x050B1E, 0.8F);
  ps.borderWidth = std::max(1.5F, pill.h * 0.06F);
  ps.radius = pill.h / 2;
  ps.shadow = pill.h * 0.08F;
  drawPanel(a.img, pill, ps);
  drawText(a.img, a.font, a.spec.text, pill.inset(pill.h * 0.5F, pill.h * 0.2F), goldTextStyle(pill.h * 0.7F));
}

void paintLoadingStrip(const Art& a) {
  const float w = a.fw(), h = a.fh();
  Mask band = toMask(a.w(), a.h(), roundRect({0, h * 0.08F, w, h * 0.84F}, 1));
  a.img.fill(band, Paint::linear(0, 0, w, 0, {{0, hex(0x061028, 0)}, {0.2F, hex(0x061028, 0.85F)}, {0.8F, hex(0x061028, 0.85F)}, {1, hex(0x061028, 0)}}));
  for (float y : {h * 0.1F, h * 0.86F}) {
    Mask line = toMask(a.w(), a.h(), roundRect({0, y, w, h * 0.04F}, 1));
    a.img.fill(line, Paint::linear(0, 0, w, 0, {{0, hex(0xFFC83D, 0)}, {0.3F, hex(0xFFC83D, 0.9F)}, {0.7F, hex(0xFFC83D, 0.9F)}, {1, hex(0xFFC83D, 0)}}));
  }
  drawText(a.img, a.font, a.spec.text, {w * 0.3F, h * 0.22F, w * 0.4F, h * 0.56F}, goldTextStyle(h * 0.6F));
  // Three dots either side, like a progress marker.
  for (int i = 0; i < 3; ++i) {
    // Index 0 is nearest the text and brightest: the dots lie at 24, 21.8 and 19.6 percent of the
    // width with opacity 0.9, 0.65 and 0.4, and w - off mirrors them.
    const float off = w * (0.24F - 0.022F * static_cast<float>(i));
    for (float cx : {off, w - off}) paint(a.img, circle(cx, h * 0.5F, h * 0.07F), hex(0xFFFFFF, 0.9F - 0.25F * static_cast<float>(i)));
  }
}

void paintTossWon(const Art& a) {
  const float w = a.fw(), h = a.fh();
  TextStyle big = goldTextStyle(h * 0.4F);
  big.glow = hex(0xFFB000, 0.6F);
  big.glowEm = 0.25F;
  drawText(a.img, a.font, "CONGRATULATIONS!", {w * 0.04F, h * 0.04F, w * 0.92F, h * 0.42F}, big);
  TextStyle line = plateTextStyle(palette(Tint::Navy), h * 0.24F);
  drawText(a.img, a.font, "YOU WON THE TOSS", {w * 0.12F, h * 0.5F, w * 0.76F, h * 0.24F}, line);
  // Copied before recolouring, so the hint keeps the settings of the line above it and differs
  // only in its fill.
  TextStyle hint = line;
  hint.top = hint.bottom = hex(0xBFD4FF);
  drawText(a.img, a.font, "CHOOSE TO BAT OR BOWL", {w * 0.2F, h * 0.78F, w * 0.6F, h * 0.17F}, hint);
}

void paintTossLost(const Art& a) {
  const float w = a.fw(), h = a.fh();
  drawText(a.img, a.font, "OPPONENT WON THE TOSS", {w * 0.03F, h * 0.06F, w * 0.94F, h * 0.5F}, goldTextStyle(h * 0.48F));
  TextStyle line = plateTextStyle(palette(Tint::Navy), h * 0.3F);
  drawText(a.img, a.font, "AND ELECTED TO", {w * 0.2F, h * 0.64F, w * 0.6F, h * 0.3F}, line);
}

void paintEffectWord(const Art& a) {
  const PictureSpec& s = a.spec;
  const Palette p = palette(s.tint);
  const float w = a.fw(), h = a.fh();
  // A slanted broadcast stripe behind the word.
  const Shape stripe = polygon({{w * 0.08F, h * 0.62F}, {w * 0.98F, h * 0.3F}, {w * 0.92F, h * 0.52F}, {w * 0.02F, h * 0.84F}});
  paint(a.img, stripe, Paint::linear(0, 0, w, 0, {{0, withAlpha(p.base, 0)}, {0.3F, withAlpha(p.base, 0.55F)}, {0.7F, withAlpha(p.light, 0.55F)}, {1, withAlpha(p.light, 0)}}), 1, 2);
  TextStyle t;
  t.top = hex(0xFFFFFF);
  t.bottom = p.light;
  t.outline = shade(p.border, 0.9F);
  t.outlineEm = 0.09F;
  t.shadowEm = 0.07F;
  t.glow = withAlpha(p.base, 0.85F);
  t.glowEm = 0.28F;
  // Short counts stack the number over the word; longer words take one line.
  const std::string text(s.text);
  const size_t space = text.find(' ');
  // Stacking needs both a tall enough canvas and a space. At 200 by 160 the ratio is 0.8, so "4
  // RUNS" puts "4" above "RUNS"; at 200 by 100 it goes through the single box below. Only the
  // first space splits, so further words stay on the lower line.
  if (h / w > 0.7F && space != std::string::npos) {
    t.options.maxEm = h * 0.6F;
    drawText(a.img, a.font, text.substr(0, space), {w * 0.2F, h * 0.08F, w * 0.6F, h * 0.46F}, t);
    // Both lines share t, so the size cap has to be set again before the second call.
    t.options.maxEm = h * 0.3F;
    drawText(a.img, a.font, text.substr(space + 1), {w * 0.12F, h * 0.6F, w * 0.76F, h * 0.26F}, t);
    return;
  }
  t.options.maxEm = h * 0.62F;
  const Rect box{w * 0.06F, h * 0.14F, w * 0.88F, h * 0.62F};
  drawText(a.img, a.font, balancedWord(a.font, text, box, t.options), box, t);
}

void paintResult(const Art& a) {
  const PictureSpec& s = a.spec;
  const float w = a.fw(), h = a.fh();
  // The game writes the coin totals above this picture's top edge and the margin near its bottom,
  // so the art stays between 8 and 86 percent of the height.
  const float cx = w / 2, cy = h * 0.4F;
  if (s.index == 0) {
    sunburst(a.img, cx, cy, h * 0.4F, hex(0xFFD54A, 0.55F), 18);
    paint(a.img, circle(cx, cy, w * 0.22F), hex(0xFFF2B0, 0.6F), 1, w * 0.12F);
    confetti(a.img, {w * 0.05F, h * 0.1F, w * 0.9F, h * 0.55F}, 70, 7U);
    drawTrophy(a.img, {cx - w * 0.25F, h * 0.1F, w * 0.5F, w * 0.5F});
    for (int i = 0; i < 3; ++i) {
      const float sx = cx + w * (static_cast<float>(i) - 1) * 0.2F, sy = h * (i == 1 ? 0.08F : 0.14F);
      const Shape st = star(sx, sy, w * 0.045F, w * 0.02F, 5);
      dropShadow(a.img, st, w * 0.005F, w * 0.01F, 0.5F);
      paint(a.img, st, Paint::vertical({0, sy - w * 0.045F, 0, w * 0.09F}, hex(0xFFFBE0), hex(0xFFB300)));
    }
  } else if (s.index == 1) {
    sunburst(a.img, cx, cy, h * 0.4F, hex(0x7A8BA8, 0.35F), 14);
    drawStumps(a.img, {cx - w * 0.2F, h * 0.14F, w * 0.4F, w * 0.4F});
    // Bails knocked off.
    for (int i = 0; i < 2; ++i) {
      // This point is the bail's top-left corner and also the pivot, so the bail turns about that
      // corner and not its middle.
      const float bx = cx + w * (i == 0 ? -0.17F : 0.14F), by = h * (i == 0 ? 0.12F : 0.09F);
      const Shape bail = rotated(roundRect({bx, by, w * 0.1F, w * 0.022F}, w * 0.01F), bx, by, i == 0 ? -30.0F : 25.0F);
      dropShadow(a.img, bail, w * 0.005F, w * 0.01F, 0.5F);
      paint(a.img, bail, hex(0xFFE9C0));
    }
    drawBall(a.img, cx + w * 0.21F, h * 0.46F, w * 0.075F, 35);
  } else {
    sunburst(a.img, cx, cy, h * 0.4F, hex(0x8FD3FF, 0.45F), 16);
    drawBat(a.img, {cx - w * 0.3F, h * 0.1F, w * 0.5F, w * 0.5F}, -35);
    drawBat(a.img, {cx - w * 0.2F, h * 0.1F, w * 0.5F, w * 0.5F}, 35);
    drawBall(a.img, cx, h * 0.5F, w * 0.07F);
  }
  // Drawn last so that it overlaps the scene. The banner spans 62 to 79 percent of the height and
  // its tails reach 0.2 * 0.17 = 3.4 percent further, to 82.4, inside the limit of 86.
  resultBanner(a.img, a.font, s.text, {w * 0.16F, h * 0.62F, w * 0.68F, h * 0.17F}, s.tint);
}

}  // namespace crease::assetgen
