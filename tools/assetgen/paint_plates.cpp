/*
 * Paints the plate-like pictures of the game: buttons, tiles, tabs, badges, toggles and the coin
 * display. A painter reads the PictureSpec inside its Art, turns the tint and look into colours,
 * derives a plate rectangle from the picture size and draws into a.img. Sizes are fractions of the
 * plate or picture, so the same code serves different resolutions. Later fills cover earlier ones,
 * so the order is glow or shadow, plate, decoration, icon, then text. Painters share no state;
 * iconAndWord is the common step that places an icon beside a label.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "effects.h"
#include "painters.h"

namespace crease::assetgen {

namespace {

bool isPressed(const PictureSpec& s) { return s.look == Look::Pressed; }
bool isSelected(const PictureSpec& s) { return s.look == Look::Selected; }

// Pressed is the one look that changes the colours here. Selected and Unselected come back with
// the plain tint, so a painter that needs those looks to differ must do it through the plate, the
// glow or the text style.
Palette lookPalette(const PictureSpec& s) {
  const Palette p = palette(s.tint);
  return isPressed(s) ? pressedPalette(p) : p;
}

// Dim text for plates that are not the current choice.
TextStyle quietTextStyle(float maxEm) {
  TextStyle t;
  t.top = hex(0xB9C7E6);
  t.bottom = hex(0x8A9BC4);
  t.outline = hex(0x08112A, 0.9F);
  t.outlineEm = 0.06F;
  t.shadowEm = 0.04F;
  t.options.maxEm = maxEm;
  return t;
}

// Lays out an icon and a word side by side inside the content box.
void iconAndWord(const Art& a, const Rect& content, const Palette& p, bool iconRight, const TextStyle& style) {
  const PictureSpec& s = a.spec;
  // Without an icon the word gets the whole content box and keeps the caller's alignment, so no
  // width is set aside for an icon.
  if (s.icon == Icon::None) {
    drawText(a.img, a.font, balancedWord(a.font, s.text, content, style.options), content, style);
    return;
  }
  // Long words get a smaller icon so that the word stays the larger part of the plate.
  const float side = std::min(content.h * (s.text.size() > 6 ? 0.8F : 1.05F), content.w * (s.text.size() > 6 ? 0.24F : 0.32F));
  // Seven or more characters count as long, and a line break in the text counts too. In a 300 by
  // 60 box a short word gives min(63, 96) = 63 and a long one min(48, 72) = 48, so the height
  // decides; in a narrow box the width share takes over.
  const float gap = side * 0.16F;
  const Rect wordBox{0, 0, content.w - side - gap, content.h};
  // The line break is chosen against the width left beside the icon, not the full content. The
  // same string is then measured and drawn, so the measured group width fits what appears.
  const std::string word = balancedWord(a.font, s.text, wordBox, style.options);
  // Centre icon + word as a group when the word is short.
  const TextBlock probe = layoutText(a.font, 1, 1, word, wordBox, style.options);
  const float group = side + gap + probe.ink.w;
  // The clamp to zero keeps a group wider than the content from starting left of it. With content
  // 300 wide, side 60, gap 9.6 and a word of 100, the group is 169.6 and starts 65.2 in.
  const float x0 = content.x + std::max(0.0F, (content.w - group) / 2);
  Rect icon{x0, content.cy() - side / 2, side, side};
  // The word box runs from the icon to the right edge of the content, which is why the centring
  // offset is subtracted as well. In the example above that is 300 - 60 - 9.6 - 65.2 = 165.2,
  // enough for the word of 100.
  Rect wordRect{x0 + side + gap, content.y, content.w - side - gap - (x0 - content.x), content.h};
  if (iconRight) {
    // With the icon on the right the word comes first, in a box of its measured width plus 2 for
    // slack. The icon then moves behind it, keeping its height and size.
    wordRect = {x0, content.y, probe.ink.w + 2, content.h};
    icon.x = x0 + probe.ink.w + gap;
  }
  drawIcon(a.img, s.icon, icon, p.text, a.font);
  TextStyle left = style;
  // A single line is set against the left edge so that it starts right at the icon or group edge.
  // A broken word is centred instead, so that its lines stay balanced over one another.
  left.options.align = word.find('\n') == std::string::npos ? Align::Left : Align::Center;
  drawText(a.img, a.font, word, wordRect, left);
}

// A plate whose upper corners are rounded and lower ones square: the shape of a tab.
Shape tabShape(const Rect& r, float radius) {
  // The lower half is covered by a nearly square rectangle, which fills in the rounded bottom
  // corners of the first shape. That second shape keeps the half's distance function but carries
  // the whole of r as its rectangle.
  return unite(roundRect(r, radius), Shape{roundRect({r.x, r.cy(), r.w, r.h / 2}, 1).distance, r});
}

}  // namespace

// The pressed flag goes to the palette, the plate rectangle and the plate drawing alike, so the
// three must agree. The label is laid out from the plate, so it follows wherever the plate goes.
void paintButton(const Art& a) {
  const PictureSpec& s = a.spec;
  const Palette p = lookPalette(s);
  const Rect plate = plateRect(a.img, isPressed(s));
  drawPlate(a.img, plate, plateRadius(plate), p, isPressed(s));
  // This return comes before the icon is drawn, so a button with an icon but no text shows just
  // its plate.
  if (s.text.empty()) return;
  // The side margin is the larger of two shares. A 400 by 80 plate takes 28 from its width, while
  // a 200 by 80 plate takes 16 from its height, which keeps text off the rounded ends of short
  // buttons.
  const Rect content = plate.inset(std::max(plate.h * 0.2F, plate.w * 0.07F), plate.h * 0.2F);
  const bool multiLine = s.text.find('\n') != std::string_view::npos;
  // The second argument is an upper limit on the type size. On an 80 high plate the content is 48
  // high: one line may use 40, but a text with a line break is held to 28.8 so that its lines can
  // share that height.
  const TextStyle style = plateTextStyle(p, plate.h * (multiLine ? 0.36F : 0.5F));
  iconAndWord(a, content, p, s.icon == Icon::ArrowRight || s.icon == Icon::FastForward, style);
}

void paintMenuTile(const Art& a) {
  const PictureSpec& s = a.spec;
  const Palette p = lookPalette(s);
  const Rect plate = plateRect(a.img, isPressed(s));
  drawPlate(a.img, plate, plate.w * 0.12F, p, isPressed(s));
  // A sunburst behind the illustration.
  const float cx = plate.cx(), cy = plate.y + plate.h * 0.38F;
  // The rays are one plate height long and run past the tile, so they are cut to this mask. Its
  // inset of 6% of the width also keeps them off the border.
  Mask body = toMask(a.w(), a.h(), roundRect(plate.inset(plate.w * 0.06F), plate.w * 0.08F));
  // Twelve rays at 30 degree steps close the circle. A ray opens by 0.13 of its length to either
  // side, about 15 degrees in total, so rays and gaps are about equally wide.
  for (int i = 0; i < 12; ++i) {
    Mask ray = toMask(a.w(), a.h(), rotated(polygon({{cx, cy}, {cx + plate.h, cy - plate.h * 0.13F}, {cx + plate.h, cy + plate.h * 0.13F}}), cx, cy, 30.0F * static_cast<float>(i)));
    ray.intersect(body);
    a.img.fill(ray, Color{1, 1, 0.85F, 0.1F});
  }
  // This disc goes over the rays to brighten the point where they meet. Its radius of 0.36 widths
  // reaches a little past the icon's half side of 0.33.
  paint(a.img, circle(cx, cy, plate.w * 0.36F), Color{1, 0.95F, 0.7F, 0.35F}, 1, plate.w * 0.15F);
  drawIcon(a.img, s.icon, {cx - plate.w * 0.33F, cy - plate.w * 0.33F, plate.w * 0.66F, plate.w * 0.66F}, p.text, a.font);
  // The word sits on a dark band across the bottom.
  const Rect band{plate.x + plate.w * 0.06F, plate.y + plate.h * 0.72F, plate.w * 0.88F, plate.h * 0.2F};
  // The band takes its colours from the tile's own palette, so it follows the tint and the pressed
  // look without a table of its own.
  PanelStyle ps;
  ps.top = withAlpha(shade(p.border, 0.9F), 0.9F);
  ps.bottom = withAlpha(shade(p.border, 0.6F), 0.9F);
  ps.border = p.light;
  ps.borderDark = p.dark;
  ps.borderWidth = band.h * 0.05F;
  ps.radius = band.h * 0.25F;
  ps.shadow = band.h * 0.06F;
  drawPanel(a.img, band, ps);
  // The tile's text style supplies the outline and shadow; just the two fill colours are replaced,
  // as the word stands on the dark band and not on the plate.
  TextStyle ts = plateTextStyle(p, band.h * 0.6F);
  ts.top = hex(0xFFFFFF);
  ts.bottom = hex(0xFFE08A);
  drawText(a.img, a.font, s.text, band.inset(band.h * 0.25F, band.h * 0.22F), ts);
}

void paintRoundButton(const Art& a) {
  const PictureSpec& s = a.spec;
  const Palette p = lookPalette(s);
  const float side = std::min(a.fw(), a.fh());
  const float m = side * 0.05F, drop = side * 0.06F;
  // The plate is made shorter by the drop to leave room beneath it. For a side of 100 the margin
  // is 5 and the drop 6, giving 90 by 84, which the next two lines turn into a circle 84 across.
  Rect plate{(a.fw() - side) / 2 + m, (a.fh() - side) / 2 + m, side - 2 * m, side - 2 * m - drop};
  // The shift needs the old width, so it must come before the width is overwritten. In the example
  // it moves x by 3, which keeps the circle centred.
  plate.x += (plate.w - plate.h) / 2;
  plate.w = plate.h;
  // The press uses 70% of the reserved drop. With a side of 100 the bottom edge goes from 89 to
  // 93.2 and stays above the margin at 95.
  if (isPressed(s)) plate = plate.moved(0, drop * 0.7F);
  drawPlate(a.img, plate, plate.w / 2, p, isPressed(s));
  // The free coins icon gets a smaller inset and so fills 76% of the plate, against 60% for other
  // icons.
  drawIcon(a.img, s.icon, plate.inset(plate.w * (s.icon == Icon::FreeCoins ? 0.12F : 0.2F)), p.text, a.font);
}

void paintIconTile(const Art& a) {
  const PictureSpec& s = a.spec;
  const Palette p = lookPalette(s);
  const Rect plate = plateRect(a.img, isPressed(s));
  drawPlate(a.img, plate, std::min(plate.w, plate.h) * 0.22F, p, isPressed(s));
  // The icon starts at 10% of the plate height and takes at most 50%, so it ends by 60%. The word
  // starts at 64%, and the two can't overlap whatever the tile's proportions.
  const float iconSide = std::min(plate.w * 0.62F, plate.h * 0.5F);
  drawIcon(a.img, s.icon, {plate.cx() - iconSide / 2, plate.y + plate.h * 0.1F, iconSide, iconSide}, p.text, a.font);
  const Rect word{plate.x + plate.w * 0.1F, plate.y + plate.h * 0.64F, plate.w * 0.8F, plate.h * 0.24F};
  drawText(a.img, a.font, s.text, word, plateTextStyle(p, word.h));
}

// The last argument of drawPlate is the pressed flag elsewhere; here it receives !on, so options
// that are not chosen use the pressed form of the plate. The palette stays the same in both cases.
void paintOption(const Art& a) {
  const PictureSpec& s = a.spec;
  const bool on = isSelected(s);
  const Palette p = palette(s.tint);
  const Rect plate = plateRect(a.img, false);
  // The glow has to be filled before the plate, which then covers its inner part and leaves the
  // light around the edge.
  if (on) a.img.fill(halo(toMask(a.w(), a.h(), roundRect(plate, plateRadius(plate))), plate.h * 0.04F, plate.h * 0.12F), withAlpha(p.light, 0.8F));
  drawPlate(a.img, plate, plateRadius(plate), p, !on);
  Rect content = plate.inset(plate.h * 0.3F, plate.h * 0.2F);
  // A chosen option without an icon gets no badge, and its word keeps the full content width.
  if (on && s.icon != Icon::None) {
    // A check badge on the right marks the chosen option.
    const float b = plate.h * 0.62F;
    const Rect badge{plate.right() - plate.h * 0.2F - b, plate.cy() - b / 2, b, b};
    paint(a.img, circle(badge.cx(), badge.cy(), b / 2), hex(0xFFFFFF));
    a.img.fill(iconMask(a.w(), a.h(), Icon::Check, badge.inset(b * 0.15F), a.font), p.dark);
    // This reserves the badge's room. On a plate 100 high the content would end 30 from the right
    // edge; taking off 72 ends it at 102, while the badge starts at 82, leaving 20 between them.
    content.w -= b + plate.h * 0.1F;
  }
  iconAndWord(a, content, p, false, on ? plateTextStyle(p, plate.h * 0.5F) : quietTextStyle(plate.h * 0.5F));
}

void paintOversBadge(const Art& a) {
  const PictureSpec& s = a.spec;
  const bool on = isSelected(s);
  const Palette p = palette(s.tint);
  const float side = std::min(a.fw(), a.fh());
  // The square sits in the top left corner of the picture, so in a picture that is not square the
  // spare room lies to the right or below.
  const Rect plate = Rect{0, 0, side, side}.inset(side * 0.07F);
  if (on) a.img.fill(halo(toMask(a.w(), a.h(), circle(plate.cx(), plate.cy(), plate.w / 2)), side * 0.02F, side * 0.05F), withAlpha(p.light, 0.9F));
  // An unselected badge uses the pressed form and sits 2% of the side lower. The texts are placed
  // from the unmoved plate, so they stay in the same place when the look changes.
  drawPlate(a.img, plate.inset(0, 0).moved(0, on ? 0 : side * 0.02F), plate.w / 2, p, !on);
  TextStyle num = on ? plateTextStyle(p, plate.h * 0.5F) : quietTextStyle(plate.h * 0.5F);
  // The caption copies this outline below, so number and caption match in both looks.
  num.outline = on ? hex(0x5E3E00) : num.outline;
  drawText(a.img, a.font, s.text, {plate.x + plate.w * 0.2F, plate.y + plate.h * 0.16F, plate.w * 0.6F, plate.h * 0.42F}, num);
  TextStyle cap = on ? plateTextStyle(p, plate.h * 0.17F) : quietTextStyle(plate.h * 0.17F);
  cap.outline = num.outline;
  drawText(a.img, a.font, "OVERS", {plate.x + plate.w * 0.2F, plate.y + plate.h * 0.62F, plate.w * 0.6F, plate.h * 0.16F}, cap);
}

void paintTab(const Art& a) {
  const PictureSpec& s = a.spec;
  const bool on = isSelected(s);
  const Palette p = palette(s.tint);
  const float m = a.fh() * 0.05F;
  // Both forms end at the bottom edge of the picture, but the selected tab is larger. With a
  // height of 100 the margin is 5: selected spans 5 to 100, the others 15 to 100 and 10 narrower
  // in total.
  const Rect plate = on ? Rect{m, m, a.fw() - 2 * m, a.fh() - m} : Rect{m * 2, m * 3, a.fw() - 4 * m, a.fh() - 3 * m};
  const float r = plate.h * 0.3F;
  const Shape shape = tabShape(plate, r);
  dropShadow(a.img, shape, m * 0.5F, m, 0.45F);
  paint(a.img, shape, Paint::vertical(plate, lighten(p.border, 0.2F), p.border));
  // The face is inset at the left, top and right but reaches the plate's bottom edge, so no border
  // line closes the tab below. The corner radius shrinks by the same inset so that the border
  // keeps an even thickness around the curve.
  const Rect in{plate.x + m * 0.8F, plate.y + m * 0.8F, plate.w - m * 1.6F, plate.h - m * 0.8F};
  const Mask inMask = toMask(a.w(), a.h(), tabShape(in, r - m * 0.8F));
  a.img.fill(inMask, Paint::linear(0, in.y, 0, in.bottom(), on ? std::vector<GradientStop>{{0, p.light}, {0.55F, p.base}, {1, p.dark}}
                                                                : std::vector<GradientStop>{{0, p.base}, {1, p.dark}}));
  if (on) {
    Mask gloss = toMask(a.w(), a.h(), roundRect({in.x + m, in.y + m * 0.5F, in.w - 2 * m, in.h * 0.42F}, r * 0.7F));
    // The gloss has its own corner radius, so it is cut to the face to keep it from spilling over
    // the tab's border.
    gloss.intersect(inMask);
    a.img.fill(gloss, Paint::vertical({0, in.y, 0, in.h * 0.45F}, Color{1, 1, 1, 0.5F}, Color{1, 1, 1, 0.05F}));
  }
  const Rect content = in.inset(in.h * 0.22F, in.h * 0.22F);
  iconAndWord(a, content, p, false, on ? plateTextStyle(p, in.h * 0.46F) : quietTextStyle(in.h * 0.42F));
}

void paintPriceButton(const Art& a) {
  const PictureSpec& s = a.spec;
  // Unselected means disabled here. lookPalette doesn't react to it, so the state shows through
  // the pressed form of the plate, the stripes and the grey wash.
  const bool disabled = s.look == Look::Unselected;
  const Palette p = lookPalette(s);
  const Rect plate = plateRect(a.img, isPressed(s));
  drawPlate(a.img, plate, plateRadius(plate), p, isPressed(s) || disabled);
  // The coin sits at the left; the game writes the price over the rest of the plate.
  const float r = plate.h * 0.3F;
  drawCoin(a.img, plate.x + plate.h * 0.18F + r, plate.cy(), r);
  if (disabled) {
    Mask stripes(a.w(), a.h());
    const Mask body = toMask(a.w(), a.h(), roundRect(plate, plateRadius(plate)));
    // A stripe leans right by one plate height from bottom to top, so the first starts one height
    // left of the plate and reaches its top left corner. Steps of 0.36 with a width of 0.16 leave
    // gaps of 0.2. Collecting them in one mask allows a single cut and a single fill.
    for (float x = plate.x - plate.h; x < plate.right(); x += plate.h * 0.36F)
      stripes.unite(toMask(a.w(), a.h(), polygon({{x, plate.bottom()}, {x + plate.h * 0.16F, plate.bottom()}, {x + plate.h * 1.16F, plate.y}, {x + plate.h, plate.y}})));
    stripes.intersect(body);
    a.img.fill(stripes, Color{0, 0, 0, 0.18F});
    // The wash comes last and also dims the coin, which was drawn before it.
    a.img.fill(body, Color{0.2F, 0.22F, 0.26F, 0.35F});
  }
}

// The colours are fixed, so the tint and look in the spec have no effect on this picture; just its
// text is used.
void paintStoreLock(const Art& a) {
  const Rect plate = plateRect(a.img, false);
  PanelStyle ps;
  ps.top = hex(0x3A3F4A);
  ps.bottom = hex(0x1C1F26);
  ps.border = hex(0xB8C0CC);
  ps.borderDark = hex(0x5A616C);
  ps.borderWidth = plate.h * 0.06F;
  ps.radius = plateRadius(plate);
  ps.shadow = plate.h * 0.08F;
  drawPanel(a.img, plate, ps);
  const float side = plate.h * 0.72F;
  drawIcon(a.img, Icon::Lock, {plate.x + plate.h * 0.22F, plate.cy() - side / 2, side, side}, hex(0xFFD34D), a.font);
  TextStyle t = plateTextStyle(palette(Tint::Grey), plate.h * 0.42F);
  t.top = hex(0xFFE9A0);
  t.bottom = hex(0xF2B400);
  t.outline = hex(0x1A1200);
  // On a plate 100 high the lock spans 22 to 94, the text starts right after it and ends 28 before
  // the right edge.
  drawText(a.img, a.font, a.spec.text, {plate.x + plate.h * 0.22F + side, plate.y + plate.h * 0.2F, plate.w - side - plate.h * 0.5F, plate.h * 0.6F}, t);
}

void paintStrip(const Art& a) {
  const Rect plate = plateRect(a.img, false);
  // Taking the smaller radius keeps the corners of a strip modest even where plateRadius would
  // round them further.
  drawPlate(a.img, plate, std::min(plate.h * 0.3F, plateRadius(plate)), palette(a.spec.tint), false);
}

void paintSideToggle(const Art& a) {
  const PictureSpec& s = a.spec;
  const Palette p = palette(s.tint);
  const Rect plate = plateRect(a.img, false);
  drawPlate(a.img, plate, plate.h * 0.24F, p, false);
  TextStyle cap = plateTextStyle(p, plate.h * 0.2F);
  cap.top = cap.bottom = hex(0xFFF2C4);
  drawText(a.img, a.font, "BOWL FROM", plate.part(0.1F, 0.1F, 0.8F, 0.22F), cap);
  // The chosen side's word with an arrow pointing to that side, and a hint of the other one.
  const bool left = s.index == 0;
  // The two layouts mirror each other. With the arrow on the left it fills 7% to 33% of the width
  // and the word 34% to 92%; on the right the word fills 8% to 66% and the arrow 67% to 93%. An
  // index other than 0 means right.
  const Rect arrow = left ? plate.part(0.07F, 0.38F, 0.26F, 0.46F) : plate.part(0.67F, 0.38F, 0.26F, 0.46F);
  drawIcon(a.img, left ? Icon::ArrowLeft : Icon::ArrowRight, arrow, hex(0xFFFFFF), a.font);
  drawText(a.img, a.font, s.text, left ? plate.part(0.34F, 0.38F, 0.58F, 0.44F) : plate.part(0.08F, 0.38F, 0.58F, 0.44F), plateTextStyle(p, plate.h * 0.4F));
}

void paintTapToPlay(const Art& a) {
  const Palette p = palette(Tint::Green);
  const Rect plate = plateRect(a.img, false);
  a.img.fill(halo(toMask(a.w(), a.h(), roundRect(plate, plate.h * 0.3F)), plate.h * 0.02F, plate.h * 0.1F), Color{0.6F, 1, 0.5F, 0.6F});
  drawPlate(a.img, plate, plate.h * 0.3F, p, false);
  const float side = plate.h * 0.62F;
  drawIcon(a.img, Icon::Hand, {plate.x + plate.h * 0.12F, plate.cy() - side / 2, side, side}, hex(0xFFFFFF), a.font);
  // On a plate 100 high the hand spans 12 to 74 and the text starts at 80 and ends 12 before the
  // right edge, so both ends have the same margin.
  drawText(a.img, a.font, a.spec.text, {plate.x + plate.h * 0.18F + side, plate.y + plate.h * 0.16F, plate.w - side - plate.h * 0.3F, plate.h * 0.68F}, plateTextStyle(p, plate.h * 0.45F));
}

void paintCoinHud(const Art& a) {
  // The game writes the balance from 93 / 247 of the width on; the coin sits left of that.
  const float H = a.fh();
  // The pill begins at 16% of the width, under the coin centred at 20%, so the coin overlaps its
  // left end. The coin clears the balance text as long as the height is below about 0.42 of the
  // width.
  const Rect pill{a.fw() * 0.16F, H * 0.14F, a.fw() * 0.82F, H * 0.72F};
  PanelStyle ps;
  ps.top = hex(0x1B2E5C, 0.92F);
  ps.bottom = hex(0x0A1533, 0.92F);
  ps.borderWidth = H * 0.06F;
  ps.radius = pill.h / 2;
  ps.shadow = H * 0.06F;
  drawPanel(a.img, pill, ps);
  drawCoin(a.img, a.fw() * 0.2F, H * 0.5F, H * 0.42F);
}

void paintPowerUp(const Art& a) {
  const PictureSpec& s = a.spec;
  const Palette p = lookPalette(s);
  const float side = std::min(a.fw(), a.fh());
  // A side of 100 gives 90 by 84 after the inset. The next two lines centre and narrow it to a
  // circle 84 across, and the pressed shift of 4 uses the room left below.
  Rect plate = Rect{0, 0, side, side * 0.94F}.inset(side * 0.05F);
  plate.x += (plate.w - plate.h) / 2;
  plate.w = plate.h;
  if (isPressed(s)) plate = plate.moved(0, side * 0.04F);
  drawPlate(a.img, plate, plate.w / 2, p, isPressed(s));
  drawPowerUpArt(a.img, s.index, plate.inset(plate.w * 0.14F));
  // The ring is added last so that it lies over both the plate and the art.
  if (isPressed(s)) a.img.fill(halo(outlineMask(a.w(), a.h(), circle(plate.cx(), plate.cy(), plate.w / 2), side * 0.03F), 0, side * 0.03F), Color{1, 1, 0.7F, 0.8F});
}

void paintShotButton(const Art& a) {
  const PictureSpec& s = a.spec;
  const bool pressed = isPressed(s);
  // The plain palette is used even when pressed, because the pressed look is made below by
  // swapping the dark translucent face for the bright tint and turning the arrow white.
  const Palette p = palette(s.tint);
  const float side = std::min(a.fw(), a.fh());
  // The released button sits 2% of the side above the centre and drops to the centre when pressed.
  const float cx = a.fw() / 2, cy = a.fh() / 2 - (pressed ? 0 : side * 0.02F), r = side * 0.44F;
  dropShadow(a.img, circle(cx, cy, r), side * 0.03F, side * 0.05F, 0.5F);
  const Rect b{cx - r, cy - r, 2 * r, 2 * r};
  paint(a.img, circle(cx, cy, r), pressed ? Paint::vertical(b, p.light, p.base) : Paint::vertical(b, hex(0x243A6B, 0.75F), hex(0x0B1530, 0.75F)));
  paint(a.img, ring(cx, cy, r - side * 0.03F, side * 0.05F), Paint::vertical(b, p.light, p.dark));
  // The index is passed on as the arrow's angle in degrees, not as a position in a list. The dark
  // blurred copy must be filled before the arrow itself, or it would cover it.
  const Mask arrow = toMask(a.w(), a.h(), arrowShape(b.inset(r * 0.28F), static_cast<float>(s.index)));
  a.img.fill(blurred(arrow, side * 0.02F), Color{0, 0, 0, 0.5F}, 1, 0, static_cast<int>(side * 0.02F));
  a.img.fill(arrow, pressed ? hex(0xFFFFFF) : hex(0xFFD27A));
}

}  // namespace crease::assetgen
