/*
 * Plays named clips on an object and its children. Enabled players sit in one shared list that
 * advanceAll walks; each player moves its fades and clip times, gathers due events, writes the
 * blended pose, halts clips that ended, starts a queued clip and only then sends the events.
 * States refer by index to channels, one per object and property, so clips that move the same
 * property are averaged by weight before the transform is written.
 */
#include "platform/anim/animation.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "platform/game_object.h"
#include "platform/scene_data.h"

namespace crease {

// One animated property of one object, where the enabled states' samples are summed by weight.
struct Animation::Channel {
  // Tested before `target` is used, because the raw pointer cannot tell whether its object still
  // exists.
  Ref<GameObject> object;
  Transform* target = nullptr;
  ClipProperty property = ClipProperty::LocalPosition;
  Vec4 sum{0};
  float weight = 0;
  Vec4 first{0};  // the first rotation summed, which the others are sign-aligned to
};

// The enabled players; a heap list that outlives every scene, however statics are torn down.
static std::vector<Animation*>& livePlayers() {
  static auto* list = new std::vector<Animation*>();
  return *list;
}

// Curve values are stored x, y, z, w, while the quaternion constructor takes w first.
static Quat toQuat(const Vec4& v) { return Quat(v.w, v.x, v.y, v.z); }

// --- AnimationState ---------------------------------------------------------------------------------------

AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip, Animation& owner)
    : name_(std::move(name)), clip_(std::move(clip)), owner_(owner), wrapMode_(clip_->wrapMode()) {}

// Maps the unwrapped time into the clip. fmod keeps the sign of its input, so backward play needs
// the correction: in a 2 second clip, a loop at -0.5 reads 1.5, and a ping-pong at 3 is on its way
// back and reads 1.
float AnimationState::time() const {
  const double len = clip_->length();
  switch (wrapMode_) {
    case WrapMode::Loop: {
      double r = std::fmod(raw_, len);
      return static_cast<float>(r < 0 ? r + len : r);
    }
    case WrapMode::PingPong: {
      double r = std::fmod(raw_, 2 * len);
      if (r < 0) r += 2 * len;
      return static_cast<float>(r <= len ? r : 2 * len - r);
    }
    case WrapMode::Once:
    case WrapMode::ClampForever: break;
  }
  return static_cast<float>(std::clamp(raw_, 0.0, len));
}

float AnimationState::normalizedTime() const { return time() / length(); }

void AnimationState::setTime(float seconds) {
  // The event mark jumps along with the time, and clearing fresh_ keeps an event exactly at the
  // new time from firing too.
  raw_ = eventMark_ = seconds;
  fresh_ = false;
}

void AnimationState::setWeight(float w) {
  // Setting 0 on an enabled state makes the next advance() halt and rewind it, just like a
  // finished fade-out.
  weight_ = targetWeight_ = w;
  fadeSpeed_ = 0;
}

void AnimationState::setEnabled(bool on) {
  // The weight is left as it was, so a state at weight 0 also needs setWeight() before the next
  // advance(), which would otherwise halt it.
  if (on && !enabled_) owner_.startState(*this);
  if (!on) enabled_ = false;
}

// --- Animation: set-up ------------------------------------------------------------------------------------

Animation::Animation() = default;

Animation::~Animation() {
  if (tracked_) std::erase(livePlayers(), this);
}

void Animation::configure(const Json& fields) {
  if (auto cs = fields.find("clips"); cs != fields.end()) {
    if (!cs->is_array()) throw DataError("field 'clips' must be a list of clip paths");
    for (const Json& c : *cs) {
      if (!c.is_string()) throw DataError("field 'clips' must be a list of clip paths");
      if (auto clip = Resources::load<AnimationClip>(c.get<std::string>()))
        addClip(clip, clip->name());
      else
        spdlog::error("Animation: clip '{}' is missing or malformed; left out", c.get<std::string>());
    }
  }
  if (auto a = fields.find("playAutomatically"); a != fields.end()) {
    if (a->is_boolean()) {
      playAutomatically_ = a->get<bool>();
    } else if (a->is_string()) {
      // A path both switches automatic play on and names the default clip; a plain true or false
      // leaves the default clip alone.
      playAutomatically_ = true;
      if (auto clip = Resources::load<AnimationClip>(a->get<std::string>()))
        setClip(clip);
      else
        spdlog::error("Animation: clip '{}' is missing or malformed; nothing plays", a->get<std::string>());
    } else {
      throw DataError("field 'playAutomatically' must be a clip path or true or false");
    }
  }
}

