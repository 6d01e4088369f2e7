/*
 * Maps each clip name to its loop flag and the function that renders it, in a table built on the
 * first call and shared by reference afterwards; no audio is rendered until a caller invokes make.
 */
#include "catalogue.h"

#include "effects.h"
#include "music.h"

namespace crease::soundgen {

const std::vector<CatalogueClip>& catalogueClips() {
  static const std::vector<CatalogueClip> clips{
      {"BUTTON_CLICK", false, makeButtonClick},
      {"BALL_HIT", false, makeBallHit},
      {"CROWD_HIGH", false, makeCrowdHigh},
      {"CROWD_MEDIUM", false, makeCrowdMedium},
      {"INGAME_CROWD_MUSIC", true, makeStadiumLoop},
      {"MAIN_MENU", true, makeMainMenuTheme},
      {"YOU_WIN", false, makeYouWin},
      {"YOU_LOST", false, makeYouLost},
      {"YOUWIN_CROWD", false, makeYouWinCrowd},
      {"POWERUP_LOST", false, makePowerupLost},
      {"STUMPS_BREAK", false, makeStumpsBreak},
  };
  return clips;
}

}  // namespace crease::soundgen
