#pragma once
// The widgets many screens share at the same place: the back and continue buttons at the bottom corners
// and the titles in the top-left corner, each kept to its edge of the screen (the coin counter of the
// top-right corner is CoinCounter).

#include "ui/image_type.h"

namespace crease {

// The back button at (20, 551, 130, 70), kept to the left edge; true when it fires (a pending back key
// fires it too, see ui::Button).
bool backButton();
// The continue button at (800, 551, 130, 70), kept to the right edge.
bool continueButton();
// A screen title drawn in the top-left corner, kept to the left edge.
void cornerTitle(float x, float y, float width, float height, IMAGE_TYPE title);

}  // namespace crease
