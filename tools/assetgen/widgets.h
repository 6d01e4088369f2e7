#pragma once

#include <string>
#include <string_view>

#include "canvas.h"
#include "shapes.h"
#include "text.h"

namespace crease::assetgen {

// The colour families of plates; every plate derives its gradient, border and text outline from one.
enum class Tint { Orange, Green, Red, Blue, Purple, Gold, Teal, Navy, Grey, Sky };

struct Palette {
  Color light, base, dark, border, text, textOutline;
};

Palette palette(Tint t);
// The pressed look: darker, hue-shifted, so it reads as another colour and not just a dimmer one.
Palette pressedPalette(const Palette& p);

// How a text is drawn: fill gradient (top to bottom of the ink), outline, drop shadow and glow.
struct TextStyle {
  Color top{1, 1, 1, 1}, bottom{0.9F, 0.93F, 0.97F, 1};
  Color outline{0, 0, 0, 0.8F};
  float outlineEm = 0.06F;  // outline width as a fraction of the em size
  Color shadow{0, 0, 0, 0.55F};
  float shadowEm = 0.05F;   // shadow drop as a fraction of the em size
  Color glow{0, 0, 0, 0};
  float glowEm = 0;
  TextOptions options{};
};

// Draws text fitted into the box; returns where the ink went.
Rect drawText(Image& img, const Font& font, std::string_view text, const Rect& box, const TextStyle& style);
TextStyle plateTextStyle(const Palette& p, float maxEm);
// Gold letters with a dark outline, for titles and big words.
TextStyle goldTextStyle(float maxEm);
// A two-word label broken onto two lines when that lets it be drawn much larger in the box.
std::string balancedWord(const Font& font, std::string_view text, const Rect& box, const TextOptions& options);

// A soft drop shadow under a shape.
void dropShadow(Image& img, const Shape& s, float dy, float blur, float opacity);

// A shaded plate: drop shadow, border, vertical gradient, gloss and rim light. Pressed plates sit lower,
// lose most of the shadow and gloss and get an inner shadow at the top.
void drawPlate(Image& img, const Rect& r, float radius, const Palette& p, bool pressed);
// Where a button's plate sits in a picture of the image's size (pressed plates are lower).
Rect plateRect(const Image& img, bool pressed);
float plateRadius(const Rect& plate);

// A dark glassy panel with a bright border, used for frames, boards and pop-ups.
struct PanelStyle {
  Color top = hex(0x1E3A6E), bottom = hex(0x0B1836);
  Color border = hex(0xF2C94C), borderDark = hex(0x9A6B12);
  float borderWidth = 6;
  float radius = 24;
  float shadow = 10;
  float opacity = 1.0F;
};
void drawPanel(Image& img, const Rect& r, const PanelStyle& style);

// A title ribbon: a plate with notched tails and a bold gold title.
void drawRibbonTitle(Image& img, const Font& font, std::string_view text, const Rect& r);

}  // namespace crease::assetgen
