/*
 * Paints the menu background, the frames and boards, and the bars and row plates that the game
 * writes over. Every painter works back to front into the image of its Art, so the order of the
 * calls is the stacking order. Sizes mostly derive from the picture's width and height, or from a
 * scale factor that turns the game's virtual units into pixels. Where a band or pattern must stay
 * inside a rounded body, both become masks and are intersected before the fill. The random details
 * come from a generator local to the call, so no painter depends on another having run.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "effects.h"
#include "painters.h"

namespace crease::assetgen {

namespace {

// A fixed pseudo-random sequence: the same pictures on every run.
struct Lcg {
  // The seed and then the running value. Results depend on how many draws came before, so an extra
  // next() shifts every later star and spectator.
  unsigned state;
  float next() {
    // Unsigned arithmetic wraps on overflow by definition, which the sequence relies on; a signed
    // type would make this undefined.
    state = state * 1664525U + 1013904223U;
    // Takes 16 bits from above the lowest eight, since the low bits of such a generator repeat
    // after short periods. Dividing by 65535 makes both 0 and 1 possible results.
    return static_cast<float>((state >> 8) & 0xFFFF) / 65535.0F;
  }
};

// The board's x positions in virtual units map onto its picture by its drawn rectangle.
float boardX(float virtualX, float boardLeft, float boardWidth, float pictureWidth) {
  // For example, column 405 on a board at 67.5 that is 822.5 wide, in a picture 1645 pixels wide,
  // gives 337.5 / 822.5 * 1645 = 675.
  return (virtualX - boardLeft) / boardWidth * pictureWidth;
}

// x is the centre of the mast, y its top, and s the width of the lamp head, from which all other
// sizes follow. The head is painted after the glow so that it stays dark behind its two rows of
// five lamps.
void floodlight(Image& img, float x, float y, float s) {
  paint(img, roundRect({x - s * 0.04F, y, s * 0.08F, s * 2.6F}, s * 0.02F), Paint::vertical({0, y, 0, s * 2.6F}, hex(0x3A4566), hex(0x151A2E)));
  const Rect head{x - s * 0.5F, y - s * 0.32F, s, s * 0.4F};
  paint(img, circle(x, y - s * 0.12F, s * 1.6F), Color{1, 0.95F, 0.8F, 0.22F}, 1, s * 1.4F);
  paint(img, roundRect(head, s * 0.05F), hex(0x252C45));
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 5; ++c) {
      const float cx = head.x + head.w * (0.12F + 0.19F * static_cast<float>(c)), cy = head.y + head.h * (0.3F + 0.42F * static_cast<float>(r));
      paint(img, circle(cx, cy, s * 0.075F), hex(0xFFFBE8));
    }
}

}  // namespace

// Works at any picture size, and paintVideoScreen also calls it to fill its own ground image. The
// scene is built from the sky forwards, so each layer hides the parts of the earlier ones that
// should not show.
void paintBackground(const Art& a) {
  const float w = a.fw(), h = a.fh();
  Image& img = a.img;
  const Mask all = fullMask(a.w(), a.h());
  img.fill(all, Paint::linear(0, 0, 0, h, {{0, hex(0x050B24)}, {0.3F, hex(0x14225C)}, {0.48F, hex(0x3B2F73)}, {0.6F, hex(0xC0607A)}, {0.66F, hex(0xF39A5B)}, {1, hex(0xF39A5B)}}));
  // Stars in the evening sky.
  Lcg rng{11U};
  for (int i = 0; i < 140; ++i) {
    // The three variables are initialised from left to right, which fixes the order of the draws.
    // Several next() calls among the arguments of one function would leave that order to the
    // compiler.
    const float x = rng.next() * w, y = rng.next() * h * 0.4F, r = 1.0F + rng.next() * 2.2F;
    paint(img, circle(x, y, r), Color{1, 1, 1, 0.25F + 0.5F * rng.next()});
  }
  // Floodlight beams fan down from the towers.
  for (float side : {0.0F, 1.0F}) {
    // The beams start at the same points, 0.1 and 0.9 of the width and 0.12 of the height, where
    // the floodlights are drawn near the end; move both together. The right tower's targets mirror
    // the left's.
    const float tx = side == 0 ? w * 0.1F : w * 0.9F, ty = h * 0.12F;
    for (int i = 0; i < 3; ++i) {
      const float tx2 = w * (side == 0 ? 0.35F + 0.15F * static_cast<float>(i) : 0.65F - 0.15F * static_cast<float>(i));
      paint(img, polygon({{tx - w * 0.01F, ty}, {tx + w * 0.01F, ty}, {tx2 + w * 0.08F, h * 0.9F}, {tx2 - w * 0.08F, h * 0.9F}}), Color{1, 0.96F, 0.85F, 0.045F}, 1, w * 0.03F);
    }
  }
  // The stadium bowl: upper tier, crowd and the lower rim.
  paint(img, ellipse(w * 0.5F, h * 0.98F, w * 0.95F, h * 0.5F), Paint::vertical({0, h * 0.48F, 0, h * 0.3F}, hex(0x1B1F3E), hex(0x0C0F22)));
  Mask crowd = toMask(a.w(), a.h(), ellipse(w * 0.5F, h * 0.98F, w * 0.92F, h * 0.46F));
  // Cutting the inner ellipse out leaves a band of seats. On the centre line it runs from 0.52 of
  // the height, the outer ellipse's top, to 0.64, the inner one's.
  crowd.subtract(toMask(a.w(), a.h(), ellipse(w * 0.5F, h * 1.0F, w * 0.82F, h * 0.36F)));
  static const Color shirts[] = {hex(0xF2C94C), hex(0xE74C3C), hex(0x3498DB), hex(0xFFFFFF), hex(0x2ECC71), hex(0xF39C12), hex(0x9B59B6)};
  // The spectators go on an image of their own because they are scattered over a plain rectangle
  // and then clipped to the stand; clipping the main image would cut away the scene already
  // painted.
  Image dots(a.w(), a.h());
  for (int i = 0; i < 5200; ++i) {
    const float x = rng.next() * w, y = h * (0.5F + 0.26F * rng.next());
    // The modulus must equal the number of shirt colours. The dot sizes are in pixels and do not
    // grow with the picture.
    paint(dots, circle(x, y, 2.2F + rng.next() * 1.6F), withAlpha(shirts[i % 7], 0.55F));
  }
  dots.clip(crowd);
  img.draw(dots, img.bounds());
  paint(img, ring(w * 0.5F, h * 1.0F, w * 0.82F, h * 0.012F), hex(0x2E3A66));
  // Advertising boards round the field.
  paint(img, ring(w * 0.5F, h * 1.02F, w * 0.8F, h * 0.022F), Paint::linear(0, 0, w, 0, {{0, hex(0x1565C0)}, {0.25F, hex(0xE53935)}, {0.5F, hex(0x1565C0)}, {0.75F, hex(0xE53935)}, {1, hex(0x1565C0)}}));
  // The field with mowing stripes and the pitch.
  const Shape field = ellipse(w * 0.5F, h * 1.04F, w * 0.79F, h * 0.34F);
  const Mask fieldMask = toMask(a.w(), a.h(), field);
  img.fill(fieldMask, Paint::vertical({0, h * 0.7F, 0, h * 0.3F}, hex(0x2F8F3A), hex(0x4CBF4F)));
  // All stripes gather in one mask and are filled once, so the tint is even and a single intersect
  // trims them to the field.
  Mask stripes(a.w(), a.h());
  // Stripes fan out towards the viewer: at the bottom edge they are 2.2 times as far from the centre.
  const float sw = w * 0.045F, mid = w * 0.5F;
  // Odd steps leave a gap one stripe wide between neighbours. For i = 1 the stripe runs from 0.545
  // to 0.59 of the width at the top and from 0.599 to 0.698 at the bottom edge.
  for (int i = -9; i <= 9; i += 2) {
    const float x0 = mid + static_cast<float>(i) * sw;
    stripes.unite(toMask(a.w(), a.h(), polygon({{x0, h * 0.7F}, {x0 + sw, h * 0.7F}, {mid + (x0 + sw - mid) * 2.2F, h}, {mid + (x0 - mid) * 2.2F, h}})));
  }
  stripes.intersect(fieldMask);
  img.fill(stripes, Color{1, 1, 1, 0.06F});
  const Shape pitch = polygon({{w * 0.47F, h * 0.74F}, {w * 0.53F, h * 0.74F}, {w * 0.56F, h}, {w * 0.44F, h}});
  paint(img, pitch, Paint::vertical({0, h * 0.74F, 0, h * 0.26F}, hex(0xC9A86A), hex(0xE2C48A)));
  // The crease lines widen with the pitch: each edge moves out by about 0.03 / 0.26, or 0.12, per
  // unit of height. At 0.95 the line starts near 0.445 and is 0.11 wide.
  for (float y : {0.78F, 0.95F}) paint(img, roundRect({w * (0.47F - (y - 0.74F) * 0.12F), h * y, w * (0.06F + (y - 0.74F) * 0.24F), h * 0.004F}, 1), hex(0xFFFFFF, 0.8F));
  floodlight(img, w * 0.1F, h * 0.12F, w * 0.05F);
  floodlight(img, w * 0.9F, h * 0.12F, w * 0.05F);
  // A fine diagonal weave and a vignette keep the menus readable on top.
  Mask weave(a.w(), a.h());
  // Integer division groups the diagonals into bands six pixels wide that alternate on and off,
  // whatever the picture's size.
  for (int y = 0; y < a.h(); ++y)
    for (int x = 0; x < a.w(); ++x) weave.ref(x, y) = ((x + y) / 6 % 2 == 0) ? 1.0F : 0.0F;
  img.fill(weave, Color{1, 1, 1, 0.025F});
  // Comes last so that it darkens the floodlights and the weave as well. The centre stays clear
  // and the darkening reaches 0.6 at a radius of 0.7 of the width.
  img.fill(all, Paint::radial(w * 0.5F, h * 0.45F, w * 0.7F, {{0, Color{0, 0, 0, 0}}, {0.6F, Color{0, 0, 0, 0.15F}}, {1, Color{0, 0, 0.05F, 0.6F}}}));
}

void paintDimmer(const Art& a) {
  a.img.fill(fullMask(a.w(), a.h()), Paint::radial(a.fw() / 2, a.fh() / 2, a.fw() * 0.6F, {{0, Color{0, 0, 0, 0.55F}}, {1, Color{0, 0, 0, 0.7F}}}));
}

void paintFrame(const Art& a) {
  // Measuring from the shorter side keeps the border, corners and studs in the same proportion on
  // wide and tall frames.
  const float s = std::min(a.fw(), a.fh());
  const Rect r{s * 0.02F, s * 0.02F, a.fw() - s * 0.04F, a.fh() - s * 0.05F};
  PanelStyle ps;
  ps.borderWidth = s * 0.018F;
  ps.radius = s * 0.05F;
  ps.shadow = s * 0.02F;
  ps.top = hex(0x203E78, 0.97F);
  ps.bottom = hex(0x0A1533, 0.97F);
  drawPanel(a.img, r, ps);
  // A thin inner gold line and corner studs.
  const Rect inner = r.inset(s * 0.035F);
  // The line is what remains between two nested rounded rectangles, 0.004 of the shorter side
  // thick; the inner radius is smaller so that the line keeps its width round the bends.
  paint(a.img, subtract(roundRect(inner, s * 0.03F), roundRect(inner.inset(s * 0.004F), s * 0.027F)), hex(0xF2C94C, 0.55F));
  for (float x : {inner.x, inner.right()})
    for (float y : {inner.y, inner.bottom()}) paint(a.img, circle(x, y, s * 0.012F), Paint::vertical({0, y - s * 0.012F, 0, s * 0.024F}, hex(0xFFF0B0), hex(0xB7892B)));
}

void paintBoardBg(const Art& a) {
  const float w = a.fw(), h = a.fh();
  const Rect r{w * 0.006F, h * 0.01F, w * 0.988F, h * 0.975F};
  PanelStyle ps;
  ps.borderWidth = h * 0.012F;
  ps.radius = h * 0.035F;
  ps.shadow = h * 0.012F;
  ps.top = hex(0x15306A, 0.96F);
  ps.bottom = hex(0x0A1838, 0.96F);
  drawPanel(a.img, r, ps);
  const Rect in = r.inset(ps.borderWidth);
  // Header and footer bands where the game writes the column names and the totals.
  const Mask body = toMask(a.w(), a.h(), roundRect(in, ps.radius - ps.borderWidth));
  // The band is nearly square-cornered and is then cut by the body, whose radius is the panel's
  // less the border, so it follows the inner edge of the border at the corners.
  Mask header = toMask(a.w(), a.h(), roundRect({in.x, in.y, in.w, h * 0.11F}, 1));
  header.intersect(body);
  a.img.fill(header, Paint::vertical({0, in.y, 0, h * 0.11F}, hex(0x2F5DB8), hex(0x1B3B80)));
  // The footer darkens softly: the innings break writes its target lines across this edge.
  Mask footer = toMask(a.w(), a.h(), roundRect({in.x, in.bottom() - h * 0.14F, in.w, h * 0.14F}, 1));
  footer.intersect(body);
  a.img.fill(footer, Paint::vertical({0, in.bottom() - h * 0.14F, 0, h * 0.14F}, hex(0x050D22, 0), hex(0x050D22, 0.85F)));
  paint(a.img, roundRect({in.x, in.y + h * 0.11F, in.w, h * 0.005F}, 1), hex(0xF2C94C, 0.8F));
}

void paintScoreBoardBg(const Art& a) {
  // Drawn at (56, 87, 848, 429): the team name row to y 115, the column names to 145, the eleven rows,
  // and the totals from 471.
  const float w = a.fw(), h = a.fh(), k = h / 429.0F;
  // k turns virtual units into pixels, while this rectangle and its border are fractions of the
  // picture; the bands below are trimmed to fit inside it.
  const Rect r{w * 0.004F, h * 0.006F, w * 0.992F, h * 0.985F};
  PanelStyle ps;
  ps.borderWidth = h * 0.012F;
  ps.radius = h * 0.035F;
  ps.shadow = h * 0.01F;
  ps.top = hex(0x15306A, 0.96F);
  ps.bottom = hex(0x0A1838, 0.96F);
  drawPanel(a.img, r, ps);
  const Rect in = r.inset(ps.borderWidth);
  const Mask body = toMask(a.w(), a.h(), roundRect(in, ps.radius - ps.borderWidth));
  auto bandFill = [&](float y0, float y1, const Paint& p) {
    // y0 and y1 count in virtual units from the top of the picture, not from the inside of the
    // border. The intersect removes what would fall on the border or outside the rounded corners.
    Mask m = toMask(a.w(), a.h(), roundRect({in.x, y0 * k, in.w, (y1 - y0) * k}, 1));
    m.intersect(body);
    a.img.fill(m, p);
  };
  // Band edges are the game's screen positions less the board's top at 87: 115 gives 28, 145 gives
  // 58 and 471 gives 384. The last band ends at the full height of 429.
  bandFill(0, 28, Paint::vertical({0, 0, 0, 28 * k}, hex(0xE8413A), hex(0x9B0D16)));
  bandFill(28, 58, Paint::vertical({0, 28 * k, 0, 30 * k}, hex(0x2F5DB8), hex(0x1B3B80)));
  bandFill(384, 429, Paint::vertical({0, 384 * k, 0, 45 * k}, hex(0x0B1A3D), hex(0x050D22)));
  // Each rule starts one unit above its edge and is 1.6 units thick, so it covers the seam between
  // two bands.
  for (float y : {28.0F, 58.0F, 384.0F}) paint(a.img, roundRect({in.x, y * k - k, in.w, k * 1.6F}, 1), hex(0xF2C94C, 0.8F));
}

void paintRowLines(const Art& a) {
  const float w = a.fw(), h = a.fh();
  // Rows are drawn from x 67 or 68, 817 to 828 wide; columns start where the game writes them.
  const std::vector<float> batting{405, 655, 768};
  // A spec index of 0 uses the three batting columns and any other value these four.
  const std::vector<float> bowling{445, 550, 682, 788};
  paint(a.img, roundRect({0, h * 0.06F, w, h * 0.88F}, h * 0.2F), Paint::linear(0, 0, w, 0, {{0, Color{1, 1, 1, 0.1F}}, {0.5F, Color{1, 1, 1, 0.05F}}, {1, Color{1, 1, 1, 0.1F}}}));
  paint(a.img, roundRect({w * 0.005F, h * 0.9F, w * 0.99F, h * 0.05F}, 1), Paint::linear(0, 0, w, 0, {{0, hex(0x7FA7FF, 0)}, {0.1F, hex(0x7FA7FF, 0.5F)}, {0.9F, hex(0x7FA7FF, 0.5F)}, {1, hex(0x7FA7FF, 0)}}));
  for (float x : a.spec.index == 0 ? batting : bowling) {
    // One picture serves rows drawn at slightly different places, so the midpoints are used: 67.5
    // lies between 67 and 68, and 822.5 between 817 and 828. Keep these in step with where the
    // rows are drawn.
    const float px = boardX(x, 67.5F, 822.5F, w);
    paint(a.img, roundRect({px - 1.2F, h * 0.16F, 2.4F, h * 0.68F}, 1), Color{1, 1, 1, 0.28F});
  }
}

void paintRowHighlight(const Art& a) {
  const Palette p = palette(a.spec.tint);
  const float w = a.fw(), h = a.fh();
  const Rect r{h * 0.06F, h * 0.06F, w - h * 0.12F, h * 0.88F};
  paint(a.img, roundRect(r, h * 0.3F), Paint::linear(0, 0, w, 0, {{0, withAlpha(p.base, 0.85F)}, {0.4F, withAlpha(p.base, 0.5F)}, {1, withAlpha(p.dark, 0.3F)}}));
  // The outline scales with the row but never drops below two pixels, a floor that applies to rows
  // under about 29 pixels tall.
  a.img.fill(outlineMask(a.w(), a.h(), roundRect(r.inset(1), h * 0.3F), std::max(2.0F, h * 0.07F)), withAlpha(p.light, 0.95F));
  paint(a.img, roundRect({r.x, r.y, h * 0.3F, r.h}, h * 0.15F), p.light);
  paint(a.img, roundRect({r.x + h * 0.4F, r.y + h * 0.08F, r.w - h * 0.8F, r.h * 0.35F}, h * 0.1F), Color{1, 1, 1, 0.16F});
}

void paintRowUnavailable(const Art& a) {
  const float w = a.fw(), h = a.fh();
  const Rect r{h * 0.05F, h * 0.08F, w - h * 0.1F, h * 0.84F};
  paint(a.img, roundRect(r, h * 0.25F), Paint::linear(0, 0, w, 0, {{0, hex(0x5A0C12, 0.75F)}, {1, hex(0x2A0508, 0.55F)}}));
  Mask hatch(a.w(), a.h());
  // Every fourth five-pixel diagonal band is set, so the dark hatching repeats every 20 pixels
  // along x.
  for (int y = 0; y < a.h(); ++y)
    for (int x = 0; x < a.w(); ++x) hatch.ref(x, y) = ((x + y) / 5 % 4 == 0) ? 1.0F : 0.0F;
  // The hatch covers the whole picture until this step trims it to the plate; its rectangle and
  // radius must match those of the fill above.
  hatch.intersect(toMask(a.w(), a.h(), roundRect(r, h * 0.25F)));
  a.img.fill(hatch, Color{0, 0, 0, 0.25F});
  a.img.fill(outlineMask(a.w(), a.h(), roundRect(r, h * 0.25F), 2.0F), hex(0xFF6B6B, 0.6F));
}

void paintPlayerStrip(const Art& a) {
  const float w = a.fw(), h = a.fh();
  // The same rectangle and corner radius as the unavailable row, so the two plates have the same
  // outline at equal picture sizes.
  const Rect r{h * 0.05F, h * 0.08F, w - h * 0.1F, h * 0.84F};
  paint(a.img, roundRect(r, h * 0.25F), Paint::linear(0, 0, w, 0, {{0, hex(0x2B57B0, 0.9F)}, {1, hex(0x10245A, 0.8F)}}));
  paint(a.img, roundRect({r.x, r.y, h * 0.22F, r.h}, h * 0.11F), hex(0xF2C94C));
  a.img.fill(outlineMask(a.w(), a.h(), roundRect(r, h * 0.25F), 2.0F), hex(0x8FB4FF, 0.6F));
}

void paintInningsTopBar(const Art& a) {
  // Drawn at (0, 21, 347, 93) with the flags at x 14 and 213 (88 by 67) and "vs" between them.
  const float w = a.fw(), h = a.fh(), k = w / 347.0F;
  // The bar begins half a height left of the picture, which puts its rounded left corners, of
  // radius 0.3 heights, out of sight and makes it seem to come in from the screen edge. The added
  // half height cancels that shift, so the right end stays 0.04 heights inside.
  const Rect bar{-h * 0.5F, h * 0.04F, w - h * 0.04F + h * 0.5F, h * 0.9F};
  PanelStyle ps;
  ps.borderWidth = h * 0.035F;
  ps.radius = h * 0.3F;
  ps.shadow = h * 0.04F;
  drawPanel(a.img, bar, ps);
  // Each gold mount is the flag's 88 by 67 plus three units on every side, hence 94 by 73.
  for (float x : {14.0F, 213.0F})
    paint(a.img, roundRect({x * k - 3 * k, 15 * k, 94 * k, 73 * k}, 6 * k), Paint::vertical({0, 15 * k, 0, 73 * k}, hex(0xFFE08A), hex(0xB7892B)));
  // The badge behind the game's "vs" label.
  const float cx = 163 * k, cy = 42 * k;
  // With a radius of 23 the badge spans 140 to 186, clear of the flag mounts, which end at 105 and
  // begin again at 210.
  paint(a.img, circle(cx, cy, 23 * k), Paint::vertical({0, cy - 23 * k, 0, 46 * k}, hex(0xF0424B), hex(0x8E0E14)));
  a.img.fill(outlineMask(a.w(), a.h(), circle(cx, cy, 23 * k), 2.5F * k), hex(0xFFD866));
}

void paintHeaderBar(const Art& a) {
  const float w = a.fw(), h = a.fh();
  // Fills the picture from edge to edge with no margin or shadow; the gloss and the gold rule are
  // laid over it.
  paint(a.img, roundRect({0, 0, w, h}, 1), Paint::vertical({0, 0, 0, h}, hex(0x3B8DFF), hex(0x163E9A)));
  paint(a.img, roundRect({0, 0, w, h * 0.45F}, 1), Paint::vertical({0, 0, 0, h * 0.45F}, Color{1, 1, 1, 0.25F}, Color{1, 1, 1, 0.04F}));
  paint(a.img, roundRect({0, h * 0.92F, w, h * 0.08F}, 1), hex(0xF2C94C));
}

void paintTeamBar(const Art& a) {
  const float w = a.fw(), h = a.fh();
  // The left side is flush with the picture and the right side ends in a point. The tip stands out
  // beyond the shoulders only while the picture is wider than about 3.3 times its height: at 600
  // by 100 the shoulders are at 582 and the tip at 590.
  const Shape bar = polygon({{0, h * 0.08F}, {w * 0.97F, h * 0.08F}, {w - h * 0.1F, h * 0.5F}, {w * 0.97F, h * 0.92F}, {0, h * 0.92F}});
  dropShadow(a.img, bar, h * 0.04F, h * 0.06F, 0.5F);
  paint(a.img, bar, Paint::linear(0, 0, w, 0, {{0, hex(0x0B1A3D, 0.92F)}, {0.7F, hex(0x1D3C80, 0.92F)}, {1, hex(0x2F5DB8, 0.92F)}}));
  paint(a.img, roundRect({0, h * 0.84F, w * 0.96F, h * 0.08F}, 1), Paint::linear(0, 0, w, 0, {{0, hex(0xF2C94C)}, {1, hex(0xF2C94C, 0.2F)}}));
}

void paintSelectionBar(const Art& a) {
  const float w = a.fw(), h = a.fh();
  const Rect r{h * 0.06F, h * 0.06F, w - h * 0.12F, h * 0.88F};
  // The glow goes down before the plate, and the margin of 0.06 of the height leaves it room
  // inside the picture.
  a.img.fill(halo(toMask(a.w(), a.h(), roundRect(r, h * 0.2F)), 0, h * 0.06F), hex(0xFFD54A, 0.6F));
  paint(a.img, roundRect(r, h * 0.2F), Paint::linear(0, 0, w, 0, {{0, hex(0xFFC83D, 0.65F)}, {0.6F, hex(0xF29F05, 0.4F)}, {1, hex(0xF29F05, 0.2F)}}));
  a.img.fill(outlineMask(a.w(), a.h(), roundRect(r.inset(1.5F), h * 0.2F), h * 0.04F), hex(0xFFF0B0));
  paint(a.img, roundRect({r.x + h * 0.1F, r.y + h * 0.06F, r.w - h * 0.2F, r.h * 0.38F}, h * 0.12F), Color{1, 1, 1, 0.18F});
}

void paintTranslucentPlate(const Art& a) {
  const float h = a.fh();
  paint(a.img, roundRect({h * 0.05F, h * 0.05F, a.fw() - h * 0.1F, h * 0.9F}, h * 0.25F), Paint::vertical(a.img.bounds(), hex(0x0E1B3D, 0.7F), hex(0x050B1E, 0.7F)));
  // Repeats the rectangle and radius of the fill above; change both or the rim parts from the
  // plate.
  a.img.fill(outlineMask(a.w(), a.h(), roundRect({h * 0.05F, h * 0.05F, a.fw() - h * 0.1F, h * 0.9F}, h * 0.25F), h * 0.03F), hex(0xFFFFFF, 0.25F));
}

}  // namespace crease::assetgen
