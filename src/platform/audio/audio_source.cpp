/*
 * Gives a game object one main sound and any number of overlapping one-shots. The source owns its
 * voices, but starting, timing and ending them goes through the shared audio World. Settings come
 * from configure or copyFrom, and enabling or disabling the component starts or stops the sound.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_world.h"
#include "platform/game_object.h"
#include "platform/scene_data.h"

namespace crease {

using audio::World;

// The World keeps a plain pointer to each sounding source, so this one must be taken off its list
// before it is gone.
AudioSource::~AudioSource() {
  World::instance().end(*this, World::Which::All);
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves it playing. A different one ends the main voice, while
  // one-shots go on.
  if (clip == clip_) return;
  World::instance().end(*this, World::Which::Main);
  clip_ = std::move(clip);
}

void AudioSource::play() {
  if (!isActiveAndEnabled()) {
    spdlog::debug("play ignored on a disabled audio source");
    return;
  }
  World& w = World::instance();
  // Ending the old main voice first makes play a restart and keeps at most one main voice.
  w.end(*this, World::Which::Main);
  paused_ = false;
  if (!clip_) return;
  audio::Voice v;
  v.clip = clip_;
  w.start(*this, std::move(v));
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip || !isActiveAndEnabled()) return;
  audio::Voice v;
  v.clip = std::move(clip);
  v.volumeScale = volumeScale;
  v.oneShot = true;
  World::instance().start(*this, std::move(v));
}

void AudioSource::stop() {
  World::instance().end(*this, World::Which::All);
}

void AudioSource::pause() {
  // With nothing sounding the flag stays clear, so a pause is not stored up for a later sound.
  if (!voices_.empty()) paused_ = true;
}

void AudioSource::unPause() {
  paused_ = false;
}

float AudioSource::time() const {
  // Only the main voice has a time to report; one-shots are passed over, and without a main voice
  // the answer is 0.
  auto main = std::find_if(voices_.begin(), voices_.end(), [](const audio::Voice& v) { return !v.oneShot; });
  return main == voices_.end() ? 0.0f : static_cast<float>(main->position);
}

float AudioSource::heardVolume() const {
  return audio::clamp01(volume) * (ignoreListenerVolume ? 1.0f : AudioListener::volume());
}

void AudioSource::configure(const nlohmann::json& fields) {
  loop = data::getBool(fields, "loop", loop);
  playOnAwake = data::getBool(fields, "playOnAwake", playOnAwake);
  volume = data::getFloat(fields, "volume", volume);
  // Written as a negated range so that NaN is refused too.
  if (!(volume >= 0 && volume <= 1)) throw DataError("field 'volume' must be from 0 to 1");
  const std::string path = data::getString(fields, "clip", "");
  if (path.empty()) return;
  clip_ = Resources::load<AudioClip>(path);  // a missing or broken clip is said by the load
}

void AudioSource::copyFrom(const Component& other) {
  // Copies the settings but neither voices nor pause, so the copy starts out silent.
  const auto* o = dynamic_cast<const AudioSource*>(&other);
  if (!o) return;
  clip_ = o->clip_;
  loop = o->loop;
  volume = o->volume;
  playOnAwake = o->playOnAwake;
  ignoreListenerPause = o->ignoreListenerPause;
  ignoreListenerVolume = o->ignoreListenerVolume;
}

void AudioSource::onEnable() {
  if (playOnAwake && clip_) play();
}

// Ends one-shots too. With playOnAwake set, enabling again starts the clip from its beginning.
void AudioSource::onDisable() {
  stop();
}

}  // namespace crease
