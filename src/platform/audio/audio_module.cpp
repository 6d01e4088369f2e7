/*
 * Runs the voices of all sounding sources through one shared World, with or without a sound
 * device. Sources hand voices to start and take them back with end; update moves each voice on and
 * drops the finished ones. A voice with a channel ends when the mixer says so, one without when
 * its clock reaches the clip's length. Audio and AudioListener are static fronts for the same
 * World.
 */
#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/audio/audio.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_world.h"
#include "platform/engine_modules.h"
#include "platform/scene_data.h"
#include "platform/time.h"

namespace crease {

namespace audio {

World& World::instance() {
  // Never destroyed: a source that outlives the module at exit still unregisters safely.
  static World* world = new World();
  return *world;
}

// Opens the device on the first call after it was chosen. A failure is remembered until reset, so
// it is neither retried nor logged again. The clock restarts at zero to count from the opening.
MixerDevice* World::device() {
  if (device_ || !deviceChosen_ || deviceFailed_) return device_.get();
  std::string why;
  device_ = mixFile_.empty() ? MixerDevice::open(why) : MixerDevice::openFile(mixFile_, why);
  clock_ = 0;
  if (!device_) {
    deviceFailed_ = true;
    spdlog::warn("no sound device ({}); sounds are timed but not heard", why);
  }
  return device_.get();
}

void World::start(AudioSource& s, Voice v) {
  // Counted and logged before the device is asked for, so silent runs report the same starts.
  ++starts[v.clip->path()];
  played.push_back({Time::unscaledTime(), v.clip->path(), gain(s, v)});
  if (played.size() > Audio::kMaxPlayed) played.pop_front();
  if (MixerDevice* d = device()) {
    v.samples = d->samplesOf(*v.clip);
    // Remembers what the mixer was told, so advance can notice when the source's loop flag changes
    // later.
    v.channelLoops = !v.oneShot && s.loop;
    if (v.samples) v.channel = d->play(*v.samples, v.channelLoops, gain(s, v), frozen(s));
    if (v.channel < 0) v.samples.reset();  // no channel: timed only
  }
  s.voices_.push_back(std::move(v));
  // A source is listed once, however many voices it has.
  if (std::find(active_.begin(), active_.end(), &s) == active_.end()) active_.push_back(&s);
}

void World::release(Voice& v) {
  // The channel halts before the voice lets go of its samples, so the mixer never reads freed memory.
  if (v.channel >= 0 && device_) device_->release(v.channel);
  v.channel = -1;
  v.samples.reset();
}

// Ends the main voice, or the one-shots as well. When no voice is left the source leaves active_,
// which holds plain pointers, and loses its pause.
void World::end(AudioSource& s, Which which) {
  auto& vs = s.voices_;
  for (auto it = vs.begin(); it != vs.end();) {
    if (which == Which::All || !it->oneShot) {
      release(*it);
      it = vs.erase(it);
    } else {
      ++it;
    }
  }
  if (vs.empty()) {
    s.paused_ = false;
    active_.erase(std::remove(active_.begin(), active_.end(), &s), active_.end());
  }
}

// Moves one voice on by dt and returns false once it has ended; the caller then releases and
// erases it. A frozen voice keeps its position.
bool World::advance(AudioSource& s, Voice& v, double dt) {
  const bool still = frozen(s);
  const bool loops = !v.oneShot && s.loop;
  const double length = v.clip->lengthAsDouble();
  if (!still) v.position += dt;
  if (v.channel >= 0) {
    // With a channel the mixer says when the sound has ended; the clock only tells the time.
    device_->setPaused(v.channel, still);
    device_->setVolume(v.channel, gain(s, v));
    if (loops != v.channelLoops) {
      // Passes the time left in the current round: at 2.5 s into a 2 s clip, 0.5 s of the round is
      // played and 1.5 s is left. The floor keeps fmod from a zero divisor.
      device_->setLooping(v.channel, loops, length - std::fmod(v.position, std::max(length, 1e-9)));
      v.channelLoops = loops;
    }
    if (!device_->sounding(v.channel)) {
      if (!loops) return false;
      device_->replay(v.channel, *v.samples, true);  // the loop was switched on after the start
      v.channelLoops = true;
      v.position = 0;
    }
  } else if (!loops && v.position >= length) {
    return false;
  }
  // A loop wraps, so 2.1 s in a 2 s clip becomes 0.1 s. Otherwise the position is held at the
  // length while the mixer plays out the end.
  if (loops)
    v.position = length > 0 ? std::fmod(v.position, length) : 0;
  else
    v.position = std::min(v.position, length);
  return true;
}

void World::update(double dt) {
  if (device_) {
    clock_ += dt;
    device_->keepPace(clock_);
  }
  // Compacts active_ in place: kept never passes the element being read, so writing during the
  // loop is harmless.
  size_t kept = 0;
  for (AudioSource* s : active_) {
    auto& vs = s->voices_;
    for (auto it = vs.begin(); it != vs.end();) {
      if (advance(*s, *it, dt)) {
        ++it;
      } else {
        release(*it);
        it = vs.erase(it);
      }
    }
    if (vs.empty())
      s->paused_ = false;
    else
      active_[kept++] = s;
  }
  active_.resize(kept);
}

// Takes the channels but leaves the voices, which go on timed by the clock. Must run while device_
// still exists, since release goes through it.
void World::releaseAll() {
  for (AudioSource* s : active_)
    for (Voice& v : s->voices_) release(v);
}

void World::chooseDevice(bool on) {
  deviceChosen_ = on;
  if (on) {
    if (!mixFile_.empty()) device();  // the file's time starts with the run
    return;
  }
  releaseAll();
  device_.reset();
}

void World::reset() {
  // Channels are given back first, before the voices and then the device are dropped.
  releaseAll();
  for (AudioSource* s : active_) {
    s->voices_.clear();
    s->paused_ = false;
  }
  active_.clear();
  device_.reset();
  mixFile_.clear();
  deviceChosen_ = false;
  deviceFailed_ = false;
  listenerVolume = 1;
  listenerPaused = false;
  starts.clear();
  played.clear();
}

}  // namespace audio

void Audio::useDevice(bool on) {
  audio::World::instance().chooseDevice(on);
}
void Audio::mixToFile(std::string wavFile) {
  audio::World::instance().mixToFile(std::move(wavFile));
}
const std::map<std::string, int>& Audio::startsByClip() {
  return audio::World::instance().starts;
}
std::vector<Audio::Played> Audio::playedLately() {
  const auto& p = audio::World::instance().played;
  return {p.begin(), p.end()};
}
bool Audio::deviceOpen() {
  return audio::World::instance().deviceOpen();
}

float AudioListener::volume() {
  return audio::World::instance().listenerVolume;
}
void AudioListener::setVolume(float v) {
  audio::World::instance().listenerVolume = audio::clamp01(v);
}
bool AudioListener::pause() {
  return audio::World::instance().listenerPaused;
}
void AudioListener::setPause(bool paused) {
  audio::World::instance().listenerPaused = paused;
}

void registerAudioComponents() {
  ComponentRegistry::add<AudioSource>("AudioSource");
}

namespace modules {
void updateAudio(float unscaledDt) {
  audio::World::instance().update(unscaledDt);
}
void resetAudio() {
  audio::World::instance().reset();
}
}  // namespace modules

}  // namespace crease