void Animation::onEnable() {
  if (!tracked_) livePlayers().push_back(this);
  tracked_ = true;
  if (playAutomatically_ && defaultClip_) {
    stop();  // from its start, however it was left
    play();
  }
}

void Animation::onDisable() {
  if (tracked_) std::erase(livePlayers(), this);
  tracked_ = false;
}

void Animation::advanceAll(float dt) {
  // A clip event may enable or disable players; the batch is fixed at the start of the frame.
  static std::vector<Animation*> batch;
  // A player disabled by an earlier one's event fails the tracked_ test below, and one enabled
  // meanwhile gets its first step next frame.
  batch.assign(livePlayers().begin(), livePlayers().end());
  for (Animation* a : batch)
    if (a->tracked_) a->advance(dt);
}

void Animation::forgetAll() {
  // With the flags cleared, a later onDisable() or destructor leaves the list alone, and
  // onEnable() can enter the player again.
  for (Animation* a : livePlayers()) a->tracked_ = false;
  livePlayers().clear();
}

void Animation::addClip(std::shared_ptr<AnimationClip> clip, const std::string& name) {
  if (!clip) {
    spdlog::warn("{}: addClip '{}' without a clip", gameObject().name(), name);
    return;
  }
  if (AnimationState* s = find(name)) {
    // Replacing a clip keeps the state object and its speed, so pointers from state() stay valid.
    // Playback stops, and the channel indices go because they belong to the old clip's curves.
    halt(*s);
    s->clip_ = std::move(clip);
    s->wrapMode_ = s->clip_->wrapMode();
    s->channels_.clear();
    return;
  }
  states_.push_back(std::unique_ptr<AnimationState>(new AnimationState(name, std::move(clip), *this)));
}

void Animation::removeClip(const std::string& name) {
  auto it = std::find_if(states_.begin(), states_.end(), [&](auto& s) { return s->name_ == name; });
  if (it == states_.end()) return;
  std::erase_if(queue_, [&](const Queued& q) { return q.name == name; });
  if (defaultClip_ && defaultClip_->name() == name) defaultClip_.reset();
  // Pointers to this state handed out by state() or states() dangle from here on.
  states_.erase(it);
}

std::shared_ptr<AnimationClip> Animation::getClip(const std::string& name) const {
  const AnimationState* s = find(name);
  return s ? s->clip_ : nullptr;
}

AnimationState* Animation::state(const std::string& name) { return find(name); }
const AnimationState* Animation::state(const std::string& name) const { return find(name); }

std::vector<const AnimationState*> Animation::states() const {
  std::vector<const AnimationState*> out;
  for (auto& s : states_) out.push_back(s.get());
  return out;
}

void Animation::setClip(std::shared_ptr<AnimationClip> clip) {
  defaultClip_ = std::move(clip);
  // A state that already has this name keeps its own clip, and play() starts that one, since it
  // looks up the default by name.
  if (defaultClip_ && !find(defaultClip_->name())) addClip(defaultClip_, defaultClip_->name());
}

