/*
 * Draws the shared interface pieces: plates, panels, ribbon titles and styled text, along with the
 * palettes that colour them. Callers pick a Palette for a tint, optionally turn it into its
 * pressed form, and hand it to drawPlate and plateTextStyle so that plate and caption match. Each
 * piece is built by painting layers over one another from back to front, shadow first, so the
 * order of the calls decides what stays visible. Sizes mostly derive from the rectangle given,
 * with lower limits that keep thin lines visible in small pictures.
 */
#include "widgets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "effects.h"

namespace crease::assetgen {

namespace {

// Hue is in degrees from 0 up to 360; saturation and value are fractions of 1 for colours within
// that range.
struct Hsv {
  float h, s, v;
};

Hsv toHsv(Color c) {
  const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b}), d = mx - mn;
  float h = 0;
  if (d > 0) {
    // When red is largest and blue exceeds green the result is negative, and the step below wraps
    // it: (1, 0, 0.5) gives -0.5, then -30, then 330 degrees. Greys skip this and keep hue 0.
    if (mx == c.r) h = std::fmod((c.g - c.b) / d, 6.0F);
    else if (mx == c.g) h = (c.b - c.r) / d + 2;
    else h = (c.r - c.g) / d + 4;
    h *= 60;
    if (h < 0) h += 360;
  }
  return {h, mx > 0 ? d / mx : 0, mx};
}

Color fromHsv(Hsv x, float a) {
  const float c = x.v * x.s, hp = std::fmod(x.h, 360.0F) / 60.0F;
  // c is the strongest channel and xx the middle one, before m lifts all three. Hue 330 at full
  // saturation and value gives hp 5.5 and xx 0.5, so (1, 0, 0.5) comes back.
  const float xx = c * (1 - std::abs(std::fmod(hp, 2.0F) - 1));
  float r = 0, g = 0, b = 0;
  if (hp < 1) r = c, g = xx;
  else if (hp < 2) r = xx, g = c;
  else if (hp < 3) g = c, b = xx;
  else if (hp < 4) g = xx, b = c;
  else if (hp < 5) r = xx, b = c;
  else r = c, b = xx;
  const float m = x.v - c;
  return {r + m, g + m, b + m, a};
}

// Darkens and turns the hue a little so that a pressed plate is visibly another colour.
Color pressColor(Color c) {
  Hsv h = toHsv(c);
  // Adding 345 turns the hue back by 15 degrees without going negative: 10 becomes 355.
  h.h = std::fmod(h.h + 345.0F, 360.0F);
  h.s = std::min(1.0F, h.s * 1.1F + 0.05F);
  h.v *= 0.72F;
  return fromHsv(h, c.a);
}

}  // namespace

Palette palette(Tint t) {
  auto make = [](std::uint32_t light, std::uint32_t base, std::uint32_t dark, std::uint32_t border) {
    // The caption is white for each tint, and its outline is a shade of the border colour.
    return Palette{hex(light), hex(base), hex(dark), hex(border), hex(0xFFFFFF), shade(hex(border), 0.8F)};
  };
  switch (t) {
    case Tint::Orange: return make(0xFFC65A, 0xF7901E, 0xC8460C, 0x6E2208);
    case Tint::Green: return make(0x9BEA6E, 0x3CBF48, 0x16812C, 0x0B4418);
    case Tint::Red: return make(0xFF8A75, 0xE8413A, 0xA8161A, 0x55080C);
    case Tint::Blue: return make(0x7CC3FF, 0x2F86EE, 0x1A4FAE, 0x0B2558);
    case Tint::Purple: return make(0xD39BFF, 0x9247D6, 0x5A2096, 0x2A0C4A);
    case Tint::Gold: return make(0xFFF09A, 0xF6C624, 0xC48A00, 0x5E3E00);
    case Tint::Teal: return make(0x7EF0E0, 0x1CB5A6, 0x0C7769, 0x053B34);
    case Tint::Navy: return make(0x5C7BC2, 0x2C4482, 0x172853, 0x070F26);
    case Tint::Grey: return make(0xC9CED6, 0x8D949F, 0x5C626B, 0x2A2E33);
    case Tint::Sky: return make(0xB8F0FF, 0x3CC8F0, 0x1486B8, 0x073E5C);
  }
  // Reached only by a value outside the cases above. Leaving out a default label lets compilers
  // warn when a new tint has no case.
  return make(0xFFFFFF, 0x888888, 0x444444, 0x000000);
}

