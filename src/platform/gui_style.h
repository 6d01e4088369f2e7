#pragma once
// Looks of immediate-mode widgets: styles with normal and pressed backgrounds, and the skin that holds
// the font and the default styles.

#include <memory>
#include <string>

#include "platform/font.h"
#include "platform/math.h"
#include "platform/texture.h"

namespace crease {

// Nine text anchors, numbered as the game's screens count them.
enum class TextAnchor {
  UpperLeft = 0, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

struct GuiStyleState {
  std::shared_ptr<Texture> background;
  Color textColor = Color::white();
};

struct GuiStyle {
  GuiStyleState normal;    // at rest
  GuiStyleState active;    // held down
  GuiStyleState onNormal;  // toggles that are on
  GuiStyleState onActive;
  int fontSize = 0;        // 0: the skin's label size
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = true;
  RectOffset border;       // nine-slice insets of the background, in picture pixels
  RectOffset padding;      // text inset, in GUI units
  static GuiStyle none() { return GuiStyle{}; }
};

struct GuiSkin {
  std::shared_ptr<Font> font;
  GuiStyle label, button, toggle, textField, window, box;
};

// Loads a skin file (resource path, e.g. "FontSkin/FontSkin"); nullptr (logged) when missing or bad.
std::shared_ptr<GuiSkin> loadSkin(const std::string& path);

}  // namespace crease
