#pragma once
// ScreenView: the last GUI pass as the test player reads it: the pictures, texts and widgets drawn, in
// drawing order, in the screens' layout units (UiLayout), so the player's rules name spots of the layout
// at every screen size.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/gui_draw_list.h"
#include "platform/math.h"
#include "ui/image_type.h"

namespace crease {

struct SeenItem {
  enum class Kind { Picture, Text, Button, Toggle };
  Kind kind = Kind::Picture;
  Rect rect;            // layout units
  Rect clip;            // layout units: the part of the screen the item shows in
  std::string picture;  // the picture's name ("WC_BTN_CONTINUE_NORMAL"); for widgets their normal look
  std::string text;     // as drawn (wrapped lines apart)
  bool enabled = true;  // widgets: they answer a press
  bool on = false;      // toggles

  Vec2 centre() const { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }
};

class ScreenView {
 public:
  ScreenView() = default;
  explicit ScreenView(const GuiDrawList& list, Vec2 screenPixels);

  const std::vector<SeenItem>& items() const { return items_; }
  // The first live button or toggle drawn with that look.
  const SeenItem* button(IMAGE_TYPE look) const;
  // The first picture drawn (as a picture or as a widget's look).
  const SeenItem* picture(IMAGE_TYPE id) const;
  bool shows(IMAGE_TYPE id) const { return picture(id) != nullptr; }
  // The first text containing `part` (wrapped lines joined by spaces).
  const SeenItem* text(std::string_view part) const;
  // Live buttons without a look or caption (the hit areas laid over pictures), in drawing order.
  std::vector<const SeenItem*> hitAreas() const;
  // The first live hit area that covers `rect` (layout units) within a unit.
  const SeenItem* hitAreaCovering(const Rect& rect) const;
  bool anyLiveWidget() const;

  // What tells one screen from another: the pictures, texts and live widgets, without positions (a
  // moving gauge or a sliding banner is the same screen).
  std::string signature() const;
  // The screen as the stuck report lists it: {labels, pictures, buttons} with rectangles in layout units.
  nlohmann::json describe() const;

 private:
  std::vector<SeenItem> items_;
};

// "TEXTURES/WC_BTN_OK_NORMAL" -> "WC_BTN_OK_NORMAL".
std::string pictureName(const std::string& resourcePath);

}  // namespace crease
