#pragma once
// What one GUI pass drew, in drawing order: pictures and texts for the renderer, and the widgets
// (kind, rectangle, picture or caption) for tests and the test player.

#include <memory>
#include <string>
#include <vector>

#include "platform/gui_style.h"

namespace crease {

struct GuiDrawItem {
  enum class Kind { Texture, Text, Button, RepeatButton, Toggle, TextField, Window, Group };
  Kind kind = Kind::Texture;
  Rect rect;               // screen pixels, origin top-left (after the matrix and groups)
  Rect clip;               // screen pixels; the item shows only inside it
  int depth = 0;           // lower depth draws on top
  Color color = Color::white();
  // Texture: the picture, and the part of it (0..1) to show; border for nine-slice backgrounds.
  std::shared_ptr<Texture> texture;
  RectOffset border;
  Vec2 borderScale{1, 1};   // screen pixels per picture pixel of the border (the GUI matrix's scale)
  std::string texturePath;  // resource path, for inspection
  // Text: one line per entry, laid out in rect with the anchor; fontPixels is the rendered em size.
  std::string text;
  std::shared_ptr<Font> font;
  float fontPixels = 0;
  float textScaleX = 1;    // horizontal stretch of the matrix relative to its vertical scale
  TextAnchor anchor = TextAnchor::UpperLeft;
  bool wordWrap = false;
  // Widgets: interaction state.
  int controlId = 0;
  bool pressed = false;     // held down this pass (the pressed look shows)
  bool enabled = true;
  bool on = false;          // toggles
  std::string normalPicture, pressedPicture;  // resource paths of a widget's looks
};

struct GuiDrawList {
  std::vector<GuiDrawItem> items;
  void clear() { items.clear(); }
};

}  // namespace crease
