#pragma once
// SOUND_CLIP: the sound-effect catalogue; each name is also the clip's file name under SOUNDS/.

#include <string_view>

namespace crease {

enum class SOUND_CLIP : int {
  BUTTON_CLICK,
  BALL_HIT,
  CROWD_HIGH,
  CROWD_MEDIUM,
  INGAME_CROWD_MUSIC,
  UMPIRE_FOUR,
  COMMENTARY_UMPIRE_OUT,
  UMPIRE_SIX,
  MAIN_MENU,
  YOU_WIN,
  YOU_LOST,
  COMMENTARY_INTRO,
  COMMENTARY_FOUR_ONE,
  COMMENTARY_FOUR_TWO,
  COMMENTARY_FOUR_THREE,
  COMMENTARY_FOUR_FOUR,
  COMMENTARY_SIX_ONE,
  COMMENTARY_SIX_TWO,
  COMMENTARY_SIX_THREE,
  COMMENTARY_SIX_FOUR,
  COMMENTARY_CATCHOUT,
  COMMENTARY_OUT_ONE,
  COMMENTARY_OUT_TWO,
  SPLASH_SOUND,
  ROCKET_SOUND,
  YOUWIN_CROWD,
  POWERUP_LOST,
  // The game's own, after the catalogue: the stumps broken by the ball or the keeper.
  STUMPS_BREAK,
};

inline constexpr int kSoundClipCount = 28;

// The value's name ("BALL_HIT"); empty for a value outside the enumeration.
std::string_view soundClipName(SOUND_CLIP clip);

// Which switch of the settings a clip answers to besides the sound switch.
enum class SOUND_KIND { EFFECT, MUSIC, COMMENTARY };
constexpr SOUND_KIND soundClipKind(SOUND_CLIP clip) {
  switch (clip) {
    case SOUND_CLIP::MAIN_MENU:           // the menu theme
    case SOUND_CLIP::INGAME_CROWD_MUSIC:  // the band in the stands
    case SOUND_CLIP::YOU_WIN:
    case SOUND_CLIP::YOU_LOST:
      return SOUND_KIND::MUSIC;
    case SOUND_CLIP::COMMENTARY_UMPIRE_OUT:
    case SOUND_CLIP::COMMENTARY_INTRO:
    case SOUND_CLIP::COMMENTARY_FOUR_ONE:
    case SOUND_CLIP::COMMENTARY_FOUR_TWO:
    case SOUND_CLIP::COMMENTARY_FOUR_THREE:
    case SOUND_CLIP::COMMENTARY_FOUR_FOUR:
    case SOUND_CLIP::COMMENTARY_SIX_ONE:
    case SOUND_CLIP::COMMENTARY_SIX_TWO:
    case SOUND_CLIP::COMMENTARY_SIX_THREE:
    case SOUND_CLIP::COMMENTARY_SIX_FOUR:
    case SOUND_CLIP::COMMENTARY_CATCHOUT:
    case SOUND_CLIP::COMMENTARY_OUT_ONE:
    case SOUND_CLIP::COMMENTARY_OUT_TWO:
      return SOUND_KIND::COMMENTARY;
    default:
      return SOUND_KIND::EFFECT;
  }
}

}  // namespace crease
