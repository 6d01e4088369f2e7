#pragma once
// A batsman's stroke for the ball he sees coming: by its length (yorker to bouncer, where the bowler's
// length marker lies on the pitch) and its line (outside off, at the stumps, down the leg side), a
// weighted choice among the strokes a club cricketer plays to it, and the swipe that plays it.

#include <optional>

#include "players/batsman_states.h"

namespace crease {

// length: 0 yorker .. 4 bouncer; line: across the pitch from the striker's side (negative: his off
// side); draw: uniform in [0, 1). NONE: he leaves it.
BATSMAN_STATES strokeForBall(int length, float line, double draw);

// The length a marker at pitch z (the delivery's middle at 0, the striker's end at +z) stands for.
int lengthAt(float z);

// The middle of the swipe's sector for a stroke (degrees, 0 to the right, 90 up), none if no swipe
// plays it for that hand.
std::optional<float> swipeAngleFor(BATSMAN_STATES stroke, bool rightHanded);

}  // namespace crease
