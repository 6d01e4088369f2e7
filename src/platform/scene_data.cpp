/*
 * Turns JSON scene and template files into live objects. The registry maps a type text to a
 * factory, the field readers throw DataError on bad values, and the Builder walks an entry and its
 * children, creating objects and configuring components. Components stay out of the scene's lists
 * until the whole tree stands; then finish() registers and wakes them, while a build error leads
 * to abandon(). Scene loading and both instantiate() calls share this path.
 */
#include "platform/scene_data.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <map>

#include "platform/resources.h"
#include "platform/scene.h"

namespace crease {

// --- registry ---------------------------------------------------------------------------------------------

static std::map<std::string, ComponentRegistry::Factory, std::less<>>& factories() {
  // Built on first use, so add() works from static initialisers whatever order they run in.
  // std::less<> lets find() take a string_view without making a string.
  static std::map<std::string, ComponentRegistry::Factory, std::less<>> f;
  return f;
}

void ComponentRegistry::add(std::string typeName, Factory factory) { factories()[std::move(typeName)] = std::move(factory); }

std::shared_ptr<Component> ComponentRegistry::create(std::string_view typeName) {
  auto it = factories().find(typeName);
  return it == factories().end() ? nullptr : it->second();
}

bool ComponentRegistry::has(std::string_view typeName) { return factories().find(typeName) != factories().end(); }

// --- field readers ----------------------------------------------------------------------------------------

namespace data {

static DataError fieldError(const char* field, const char* expected) {
  return DataError(fmt::format("field '{}' must be {}", field, expected));
}

// A missing field gives the fallback, but a present one of the wrong kind, null included, throws;
// the other get functions follow the same rule.
float getFloat(const Json& j, const char* field, float fallback) {
  auto it = j.find(field);
  if (it == j.end()) return fallback;
  if (!it->is_number()) throw fieldError(field, "a number");
  return it->get<float>();
}

int getInt(const Json& j, const char* field, int fallback) {
  auto it = j.find(field);
  if (it == j.end()) return fallback;
  // 3 passes but 3.0 throws, because the parser stores it as a floating-point number.
  if (!it->is_number_integer()) throw fieldError(field, "an integer");
  return it->get<int>();
}

bool getBool(const Json& j, const char* field, bool fallback) {
  auto it = j.find(field);
  if (it == j.end()) return fallback;
  if (!it->is_boolean()) throw fieldError(field, "true or false");
  return it->get<bool>();
}

std::string getString(const Json& j, const char* field, const std::string& fallback) {
  auto it = j.find(field);
  if (it == j.end()) return fallback;
  if (!it->is_string()) throw fieldError(field, "a text");
  return it->get<std::string>();
}

Vec3 toVec3(const Json& v, const std::string& what) {
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
    throw DataError(fmt::format("field '{}' must be [x, y, z]", what));
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

Vec3 getVec3(const Json& j, const char* field, const Vec3& fallback) {
  auto it = j.find(field);
  if (it == j.end()) return fallback;
  return toVec3(*it, field);
}

Color getColor(const Json& j, const char* field, const Color& fallback) {
  auto it = j.find(field);
  if (it == j.end()) return fallback;
  const Json& v = *it;
  if (!v.is_array() || (v.size() != 3 && v.size() != 4))
    throw fieldError(field, "[r, g, b] or [r, g, b, a]");
  for (auto& e : v)
    if (!e.is_number()) throw fieldError(field, "[r, g, b] or [r, g, b, a]");
  // [1, 0.5, 0] becomes {1, 0.5, 0, 1}: a missing alpha is opaque. Values are not clamped here.
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
}

Json loadFile(const std::string& resourcePath) {
  auto asset = Resources::load<TextAsset>(resourcePath);
  if (!asset) throw DataError(fmt::format("{}: no such data file", resourcePath));
  try {
    return Json::parse(asset->text());
  } catch (const Json::parse_error& e) {
    // Parse errors become DataError, the type that doLoad() and instantiate() catch.
    throw DataError(fmt::format("{}.json: {}", resourcePath, e.what()));
  }
}

}  // namespace data

// --- building objects -------------------------------------------------------------------------------------

struct Scene::Builder {
  Scene& scene;
  std::vector<GameObject*> built;
  std::vector<Component*> components;