AnimationState* Animation::find(const std::string& name) const {
  for (auto& s : states_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

AnimationState* Animation::require(const std::string& name, const char* what) {
  AnimationState* s = find(name);
  if (!s) spdlog::warn("{}: {} '{}': no such clip", gameObject().name(), what, name);
  return s;
}

// --- Animation: playback ----------------------------------------------------------------------------------

void Animation::startState(AnimationState& s) {
  // Binding at each start lets the clip find children that appeared since the last one. The time
  // is not touched, so a state disabled through setEnabled() continues where it was.
  if (s.channels_.size() != s.clip_->curves().size() || !s.enabled_) bind(s);
  s.enabled_ = true;
  s.ended_ = false;
}

void Animation::halt(AnimationState& s) {
  s.enabled_ = s.ended_ = false;
  s.raw_ = s.eventMark_ = 0;
  // Lets an event at time 0 fire again on the next start.
  s.fresh_ = true;
  s.weight_ = s.targetWeight_ = s.fadeSpeed_ = 0;
}

bool Animation::play(const std::string& name) {
  AnimationState* s = require(name, "play");
  if (!s) return false;
  queue_.clear();
  for (auto& other : states_)
    if (other.get() != s && other->enabled_) halt(*other);
  // A clip that is already playing goes on from its present time; to restart it, call stop()
  // first.
  if (!s->enabled_) startState(*s);
  s->setWeight(1);
  return true;
}

bool Animation::play() {
  if (!defaultClip_) {
    spdlog::warn("{}: play without a default clip", gameObject().name());
    return false;
  }
  return play(defaultClip_->name());
}

bool Animation::crossFade(const std::string& name, float fadeLength) {
  // Also keeps the division below from seeing zero.
  if (fadeLength <= 0) return play(name);
  AnimationState* s = require(name, "crossFade");
  if (!s) return false;
  queue_.clear();
  // The rate is measured for a full weight of 1: a 0.5 second fade moves 2 per second, so a state
  // at weight 0.4 is out after 0.2 seconds.
  const float rate = 1.0f / fadeLength;
  for (auto& other : states_) {
    if (other.get() == s || !other->enabled_) continue;
    other->targetWeight_ = 0;
    other->fadeSpeed_ = rate;
  }
  // A state still fading out is not restarted; it turns round from its present weight and time.
  if (!s->enabled_) startState(*s);
  s->targetWeight_ = 1;
  s->fadeSpeed_ = rate;
  return true;
}

bool Animation::crossFadeQueued(const std::string& name, float fadeLength) {
  if (!require(name, "crossFadeQueued")) return false;
  if (!isPlaying()) return crossFade(name, fadeLength);
  queue_.push_back({name, fadeLength});
  return true;
}

void Animation::stop() {
  queue_.clear();
  for (auto& s : states_) halt(*s);
}

void Animation::stop(const std::string& name) {
  if (AnimationState* s = find(name)) halt(*s);
}

bool Animation::isPlaying(const std::string& name) const {
  const AnimationState* s = find(name);
  return s && s->enabled_;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](auto& s) { return s->enabled_; });
}

void Animation::sample() { applyPose(); }

void Animation::advance(float dt) {
  const bool any = isPlaying();
  // Stopping a clip by name leaves the queue, so a player with nothing playing may still have a
  // clip to start.
  if (!any && queue_.empty()) return;
  for (auto& sp : states_) {
    AnimationState& s = *sp;
    if (!s.enabled_) continue;
    if (s.fadeSpeed_ > 0) {
      s.weight_ = moveTowards(s.weight_, s.targetWeight_, s.fadeSpeed_ * dt);
      if (s.weight_ == s.targetWeight_) s.fadeSpeed_ = 0;
    }
    if (s.targetWeight_ <= 0 && s.weight_ <= 0) {
      halt(s);  // faded out
      continue;
    }
    advanceTime(s, dt);
  }
  // The pose comes before the halt: a Once clip that ended in this step must still be enabled to
  // show its last pose, and halting rewinds it.
  applyPose();
  for (auto& s : states_)
    if (s->ended_) halt(*s);
  startQueued();
  // Events go out last, when the loops over the states are done, so a handler may play, stop or
  // remove clips.
  if (dueEvents_.empty()) return;
  std::vector<std::string> events;
  events.swap(dueEvents_);
  for (const std::string& fn : events) {
    const auto components = gameObject().components();  // a handler may add or remove components
    for (const auto& c : components)
      if (!c->isPendingDestroy()) c->onAnimationEvent(fn);
  }
}

