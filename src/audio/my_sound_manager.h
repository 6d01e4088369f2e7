#pragma once
// MySoundManager: plays the game's sound effects and loops on the audio source of a given scene object,
// keeps the clip cache, and owns the sound on/off switch and the pause of all audio.

#include <memory>
#include <unordered_map>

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
  void PauseSound();
  void ResumeSound();

  bool soundON = true;

  void awake() override;

  // The clips loaded so far, by clip number (tests look at the cache).
  const std::unordered_map<int, std::shared_ptr<AudioClip>>& clipCache() const { return SoundClip_; }

 private:
  std::shared_ptr<AudioClip> clipFor(SOUND_CLIP clip);
  Routine releaseNextFrame(Ref<GameObject> object);

  std::unordered_map<int, std::shared_ptr<AudioClip>> SoundClip_;
  static inline Ref<MySoundManager> shared_;
};

}  // namespace crease
