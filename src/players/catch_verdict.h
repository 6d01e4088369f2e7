#pragma once
// The verdict on a catch, whoever held it (a fielder, or the keeper off an edge that carried): out, not
// out (a free hit, a ball that never touched the bat, the bat-mad umpire) or a no-ball; its picture, the
// catch's sound and the umpire's decision with the wicket in the score.

#include "overlays/effects.h"
#include "platform/math.h"

namespace crease {

enum class CatchVerdict { NotOut, Out, NoBall };

// As the ball and the match stand now.
CatchVerdict catchVerdict();
EFFECTS catchPicture(CatchVerdict verdict);
// The catch-sound template at the catch, when a catch can count.
void playCatchSound(const Vec3& at);
// The umpire's decision; when out, the wicket, the bowler's wicket and the runs being run taken back.
void giveCatchVerdict(CatchVerdict verdict);

}  // namespace crease
