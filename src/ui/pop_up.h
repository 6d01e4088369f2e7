#pragma once
// PopUp: the one layout of every pop-up. The screen beneath is dimmed, the frame is centred on the
// layout, the message is centred in the frame above a row of buttons, and the row is centred near the
// frame's bottom with even gaps. Drawn in the order of the calls, as every widget:
//
//   ui::PopUp p;                                   // dims the screen and draws the frame
//   p.message("Do you want to exit from the game ?", 36);
//   if (p.button(0, 2, YES_NORMAL, YES_ACTIVE, PopUp::kYesNoSize)) ...
//   if (p.button(1, 2, NO_NORMAL, NO_ACTIVE, PopUp::kYesNoSize)) ...
//
// The screen under a pop-up should not react to taps: disable the GUI (Gui::setEnabled(false)) while it
// draws, or skip its buttons, as the menus do.

#include <string_view>

#include "platform/math.h"
#include "ui/image_type.h"

namespace crease {

class PopUp {
 public:
  static constexpr Vec2 kFrameSize{568, 386};
  static constexpr Vec2 kYesNoSize{124, 55};
  static constexpr Vec2 kOkSize{121, 67};
  static constexpr float kPadding = 40;    // inside the frame's border
  static constexpr float kRowHeight = 67;  // the tallest answer button
  static constexpr float kButtonGap = 60;

  // The layout, in the 960 by 640 units (tests and scripts find the buttons with it too).
  static Rect frameRect(Vec2 frameSize = kFrameSize);
  // Where the message goes: the inside of the frame above the row of `buttons` buttons (the whole inside
  // when there are none).
  static Rect messageArea(int buttons, Vec2 frameSize = kFrameSize);
  // Button k of a row of n, all of `size`.
  static Rect buttonRect(int k, int n, Vec2 size, Vec2 frameSize = kFrameSize);

  // Dims the screen and draws the frame.
  explicit PopUp(Vec2 frameSize = kFrameSize);
  const Rect& frame() const { return frame_; }

  // The message in white, centred in messageArea(buttons).
  void message(std::string_view text, int fontSize, int buttons = 1) const;
  // Button k of a row of n: see ui::Button; true when it fires.
  bool button(int k, int n, IMAGE_TYPE normal, IMAGE_TYPE pressed, Vec2 size) const;
  // A round close button on the frame's top-right corner.
  bool closeButton(IMAGE_TYPE normal, IMAGE_TYPE pressed) const;

 private:
  Vec2 size_;
  Rect frame_;
};

}  // namespace crease
