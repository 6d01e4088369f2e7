#pragma once
// The clip lists of the match's characters (each indexed by a state enumeration) and the one way a state
// machine starts its state's clip on a figure's clip player.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/anim/animation.h"

namespace crease {

class ClipList {
 public:
  // Reads a list of clip resource paths ("clips/bat_idle") from scene data and loads them; a path that
  // does not load is logged and leaves its slot empty. Throws DataError for a malformed field.
  void read(const nlohmann::json& fields, const char* field);
  // The clip of slot `index`, or nullptr for an empty or missing slot.
  std::shared_ptr<AnimationClip> at(int index) const;
  int size() const { return static_cast<int>(clips_.size()); }

 private:
  std::vector<std::shared_ptr<AnimationClip>> clips_;
};

// Starts `clip` on `player` for a state: adds it under its own name when the player lacks it, stops the
// player when asked, sets the clip's speed and cross-fades to it. Returns its state, or nullptr without a
// clip or player.
AnimationState* playStateClip(Animation* player, const std::shared_ptr<AnimationClip>& clip, float speed,
                              bool stopFirst = true, float fade = 0.15f);

// The clip player's state of `clip` (by its name), or nullptr.
AnimationState* clipState(Animation* player, const std::shared_ptr<AnimationClip>& clip);

}  // namespace crease