void Animation::advanceTime(AnimationState& s, float dt) {
  const double len = s.clip_->length();
  double to = s.raw_ + static_cast<double>(s.speed_) * dt;
  switch (s.wrapMode_) {
    case WrapMode::Once:
      // Played backwards, a Once clip ends at 0. From the rewound position it would end in its
      // first step, so set its time to the end beforehand.
      if (s.speed_ >= 0 ? to >= len : to <= 0) {
        to = std::clamp(to, 0.0, len);
        s.ended_ = true;
      }
      break;
    // ended_ is not set here, so the state stays enabled and holds its last pose until something
    // else halts it.
    case WrapMode::ClampForever: to = std::clamp(to, 0.0, len); break;
    case WrapMode::Loop:
    case WrapMode::PingPong: break;
  }
  s.raw_ = to;
  // Events are gathered on the unwrapped times, before whole cycles are taken off, so a step
  // across the loop point is still one continuous range.
  collectEvents(s, s.eventMark_, to);
  s.eventMark_ = to;
  if (s.wrapMode_ == WrapMode::Loop || s.wrapMode_ == WrapMode::PingPong) {
    // Whole cycles come off both marks, so a long loop keeps its precision.
    const double period = s.wrapMode_ == WrapMode::Loop ? len : 2 * len;
    // floor also covers backward play: at -0.5 in a 2 second loop the shift is -2, and both marks
    // become 1.5.
    const double shift = std::floor(s.raw_ / period) * period;
    s.raw_ -= shift;
    s.eventMark_ -= shift;
  }
}

void Animation::collectEvents(AnimationState& s, double from, double to) {
  const auto& events = s.clip_->events();
  const bool fresh = s.fresh_;
  s.fresh_ = false;
  if (events.empty() || (from == to && !fresh)) return;
  const double len = s.clip_->length();
  const bool forward = to >= from;
  const bool cyclic = s.wrapMode_ == WrapMode::Loop || s.wrapMode_ == WrapMode::PingPong;
  const double period = s.wrapMode_ == WrapMode::PingPong ? 2 * len : len;
  const double startCycle = std::floor(from / period);
  // Events at the start mark fire only when playback starts there, and only for its own cycle.
  auto due = [&](double x, double cycle) {
    // A fresh 2 second loop starts at 0, where the end event of cycle -1 also lies; the cycle test
    // lets only the start event of cycle 0 through.
    if (x == from) return fresh && cycle == startCycle;
    // The start is left out and the end included, so an event exactly on the border between two
    // frames fires once.
    return forward ? (x > from && x <= to) : (x < from && x >= to);
  };
  std::vector<std::pair<double, const std::string*>> hits;
  const double lo = std::min(from, to), hi = std::max(from, to);
  double k0 = 0, k1 = 0;
  if (cyclic) {
    // The spare cycle on each side catches events on cycle borders. A step from 1.9 to 2.1 in a 2
    // second loop tries cycles -1 to 2 and finds the end event of cycle 0 and the start event of
    // cycle 1, both at 2.0.
    k1 = std::floor(hi / period) + 1;
    k0 = std::max(std::floor(lo / period) - 1, k1 - 64);  // a huge step fires the last cycles only
  }
  for (double k = k0; k <= k1; ++k) {
    for (const ClipEvent& e : events) {
      const double at = cyclic ? (k * period + e.time * len) : e.time * len;
      if (due(at, k)) hits.push_back({at, &e.function});
      if (s.wrapMode_ == WrapMode::PingPong) {
        // The same event as met on the way back: in a 2 second clip, an event at 0.25 falls at 0.5
        // going out and at 3.5 returning. The turning points 0 and 1 are passed once per period
        // and get no second hit.
        const double back = k * period + (2 - e.time) * len;
        if (e.time > 0 && e.time < 1 && due(back, k)) hits.push_back({back, &e.function});
      }
    }
  }
  // Puts the hits in the order playback crosses them; the stable sort keeps the clip's own order
  // for events at the same moment.
  std::stable_sort(hits.begin(), hits.end(), [forward](auto& a, auto& b) {
    return forward ? a.first < b.first : a.first > b.first;
  });
  for (auto& h : hits) dueEvents_.push_back(*h.second);
}

