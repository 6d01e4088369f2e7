/*
 * Computes pop-up geometry in layout units and draws it at once through ui. The message and answer
 * buttons use the static rectangle functions with the stored frame size, so they appear where
 * those functions report them. Construction comes first because it paints the dimming and the
 * frame that the rest lies on.
 */
#include "ui/pop_up.h"

#include "ui/ui.h"

namespace crease {

Rect PopUp::frameRect(Vec2 frameSize) {
  return {UiLayout::kWidth / 2 - frameSize.x / 2, UiLayout::kHeight / 2 - frameSize.y / 2, frameSize.x,
          frameSize.y};
}

Rect PopUp::messageArea(int buttons, Vec2 frameSize) {
  const Rect f = frameRect(frameSize);
  const float top = f.y + kPadding;
  // Only whether there are buttons matters, not how many. The default frame ends at y 513, so the
  // message stops at 386 with a row and at 473 without.
  const float bottom = buttons > 0 ? f.yMax() - kPadding - kRowHeight - kPadding / 2 : f.yMax() - kPadding;
  return {f.x + kPadding, top, f.width - 2 * kPadding, bottom - top};
}

Rect PopUp::buttonRect(int k, int n, Vec2 size, Vec2 frameSize) {
  const Rect f = frameRect(frameSize);
  const float row = static_cast<float>(n) * size.x + static_cast<float>(n - 1) * kButtonGap;
  // Two kYesNoSize buttons make a row of 308, so they start at x 326 and 510.
  const float x = f.x + (f.width - row) / 2 + static_cast<float>(k) * (size.x + kButtonGap);
  const float y = f.yMax() - kPadding - (kRowHeight + size.y) / 2;
  return {x, y, size.x, size.y};
}

PopUp::PopUp(Vec2 frameSize) : size_(frameSize), frame_(frameRect(frameSize)) {
  ui::DimScreen();
  ui::DrawTexture(frame_.x, frame_.y, frame_.width, frame_.height, IMAGE_TYPE::WC_TEX_COMMON_FRAME_BG);
}

void PopUp::message(std::string_view text, int fontSize, int buttons) const {
  const Rect r = messageArea(buttons, size_);
  ui::Label(r.x, r.y, r.width, r.height, text, fontSize, Color::white(), TextAnchor::MiddleCenter);
}

bool PopUp::button(int k, int n, IMAGE_TYPE normal, IMAGE_TYPE pressed, Vec2 size) const {
  const Rect r = buttonRect(k, n, size, size_);
  return ui::Button(r.x, r.y, r.width, r.height, normal, pressed);
}

bool PopUp::closeButton(IMAGE_TYPE normal, IMAGE_TYPE pressed) const {
  constexpr float kSize = 64;
  return ui::Button(frame_.xMax() - kSize * 0.75f, frame_.y - kSize * 0.25f, kSize, kSize, normal, pressed);
}

}  // namespace crease
