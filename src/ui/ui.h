#pragma once
// ui: the game's widget layer on a virtual screen of 960 by 640 units scaled to the device: image
// buttons from IMAGE_TYPE pictures, labels in the shared label skin, direct touch tests, the click
// sound, and the pending device back key.
//
// Screens of every shape (see platform/ui_layout.h). Every GUI pass starts with setGUIScale(); from then on
// all widgets are laid out in the 960 by 640 units, drawn and touch-tested through the same mapping:
//   - the layout is scaled evenly (by the height on screens wider than 3:2) and centred;
//   - a widget that belongs at an edge of the screen (the coin counter, back, continue, skip, the sound
//     button, corner titles, the match's corner controls) is drawn inside an Anchor scope:
//         { const ui::Anchor right(UiEdge::Right); ui::DrawTexture(710, 10, 247, 61, ...); }
//     it keeps its distance to that edge, so on a wide screen it moves out with it;
//   - a picture meant to cover the whole screen (a background, the dimming under a pop-up) is drawn
//     with FillScreen / DimScreen instead of at (0, 0, 960, 640), so it covers the extra width too.
// At 3:2 all three give the rectangles of the layout exactly.
//
// Pop-ups use ui::PopUp (pop_up.h): one layout, centred, the screen beneath dimmed. While a notice
// (notice.h) or a rewarded video is up, setGUIScale() leaves the GUI disabled, so nothing beneath reacts.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gui.h"
#include "platform/math.h"
#include "platform/ui_layout.h"
#include "ui/image_type.h"

namespace crease {

class GameObject;

class ui {
 public:
  static constexpr float kVirtualWidth = 960;
  static constexpr float kVirtualHeight = 640;

  // The device back key went down and no screen has consumed it yet.
  static inline bool isBackKeyPressed = false;

  // The GUI scale (pixels per layout unit, the same across and down; 0.1) of the screen as it is now.
  static Vec3 vect3();
  // The mapping of the layout onto the screen as it is now, and the edge widgets are kept to.
  static UiLayout layout();
  static UiEdge edge() { return state().edge; }

  // While alive, widgets are kept to `edge` (drawing and touch tests alike); the previous edge returns
  // when it ends.
  class Anchor {
   public:
    explicit Anchor(UiEdge edge);
    ~Anchor();
    Anchor(const Anchor&) = delete;
    Anchor& operator=(const Anchor&) = delete;

   private:
    UiEdge previous_;
  };
  static GuiStyle& style_Gui() { return state().style; }
  static const Rect& rect() { return state().rect; }
  static const Rect& scalerect() { return state().scalerect; }
  static Vec2 vect2() { return state().vect2; }

  // Scaling: the GUI transform of the centred layout (the edge back to Centre). While overlayUp() the
  // GUI is also disabled for the rest of the caller's pass, so every screen waits under the overlay.
  static void setGUIScale();
  // A notice or a playing rewarded video is up; the frame dispatcher draws it over everything. Direct
  // touch tests (Contains) are not widgets and are not held back: a tap area that draws nothing checks
  // overlayUp() itself.
  static bool overlayUp();
  static void setRect(float xPos, float yPos, float width, float height);
  // The rectangle in pixels of the screen's current size, kept to the current edge; also kept in
  // scalerect. Drawing uses the same mapping, so a touch test agrees with what is drawn.
  static Rect ScaleRect(const Rect& tempRect);

  // Touch tests on this frame's touches: the first touch ended with a tap count of exactly 1 inside the
  // scaled rectangle (left and top edges inside, right and bottom outside).
  static bool getTouch(const Rect& tempRect);
  static bool Contains(const Rect& rectangle) { return getTouch(rectangle); }
  static bool Contains(float xPos, float yPos, float width, float height);
  // Any touch of this frame, in any phase, inside the scaled rectangle.
  static bool Contains_POS(const Rect& rectangle);