void Animation::startQueued() {
  if (queue_.empty()) return;
  for (auto& s : states_) {
    if (!s->enabled_) continue;
    // A ClampForever state stays enabled after its end, so it counts as finished once it is held
    // there, at 0 when played backwards. An enabled loop or ping-pong keeps the queue waiting.
    const bool heldAtEnd = s->wrapMode_ == WrapMode::ClampForever &&
                           (s->speed_ >= 0 ? s->raw_ >= s->clip_->length() : s->raw_ <= 0);
    if (!heldAtEnd) return;
  }
  const Queued next = queue_.front();
  // crossFade() clears the queue, so the later entries are set aside and put back afterwards. The
  // first entry is dropped even if its clip has been removed.
  std::vector<Queued> rest(queue_.begin() + 1, queue_.end());
  crossFade(next.name, next.fade);
  queue_ = std::move(rest);
}

// --- Animation: the pose ----------------------------------------------------------------------------------

void Animation::bind(AnimationState& s) {
  const auto& curves = s.clip_->curves();
  s.channels_.assign(curves.size(), -1);
  for (size_t i = 0; i < curves.size(); ++i) {
    // An empty path means the player's own object. A path that is not found leaves -1, and
    // applyPose() skips that curve.
    Transform* t = curves[i].path.empty() ? &transform() : transform().find(curves[i].path);
    if (t) s.channels_[i] = channelFor(*t, curves[i].property);
  }
}

int Animation::channelFor(Transform& target, ClipProperty property) {
  // Sharing a channel is what lets two clips blend on one property. The object test keeps a dead
  // object's entry from matching a new transform at the same address. Entries are only appended,
  // so indices held by states stay valid.
  for (size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].target == &target && channels_[i].property == property && channels_[i].object)
      return static_cast<int>(i);
  Channel c;
  c.object = Ref<GameObject>(&target.gameObject());
  c.target = &target;
  c.property = property;
  channels_.push_back(c);
  return static_cast<int>(channels_.size()) - 1;
}

void Animation::applyPose() {
  for (Channel& c : channels_) {
    c.sum = Vec4(0);
    c.weight = 0;
  }
  for (auto& sp : states_) {
    const AnimationState& s = *sp;
    if (!s.enabled_ || s.weight_ <= 0) continue;
    const float t = s.time();
    const auto& curves = s.clip_->curves();
    for (size_t i = 0; i < curves.size() && i < s.channels_.size(); ++i) {
      if (s.channels_[i] < 0) continue;
      Channel& c = channels_[static_cast<size_t>(s.channels_[i])];
      Vec4 v = curves[i].evaluate(t);
      if (c.property == ClipProperty::LocalRotation) {
        // q and -q are the same rotation, but summed with opposite signs they would cancel out, so
        // each later sample is flipped to the side of the first.
        if (c.weight == 0) c.first = v;
        else if (glm::dot(c.first, v) < 0) v = -v;
      }
      c.sum += s.weight_ * v;
      c.weight += s.weight_;
    }
  }
  for (Channel& c : channels_) {
    if (c.weight <= 0 || !c.object) continue;
    // Dividing by the total makes this a weighted average: 2 at weight 0.25 and 6 at weight 0.75
    // give 5, and two clips both at full weight count half each.
    const Vec4 v = c.sum / c.weight;
    // Weights short of 1 blend with the pose the object already has (a fade from a stopped clip).
    const bool partial = c.weight < 0.9999f;
    Transform& t = *c.target;
    switch (c.property) {
      case ClipProperty::LocalPosition:
        t.setLocalPosition(partial ? glm::mix(t.localPosition(), Vec3(v), c.weight) : Vec3(v));
        break;
      case ClipProperty::LocalScale:
        t.setLocalScale(partial ? glm::mix(t.localScale(), Vec3(v), c.weight) : Vec3(v));
        break;
      case ClipProperty::LocalRotation: {
        // A weighted average of unit quaternions is generally shorter than 1, so it is normalized
        // before use as a rotation.
        const Quat q = glm::normalize(toQuat(v));
        t.setLocalRotation(partial ? glm::slerp(t.localRotation(), q, c.weight) : q);
        break;
      }
    }
  }
}

}  // namespace crease
