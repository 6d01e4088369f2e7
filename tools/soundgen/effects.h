#pragma once
// The one-shot clips of the sound catalogue: interface sounds, the bat, the stumps, crowd cheers and result
// stingers.

#include "dsp.h"

namespace crease::soundgen {

Samples makeButtonClick();
Samples makeBallHit();
Samples makeStumpsBreak();
Samples makeCrowdMedium();
Samples makeCrowdHigh();
Samples makeYouWinCrowd();
Samples makeYouWin();
Samples makeYouLost();
Samples makePowerupLost();

}  // namespace crease::soundgen
