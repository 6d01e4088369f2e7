/*
 * Turns a stored path into a live object. read() keeps the text, get() resolves it on demand below
 * the owner or in the current scene and caches the result, and transform() goes through get().
 * set() fills the cache and leaves the path alone, so get() returns to the path once that object
 * is gone.
 */
#include "platform/scene_link.h"

#include <nlohmann/json.hpp>

#include "platform/scene.h"
#include "platform/scene_data.h"

namespace crease {

void SceneLink::read(const nlohmann::json& fields, const char* field) {
  path_ = data::getString(fields, field, path_);
  // Otherwise get() would go on returning the object found for the previous path.
  cache_.reset();
}

GameObject* SceneLink::get(const Component& owner) const {
  if (GameObject* o = cache_.get()) return o;
  if (path_.empty()) return nullptr;
  GameObject* found = nullptr;
  if (path_.rfind("./", 0) == 0) {
    if (Transform* t = owner.transform().find(path_.substr(2))) found = &t->gameObject();
  } else {
    // The first name may be any object of the scene (scene files include others, so it need not be a root).
    const auto slash = path_.find('/');
    // "Keeper/Body/Hips" looks up "Keeper" here and "Body/Hips" below it.
    GameObject* head = Scene::current().findIncludingInactive(path_.substr(0, slash));
    if (head && slash == std::string::npos)
      found = head;
    else if (head)
      if (Transform* t = head->transform().find(path_.substr(slash + 1))) found = &t->gameObject();
  }
  // A miss stores null, so the next call searches again.
  cache_.reset(found);
  return found;
}

Transform* SceneLink::transform(const Component& owner) const {
  GameObject* o = get(owner);
  return o ? &o->transform() : nullptr;
}

void SceneLink::set(GameObject* object) {
  cache_.reset(object);
}

void readLinks(const nlohmann::json& fields, const char* field, std::vector<SceneLink>& links) {
  auto it = fields.find(field);
  if (it == fields.end()) return;
  if (!it->is_array()) throw DataError(std::string("field '") + field + "' must be a list of object names");
  links.clear();
  for (const auto& e : *it) {
    if (!e.is_string()) throw DataError(std::string("field '") + field + "' must be a list of object names");
    links.emplace_back(e.get<std::string>());
  }
}

}  // namespace crease
