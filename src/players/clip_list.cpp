/*
 * Loads clip lists from scene data and starts their clips on a clip player. A ClipList keeps slot
 * positions fixed, so a state's number can index it directly, and the two free functions find a
 * clip's state on the player by the clip's name.
 */
#include "players/clip_list.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "platform/resources.h"
#include "platform/scene_data.h"

namespace crease {

void ClipList::read(const nlohmann::json& fields, const char* field) {
  auto it = fields.find(field);
  // An absent field leaves the list as it was, while an empty array clears it.
  if (it == fields.end()) return;
  if (!it->is_array()) throw DataError(std::string("field '") + field + "' must be a list of clip paths");
  clips_.clear();
  for (const auto& e : *it) {
    if (!e.is_string()) throw DataError(std::string("field '") + field + "' must be a list of clip paths");
    auto clip = Resources::load<AnimationClip>(e.get<std::string>());
    if (!clip) spdlog::warn("clip {} of '{}' not found", e.get<std::string>(), field);
    // A clip that failed to load is still pushed as null, or the later clips would shift down and
    // answer to the wrong states.
    clips_.push_back(std::move(clip));
  }
}

std::shared_ptr<AnimationClip> ClipList::at(int index) const {
  if (index < 0 || index >= size()) return nullptr;
  return clips_[static_cast<size_t>(index)];
}

AnimationState* clipState(Animation* player, const std::shared_ptr<AnimationClip>& clip) {
  if (!player || !clip) return nullptr;
  return player->state(clip->name());
}

AnimationState* playStateClip(Animation* player, const std::shared_ptr<AnimationClip>& clip, float speed,
                              bool stopFirst, float fade) {
  if (!player || !clip) return nullptr;
  // The name is the key, so a clip sharing the name of one already on the player is not added and
  // the earlier one plays.
  if (!player->state(clip->name())) player->addClip(clip, clip->name());
  if (stopFirst) player->stop();
  AnimationState* s = player->state(clip->name());
  s->setSpeed(speed);
  player->crossFade(clip->name(), fade);
  return s;
}

}  // namespace crease