  GameObject* build(const Json& entry, Transform* parent, const std::string& where, int depth) {
    // Template steps count as levels too, so a template that names itself ends here instead of
    // recursing without end. Depth 64 still builds, 65 throws.
    if (depth > 64) throw DataError(where + ": objects nested too deep");
    if (!entry.is_object()) throw DataError(where + ": an object entry must be a JSON object");
    std::string name = data::getString(entry, "name", "GameObject");
    const std::string here = where + "/" + name;

    GameObject* obj = nullptr;
    if (auto t = entry.find("template"); t != entry.end()) {
      if (!t->is_string()) throw DataError(here + ": field 'template' must be a text");
      const Json tmpl = data::loadFile(t->get<std::string>());
      obj = build(tmpl, parent, t->get<std::string>() + ".json", depth + 1);
      // "GameObject" is the fallback used above, so an entry without a name keeps the template's
      // name. The inner build() has already put obj into built.
      obj->setName(name == "GameObject" ? obj->name() : name);
    } else {
      obj = scene.createObject(name, parent);
      built.push_back(obj);
    }
    // Replaces the data the inner build() stored for a template. The outer entry still names that
    // template, so a later copy repeats both the template and its overrides.
    obj->data_ = std::make_shared<const Json>(entry);
    try {
      // Fields are set when present and not by fallback; otherwise an entry that just moves a
      // template would reset its tag, layer and scale.
      if (entry.contains("tag")) obj->setTag(data::getString(entry, "tag", "Untagged"));
      if (entry.contains("layer")) obj->setLayer(data::getInt(entry, "layer", 0));
      auto& tr = obj->transform();
      if (entry.contains("position")) tr.setLocalPosition(data::getVec3(entry, "position", {}));
      if (entry.contains("rotation")) tr.setLocalEulerAngles(data::getVec3(entry, "rotation", {}));
      if (entry.contains("scale")) tr.setLocalScale(data::getVec3(entry, "scale", Vec3(1)));
      if (entry.contains("active")) {
        obj->active_ = data::getBool(entry, "active", true);
        GameObject::hierarchyChanged();
      }
    } catch (const DataError& e) {
      // Adds the object's path, giving for example "scenes/hall.json/Door: field 'layer' must be
      // an integer". Children are built outside this try, so their errors are not prefixed twice.
      throw DataError(here + ": " + e.what());
    }
    if (auto cs = entry.find("components"); cs != entry.end()) {
      if (!cs->is_array()) throw DataError(here + ": field 'components' must be a list");
      for (const Json& c : *cs) {
        const std::string type = c.is_object() ? data::getString(c, "type", "") : "";
        auto comp = ComponentRegistry::create(type);
        if (!comp) throw DataError(here + ": unknown component type '" + type + "'");
        try {
          // owner_ is not set yet, so configure() must work from its JSON and not reach for its
          // object.
          comp->configure(c);
        } catch (const DataError& e) {
          throw DataError(here + " (" + type + "): " + e.what());
        } catch (const Json::exception& e) {
          throw DataError(here + " (" + type + "): " + e.what());
        }
        comp->owner_ = obj;
        obj->components_.push_back(comp);
        components.push_back(comp.get());
      }
    }
    if (auto ch = entry.find("children"); ch != entry.end()) {
      if (!ch->is_array()) throw DataError(here + ": field 'children' must be a list");
      for (const Json& c : *ch) build(c, &obj->transform(), here, depth + 1);
    }
    return obj;
  }

  // Registration and awake come after the whole tree exists, so awake() can find its neighbours.
  void finish() {
    // Two passes, so the first awake() already finds the whole tree's components in the scene's
    // lists.
    for (Component* c : components) scene.registerComponent(c);
    for (Component* c : components) scene.awakeIfActive(c);
  }

  // Nothing of a rejected file stays: its components were never registered or awoken, so they are
  // dropped at once, and its objects leave with the frame's other destroyed objects.
  void abandon() {
    for (GameObject* o : built) o->components_.clear();
    // built holds children as well as parents; destroy() returns at once for those a parent's call
    // has marked.
    for (GameObject* o : built) scene.destroy(o);
  }
};

void Scene::buildFromJson(const Json& doc, const std::string& sourceName) {
  if (!doc.is_object()) throw DataError(sourceName + ": a scene file must be a JSON object");
  auto objs = doc.find("objects");
  if (objs == doc.end() || !objs->is_array()) throw DataError(sourceName + ": field 'objects' must be a list");
  Builder b{*this, {}, {}};
  try {
    for (const Json& entry : *objs) b.build(entry, nullptr, sourceName, 0);
  } catch (...) {
    b.abandon();
    throw;
  }
  // Read after the objects were built and before finish(), so a rejected object list changes no
  // settings and awake() sees the new ones.
  if (auto s = doc.find("settings"); s != doc.end()) readSettings(*s);
  b.finish();
}

GameObject* Scene::instantiate(const std::string& templatePath, const Vec3& position, const Quat& rotation,
                               Transform* parent) {
  Builder b{*this, {}, {}};
  GameObject* root = nullptr;
  try {
    root = b.build(data::loadFile(templatePath), parent, templatePath + ".json", 0);
  } catch (const DataError& e) {
    b.abandon();
    spdlog::error("template not instantiated: {}", e.what());
    return nullptr;
  }
  // Name and pose are set before finish(), so awake() sees the final values. The arguments replace
  // the template's own position and rotation; its scale stays.
  root->setName(root->name() + "(Clone)");
  root->transform().setPosition(position);
  root->transform().setRotation(rotation);
  b.finish();
  return root;
}

GameObject* Scene::instantiate(GameObject& original, const Vec3& position, const Quat& rotation,
                               Transform* parent) {
  if (!original.data_) {
    spdlog::error("object '{}' was not built from data and cannot be copied", original.name());
    return nullptr;
  }
  Builder b{*this, {}, {}};
  GameObject* root = nullptr;
  try {
    // Built from the stored entry, so children and components added at run time are not in the
    // copy.
    root = b.build(*original.data_, parent, "copy of " + original.name(), 0);
  } catch (const DataError& e) {
    b.abandon();
    spdlog::error("copy not made: {}", e.what());
    return nullptr;
  }
  root->setName(original.name() + "(Clone)");
  root->transform().setPosition(position);
  root->transform().setRotation(rotation);
  // Fields that are not data (set at run time) come across component by component.
  const auto& from = original.components();
  const auto& to = root->components();
  // Pairs components by position, so both lists must be in the same order; extra ones on either
  // side are left alone. The loop covers the root's components and does not descend into children.
  for (size_t i = 0; i < from.size() && i < to.size(); ++i) to[i]->copyFrom(*from[i]);
  b.finish();
  return root;
}

}  // namespace crease
