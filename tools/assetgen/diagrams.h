#pragma once

#include "canvas.h"
#include "text.h"

namespace crease::assetgen {

// Small explanatory drawings for the help pages and the tutorials, each filling its box.
enum class Diagram {
  Swipe,        // shots fanning out from the bat, with a swiping hand
  Timing,       // early / perfect / late timing bar
  ShotButtons,  // the six tap-to-play shot buttons around the batsman
  Running,      // the RUN and CANCEL RUN buttons
  SideStep,     // side-step arrows either side of the stumps
  Length,       // the pitch with the target and where full, good and short lie
  ConfirmTap,   // a quick tap on the pitch
  Meter,        // the speed meter with its no-ball zone
  Spin,         // the three spin arrows
  Field,        // field setting arrows and the bowling side
};

void drawDiagram(Image& img, Diagram d, const Rect& box, const Font& font);

}  // namespace crease::assetgen
