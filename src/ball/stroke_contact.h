#pragma once
// How well the bat met the ball. A stroke's timing and the part of the bat the ball meets decide what the
// stroke's power and aim become: a timed stroke off the middle goes where it was played, a mistimed one
// goes slower and off line, an early one may be chipped up in the air and a late one or one off the end
// of the bat is edged behind the wicket. Strokes timed far too early or too late miss the ball.

#include "ball/ball_script.h"
#include "platform/math.h"

namespace crease {

struct StrokeContact {
  float power = 1;           // factor on the stroke's power
  Vec3 direction{0, 0, -1};  // where the ball goes off the bat (unit)
  bool edge = false;         // off the edge, behind the wicket
};

// The bat cannot reach the ball at all: the stroke was begun far too early or far too late.
bool timingMisses(SHOT_ACCURACY timing);

// What a stroke aimed along `aimed` does to the ball with this timing, the ball meeting the bat
// `acrossBat` from its middle (0) to its end (1). `offSide` is the striker's off side along x (-1 for a
// right-hander, +1 for a left-hander), where an edge goes when the stroke gives no side of its own.
StrokeContact strokeContact(SHOT_ACCURACY timing, float acrossBat, const Vec3& aimed, float offSide);

// The computer batsman's timing by difficulty (0 to 2) and the delivery's length (`BALL_LENGTH_TYPES`):
// harder sides time more strokes well, and the fuller the ball the more often it beats the bat (a yorker
// is the hardest to time).
SHOT_ACCURACY computerTiming(int difficulty, int length);

}  // namespace crease
