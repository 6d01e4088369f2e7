/*
 * Paints the background pictures of a GUI skin and builds the JSON that says how they are sliced,
 * padded and captioned. skinJobs ties each picture path and size to a painter, and skinJson names
 * the same pictures without their extension and fills in the border constants. Paths, sizes and
 * insets therefore have to change together, since an inset counts pixels of its own picture and
 * should enclose the corners drawn there.
 */
#include <array>

#include <fmt/core.h>

#include "jobs.h"
#include "shapes.h"
#include "widgets.h"

namespace crease::assetgen {

namespace {

// The 9-slice insets (left, right, top, bottom) of each skin picture, in its pixels.
constexpr std::array<int, 4> kButtonBorder{16, 16, 16, 16};
// The left inset of 52 takes in the whole check box, which spans x 12 to 40, so stretching the
// middle columns leaves it undistorted.
constexpr std::array<int, 4> kToggleBorder{52, 14, 14, 14};
constexpr std::array<int, 4> kFieldBorder{12, 12, 12, 12};
constexpr std::array<int, 4> kWindowBorder{28, 28, 28, 28};
constexpr std::array<int, 4> kBoxBorder{14, 14, 14, 14};

// Rectangle and palette both follow the pressed flag: in a 128 by 64 picture the active plate sits
// about 2.7 pixels lower.
void paintSkinButton(Image& img, bool pressed) {
  const Rect r = plateRect(img, pressed);
  drawPlate(img, r, 14, pressed ? pressedPalette(palette(Tint::Blue)) : palette(Tint::Blue), pressed);
}

// A plate with a check box in its left 52 pixels; the style's left padding keeps the caption right of it.
void paintSkinToggle(Image& img, bool on) {
  const Rect r{2, 2, static_cast<float>(img.width()) - 4, static_cast<float>(img.height()) - 6};
  PanelStyle ps;
  ps.borderWidth = 2.5F;
  ps.radius = 12;
  ps.shadow = 2;
  ps.top = hex(0x1E3A6E, 0.9F);
  ps.bottom = hex(0x0B1836, 0.9F);
  drawPanel(img, r, ps);
  const Rect box{12, r.cy() - 14, 28, 28};
  paint(img, roundRect(box, 6), on ? Paint::vertical(box, hex(0x9BEA6E), hex(0x16812C)) : Paint::vertical(box, hex(0x050B1E), hex(0x18274F)));
  img.fill(outlineMask(img.width(), img.height(), roundRect(box, 6), 2), hex(0xF2C94C));
  if (on) {
    // Both strokes meet at (box.x + 12, box.y + 21), where their round ends merge into the corner
    // of the tick.
    paint(img, capsule({box.x + 6, box.y + 15}, {box.x + 12, box.y + 21}, 2.6F), hex(0xFFFFFF));
    paint(img, capsule({box.x + 12, box.y + 21}, {box.x + 22, box.y + 8}, 2.6F), hex(0xFFFFFF));
  }
}

void paintSkinField(Image& img, const Font&) {
  const Rect r{1, 1, static_cast<float>(img.width()) - 2, static_cast<float>(img.height()) - 2};
  paint(img, roundRect(r, 10), hex(0x5A6B8C));
  // Radius 8 is the outer 10 less the inset of 2, which keeps the frame equally wide round the
  // corners.
  paint(img, roundRect(r.inset(2), 8), Paint::vertical(r, hex(0xE6ECF5), hex(0xFFFFFF)));
  paint(img, roundRect({r.x + 3, r.y + 3, r.w - 6, 5}, 3), Color{0, 0, 0, 0.12F});
}

void paintSkinWindow(Image& img, const Font&) {
  PanelStyle ps;
  ps.borderWidth = 6;
  ps.radius = 22;
  ps.shadow = 6;
  // The height loses 9 while y is 3, so 6 pixels stay free below the panel for its shadow, against
  // 3 on the other sides.
  drawPanel(img, {3, 3, static_cast<float>(img.width()) - 6, static_cast<float>(img.height()) - 9}, ps);
}

void paintSkinBox(Image& img, const Font&) {
  const Rect r{1, 1, static_cast<float>(img.width()) - 2, static_cast<float>(img.height()) - 2};
  paint(img, roundRect(r, 12), Paint::vertical(r, hex(0x0E1B3D, 0.75F), hex(0x050B1E, 0.75F)));
  // The outline is centred on its edge, so the inset of 1 keeps the 2 pixel line within r.
  img.fill(outlineMask(img.width(), img.height(), roundRect(r.inset(1), 12), 2), hex(0xFFFFFF, 0.3F));
}

std::string border(const std::array<int, 4>& b) { return fmt::format("[{}, {}, {}, {}]", b[0], b[1], b[2], b[3]); }

}  // namespace

std::vector<PictureJob> skinJobs() {
  return {
      {"FontSkin/button_normal.png", 128, 64, [](Image& img, const Font&) { paintSkinButton(img, false); }},
      {"FontSkin/button_active.png", 128, 64, [](Image& img, const Font&) { paintSkinButton(img, true); }},
      {"FontSkin/toggle_off.png", 160, 56, [](Image& img, const Font&) { paintSkinToggle(img, false); }},
      {"FontSkin/toggle_on.png", 160, 56, [](Image& img, const Font&) { paintSkinToggle(img, true); }},
      {"FontSkin/textfield.png", 96, 48, paintSkinField},
      {"FontSkin/window.png", 160, 160, paintSkinWindow},
      {"FontSkin/box.png", 64, 64, paintSkinBox},
  };
}

std::string skinJson() {
  // Doubled braces come out as single ones. The five lone {} take the borders in argument order,
  // so a new bordered section needs its argument at the matching position.
  return fmt::format(R"({{
  "font": "FontSkin/DejaVuSans-Bold",
  "label": {{"fontSize": 20, "textColor": [1, 1, 1, 1], "alignment": 0, "wordWrap": true}},
  "button": {{"normal": "FontSkin/button_normal", "active": "FontSkin/button_active",
             "border": {}, "padding": [8, 8, 4, 4], "fontSize": 20, "textColor": [1, 1, 1, 1], "alignment": 4}},
  "toggle": {{"normal": "FontSkin/toggle_off", "onNormal": "FontSkin/toggle_on",
             "border": {}, "padding": [56, 8, 2, 2], "fontSize": 18, "textColor": [1, 1, 1, 1], "alignment": 3}},
  "textField": {{"normal": "FontSkin/textfield", "border": {}, "padding": [8, 8, 3, 3], "fontSize": 20, "textColor": [0, 0, 0, 1], "alignment": 3}},
  "window": {{"normal": "FontSkin/window", "border": {}, "padding": [12, 12, 8, 12], "fontSize": 20, "textColor": [1, 1, 1, 1], "alignment": 1}},
  "box": {{"normal": "FontSkin/box", "border": {}, "fontSize": 20, "textColor": [1, 1, 1, 1], "alignment": 4}}
}}
)",
                     border(kButtonBorder), border(kToggleBorder), border(kFieldBorder), border(kWindowBorder), border(kBoxBorder));
}

}  // namespace crease::assetgen
