/*
 * Fills the commentator's clip slots from scene data and plays them through one AudioSource on its
 * own object. configure reads the slots, awake registers the player and makes sure the source
 * exists, and start repeats the registration. Each request then ends in playOne or playFrom, which
 * share cSound: its playing state is what drops a line asked for during another.
 */
#include "audio/comentary_sounds.h"

#include <nlohmann/json.hpp>

#include "audio/my_sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scene_data.h"

namespace crease {

namespace {
comentarysounds::Clip loadClip(const nlohmann::json& path) {
  if (!path.is_string()) throw DataError("a commentary clip must be a resource path");
  return Resources::load<AudioClip>(path.get<std::string>());  // a missing line stays empty: it plays nothing
}

// An absent field leaves the set as it was; a present one replaces it, even with an empty list.
// Clips that fail to load are skipped, so three paths with one missing give two entries, and
// playFrom can draw without a null check.
void readSet(const nlohmann::json& f, const char* field, std::vector<comentarysounds::Clip>& set) {
  auto it = f.find(field);
  if (it == f.end()) return;
  if (!it->is_array()) throw DataError(std::string("field '") + field + "' must be a list of clips");
  set.clear();
  for (const auto& e : *it)
    if (auto c = loadClip(e)) set.push_back(std::move(c));
}

// Unlike in a set, a missing clip is stored here as null, which playOne checks for.
void readOne(const nlohmann::json& f, const char* field, comentarysounds::Clip& clip) {
  if (auto it = f.find(field); it != f.end()) clip = loadClip(*it);
}
}  // namespace

void comentarysounds::configure(const nlohmann::json& f) {
  readSet(f, "dotBall", dotBall);
  readSet(f, "catchOut", catchOut);
  readSet(f, "Bowled", Bowled);
  readSet(f, "four", four);
  readSet(f, "six", six);
  readSet(f, "oneRuns", oneRuns);
  readSet(f, "twoRuns", twoRuns);
  readSet(f, "threeruns", threeruns);
  readSet(f, "Out", Out);
  readSet(f, "MatchStart", MatchStart);
  readSet(f, "End", End);
  readOne(f, "toss", toss);
  readOne(f, "batsdisapointing", batsdisapointing);
  readOne(f, "freehit", freehit);
  readOne(f, "fifty", fifty);
  readOne(f, "hundred", hundred);
  readOne(f, "notout", notout);
  readOne(f, "wide", wide);
  readOne(f, "noball", noball);
  readOne(f, "runOut", runOut);
}

void comentarysounds::awake() {
  ensureSource();
  // Registered at creation too: the match asks for its welcome line as it enters its first state, before
  // this player's start.
  source_.reset(this);
}

void comentarysounds::start() {
  source_.reset(this);
  if (!cSound) cSound = gameObject().getComponent<AudioSource>();
}

// An older player destroyed after a newer one has registered must not clear the newer one's
// registration.
void comentarysounds::onDestroy() {
  if (source_.get() == this) source_.reset();
}

void comentarysounds::ensureSource() {
  if (cSound) return;
  cSound = gameObject().getComponent<AudioSource>();
  if (!cSound) cSound = gameObject().addComponent<AudioSource>();
}

bool comentarysounds::switchedOff() {
  // Only the commentary switch: with all sound off the lines still start, silenced by the master volume.
  const MySoundManager* m = MySoundManager::SharedInstance();
  // With no manager, commentary counts as on.
  return m && !m->commentaryON;
}

bool comentarysounds::isSpeaking() const {
  return cSound && cSound->isPlaying();
}

void comentarysounds::playOne(const Clip& clip, float volumeScale) {
  ensureSource();
  // Never interrupted, never queued.
  if (isSpeaking() || !clip || switchedOff()) return;
  cSound->playOneShot(clip, volumeScale);
}

// The emptiness check must come before the draw, which indexes the set directly: with three clips
// the bounds are 0 and 3, the upper one exclusive, for index 0, 1 or 2.
void comentarysounds::playFrom(const std::vector<Clip>& set, float volumeScale) {
  ensureSource();
  if (isSpeaking() || set.empty() || switchedOff()) return;
  cSound->playOneShot(set[static_cast<size_t>(Random::range(0, static_cast<int>(set.size())))], volumeScale);
}

}  // namespace crease