Palette pressedPalette(const Palette& p) {
  return {pressColor(p.light), pressColor(p.base), pressColor(p.dark), shade(pressColor(p.border), 0.9F),
          hex(0xE8E8E8), shade(pressColor(p.border), 0.8F)};
}

Rect drawText(Image& img, const Font& font, std::string_view text, const Rect& box, const TextStyle& style) {
  // Nothing is drawn for empty text or a degenerate box; the caller gets an empty rectangle at the
  // box's centre.
  if (text.empty() || box.w <= 1 || box.h <= 1) return {box.cx(), box.cy(), 0, 0};
  // Lay the text out in a local plane around the box so that the effects stay cheap.
  const float reach = std::min(box.h, style.options.maxEm) * (style.outlineEm + style.shadowEm + 2 * style.glowEm) + 6;
  // The plane starts on a whole pixel and the fraction stays in local: with box.x 10.5 and reach
  // 8, ox is 2 and local.x is 8.5. The 2 extra pixels in the size make up for the rounding down.
  const int ox = static_cast<int>(std::floor(box.x - reach)), oy = static_cast<int>(std::floor(box.y - reach));
  const int lw = static_cast<int>(std::ceil(box.w + 2 * reach)) + 2, lh = static_cast<int>(std::ceil(box.h + 2 * reach)) + 2;
  const Rect local{box.x - static_cast<float>(ox), box.y - static_cast<float>(oy), box.w, box.h};
  TextBlock tb = layoutText(font, lw, lh, text, local, style.options);
  const float em = tb.em;
  if (style.glow.a > 0 && style.glowEm > 0) img.fill(halo(tb.mask, em * style.glowEm * 0.4F, em * style.glowEm), style.glow, 1, ox, oy);
  // The shadow below is cast by the outlined letters, so it follows their full silhouette; without
  // an outline the plain mask serves.
  const Mask outlined = (style.outline.a > 0 && style.outlineEm > 0) ? dilated(tb.mask, em * style.outlineEm) : tb.mask;
  if (style.shadow.a > 0 && style.shadowEm > 0) {
    const int drop = std::max(1, static_cast<int>(std::lround(em * style.shadowEm)));
    img.fill(blurred(outlined, std::max(1.5F, em * 0.04F)), style.shadow, 1, ox, oy + drop);
  }
  if (style.outline.a > 0 && style.outlineEm > 0) img.fill(outlined, style.outline, 1, ox, oy);
  // Back in picture coordinates, this is both the result and the span of the gradient, so the
  // letters themselves run from the top colour to the bottom one.
  const Rect ink = tb.ink.moved(static_cast<float>(ox), static_cast<float>(oy));
  img.fill(tb.mask, Paint::vertical(ink, style.top, style.bottom), 1, ox, oy);
  return ink;
}

// Breaks at the first space only, and leaves text alone that has no space or already contains a
// newline.
std::string balancedWord(const Font& font, std::string_view text, const Rect& box, const TextOptions& options) {
  std::string word(text);
  const size_t space = text.find(' ');
  if (space == std::string_view::npos || text.find('\n') != std::string_view::npos) return word;
  std::string twoLines = word;
  twoLines[space] = '\n';
  // Only the fitted em size matters here, so a 1 by 1 mask suffices; render drops the pixels
  // outside it.
  auto em = [&](std::string_view t) { return layoutText(font, 1, 1, t, {0, 0, box.w, box.h}, options).em; };
  // Two lines must gain over 30 percent: if one line fits at em 40, two lines at 50 are refused
  // and at 60 are taken.
  return em(twoLines) > em(word) * 1.3F ? twoLines : word;
}

TextStyle plateTextStyle(const Palette& p, float maxEm) {
  TextStyle s;
  s.top = p.text;
  s.bottom = mix(p.text, p.light, 0.35F);
  s.outline = withAlpha(p.textOutline, 0.95F);
  s.outlineEm = 0.07F;
  s.shadowEm = 0.06F;
  s.shadow = Color{0, 0, 0, 0.5F};
  s.options.maxEm = maxEm;
  return s;
}

// Has to run before the shape itself is painted, or the shadow would cover it.
void dropShadow(Image& img, const Shape& s, float dy, float blur, float opacity) {
  paint(img, translated(s, 0, dy), Color{0, 0, 0.03F, 1}, opacity, std::max(1.0F, blur));
}

