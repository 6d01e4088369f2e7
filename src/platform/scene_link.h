#pragma once
// SceneLink: a scene object that scene data names for a component (what an editor would wire up): either
// a path below the component's own object ("./Body/Hips") or an object of the scene by name, or a path
// from one ("Keeper/Body/Hips"), inactive ones included. It is looked up on first use and kept while the
// object lives.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/game_object.h"
#include "platform/object.h"

namespace crease {

class SceneLink {
 public:
  SceneLink() = default;
  explicit SceneLink(std::string path) : path_(std::move(path)) {}

  // Reads a text field of scene data (absent: unchanged). Throws DataError for another type.
  void read(const nlohmann::json& fields, const char* field);
  // The linked object, or nullptr when none is named or none is found.
  GameObject* get(const Component& owner) const;
  Transform* transform(const Component& owner) const;
  void set(GameObject* object);
  const std::string& path() const { return path_; }
  bool named() const { return !path_.empty(); }

 private:
  std::string path_;
  mutable Ref<GameObject> cache_;
};

// A list field of object names ("Cameras": ["A", "B"]); absent keeps the list.
void readLinks(const nlohmann::json& fields, const char* field, std::vector<SceneLink>& links);

}  // namespace crease
