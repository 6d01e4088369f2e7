#pragma once
// The immediate-mode GUI: each widget call draws and reports its interaction in the same pass.
// Interaction is by control id: a press inside a widget makes it the hot control; a release inside the
// same widget is its click. What each pass drew is kept as a draw list (see gui_draw_list.h).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gui_draw_list.h"
#include "platform/gui_style.h"
#include "platform/math.h"

namespace crease {

class Gui {
 public:
  // State of the current GUI call; reset before every component's GUI call.
  static const Mat4& matrix();
  static void setMatrix(const Mat4& m);
  static bool enabled();
  static void setEnabled(bool on);
  static int depth();
  static void setDepth(int d);
  static Color color();
  static void setColor(const Color& c);
  static GuiSkin* skin();
  static void setSkin(std::shared_ptr<GuiSkin> skin);

  static bool button(const Rect& r, std::string_view text, const GuiStyle& style);
  static bool button(const Rect& r, std::string_view text);
  // True in every pass while held down on it.
  static bool repeatButton(const Rect& r, std::string_view text, const GuiStyle& style);
  // Returns the new value: flipped when clicked.
  static bool toggle(const Rect& r, bool value, std::string_view text, const GuiStyle& style);
  static bool toggle(const Rect& r, bool value, std::string_view text);
  static void label(const Rect& r, std::string_view text, const GuiStyle& style);
  static void label(const Rect& r, std::string_view text);
  static void box(const Rect& r, std::string_view text, const GuiStyle& style);
  static void drawTexture(const Rect& r, const std::shared_ptr<Texture>& texture);
  // Widgets between the two are placed relative to the group's corner and clipped to it.
  static void beginGroup(const Rect& r, std::string_view text = {}, const GuiStyle* style = nullptr);
  static void endGroup();
  static Rect window(int id, const Rect& r, const std::function<void(int)>& contents, std::string_view title,
                     const GuiStyle& style);
  static std::string textField(const Rect& r, std::string_view text, const GuiStyle& style, int maxLength = -1);
  static std::string passwordField(const Rect& r, std::string_view text, char32_t mask, const GuiStyle& style,
                                   int maxLength = -1);

  // Measures a text with the skin's font at a font size, in GUI units before the matrix.
  static Vec2 textSize(std::string_view text, int fontSize, float wrapWidth = 0);

  // --- driven by the engine ---
  static void beginPass(Vec2 screenPixels);
  static void beginCall();
  static void endCall();
  static void endPass();
  // The last finished pass.
  static const GuiDrawList& drawList();
  static int hotControl();
  static void reset();
};

}  // namespace crease