// Leaves a margin all round plus room for the shadow below. For 128 by 64 the margin is 2.24 and
// the drop 3.84, giving a plate 55.68 high; the pressed plate uses 70 percent of the drop, so it
// stays inside the picture.
Rect plateRect(const Image& img, bool pressed) {
  const float w = static_cast<float>(img.width()), h = static_cast<float>(img.height());
  const float m = std::max(2.0F, 0.035F * std::min(w, h));
  const float drop = std::max(3.0F, 0.06F * h);
  const Rect r{m, m, w - 2 * m, h - 2 * m - drop};
  return pressed ? r.moved(0, drop * 0.7F) : r;
}

float plateRadius(const Rect& plate) { return std::min(plate.h, plate.w) * 0.3F; }

void drawPlate(Image& img, const Rect& r, float radius, const Palette& p, bool pressed) {
  const int w = img.width(), h = img.height();
  const float unit = std::min(r.w, r.h);
  const float bw = std::max(2.0F, unit * 0.055F);
  const Shape outer = roundRect(r, radius);
  // Taking bw off the radius as well keeps the border equally wide round the corners.
  const Shape body = roundRect(r.inset(bw), std::max(1.0F, radius - bw));
  const float drop = std::max(2.0F, 0.075F * r.h);
  dropShadow(img, outer, pressed ? drop * 0.25F : drop, pressed ? drop * 0.4F : drop * 0.8F, pressed ? 0.35F : 0.5F);
  paint(img, outer, Paint::vertical(r, shade(p.border, 1.25F), p.border));
  const Mask bodyMask = toMask(w, h, body);
  const Rect in = r.inset(bw);
  if (pressed) {
    img.fill(bodyMask, Paint::linear(in.x, in.y, in.x, in.bottom(), {{0, p.dark}, {0.55F, p.base}, {1, p.light}}));
    // Inner shadow along the top edge: the plate looks pushed in.
    Mask rim = bodyMask;
    // Subtracting a copy moved down leaves only a strip along the top edge: 3 pixels for a plate
    // whose shorter side is 40.
    rim.subtract(bodyMask.shifted(0, static_cast<int>(std::max(2.0F, unit * 0.09F))));
    img.fill(blurred(rim, std::max(1.5F, unit * 0.05F)), Color{0, 0, 0, 0.45F});
  } else {
    // Light at the top and dark at the bottom makes the plate bulge; the pressed branch reverses
    // the order.
    img.fill(bodyMask, Paint::linear(in.x, in.y, in.x, in.bottom(), {{0, p.light}, {0.5F, p.base}, {1, p.dark}}));
    // Gloss over the upper half.
    Mask gloss = toMask(w, h, roundRect({in.x + bw, in.y + bw * 0.6F, in.w - 2 * bw, in.h * 0.46F}, std::max(1.0F, radius - 2 * bw)));
    gloss.intersect(bodyMask);
    img.fill(gloss, Paint::linear(0, in.y, 0, in.y + in.h * 0.5F, {{0, Color{1, 1, 1, 0.55F}}, {1, Color{1, 1, 1, 0.06F}}}));
    // A thin rim light along the bottom inside edge.
    Mask rim = bodyMask;
    // Moving the copy up instead leaves the strip at the bottom.
    rim.subtract(bodyMask.shifted(0, -static_cast<int>(std::max(2.0F, unit * 0.05F))));
    img.fill(rim, Color{1, 1, 1, 0.3F});
  }
}

