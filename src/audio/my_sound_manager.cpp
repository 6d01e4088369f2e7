/*
 * Plays catalogue clips on the sources of scene objects and applies the sound, music and
 * commentary switches. A request passes allowed, then takes its clip from the cache or loads it by
 * name, then starts the object's source. Music starts are also noted in musicPlaying_, which
 * setMusicMode walks to stop them. StopSound drops the cached clip and leaves the rest of the
 * release to a routine one frame later.
 */
#include "audio/my_sound_manager.h"

#include <array>
#include <string>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/shared_instance.h"

namespace crease {

namespace {
// The two volumes multiply: with sound on, an ordinary clip is heard at 0.1 x 0.5 = 0.05, while a
// click, which ignores the listener's volume, is heard at 0.1.
constexpr float kSourceVolume = 0.1f;
constexpr float kMasterVolumeOn = 0.5f;

// Indexed by the value of SOUND_CLIP, so the order must match the enumeration. A name left out at
// the end would still compile and leave an empty entry, and with it a path without a file name.
constexpr std::array<std::string_view, kSoundClipCount> kClipNames = {
    "BUTTON_CLICK",
    "BALL_HIT",
    "CROWD_HIGH",
    "CROWD_MEDIUM",
    "INGAME_CROWD_MUSIC",
    "UMPIRE_FOUR",
    "COMMENTARY_UMPIRE_OUT",
    "UMPIRE_SIX",
    "MAIN_MENU",
    "YOU_WIN",
    "YOU_LOST",
    "COMMENTARY_INTRO",
    "COMMENTARY_FOUR_ONE",
    "COMMENTARY_FOUR_TWO",
    "COMMENTARY_FOUR_THREE",
    "COMMENTARY_FOUR_FOUR",
    "COMMENTARY_SIX_ONE",
    "COMMENTARY_SIX_TWO",
    "COMMENTARY_SIX_THREE",
    "COMMENTARY_SIX_FOUR",
    "COMMENTARY_CATCHOUT",
    "COMMENTARY_OUT_ONE",
    "COMMENTARY_OUT_TWO",
    "SPLASH_SOUND",
    "ROCKET_SOUND",
    "YOUWIN_CROWD",
    "POWERUP_LOST",
    "STUMPS_BREAK",
};
}  // namespace

std::string_view soundClipName(SOUND_CLIP clip) {
  const int v = static_cast<int>(clip);
  return v >= 0 && v < kSoundClipCount ? kClipNames[static_cast<size_t>(v)] : std::string_view{};
}

MySoundManager* MySoundManager::SharedInstance() {
  return sharedInstanceOf(shared_);
}

void MySoundManager::awake() {
  soundON = Engine::store().getInt("soundON") == 0;
  musicON = Engine::store().getInt("musicON") == 0;
  commentaryON = Engine::store().getInt("commentaryON") == 0;
}

// Music and commentary need their own switch as well as the sound switch; effects need only the
// latter. Without a manager nothing is allowed, which is why playSound can use self unchecked
// after this call.
bool MySoundManager::allowed(SOUND_KIND kind) {
  const MySoundManager* self = SharedInstance();
  if (!self || !self->soundON) return false;
  switch (kind) {
    case SOUND_KIND::MUSIC:
      return self->musicON;
    case SOUND_KIND::COMMENTARY:
      return self->commentaryON;
    case SOUND_KIND::EFFECT:
      break;
  }
  return true;
}

// As failures are not cached, a missing clip is looked up again at each request.
std::shared_ptr<AudioClip> MySoundManager::clipFor(SOUND_CLIP clip) {
  const int key = static_cast<int>(clip);
  auto it = SoundClip_.find(key);
  if (it != SoundClip_.end()) return it->second;
  auto loaded = Resources::load<AudioClip>(pathOf(clip));
  if (loaded) SoundClip_[key] = loaded;  // a missing resource stores nothing
  return loaded;
}

void MySoundManager::playSound(SOUND_CLIP clip, GameObject* soundObject, bool loop) {
  MySoundManager* self = SharedInstance();
  if (!soundObject || !allowed(soundClipKind(clip))) return;
  auto* source = soundObject->getComponent<AudioSource>();
  if (!source) source = soundObject->addComponent<AudioSource>();
  source->loop = loop;
  source->volume = kSourceVolume;
  source->setEnabled(true);
  auto loaded = self->clipFor(clip);
  if (!loaded) return;
  // A one-shot stops the source first, so the check below holds back looping requests alone.
  if (!loop) source->stop();
  // A loop already under way on this object is not restarted, whatever clip is asked for.
  if (source->isPlaying()) return;
  source->setClip(loaded);
  // Clicks are heard in the pause menu, at their own volume.
  const bool click = clip == SOUND_CLIP::BUTTON_CLICK;
  // Set on each play, not just for clicks, because the same source may carry a click now and
  // another sound later.
  source->ignoreListenerPause = click;
  source->ignoreListenerVolume = click;
  source->volume = kSourceVolume;
  source->play();
  // Entries are not removed when the music ends or is stopped, so a reader must check that each
  // still applies.
  if (soundClipKind(clip) == SOUND_KIND::MUSIC)
    self->musicPlaying_.emplace_back(clip, Ref<GameObject>(soundObject));
}

std::string MySoundManager::pathOf(SOUND_CLIP clip) {
  return "SOUNDS/" + std::string(soundClipName(clip));
}

// Stops whatever the source is playing, even if it is not `clip`; `clip` only selects the cache
// entry to forget.
void MySoundManager::StopSound(SOUND_CLIP clip, GameObject* soundObject) {
  MySoundManager* self = SharedInstance();
  if (soundObject) {
    if (auto* source = soundObject->getComponent<AudioSource>()) source->stop();
    if (self) self->startRoutine(self->releaseNextFrame(Ref<GameObject>(soundObject)));
  }
  if (self) self->SoundClip_.erase(static_cast<int>(clip));
}

// The frame's wait lets a sound started on the same source right after the stop keep its clip. The
// object may be destroyed meanwhile, so it is held by Ref and looked up again afterwards.
Routine MySoundManager::releaseNextFrame(Ref<GameObject> object) {
  co_await NextFrame{};
  GameObject* go = object.get();
  if (!go) co_return;
  auto* source = go->getComponent<AudioSource>();
  if (!source || source->isPlaying()) co_return;
  source->stop();
  if (const auto& c = source->clip()) c->releaseSamples();
  source->setClip(nullptr);
}

void MySoundManager::setSoundMode(bool on) {
  soundON = on;
  Engine::store().setInt("soundON", on ? 0 : 1);
  AudioListener::setVolume(on ? kMasterVolumeOn : 0.0f);
}

void MySoundManager::setMusicMode(bool on) {
  musicON = on;
  Engine::store().setInt("musicON", on ? 0 : 1);
  if (on) return;  // the screens start their music again in their next pass
  // The list is taken out whole, so the member starts empty for music played after the switch is
  // turned on again.
  auto playing = std::move(musicPlaying_);
  musicPlaying_.clear();
  for (auto& [clip, object] : playing) {
    GameObject* go = object.get();
    if (!go) continue;
    // Only a source still playing that music is stopped, not one that has gone on to another sound.
    const auto* source = go->getComponent<AudioSource>();
    // An object noted twice for the same clip is stopped once: by the second entry its source is
    // no longer playing.
    if (source && source->isPlaying() && source->clip() && source->clip()->path() == pathOf(clip))
      StopSound(clip, go);
  }
}

void MySoundManager::setCommentaryMode(bool on) {
  commentaryON = on;
  Engine::store().setInt("commentaryON", on ? 0 : 1);
}

// Clicks still sound, since playSound marks their source to ignore both the listener's pause and
// its volume.
void MySoundManager::PauseSound() {
  AudioListener::setPause(true);
  AudioListener::setVolume(0);
}

void MySoundManager::ResumeSound() {
  AudioListener::setPause(false);
  AudioListener::setVolume(kMasterVolumeOn);
}

}  // namespace crease
