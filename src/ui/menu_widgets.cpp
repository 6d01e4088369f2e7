/*
 * Draws the shared corner widgets, each while a local ui::Anchor is alive, so that the image
 * follows its screen edge and the earlier anchoring returns when the function ends.
 */
#include "ui/menu_widgets.h"

#include "ui/ui.h"

namespace crease {

bool backButton() {
  const ui::Anchor left(UiEdge::Left);
  return ui::Button(20, 551, 130, 70, IMAGE_TYPE::WC_BTN_BACK_NORMAL, IMAGE_TYPE::WC_BTN_BACK_ACTIVE);
}

bool continueButton() {
  const ui::Anchor right(UiEdge::Right);
  return ui::Button(800, 551, 130, 70, IMAGE_TYPE::WC_BTN_CONTINUE_NORMAL,
                    IMAGE_TYPE::WC_BTN_CONTINUE_ACTIVE);
}

void cornerTitle(float x, float y, float width, float height, IMAGE_TYPE title) {
  const ui::Anchor left(UiEdge::Left);
  ui::DrawTexture(x, y, width, height, title);
}

}  // namespace crease
