/*
 * Draws the eight national flags out of plain shapes and builds three kinds of picture from them
 * and the team names. drawFlag covers a rectangle with one flag, painting from the background up,
 * while a FlagCanvas cuts every shape to the flag's outline. paintFlag and paintFlagPlate draw the
 * flag into a separate transparent image, round its corners, lay it over their backing and add
 * cloth shading. paintNameSheet uses no flag and stacks the names in strips. The team number links
 * the order of the names to the cases of drawFlag.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "effects.h"
#include "painters.h"

namespace crease::assetgen {

namespace {

// The position is the team number, in the same order as the cases in drawFlag and the strips of
// the name sheet. Reorder them together.
constexpr std::array<std::string_view, 8> kTeamNames{"INDIA", "PAKISTAN", "SOUTH AFRICA", "SRI LANKA",
                                                     "NEW ZEALAND", "ENGLAND", "AUSTRALIA", "BANGLADESH"};

// A straight band of the given width from a to b (square ends), for crosses and the South African Y.
Shape band(Point a, Point b, float width) {
  // The points must differ, because the direction is divided by its length.
  const float dx = b.x - a.x, dy = b.y - a.y, len = length(dx, dy);
  // Half the width, at right angles to the band. From (0, 0) to (10, 0) with width 4 this is (0,
  // 2), so the corners lie at y = 2 and y = -2.
  const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  return polygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
}

// Ties an image, a pixel rectangle and a clip mask together so that flag parts can be given in
// fractions. It refers to the image without owning it, so it must not outlive it; being const does
// not stop fill from painting.
struct FlagCanvas {
  Image& img;
  Rect r;
  Mask clip;
  void fill(const Shape& s, Color c) const {
    // The shape's mask has the size of the whole picture, as the clip does, so the two can be
    // multiplied pixel by pixel. Shapes may therefore stick out of the flag freely.
    Mask m = toMask(img.width(), img.height(), s);
    m.intersect(clip);
    img.fill(m, c);
  }
  // Turns fractions of the flag into pixels: (0, 0) is the top-left corner and (1, 1) the
  // bottom-right.
  [[nodiscard]] Point p(float u, float v) const { return {r.x + u * r.w, r.y + v * r.h}; }
  [[nodiscard]] Rect part(float u, float v, float w, float h) const { return r.part(u, v, w, h); }
};

void unionJack(const FlagCanvas& f, const Rect& c) {
  // The same image and clip, but with c as the unit rectangle, so p(0, 0) to p(1, 1) give the
  // corners of the canton rather than of the flag.
  const FlagCanvas canton{f.img, c, f.clip};
  const float h = c.h;
  canton.fill(roundRect(c, 0.1F), hex(0x012169));
  const Point tl = canton.p(0, 0), tr = canton.p(1, 0), bl = canton.p(0, 1), br = canton.p(1, 1);
  // The diagonals have square ends that stick out past the canton's corners. This tighter clip,
  // canton and flag combined, keeps them off the field.
  Mask cm = toMask(f.img.width(), f.img.height(), roundRect(c, 0.1F));
  cm.intersect(f.clip);
  const FlagCanvas inner{f.img, c, cm};
  // The order matters: white diagonals, red diagonals, white cross, red cross, each covering part
  // of the one before.
  inner.fill(band(tl, br, h * 0.2F), hex(0xFFFFFF));
  inner.fill(band(tr, bl, h * 0.2F), hex(0xFFFFFF));
  inner.fill(band(tl, br, h * 0.067F), hex(0xC8102E));
  inner.fill(band(tr, bl, h * 0.067F), hex(0xC8102E));
  inner.fill(roundRect({c.x, c.cy() - h / 6, c.w, h / 3}, 0.1F), hex(0xFFFFFF));
  inner.fill(roundRect({c.cx() - h / 6, c.y, h / 3, h}, 0.1F), hex(0xFFFFFF));
  // Narrower than the white bar below it, which leaves a white edge. With h = 60 the white is 20
  // wide and the red 12, so 4 shows on either side.
  inner.fill(roundRect({c.x, c.cy() - h * 0.1F, c.w, h * 0.2F}, 0.1F), hex(0xC8102E));
  inner.fill(roundRect({c.cx() - h * 0.1F, c.y, h * 0.2F, h}, 0.1F), hex(0xC8102E));
}

// The position is in fractions of the flag but the radius is in pixels, so stars stay regular
// whatever the flag's proportions.
void starAt(const FlagCanvas& f, float u, float v, float radius, int points, Color fillC, Color border) {
  const Point c = f.p(u, v);
  const float inner = points == 5 ? 0.4F : 0.45F;
  // The border is the same star grown by 14% of its radius and painted first, so only its rim
  // stays visible. A border with zero alpha means none.
  if (border.a > 0) f.fill(offset(star(c.x, c.y, radius, radius * inner, points), radius * 0.14F), border);
  f.fill(star(c.x, c.y, radius, radius * inner, points), fillC);
}

void chakra(const FlagCanvas& f, float cx, float cy, float r) {
  const Color navy = hex(0x06038D);
  f.fill(ring(cx, cy, r * 0.93F, r * 0.14F), navy);
  f.fill(circle(cx, cy, r * 0.17F), navy);
  // The 24 spokes stand 15 degrees apart; i = 6 gives 90 degrees, which points down because y
  // grows downwards.
  for (int i = 0; i < 24; ++i) {
    const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 12.0F;
    f.fill(capsule({cx, cy}, {cx + std::cos(a) * r * 0.88F, cy + std::sin(a) * r * 0.88F}, r * 0.03F), navy);
  }
}

// A lion passant facing the hoist, holding a sword up in its raised forepaw, with a curly mane and
// a raised tail.
void lion(const FlagCanvas& f, const Rect& b) {
  const Color gold = hex(0xFFBE29);
  // P maps fractions of the box to pixels on both axes, while L scales lengths by the width alone.
  // Round parts therefore stay round in a box that is not square.
  auto P = [&](float u, float v) { return Point{b.x + u * b.w, b.y + v * b.h}; };
  auto L = [&](float u) { return u * b.w; };
  // Growing the body's polygon slightly fills it out beyond its listed corners.
  f.fill(offset(polygon({P(0.3F, 0.4F), P(0.55F, 0.47F), P(0.8F, 0.44F), P(0.88F, 0.52F), P(0.86F, 0.7F), P(0.34F, 0.72F), P(0.26F, 0.58F)}), L(0.02F)), gold);
  const Point mane = P(0.27F, 0.34F);
  // The two radii are close together, 0.19 and 0.16, so the 14 points read as shallow curls rather
  // than spikes.
  f.fill(offset(star(mane.x, mane.y, L(0.19F), L(0.16F), 14, 0), L(0.01F)), gold);
  f.fill(ellipse(P(0.13F, 0.37F).x, P(0.13F, 0.37F).y, L(0.09F), L(0.06F)), gold);
  // Eye and mouth use the same dark red as the panel behind the lion, so they look like holes in
  // the gold. They must follow the head.
  f.fill(circle(P(0.2F, 0.3F).x, P(0.2F, 0.3F).y, L(0.022F)), hex(0x8D153A));
  f.fill(capsule(P(0.06F, 0.41F), P(0.13F, 0.42F), L(0.008F)), hex(0x8D153A));
  // Legs: the near foreleg raised, the others standing.
  f.fill(capsule(P(0.38F, 0.62F), P(0.37F, 0.92F), L(0.035F)), gold);
  f.fill(capsule(P(0.72F, 0.62F), P(0.7F, 0.92F), L(0.038F)), gold);
  f.fill(capsule(P(0.82F, 0.6F), P(0.84F, 0.92F), L(0.035F)), gold);
  // The feet are shifted 2% towards the hoist from the legs they belong to.
  for (float u : {0.37F, 0.7F, 0.84F}) f.fill(ellipse(P(u - 0.02F, 0.93F).x, P(u, 0.93F).y, L(0.05F), L(0.025F)), gold);
  f.fill(capsule(P(0.3F, 0.52F), P(0.16F, 0.56F), L(0.035F)), gold);
  f.fill(circle(P(0.14F, 0.56F).x, P(0.14F, 0.56F).y, L(0.04F)), gold);
  // The sword rises from the paw.
  f.fill(capsule(P(0.14F, 0.52F), P(0.15F, 0.08F), L(0.014F)), hex(0xFFE9A8));
  // The crossguard goes over the blade, near its lower end.
  f.fill(capsule(P(0.09F, 0.5F), P(0.19F, 0.5F), L(0.014F)), gold);
  // Tail curling up with a tuft.
  f.fill(capsule(P(0.86F, 0.5F), P(0.94F, 0.36F), L(0.022F)), gold);
  // Starts exactly where the previous piece ended, so the rounded ends join into one bent tail.
  f.fill(capsule(P(0.94F, 0.36F), P(0.9F, 0.2F), L(0.02F)), gold);
  f.fill(star(P(0.9F, 0.17F).x, P(0.9F, 0.17F).y, L(0.06F), L(0.035F), 7, 0), gold);
}

void boLeaf(const FlagCanvas& f, Point c, float size, float angle) {
  // The triangle's base corners lie just inside the circle, so the union has a smooth shoulder.
  // Joining before rotating turns both parts together about c; unrotated, the tip points up, one
  // size above c.
  f.fill(rotated(unite(circle(c.x, c.y, size * 0.5F), polygon({{c.x - size * 0.45F, c.y - size * 0.2F}, {c.x + size * 0.45F, c.y - size * 0.2F}, {c.x, c.y - size}})), c.x, c.y, angle),
         hex(0xFFBE29));
}

}  // namespace

// Covers r, in pixels, with the flag of the given team. Numbers other than 0 to 6 end in the
// default case, so a wrong number still draws a flag.
void drawFlag(Image& img, int team, const Rect& r) {
  // The corners are practically square here; the painters below round them afterwards.
  const Mask clip = toMask(img.width(), img.height(), roundRect(r, 0.1F));
  const FlagCanvas f{img, r, clip};
  const float w = r.w, h = r.h;
  switch (team) {
    case 0: {  // India
      // Neighbouring stripes overlap slightly so that no background shows through their
      // antialiased edges. At a height of 300 this one ends at 102 and the next begins at 99.9.
      f.fill(roundRect(f.part(0, 0, 1, 0.34F), 0.1F), hex(0xFF9933));
      f.fill(roundRect(f.part(0, 0.333F, 1, 0.334F), 0.1F), hex(0xFFFFFF));
      f.fill(roundRect(f.part(0, 0.666F, 1, 0.334F), 0.1F), hex(0x138808));
      chakra(f, r.cx(), r.cy(), h * 0.14F);
      break;
    }
    case 1: {  // Pakistan
      f.fill(roundRect(r, 0.1F), hex(0xFFFFFF));
      const Rect green = f.part(0.25F, 0, 0.75F, 1);
      f.fill(roundRect(green, 0.1F), hex(0x01411C));
      const float cx = green.x + green.w * 0.5F, cy = r.cy(), rad = h * 0.3F;
      // The circle taken away is smaller and moved right and up. It reaches past the first circle
      // on that side, so the crescent opens towards the star.
      f.fill(subtract(circle(cx, cy, rad), circle(cx + rad * 0.3F, cy - rad * 0.22F, rad * 0.85F)), hex(0xFFFFFF));
      // starAt expects fractions, so the pixel position is converted back by removing the flag's
      // origin and dividing by its size.
      starAt(f, (cx + rad * 0.46F - r.x) / w, (cy - rad * 0.38F - r.y) / h, h * 0.1F, 5, hex(0xFFFFFF), Color{0, 0, 0, 0});
      break;
    }
    case 2: {  // South Africa
      f.fill(roundRect(f.part(0, 0, 1, 0.5F), 0.1F), hex(0xE03C31));
      f.fill(roundRect(f.part(0, 0.5F, 1, 0.5F), 0.1F), hex(0x001489));
      const Point join = f.p(0.42F, 0.5F);
      // The arms and the stem begin or end outside the flag, where the clip cuts off their square
      // ends. The stem starts a little to the left of the join to fill the notch between the arms.
      auto yShape = [&](float width) {
        return unite(unite(band({r.x - w * 0.1F, r.y - h * 0.06F}, join, width),
                           band({r.x - w * 0.1F, r.bottom() + h * 0.06F}, join, width)),
                     band({join.x - width * 0.3F, join.y}, {r.right() + w * 0.1F, join.y}, width));
      };
      f.fill(yShape(h * 0.333F), hex(0xFFFFFF));
      // The same shape, narrower, leaves a white edge of about 0.067 h on each side. The white one
      // must come first.
      f.fill(yShape(h * 0.2F), hex(0x007749));
      const Shape tri = polygon({f.p(0, 0.14F), f.p(0.32F, 0.5F), f.p(0, 0.86F)});
      // The grown triangle shows as a gold border once the smaller black one covers its middle.
      f.fill(offset(tri, h * 0.06F), hex(0xFFB81C));
      f.fill(polygon({f.p(0, 0.2F), f.p(0.26F, 0.5F), f.p(0, 0.8F)}), hex(0x000000));
      break;
    }
    case 3: {  // Sri Lanka
      f.fill(roundRect(r, 0.1F), hex(0xFFBE29));
      const float m = h * 0.045F;
      // The gold background stays visible around this inset as the border. The stripes end at 26%
      // of the inner width and the panel starts at 30%, which leaves a gold bar between them.
      const Rect inner = r.inset(m);
      f.fill(roundRect({inner.x, inner.y, inner.w * 0.13F, inner.h}, 0.1F), hex(0x005F56));
      f.fill(roundRect({inner.x + inner.w * 0.13F, inner.y, inner.w * 0.13F, inner.h}, 0.1F), hex(0xFF7F00));
      const Rect panel{inner.x + inner.w * 0.3F, inner.y, inner.w * 0.7F, inner.h};
      f.fill(roundRect(panel, 0.1F), hex(0x8D153A));
      const float leaf = panel.h * 0.13F;
      // The four angles are a quarter turn apart, one for each corner of the panel.
      boLeaf(f, {panel.x + leaf * 0.8F, panel.y + leaf * 1.1F}, leaf, -45);
      boLeaf(f, {panel.right() - leaf * 0.8F, panel.y + leaf * 1.1F}, leaf, 45);
      boLeaf(f, {panel.x + leaf * 0.8F, panel.bottom() - leaf * 0.9F}, leaf, -135);
      boLeaf(f, {panel.right() - leaf * 0.8F, panel.bottom() - leaf * 0.9F}, leaf, 135);
      lion(f, panel.inset(panel.w * 0.16F, panel.h * 0.14F));
      break;
    }
    case 4: {  // New Zealand
      f.fill(roundRect(r, 0.1F), hex(0x00247D));
      unionJack(f, f.part(0, 0, 0.5F, 0.5F));
      const Color red = hex(0xCC142B), white = hex(0xFFFFFF);
      // The four stars differ slightly in size, from 0.075 down to 0.055 of the height, each with
      // a white rim.
      starAt(f, 0.75F, 0.8F, h * 0.075F, 5, red, white);
      starAt(f, 0.63F, 0.46F, h * 0.066F, 5, red, white);
      starAt(f, 0.75F, 0.2F, h * 0.062F, 5, red, white);
      starAt(f, 0.86F, 0.4F, h * 0.055F, 5, red, white);
      break;
    }
    case 5: {  // England
      f.fill(roundRect(r, 0.1F), hex(0xFFFFFF));
      // Both bars take their thickness from the height, so the cross has equal arms however wide
      // the flag is.
      f.fill(roundRect({r.x, r.cy() - h * 0.1F, w, h * 0.2F}, 0.1F), hex(0xCE1124));
      f.fill(roundRect({r.cx() - h * 0.1F, r.y, h * 0.2F, h}, 0.1F), hex(0xCE1124));
      break;
    }
    case 6: {  // Australia
      f.fill(roundRect(r, 0.1F), hex(0x00008B));
      unionJack(f, f.part(0, 0, 0.5F, 0.5F));
      const Color white = hex(0xFFFFFF), none{0, 0, 0, 0};
      // The large star stands under the canton, centred in the lower left quarter. The last and
      // smallest star is the only one with five points.
      starAt(f, 0.25F, 0.75F, h * 0.15F, 7, white, none);
      starAt(f, 0.75F, 0.84F, h * 0.075F, 7, white, none);
      starAt(f, 0.62F, 0.46F, h * 0.075F, 7, white, none);
      starAt(f, 0.75F, 0.17F, h * 0.075F, 7, white, none);
      starAt(f, 0.87F, 0.38F, h * 0.075F, 7, white, none);
      starAt(f, 0.81F, 0.56F, h * 0.04F, 5, white, none);
      break;
    }
    default: {  // Bangladesh
      f.fill(roundRect(r, 0.1F), hex(0x006A4E));
      // The disc sits left of the centre. Its radius follows the height unless the flag is
      // narrower than 1.5 times its height: 500 by 300 gives the smaller of 100 and 90.
      f.fill(circle(r.x + w * 0.45F, r.cy(), std::min(w * 0.2F, h * 0.3F)), hex(0xF42A41));
      break;
    }
  }
}

void paintFlag(const Art& a) {
  const float m = std::min(a.fw(), a.fh()) * 0.03F;
  // Leaves 1.6 margins below the flag against one above, as room for the shadow. On a 200 by 100
  // picture the margin is 3 and the flag ends at 95.2.
  const Rect r{m, m, a.fw() - 2 * m, a.fh() - 2.6F * m};
  const float rad = std::min(r.w, r.h) * 0.06F;
  dropShadow(a.img, roundRect(r, rad), m * 0.6F, m, 0.5F);
  // A separate image lets the rounded clip trim the flag alone; clipping a.img would erase the
  // shadow already painted there.
  Image flag(a.w(), a.h());
  drawFlag(flag, a.spec.index, r);
  flag.clip(toMask(a.w(), a.h(), roundRect(r, rad)));
  a.img.draw(flag, a.img.bounds());
  // Cloth shading: soft vertical folds and a sheen from the top-left.
  Mask cloth = toMask(a.w(), a.h(), roundRect(r, rad));
  for (int i = 0; i < 3; ++i) {
    // The folds begin at 18%, 50% and 82% of the width.
    const float x = r.x + r.w * (0.18F + 0.32F * static_cast<float>(i));
    Mask fold = toMask(a.w(), a.h(), roundRect({x, r.y, r.w * 0.12F, r.h}, 1), r.w * 0.06F);
    // Without this the darkening would spill over the rounded corners.
    fold.intersect(cloth);
    a.img.fill(fold, Color{0, 0, 0, 0.1F});
  }
  // White fades out at 45% of the diagonal and black builds up from there, so the middle keeps the
  // flag's own colours.
  a.img.fill(cloth, Paint::linear(r.x, r.y, r.right(), r.bottom(), {{0, Color{1, 1, 1, 0.28F}}, {0.45F, Color{1, 1, 1, 0.0F}}, {1, Color{0, 0, 0, 0.18F}}}));
  a.img.fill(outlineMask(a.w(), a.h(), roundRect(r.inset(m * 0.25F), rad), m * 0.5F), Color{0, 0, 0, 0.35F});
}

void paintFlagPlate(const Art& a) {
  const float w = a.fw(), h = a.fh();
  const Rect plate{w * 0.03F, h * 0.02F, w * 0.94F, h * 0.94F};
  PanelStyle ps;
  ps.borderWidth = w * 0.03F;
  ps.radius = w * 0.07F;
  ps.shadow = w * 0.03F;
  drawPanel(a.img, plate, ps);
  const Rect flagArea{plate.x + w * 0.07F, plate.y + w * 0.07F, plate.w - w * 0.14F, plate.h * 0.62F};
  // Slightly larger than the flag and painted first, so it remains as a pale gold frame.
  paint(a.img, roundRect(flagArea.inset(-w * 0.012F), w * 0.03F), hex(0xFFE08A));
  Image flag(a.w(), a.h());
  drawFlag(flag, a.spec.index, flagArea);
  // Only the flag's own layer is trimmed, which leaves the plate and the frame untouched.
  flag.clip(toMask(a.w(), a.h(), roundRect(flagArea, w * 0.02F)));
  a.img.draw(flag, a.img.bounds());
  Mask cloth = toMask(a.w(), a.h(), roundRect(flagArea, w * 0.02F));
  a.img.fill(cloth, Paint::linear(flagArea.x, flagArea.y, flagArea.right(), flagArea.bottom(), {{0, Color{1, 1, 1, 0.3F}}, {0.5F, Color{1, 1, 1, 0}}, {1, Color{0, 0, 0, 0.2F}}}));
  // The team's name on a ribbon across the bottom of the plate.
  const Rect ribbon{plate.x + w * 0.05F, flagArea.bottom() + h * 0.05F, plate.w - w * 0.1F, plate.bottom() - flagArea.bottom() - h * 0.1F};
  PanelStyle rs;
  rs.top = hex(0xE8413A);
  rs.bottom = hex(0x8E0E14);
  rs.border = hex(0xFFD866);
  rs.borderDark = hex(0xA86F06);
  // The ribbon fills the space under the flag, less 0.05 h above and below, and its border,
  // corners and shadow scale with the height that is left.
  rs.borderWidth = ribbon.h * 0.07F;
  rs.radius = ribbon.h * 0.3F;
  rs.shadow = ribbon.h * 0.1F;
  drawPanel(a.img, ribbon, rs);
  TextStyle t = plateTextStyle(palette(Tint::Red), ribbon.h * 0.5F);
  // The name comes from the spec's text, not from kTeamNames, so the spec must pair it with the
  // right index.
  drawText(a.img, a.font, a.spec.text, ribbon.inset(ribbon.h * 0.3F, ribbon.h * 0.22F), t);
}

void paintNameSheet(const Art& a) {
  // Eight strips of 24 units each (an eighth of the height): the name sits inside its own strip with
  // room for the outline, so nothing bleeds into the next one.
  const float strip = a.fh() / 8;
  TextStyle t;
  t.outline = hex(0x081024, 0.95F);
  t.outlineEm = 0.07F;
  t.shadowEm = 0.05F;
  t.options.align = Align::Left;
  t.options.maxEm = strip * 0.82F;
  // The index selects the colours here, not a team; values other than 0 and 1 give the neutral
  // white.
  switch (a.spec.index) {
    case 0: t.top = hex(0xFFF6D0), t.bottom = hex(0xFFC83D); break;  // player's side
    case 1: t.top = hex(0xE6F6FF), t.bottom = hex(0x7CC8FF); break;  // opponent's side
    default: t.top = hex(0xFFFFFF), t.bottom = hex(0xDCE6F5); break;
  }
  for (size_t i = 0; i < kTeamNames.size(); ++i) {
    // With strips of 24 pixels, the box for i = 2 starts at 52.32 and is 14.88 high, which leaves
    // space above and below within the strip.
    const Rect box{strip * 0.12F, strip * static_cast<float>(i) + strip * 0.18F, a.fw() - strip * 0.3F, strip * 0.62F};
    // Each name needs its own image: the clip below erases everything outside one strip, so on
    // a.img it would remove the names already drawn.
    Image one(a.w(), a.h());
    drawText(one, a.font, kTeamNames[i], box, t);
    // Clip to the strip so that no glow or shadow reaches the next one.
    one.clip(toMask(a.w(), a.h(), roundRect({0, strip * static_cast<float>(i), a.fw(), strip}, 0.1F)));
    a.img.draw(one, a.img.bounds());
  }
}

}  // namespace crease::assetgen
