#pragma once
// MySoundManager: plays the game's sound effects and loops on the audio source of a given scene object,
// keeps the clip cache, and owns the switches of the settings and the pause of all audio.
//
// Three switches, each stored 0 = on so that a missing key means on:
//   "soundON"      every sound (the menus' speaker button);
//   "musicON"      music: the menu theme, the band in the stands, the win and loss jingles;
//   "commentaryON" commentary: the COMMENTARY_ clips here, and the commentary player's lines (which the
//                  sound switch leaves to the master volume: they start, unheard).
// playSound refuses a clip whose switch is off; switching music off also stops the music that plays.

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "audio/sound_clip.h"
#include "platform/audio/audio_clip.h"
#include "platform/component.h"
#include "platform/object.h"

namespace crease {

class GameObject;

class MySoundManager : public Component {
 public:
  // The live manager, looked up in the scene when the cache is empty; may be none.
  static MySoundManager* SharedInstance();

  // Plays `clip` on the audio source of `soundObject` (one is added when it has none). Nothing happens
  // without an object, without a manager, or while sound is off. A looping request leaves a source that
  // is already playing alone.
  static void playSound(SOUND_CLIP clip, GameObject* soundObject, bool loop);
  // Stops the object's source, releases its clip a frame later and forgets the cached clip.
  static void StopSound(SOUND_CLIP clip, GameObject* soundObject);

  // Stores the switch ("soundON" holds 0 for on) and sets the master volume.
  void setSoundMode(bool on);
  // Store their switches ("musicON", "commentaryON"; 0 for on); music switched off stops at once.
  void setMusicMode(bool on);
  void setCommentaryMode(bool on);
  // Whether a clip of that kind may play now (its switch and the sound switch are on).
  static bool allowed(SOUND_KIND kind);
  static bool commentaryAllowed() { return allowed(SOUND_KIND::COMMENTARY); }
  void PauseSound();
  void ResumeSound();

  bool soundON = true;
  bool musicON = true;
  bool commentaryON = true;

  void awake() override;

  // The clips loaded so far, by clip number (tests look at the cache).
  const std::unordered_map<int, std::shared_ptr<AudioClip>>& clipCache() const { return SoundClip_; }

 private:
  std::shared_ptr<AudioClip> clipFor(SOUND_CLIP clip);
  static std::string pathOf(SOUND_CLIP clip);
  Routine releaseNextFrame(Ref<GameObject> object);

  std::unordered_map<int, std::shared_ptr<AudioClip>> SoundClip_;
  // Where music was started, so that switching it off can stop it.
  std::vector<std::pair<SOUND_CLIP, Ref<GameObject>>> musicPlaying_;
  static inline Ref<MySoundManager> shared_;
};

}  // namespace crease
