/*
 * Paints the larger backgrounds of the menus, leaving room for the texts, flags and buttons the
 * game puts on top. The panel painters build a ScreenMap from the rectangle a picture covers on
 * the virtual screen, give their positions in those screen units and let the map turn them into
 * pixels. The ground, card and stamp painters instead scale from their own picture's size. Many
 * numbers here repeat the game's layout, so moving something on one side means moving it on the
 * other too.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "effects.h"
#include "painters.h"

namespace crease::assetgen {

namespace {

// Maps the virtual-screen coordinates of a screen onto a picture drawn at `at` on that screen.
struct ScreenMap {
  Rect at;
  // Pixels per screen unit, separately across and down. The panels take radii and border widths
  // from kx and label sizes mostly from ky, so a picture with other proportions than its rectangle
  // would stretch.
  float kx, ky;
  ScreenMap(const Rect& drawnAt, const Image& img)
      : at(drawnAt), kx(static_cast<float>(img.width()) / drawnAt.w), ky(static_cast<float>(img.height()) / drawnAt.h) {}
  // A picture 1688 by 772 drawn at (55, 120, 844, 386) has a scale of 2, so r(65, 166, 824, 36)
  // becomes (20, 92, 1648, 72). The origin is subtracted from positions but not from sizes.
  [[nodiscard]] Rect r(float x, float y, float w, float h) const { return {(x - at.x) * kx, (y - at.y) * ky, w * kx, h * ky}; }
  [[nodiscard]] float x(float v) const { return (v - at.x) * kx; }
  [[nodiscard]] float y(float v) const { return (v - at.y) * ky; }
};

TextStyle labelStyle(float maxEm, Color top, Color bottom) {
  TextStyle t;
  t.top = top;
  t.bottom = bottom;
  t.outline = hex(0x050B1E, 0.9F);
  t.outlineEm = 0.07F;
  t.shadowEm = 0.05F;
  t.options.maxEm = maxEm;
  return t;
}

TextStyle goldLabel(float maxEm) { return labelStyle(maxEm, hex(0xFFF6D0), hex(0xFFC83D)); }
TextStyle whiteLabel(float maxEm) { return labelStyle(maxEm, hex(0xFFFFFF), hex(0xD6E2F5)); }

// The unit is the number of pixels per screen unit; callers pass kx, so borders and corners look
// alike on panels of different size.
PanelStyle boardStyle(float unit) {
  PanelStyle ps;
  ps.borderWidth = unit * 5;
  ps.radius = unit * 16;
  ps.shadow = unit * 6;
  ps.top = hex(0x1A3A7A, 0.96F);
  ps.bottom = hex(0x0A1636, 0.96F);
  return ps;
}

struct StoreRow {
  const char* title;
  const char* detail;
};

// Where the store draws a page's buy buttons: the rows' y, the buttons' height and x.
struct StorePage {
  // The number of entries here decides how many rows paintStoreBg draws, so it must not exceed the
  // number of texts for that page.
  std::vector<float> rowsY;
  float rowH, buttonX;
};

const StorePage& storePage(int index) {
  // The table is built on the first call and lives until the program ends, which is why a
  // reference to an entry can be returned.
  static const std::array<StorePage, 4> pages{{{{211, 283, 355, 427}, 56, 616},  // premium
                                               {{213, 285, 357}, 56, 644},       // batting
                                               {{213, 293, 373}, 56, 644},       // bowling: 80 apart
                                               {{208, 280, 352, 422}, 61, 650}}};  // coins
  // An index outside the table falls back to the nearest page: -1 gives the first, 7 the coins.
  return pages[static_cast<size_t>(std::clamp(index, 0, 3))];
}

}  // namespace

void paintPointsTable(const Art& a) {
  // Drawn at (55, 120, 844, 386). The game writes the numbers at (466 + 117 j, 210 + 73 i) in size
  // 36 from the left, the team names at x 95 and lays the highlight bar at (73, 207 + 72 k, 347, 67).
  const ScreenMap m({55, 120, 844, 386}, a.img);
  drawPanel(a.img, m.r(55, 120, 844, 386).inset(m.kx * 2), boardStyle(m.kx));
  paint(a.img, roundRect(m.r(63, 128, 828, 34), m.kx * 10), Paint::vertical(m.r(0, 128, 0, 34), hex(0x2F5DB8, 0.7F), hex(0x1B3B80, 0.2F)));
  // Column headings.
  const std::array<const char*, 4> heads{"WON", "LOST", "TIED", "POINTS"};
  paint(a.img, roundRect(m.r(65, 166, 824, 36), m.kx * 8), Paint::vertical(m.r(0, 166, 0, 36), hex(0xE8413A), hex(0x9B0D16)));
  TextStyle head = goldLabel(m.ky * 20);
  head.options.align = Align::Left;
  drawText(a.img, a.font, "TEAM", m.r(95, 172, 200, 24), head);
  head.options.align = Align::Center;
  // Headings and cells share their centres: a heading is 98 wide from 431 and a cell 92 wide from
  // 434, so both centre on 480, plus 117 for a further column.
  for (int j = 0; j < 4; ++j) drawText(a.img, a.font, heads[static_cast<size_t>(j)], m.r(431 + 117.0F * static_cast<float>(j), 172, 98, 24), head);
  // Four rows, each with a cell behind every number.
  for (int i = 0; i < 4; ++i) {
    // Rows follow the highlight bar's step of 72 and are 67 high, which leaves gaps of 5. The
    // numbers step by 73, so they start from 2 above the cell's top in the first row to 1 below it
    // in the last.
    const float y = 207 + 72.0F * static_cast<float>(i);
    paint(a.img, roundRect(m.r(65, y, 824, 67), m.kx * 10), i % 2 == 0 ? Color{1, 1, 1, 0.07F} : Color{1, 1, 1, 0.03F});
    for (int j = 0; j < 4; ++j) {
      const Rect cell = m.r(434 + 117.0F * static_cast<float>(j), y + 5, 92, 51);
      paint(a.img, roundRect(cell, m.kx * 10), Paint::vertical(cell, hex(0x050B1E, 0.75F), hex(0x101F48, 0.75F)));
      a.img.fill(outlineMask(a.w(), a.h(), roundRect(cell, m.kx * 10), m.kx * 1.2F), hex(0x7FA7FF, 0.45F));
    }
  }
  // Four columns need five lines. The first is stronger because it parts the team names from the
  // numbers.
  for (int j = 0; j <= 4; ++j)
    paint(a.img, roundRect(m.r(423.5F + 117.0F * static_cast<float>(j), 170, 1.5F, 318), 1), Color{1, 1, 1, j == 0 ? 0.35F : 0.18F});
}

void paintMatchupPanel(const Art& a) {
  // Drawn at (70, 109, 830, 236) behind the large flags at x 182 and 590.
  const ScreenMap m({70, 109, 830, 236}, a.img);
  const Rect panel = m.r(70, 109, 830, 236).inset(m.kx * 2);
  PanelStyle ps = boardStyle(m.kx);
  drawPanel(a.img, panel, ps);
  // The mask covers the inside of the border. Its radius is reduced by the border width so that
  // the coloured halves follow the border's inner curve.
  const Mask body = toMask(a.w(), a.h(), roundRect(panel.inset(ps.borderWidth), ps.radius - ps.borderWidth));
  // The dividing line slants from 505 at the top to 475 at the bottom, crossing 490 halfway down.
  // Both gradients below fade towards that 490.
  Mask left = toMask(a.w(), a.h(), polygon({{0, 0}, {m.x(505), 0}, {m.x(475), a.fh()}, {0, a.fh()}}));
  left.intersect(body);
  a.img.fill(left, Paint::linear(0, 0, m.x(490), 0, {{0, hex(0x2F86EE, 0.55F)}, {1, hex(0x2F86EE, 0.1F)}}));
  Mask right = body;
  // Taking the left half away from the body gives the right half, so the two meet along the slant
  // without a gap or a doubled strip.
  right.subtract(left);
  a.img.fill(right, Paint::linear(m.x(490), 0, a.fw(), 0, {{0, hex(0xE8413A, 0.1F)}, {1, hex(0xE8413A, 0.55F)}}));
  // The two glows lie 104.5 to the right of the flags' x positions. Their midpoint is 490.5, where
  // the emblem stands.
  for (float cx : {286.5F, 694.5F}) paint(a.img, circle(m.x(cx), m.y(230), m.kx * 120), Color{1, 1, 0.9F, 0.18F}, 1, m.kx * 90);
  // The VS emblem between the flags.
  const float cx = m.x(490.5F), cy = m.y(230), r = m.kx * 42;
  a.img.fill(halo(toMask(a.w(), a.h(), circle(cx, cy, r)), 0, r * 0.3F), hex(0xFFD54A, 0.7F));
  paint(a.img, circle(cx, cy, r), Paint::vertical({0, cy - r, 0, 2 * r}, hex(0xFFE98A), hex(0xC48A00)));
  // The red disc is 86% of the gold one, so a gold rim of 14% of the radius remains.
  paint(a.img, circle(cx, cy, r * 0.86F), Paint::vertical({0, cy - r, 0, 2 * r}, hex(0xF0424B), hex(0x8E0E14)));
  drawText(a.img, a.font, "VS", {cx - r * 0.7F, cy - r * 0.45F, r * 1.4F, r * 0.9F}, goldLabel(r));
}

void paintMatchOptions(const Art& a) {
  // Drawn at (70, 350, 826, 204): the ground picture at x 126, the overs badges from x 460, the
  // difficulty plates from x 700, all from y 405; the headings go above them.
  const ScreenMap m({70, 350, 826, 204}, a.img);
  const Rect panel = m.r(70, 350, 826, 204).inset(m.kx * 2);
  PanelStyle ps = boardStyle(m.kx);
  drawPanel(a.img, panel, ps);
  struct Section {
    float x, w;
    const char* title;
  };
  // The boxes begin a little left of what the game draws in them: 112 for the ground at 126, 446
  // for the badges at 460 and 688 for the plates at 700. They start at y 398, 7 above the
  // contents.
  const std::array<Section, 3> sections{{{112, 284, "GROUND"}, {446, 194, "OVERS"}, {688, 168, "DIFFICULTY"}}};
  for (const Section& s : sections) {
    paint(a.img, roundRect(m.r(s.x, 398, s.w, 148), m.kx * 10), hex(0x050B1E, 0.45F));
    paint(a.img, roundRect(m.r(s.x, 360, s.w, 32), m.kx * 8), Paint::vertical(m.r(0, 360, 0, 32), hex(0xE8413A), hex(0x9B0D16)));
    drawText(a.img, a.font, s.title, m.r(s.x + 10, 365, s.w - 20, 22), goldLabel(m.ky * 20));
  }
}

void paintGround(const Art& a) {
  const float w = a.fw(), h = a.fh();
  const Rect frame{w * 0.02F, h * 0.03F, w * 0.96F, h * 0.92F};
  PanelStyle ps;
  ps.borderWidth = h * 0.03F;
  ps.radius = h * 0.08F;
  ps.shadow = h * 0.03F;
  drawPanel(a.img, frame, ps);
  const Rect in = frame.inset(ps.borderWidth);
  const Mask clip = toMask(a.w(), a.h(), roundRect(in, ps.radius - ps.borderWidth));
  // The field is painted into a separate picture so that it can be trimmed to the rounded inside
  // of the frame in one step. Clipping a.img itself would cut away the frame just drawn.
  Image art(a.w(), a.h());
  art.fill(clip, Paint::vertical(in, hex(0x0C1430), hex(0x1B2550)));
  // The centre is raised by 4% of the height to leave more room for the name label at the bottom.
  const float cx = in.cx(), cy = in.cy() - h * 0.04F;
  paint(art, ellipse(cx, cy, in.w * 0.46F, in.h * 0.44F), Paint::vertical(in, hex(0x3A4470), hex(0x222A4D)));
  paint(art, ellipse(cx, cy, in.w * 0.4F, in.h * 0.36F), Paint::vertical(in, hex(0x3FAE48), hex(0x2C8A36)));
  // The values -3, -1, 1 and 3 give four light stripes of 5% width with equal gaps between them.
  // They are cut to the same ellipse as the grass, so a change to that ellipse must be made in
  // both places.
  for (int i = -3; i <= 3; i += 2) {
    Mask stripe = toMask(a.w(), a.h(), roundRect({cx + static_cast<float>(i) * in.w * 0.05F, in.y, in.w * 0.05F, in.h}, 1));
    stripe.intersect(toMask(a.w(), a.h(), ellipse(cx, cy, in.w * 0.4F, in.h * 0.36F)));
    art.fill(stripe, Color{1, 1, 1, 0.07F});
  }
  paint(art, ring(cx, cy, in.h * 0.2F, 1.5F), Color{1, 1, 1, 0.5F});
  paint(art, roundRect({cx - in.w * 0.025F, cy - in.h * 0.14F, in.w * 0.05F, in.h * 0.28F}, 2), hex(0xD9BC82));
  // The trim has to come before the picture is laid over the frame. The label follows directly on
  // a.img so that it stays on top.
  art.clip(clip);
  a.img.draw(art, a.img.bounds());
  const Rect label{in.x + in.w * 0.2F, in.bottom() - in.h * 0.24F, in.w * 0.6F, in.h * 0.2F};
  paint(a.img, roundRect(label, label.h * 0.4F), hex(0x050B1E, 0.8F));
  drawText(a.img, a.font, a.spec.text, label.inset(label.h * 0.4F, label.h * 0.16F), goldLabel(label.h));
}

void paintStoreBg(const Art& a) {
  const PictureSpec& s = a.spec;
  // Where each tab's page is drawn and where its rows' buy buttons stand.
  const bool premium = s.index == 0;
  // The first page starts 7 units further left than the others, but both rectangles end at 813. A
  // wrong rectangle would shift the recesses away from the buy buttons.
  const ScreenMap m(premium ? Rect{122, 182, 691, 332} : Rect{129, 182, 684, 332}, a.img);
  const Rect panel = m.r(m.at.x, 182, m.at.w, 332).inset(m.kx * 2);
  PanelStyle ps = boardStyle(m.kx);
  ps.border = palette(s.tint).light;
  ps.borderDark = palette(s.tint).dark;
  drawPanel(a.img, panel, ps);
  static const std::array<StoreRow, 4> premiumRows{{{"WIN THE TOSS", "Your side wins the next toss"},
                                                    {"ADD TEN RUNS", "Ten extra runs for your side"},
                                                    {"ADD ONE OVER", "One more over in your innings"},
                                                    {"ADD ONE PLAYER", "One more batsman after the last wicket"}}};
  static const std::array<StoreRow, 3> battingRows{{{"SPRING BAT", "Always hit a four"}, {"VAMPIRE BATSMAN", "Always hit a six"}, {"MAD UMPIRE", "Decision in your favour"}}};
  static const std::array<StoreRow, 3> bowlingRows{{{"SUPERFAST BALL", "Bowl at max speed"}, {"FIRE BALL", "Always get a wicket"}, {"BOWLER REVIEW", "Decision in your favour"}}};
  const StorePage& page = storePage(s.index);
  const std::vector<float>& rowsY = page.rowsY;
  const float rowH = page.rowH, buttonX = page.buttonX;
  const float left = m.at.x + 12, right = m.at.x + m.at.w - 12;
  for (size_t i = 0; i < rowsY.size(); ++i) {
    // The row starts 4 above the button and is 8 taller, so the button has equal space above and
    // below. On the first page a row spans 207 to 271 and the next starts at 279.
    const float y = rowsY[i] - 4;
    const Rect row = m.r(left, y, right - left, rowH + 8);
    paint(a.img, roundRect(row, m.kx * 12), Paint::linear(row.x, 0, row.right(), 0, {{0, Color{1, 1, 1, 0.12F}}, {1, Color{1, 1, 1, 0.04F}}}));
    a.img.fill(outlineMask(a.w(), a.h(), roundRect(row, m.kx * 12), m.kx * 1.2F), Color{1, 1, 1, 0.15F});
    // The recess the buy button sits in.
    paint(a.img, roundRect(m.r(buttonX - 5, y + 1, 161, rowH + 6), m.kx * 10), hex(0x050B1E, 0.55F));
    const Rect icon = m.r(left + 8, y + 4, rowH, rowH);
    // Stacks are 16 apart and 52 wide, so they overlap. The fourth row is the widest and spans 145
    // to 245. The loop then moves on, so coin rows get no title or detail line from here.
    if (s.index == 3) {
      // Coin packs grow from one stack to four, all left of the label the game writes at x 250.
      for (size_t k = 0; k <= i; ++k) drawCoinStack(a.img, m.r(left + 4 + static_cast<float>(k) * 16, y + 8, 52, 52));
      continue;
    }
    if (s.index == 0) {
      static const std::array<Icon, 4> premiumIcons{Icon::Coin, Icon::Bat, Icon::Ball, Icon::Stumps};
      paint(a.img, circle(icon.cx(), icon.cy(), icon.w * 0.48F), Paint::vertical(icon, hex(0x9247D6), hex(0x3A1270)));
      drawIcon(a.img, premiumIcons[i], icon.inset(icon.w * 0.16F), hex(0xFFFFFF), a.font);
    } else {
      // The same art as the in-match power-up buttons (store items 0 to 2 and 4 to 6).
      const int item = s.index == 1 ? static_cast<int>(i) : static_cast<int>(i) + 4;
      paint(a.img, circle(icon.cx(), icon.cy(), icon.w * 0.48F), Paint::vertical(icon, palette(s.tint).base, palette(s.tint).border));
      drawPowerUpArt(a.img, item, icon.inset(icon.w * 0.12F));
    }
    const StoreRow& r = s.index == 0 ? premiumRows[i] : (s.index == 1 ? battingRows[i] : bowlingRows[i]);
    TextStyle title = goldLabel(m.ky * 26);
    title.options.align = Align::Left;
    // The text box starts 22 after the icon's width and ends 18 before the button's x. The recess
    // begins 5 before that x, so 13 units stay clear.
    drawText(a.img, a.font, r.title, m.r(left + rowH + 22, y + 8, buttonX - left - rowH - 40, 28), title);
    TextStyle detail = whiteLabel(m.ky * 17);
    detail.options.align = Align::Left;
    drawText(a.img, a.font, r.detail, m.r(left + rowH + 22, y + 40, buttonX - left - rowH - 40, 18), detail);
  }
  // These pages have three rows, which leaves room for the hint below the last one. On the bowling
  // page it runs from 373 + 56 + 18 = 447 to 503, inside the panel that ends at 514.
  if (s.index == 1 || s.index == 2) {
    TextStyle hint = whiteLabel(m.ky * 16);
    hint.top = hint.bottom = hex(0xBFD4FF);
    drawText(a.img, a.font, "Each power-up works for one ball.\nTap its button in the match while the bowler runs in.",
             m.r(left + 20, rowsY.back() + rowH + 18, right - left - 40, 56), hint);
  }
}

void paintDailyBonusBg(const Art& a) {
  // Drawn at (126, 115, 679, 345): cards from y 185 to 371, then the blue hint text at y 390 and the
  // claim button at (652, 387).
  const ScreenMap m({126, 115, 679, 345}, a.img);
  const Rect panel = m.r(126, 115, 679, 345).inset(m.kx * 2);
  PanelStyle ps = boardStyle(m.kx);
  ps.top = hex(0x3B2A8C, 0.97F);
  ps.bottom = hex(0x140C3D, 0.97F);
  drawPanel(a.img, panel, ps);
  // The ribbon ends at 176, above the cards that begin at 185.
  drawRibbonTitle(a.img, a.font, a.spec.text, m.r(250, 124, 431, 52));
  // The band is light because the hint text on it is blue, and it runs from 380 to 446 behind both
  // that text and the claim button.
  const Rect band = m.r(136, 380, 659, 66);
  paint(a.img, roundRect(band, m.kx * 14), Paint::vertical(band, hex(0xFFF8E1), hex(0xF2DFA8)));
  a.img.fill(outlineMask(a.w(), a.h(), roundRect(band, m.kx * 14), m.kx * 2), hex(0xC48A00));
}

void paintDailyCard(const Art& a) {
  // 86 by 186 units: "DAY n" across the top 23, the stamp at (0, 25, 43, 41), "TODAY" from 113,
  // the coins from 133 and "Coins" from 158. Today's card carries blue text, so it is light.
  const bool today = a.spec.look == Look::Selected;
  // One scale taken from the width serves both directions, so the picture must keep the
  // proportions of 86 to 186 for the bands to meet the game's texts.
  const float k = a.fw() / 86.0F;
  const Rect card{k * 2, k * 2, a.fw() - k * 4, a.fh() - k * 4};
  if (today) a.img.fill(halo(toMask(a.w(), a.h(), roundRect(card, k * 10)), 0, k * 4), hex(0xFFE066, 0.9F));
  PanelStyle ps;
  ps.borderWidth = k * 2.5F;
  ps.radius = k * 10;
  ps.shadow = k * 3;
  ps.top = today ? hex(0xFFFBEA) : hex(0x2F5DB8);
  ps.bottom = today ? hex(0xFFE9A8) : hex(0x13285E);
  ps.border = today ? hex(0xFFB300) : hex(0x9FC0FF);
  ps.borderDark = today ? hex(0xC06A00) : hex(0x3A5FA8);
  drawPanel(a.img, card, ps);
  const Mask body = toMask(a.w(), a.h(), roundRect(card.inset(ps.borderWidth), ps.radius - ps.borderWidth));
  // Takes heights in card units and scales them itself. The strip is as wide as the picture and is
  // cut to the card's inside, so the top and bottom bands follow the rounded corners and leave the
  // border free.
  auto bandFill = [&](float y0, float y1, Color top, Color bottom) {
    Mask b = toMask(a.w(), a.h(), roundRect({0, y0 * k, a.fw(), (y1 - y0) * k}, 1));
    b.intersect(body);
    a.img.fill(b, Paint::vertical({0, y0 * k, 0, (y1 - y0) * k}, top, bottom));
  };
  bandFill(0, 24, today ? hex(0xFFD54A) : hex(0x1B3B80), today ? hex(0xFFB300) : hex(0x0E2050));
  bandFill(131, 186, today ? hex(0xFFF3C4) : hex(0x0E2050), today ? hex(0xFFE39A) : hex(0x081636));
  paint(a.img, circle(a.fw() * 0.58F, 88 * k, 30 * k), today ? hex(0xFFFFFF, 0.8F) : hex(0x7FA7FF, 0.25F), 1, 18 * k);
  // The coin spans 69 to 107, between the stamp that ends at 66 and the word that starts at 113.
  drawCoin(a.img, a.fw() * 0.6F, 88 * k, 19 * k);
}

void paintDailyStamp(const Art& a) {
  const bool today = a.spec.look == Look::Selected;
  const float s = std::min(a.fw(), a.fh());
  const float cx = a.fw() / 2, cy = a.fh() * 0.44F, r = s * 0.36F;
  // Ribbon tails under a scalloped rosette holding a coin stack.
  const Color tail = today ? hex(0xE8413A) : hex(0x4A6BB0);
  // The sign mirrors one ribbon tail into two. They are painted first because the rosette must
  // cover their upper ends.
  for (float side : {-1.0F, 1.0F})
    paint(a.img, polygon({{cx + side * r * 0.2F, cy}, {cx + side * r * 0.85F, cy + r * 0.2F}, {cx + side * r * 0.95F, cy + r * 1.25F}, {cx + side * r * 0.6F, cy + r * 1.05F}, {cx + side * r * 0.35F, cy + r * 1.3F}}), tail);
  const Shape rosette = star(cx, cy, r, r * 0.86F, 16, 0);
  dropShadow(a.img, rosette, s * 0.03F, s * 0.04F, 0.5F);
  // This slightly larger pale copy goes under the rosette and leaves a bright rim that follows its
  // 16 points.
  paint(a.img, offset(rosette, s * 0.02F), today ? hex(0xFFF3B0) : hex(0xC9D6F0));
  paint(a.img, rosette, Paint::vertical({0, cy - r, 0, 2 * r}, today ? hex(0xFFD54A) : hex(0x8FA6D6), today ? hex(0xE59A00) : hex(0x3F5A96)));
  drawCoinStack(a.img, {cx - r * 0.72F, cy - r * 0.72F, r * 1.44F, r * 1.44F});
}

}  // namespace crease::assetgen
