#pragma once
// The clip player of an object: named clip states that play, cross-fade, queue and blend into the pose of
// the object and its children, and send clip events to the object's components.

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/component.h"
#include "platform/object.h"

namespace crease {

class Animation;

// One clip in a player, with its own playback time, speed, wrap mode and blend weight.
class AnimationState {
 public:
  const std::string& name() const { return name_; }
  const AnimationClip& clip() const { return *clip_; }
  const std::shared_ptr<AnimationClip>& clipPtr() const { return clip_; }

  float speed() const { return speed_; }
  void setSpeed(float s) { speed_ = s; }
  // Seconds into the clip as the wrap mode plays it (a loop wraps, a ping-pong turns back).
  float time() const;
  // Writing time jumps: the events between the old and the new time do not fire.
  void setTime(float seconds);
  // 0 at the start, 1 at the end.
  float normalizedTime() const;
  void setNormalizedTime(float t) { setTime(t * length()); }
  float length() const { return clip_->length(); }
  WrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(WrapMode m) { wrapMode_ = m; }
  float weight() const { return weight_; }
  // Sets the weight at once (ends a fade of this state).
  void setWeight(float w);
  // A disabled state keeps its time and does not move; enabling continues it.
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);

 private:
  friend class Animation;
  AnimationState(std::string name, std::shared_ptr<AnimationClip> clip, Animation& owner);

  std::string name_;
  std::shared_ptr<AnimationClip> clip_;
  Animation& owner_;
  float speed_ = 1;
  WrapMode wrapMode_;
  double raw_ = 0;        // unwrapped seconds played
  double eventMark_ = 0;  // events up to here have fired
  bool fresh_ = true;     // an event at the mark itself is still due
  bool ended_ = false;    // a Once clip reached its end this frame
  bool enabled_ = false;
  float weight_ = 0;
  float targetWeight_ = 0;
  float fadeSpeed_ = 0;  // weight per second while fading, 0 when not fading
  std::vector<int> channels_;  // per curve: the owner's channel, -1 when the path is missing
};

class Animation : public Component {
 public:
  Animation();
  ~Animation() override;

  // JSON: {"clips": ["clips/idle", ...], "playAutomatically": "clips/idle"}.
  void configure(const nlohmann::json& fields) override;
  void onEnable() override;
  void onDisable() override;

  // Plays the clip at full weight and stops all others. False (logged) when no such clip.
  bool play(const std::string& name);
  bool play();  // the default clip
  // Fades the clip in and all others out, linearly over fadeLength seconds.
  bool crossFade(const std::string& name, float fadeLength = 0.3f);
  // Cross-fades to the clip once every playing clip has ended (at once when none plays).
  bool crossFadeQueued(const std::string& name, float fadeLength = 0.3f);
  void stop();  // every clip, rewound; queued clips are dropped
  void stop(const std::string& name);
  bool isPlaying(const std::string& name) const;
  bool isPlaying() const;
  // Applies the pose of the enabled states at their current times.
  void sample();

  void addClip(std::shared_ptr<AnimationClip> clip, const std::string& name);
  void removeClip(const std::string& name);
  int getClipCount() const { return static_cast<int>(states_.size()); }
  std::shared_ptr<AnimationClip> getClip(const std::string& name) const;
  AnimationState* state(const std::string& name);
  const AnimationState* state(const std::string& name) const;
  // In the order the clips were added.
  std::vector<const AnimationState*> states() const;

  // The default clip, played by play() and when the player is enabled with playAutomatically.
  std::shared_ptr<AnimationClip> clip() const { return defaultClip_; }
  // Also adds it under its own name when missing.
  void setClip(std::shared_ptr<AnimationClip> clip);
  bool playAutomatically() const { return playAutomatically_; }
  void setPlayAutomatically(bool on) { playAutomatically_ = on; }

  // One frame of game time for every enabled player: fades, plays, fires events, applies the pose.
  static void advanceAll(float dt);
  // Forgets every enabled player (engine shut-down, tests).
  static void forgetAll();

 private:
  friend class AnimationState;
  struct Channel;
  struct Queued {
    std::string name;
    float fade;
  };

  void advance(float dt);
  AnimationState* find(const std::string& name) const;
  AnimationState* require(const std::string& name, const char* what);
  void startState(AnimationState& s);
  void halt(AnimationState& s);
  void bind(AnimationState& s);
  int channelFor(Transform& target, ClipProperty property);
  void advanceTime(AnimationState& s, float dt);
  void collectEvents(AnimationState& s, double from, double to);
  void startQueued();
  void applyPose();

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::vector<Channel> channels_;
  std::vector<Queued> queue_;
  std::vector<std::string> dueEvents_;
  std::shared_ptr<AnimationClip> defaultClip_;
  bool playAutomatically_ = true;
  bool tracked_ = false;
};

}  // namespace crease