  // The image button: normal and pressed pictures; fires on a GUI click (ignored while a back key is
  // pending, except for the YES and NO ids), by itself for the back ids while a back key is pending, or
  // by the touch fallback (not while the GUI is disabled: a screen under a pop-up does not react). Plays
  // the click at `audioSource` (the game manager's object when none).
  static bool Button(float xPos, float yPos, float width, float height, IMAGE_TYPE normalImage_Id,
                     IMAGE_TYPE activeImage_Id, bool isTouchEnable = false, GameObject* audioSource = nullptr,
                     std::string_view caption = {});
  // Text buttons (default style, or the given one; the empty style makes an invisible hit area). Not drawn
  // and inert while a back key is pending.
  static bool Button(float xPos, float yPos, float width, float height, std::string_view caption);
  static bool Button(float xPos, float yPos, float width, float height, std::string_view caption,
                     const GuiStyle& style);
  // True in every pass while held; no sound, no back-key rule, no touch fallback.
  static bool RepeatButton(float xPos, float yPos, float width, float height, IMAGE_TYPE normalImage_Id,
                           IMAGE_TYPE activeImage_Id, std::string_view caption = {});
  // Shows the on or off picture and returns the toggle's new value.
  static bool ToggleButton(float xPos, float yPos, float width, float height, IMAGE_TYPE offImage_Id,
                           IMAGE_TYPE onImage_Id, bool toggleFlag, GameObject* audioSource = nullptr);
  static bool ToggleButton(float xPos, float yPos, float width, float height, std::string_view On_text,
                           std::string_view OFF_text, bool toggleFlag, GameObject* audioSource = nullptr);

  // Pictures and text. A picture that cannot be loaded draws nothing.
  static void DrawTexture(float xPos, float yPos, float width, float height, IMAGE_TYPE Image_Id);
  static void DrawTexture(float xPos, float yPos, float width, float height,
                          const std::shared_ptr<Texture>& tex);
  // A full-screen picture (drawn for 960 by 640) over the whole screen, keeping its shape: on another
  // shape of screen it is cut at two sides rather than stretched.
  static void FillScreen(IMAGE_TYPE Image_Id);
  // Darkens the whole screen under a pop-up.
  static void DimScreen();
  // Labels share the skin's label style: each one sets its colour, size and anchor.
  static void Label(float xPos, float yPos, float width, float height, std::string_view caption, int FontSize,
                    const Color& fontColor, TextAnchor alignment);
  static void Label(float xPos, float yPos, float width, float height, std::string_view caption, int FontSize,
                    const Color& fontColor);
  static void Label(float xPos, float yPos, float width, float height, std::string_view caption,
                    int FontSize);
  // Keeps the font size the previous label set.
  static void Label(float xPos, float yPos, float width, float height, std::string_view caption);
  // One line at FontSize, or at the largest smaller size at which it fits the rectangle's width (a text of
  // the game that is longer in this font than the place it was laid out for).
  static void FittedLabel(float xPos, float yPos, float width, float height, std::string_view caption,
                          int FontSize, const Color& fontColor, TextAnchor alignment = TextAnchor::UpperLeft);

  static void BeginGroup(float xPos, float yPos, float width, float height, std::string_view caption = {});
  static void EndGroup();
  static Rect Window(int id, float xPos, float yPos, float width, float height,
                     const std::function<void(int)>& windFun, std::string_view caption,
                     const GuiStyle& style);
  static std::string TextField(float xPos, float yPos, float width, float height, std::string_view caption);
  static std::string TextField(float xPos, float yPos, float width, float height, std::string_view caption,
                               const GuiStyle& style);
  static std::string PasswordField(float xPos, float yPos, float width, float height,
                                   std::string_view caption, char32_t mask);
  static std::string PasswordField(float xPos, float yPos, float width, float height,
                                   std::string_view caption, char32_t mask, const GuiStyle& style);

  // Back to the state of first use (tests).
  static void reset();

 private:
  struct State {
    UiEdge edge = UiEdge::Centre;
    GuiStyle style;
    std::shared_ptr<GuiSkin> skin;
    bool skinTried = false;
    GuiStyle fallbackLabel;
    Rect rect{0, 0, kVirtualWidth, kVirtualHeight};
    Rect scalerect{0, 0, kVirtualWidth, kVirtualHeight};
    Vec2 vect2{0, 0};
  };
  static State& state();
  static GuiStyle& labelStyle();
  static void drawLabel(float xPos, float yPos, float width, float height, std::string_view caption,
                        GuiStyle& style);
  static bool touchInside(const Rect& r, bool anyPhase);
  static void playClick(GameObject* audioSource);
};

// Rectangles and sizes of the 960 by 640 layout converted to the screen's pixels (the centred layout).
class ScaleRect {
 public:
  static constexpr float customWidth = 960;
  static constexpr float customHeight = 640;
  static Rect scaledRect(float x, float y, float width, float height);
  static float scaleWidth(float width);
  static float scaleHeight(float height);
  static const Rect& returnRect() { return returnRect_; }

 private:
  static inline Rect returnRect_;
};

class StringExt {
 public:
  // The first maxLength characters of a longer text, else the text itself.
  static std::string Truncate(std::string_view value, int maxLength);
};

}  // namespace crease
