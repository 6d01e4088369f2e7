/*
 * Turns a shown effect into a crowd roar: react filters by liftsTheCrowd, then plays CROWD_HIGH
 * unlooped on the crowd's own object, so a second such effect restarts the roar.
 */
#include "audio/crowd_swell.h"

#include "audio/my_sound_manager.h"

namespace crease {

bool CrowdSwell::liftsTheCrowd(EFFECTS effect) {
  switch (effect) {
    case EFFECTS::EFFECT_4_RUNS:
    case EFFECTS::EFFECT_6_RUNS:
    case EFFECTS::EFFECT_50_RUNS:
    case EFFECTS::EFFECT_100_RUNS:
    case EFFECTS::EFFECT_OUT:
    case EFFECTS::EFFECT_RUN_OUT:
      return true;
    default:
      return false;
  }
}

void CrowdSwell::react(EFFECTS effect) {
  if (!liftsTheCrowd(effect)) return;
  if (CrowdSwell* crowd = SharedInstance())
    MySoundManager::playSound(SOUND_CLIP::CROWD_HIGH, &crowd->gameObject(), false);
}

}  // namespace crease
