// The game's own pictures beyond the 252 of the first catalogue: the main menu's title, the settings
// switches, and the rewarded video's window and progress bar.

#include <algorithm>

#include "effects.h"
#include "painters.h"

namespace crease::assetgen {

namespace {

// The gold of the titles, outlined in the ribbon's dark red and glowing.
TextStyle titleLetters(float maxEm) {
  TextStyle t = goldTextStyle(maxEm);
  t.outline = hex(0x4A0307);
  t.outlineEm = 0.09F;
  t.glow = hex(0xFFB000, 0.45F);
  t.glowEm = 0.12F;
  return t;
}

// A rounded track with a dark recess, shared by the switches and the progress bar.
void drawTrack(Image& img, const Rect& r, Color top, Color bottom, Color border) {
  PanelStyle ps;
  ps.top = top;
  ps.bottom = bottom;
  ps.border = border;
  ps.borderDark = shade(border, 0.55F);
  ps.borderWidth = std::max(2.0F, r.h * 0.08F);
  ps.radius = r.h / 2;
  ps.shadow = r.h * 0.08F;
  drawPanel(img, r, ps);
}

}  // namespace

void paintGameTitle(const Art& a) {
  // The ribbon of the screen titles, larger, with a cricket ball at its left end.
  const float h = a.fh();
  const Rect ribbon{h * 0.2F, h * 0.14F, a.fw() - h * 0.4F, h * 0.78F};
  drawRibbonTitle(a.img, a.font, "", ribbon);
  const Rect band{ribbon.x + ribbon.h * 0.3F, ribbon.y, ribbon.w - ribbon.h * 0.6F, ribbon.h * 0.86F};
  const float r = band.h * 0.62F;
  drawBall(a.img, band.x + r * 0.55F, band.cy(), r, 28.0F);
  drawText(a.img, a.font, a.spec.text,
           {band.x + r * 1.35F, band.y + band.h * 0.1F, band.w - r * 1.7F, band.h * 0.8F},
           titleLetters(band.h * 0.82F));
}

void paintSwitch(const Art& a) {
  const bool on = a.spec.look == Look::Selected;
  const Palette p = palette(on ? Tint::Green : Tint::Grey);
  const Rect track{a.fh() * 0.06F, a.fh() * 0.08F, a.fw() - a.fh() * 0.12F, a.fh() * 0.8F};
  drawTrack(a.img, track, on ? p.base : hex(0x2A3550), on ? p.dark : hex(0x141B2E),
            on ? p.light : hex(0x5C6784));
  // The knob sits at the end the switch points to; the word fills the other end.
  const float kr = track.h * 0.42F;
  const float kx = on ? track.right() - track.h / 2 : track.x + track.h / 2;
  const Palette knob = palette(Tint::Grey);
  drawPlate(a.img, {kx - kr, track.cy() - kr, 2 * kr, 2 * kr}, kr,
            {hex(0xFFFFFF), hex(0xE9EDF2), knob.light, knob.dark, knob.text, knob.textOutline}, false);
  const Rect word = on ? Rect{track.x + track.h * 0.3F, track.y, track.w - track.h * 1.25F, track.h}
                       : Rect{track.x + track.h * 0.95F, track.y, track.w - track.h * 1.25F, track.h};
  TextStyle t = plateTextStyle(p, track.h * 0.5F);
  if (!on) {
    t.top = hex(0xB9C7E6);
    t.bottom = hex(0x8A9BC4);
  }
  drawText(a.img, a.font, a.spec.text, word.inset(0, track.h * 0.2F), t);
}

void paintVideoScreen(const Art& a) {
  // The advert's window: an evening ground seen through a screen, a play sign and the AD badge.
  const Rect screen = a.img.bounds().inset(a.fh() * 0.03F);
  Image ground(a.w(), a.h());
  const PictureSpec groundSpec{"", Kind::Background, a.w(), a.h()};
  paintBackground({groundSpec, ground, a.font});
  const Mask inside = toMask(a.w(), a.h(), roundRect(screen, a.fh() * 0.06F));
  ground.clip(inside);
  a.img.composite(ground, 0, 0);
  a.img.fill(inside, Color{0.02F, 0.04F, 0.12F, 0.35F});
  a.img.fill(outlineMask(a.w(), a.h(), roundRect(screen, a.fh() * 0.06F), a.fh() * 0.025F), hex(0xF2C94C));
  const float r = a.fh() * 0.2F, cx = a.fw() / 2, cy = a.fh() / 2;
  paint(a.img, circle(cx, cy, r), Color{0, 0, 0, 0.45F});
  a.img.fill(outlineMask(a.w(), a.h(), circle(cx, cy, r), r * 0.09F), hex(0xFFFFFF, 0.9F));
  drawIcon(a.img, Icon::Play, {cx - r * 0.55F, cy - r * 0.55F, r * 1.1F, r * 1.1F}, hex(0xFFFFFF), a.font);
  const Rect badge{screen.x + a.fh() * 0.06F, screen.y + a.fh() * 0.06F, a.fh() * 0.26F, a.fh() * 0.14F};
  drawPlate(a.img, badge, badge.h * 0.3F, palette(Tint::Gold), false);
  drawText(a.img, a.font, "AD", badge.inset(badge.h * 0.2F),
           plateTextStyle(palette(Tint::Gold), badge.h * 0.7F));
}

void paintProgressTrack(const Art& a) {
  drawTrack(a.img, a.img.bounds().inset(a.fh() * 0.06F), hex(0x050B1E), hex(0x16244A), hex(0x7FA7FF, 0.7F));
}

void paintProgressFill(const Art& a) {
  const Rect bar = a.img.bounds().inset(a.fh() * 0.16F);
  const Palette p = palette(Tint::Gold);
  drawPlate(a.img, bar, bar.h / 2, p, false);
}

}  // namespace crease::assetgen