namespace {

void paintPanel(Image& img, const Rect& r, const PanelStyle& st) {
  const int w = img.width(), h = img.height();
  const Shape outer = roundRect(r, st.radius);
  const Shape inner = roundRect(r.inset(st.borderWidth), std::max(1.0F, st.radius - st.borderWidth));
  if (st.shadow > 0) dropShadow(img, outer, st.shadow * 0.6F, st.shadow, 0.55F * st.opacity);
  paint(img, outer, Paint::linear(r.x, r.y, r.x, r.bottom(), {{0, lighten(st.border, 0.35F)}, {0.5F, st.border}, {1, st.borderDark}}), st.opacity);
  const Mask in = toMask(w, h, inner);
  const Rect ir = r.inset(st.borderWidth);
  img.fill(in, Paint::vertical(ir, st.top, st.bottom), st.opacity);
  // A dark inner line under the border and a soft top sheen give the panel depth.
  Mask line = outlineMask(w, h, inner, std::max(1.5F, st.borderWidth * 0.35F));
  // The line is centred on the inner edge, so clipping keeps just the half inside the border:
  // about 1 of 2.1 pixels for a border of 6.
  line.intersect(in);
  img.fill(line, Color{0, 0, 0, 0.5F}, st.opacity);
  Mask sheen = toMask(w, h, ellipse(ir.cx(), ir.y, ir.w * 0.62F, ir.h * 0.32F), 6);
  // The ellipse is centred on the top edge of the interior, so only its lower half remains after
  // clipping.
  sheen.intersect(in);
  img.fill(sheen, Paint::vertical({0, ir.y, 0, ir.h * 0.32F}, Color{1, 1, 1, 0.12F}, Color{1, 1, 1, 0}), st.opacity);
}

}  // namespace

void drawPanel(Image& img, const Rect& r, const PanelStyle& st) {
  // The negative inset grows the area by twice the shadow plus 2, that is 14 pixels for a shadow
  // of 6, to hold the offset and blurred edge. The panel is moved by dx and dy to land in the
  // layer's own coordinates.
  onLayer(img, r.inset(-st.shadow * 2 - 2), [&](Image& layer, float dx, float dy) { paintPanel(layer, r.moved(dx, dy), st); });
}

TextStyle goldTextStyle(float maxEm) {
  TextStyle t;
  t.top = hex(0xFFFBE6);
  t.bottom = hex(0xFFC83D);
  t.outline = hex(0x3A1E00);
  t.outlineEm = 0.08F;
  t.shadowEm = 0.06F;
  t.options.maxEm = maxEm;
  return t;
}

void drawRibbonTitle(Image& img, const Font& font, std::string_view text, const Rect& r) {
  const float tail = r.h * 0.55F;
  // The band is narrower by 0.55 tail at each end, which lets the tails show; for r.h 100 that is
  // 30.25 pixels, and the band is 86 high.
  const Rect band{r.x + tail * 0.55F, r.y, r.w - tail * 1.1F, r.h * 0.86F};
  // The tails sit behind the band, a step lower, with a notch cut into their outer ends.
  for (int side = 0; side < 2; ++side) {
    const float x0 = side == 0 ? r.x : r.right();
    // dir points from the outer end towards the middle, so one set of offsets serves both sides.
    const float dir = side == 0 ? 1.0F : -1.0F;
    const float ty = r.y + r.h * 0.14F, tb = r.bottom();
    const Shape t = polygon({{x0, ty}, {x0 + dir * tail * 1.6F, ty}, {x0 + dir * tail * 1.6F, tb}, {x0, tb},
                             {x0 + dir * tail * 0.45F, (ty + tb) / 2}});
    dropShadow(img, t, r.h * 0.05F, r.h * 0.06F, 0.45F);
    paint(img, t, Paint::vertical({0, ty, 0, tb - ty}, hex(0xB3151E), hex(0x5C0309)));
    // The fold starts at 86 percent of the height, exactly at the band's lower edge, so this dark
    // triangle shows below the band as if the ribbon turned behind it.
    const Shape fold = polygon({{x0 + dir * tail * 1.05F, tb - r.h * 0.14F}, {x0 + dir * tail * 1.6F, tb - r.h * 0.14F},
                                {x0 + dir * tail * 1.6F, tb}});
    paint(img, fold, hex(0x3D0206));
  }
  const float rad = band.h * 0.22F;
  PanelStyle ps;
  ps.top = hex(0xF0424B);
  ps.bottom = hex(0x9B0D16);
  ps.border = hex(0xFFD866);
  ps.borderDark = hex(0xA86F06);
  ps.borderWidth = std::max(2.0F, band.h * 0.07F);
  ps.radius = rad;
  ps.shadow = band.h * 0.08F;
  // Painted after both tails, so it hides their inner ends.
  drawPanel(img, band, ps);
  TextStyle ts = goldTextStyle(band.h * 0.78F);
  ts.top = hex(0xFFFFFF);
  ts.bottom = hex(0xFFE08A);
  ts.outline = hex(0x4A0307);
  ts.outlineEm = 0.07F;
  drawText(img, font, text, band.inset(band.h * 0.35F, band.h * 0.2F), ts);
}

}  // namespace crease::assetgen
