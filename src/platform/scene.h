#pragma once
// The live scene: owns every object, runs the lifecycle calls, finds objects, loads scenes by name,
// and keeps the objects that survive scene loads.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/game_object.h"

namespace crease {

class Scene {
 public:
  Scene();
  ~Scene();
  static Scene& current();

  const std::string& name() const { return name_; }

  GameObject* createObject(std::string name, Transform* parent = nullptr);
  // Builds an object tree from a template file (data/<path>.json), named "<its name>(Clone)"; nullptr
  // (logged) when it is missing or bad, and then nothing else of the frame changes.
  GameObject* instantiate(const std::string& templatePath, const Vec3& position, const Quat& rotation,
                          Transform* parent = nullptr);
  // Copies a data-built object (and its children) from its data; components then get copyFrom().
  GameObject* instantiate(GameObject& original, const Vec3& position, const Quat& rotation,
                          Transform* parent = nullptr);

  // Marks the object (and its children) or component; removed at the end of the frame, or after `delay`
  // seconds of game time.
  void destroy(Object* target, float delay = 0);
  void dontDestroyOnLoad(GameObject* object);
  bool survivesLoad(const GameObject* object) const;

  // Lookups over live objects. find() and the tag lookups see active objects only.
  GameObject* find(std::string_view nameOrPath) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
  // Includes inactive objects.
  GameObject* findIncludingInactive(std::string_view name) const;
  const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }

  // First live component of exactly class T (not a subclass), on an active object.
  template <class T>
  T* findObjectOfExactType() const {
    for (Component* c : components_)
      if (!c->isPendingDestroy() && typeid(*c) == typeid(T) && c->gameObject().activeInHierarchy())
        return static_cast<T*>(c);
    return nullptr;
  }
  template <class T>
  T* findObjectOfType() const {
    for (Component* c : componentsOfType<T>())
      if (!c->isPendingDestroy() && c->gameObject().activeInHierarchy()) return dynamic_cast<T*>(c);
    return nullptr;
  }
  template <class T>
  std::vector<T*> findObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : componentsOfType<T>())
      if (!c->isPendingDestroy() && c->gameObject().activeInHierarchy()) out.push_back(dynamic_cast<T*>(c));
    return out;
  }

  // Scene loading: takes effect at the end of the frame. Returns false when no such scene file exists.
  bool loadScene(const std::string& sceneName);
  bool isLoading() const { return !pendingScene_.empty(); }
  // Loads now (start-up, tests). Throws nothing; a bad file leaves an empty scene and a load failure.
  bool loadSceneNow(const std::string& sceneName);
  // A scene that could not be loaded (a missing or bad file), with why; the engine takes it at the end
  // of the frame and decides what happens next.
  struct LoadFailure {
    std::string scene;
    std::string why;  // names the file, and the object and field when one is at fault
  };
  std::optional<LoadFailure> takeLoadFailure();
  // Builds objects from a scene document into the current scene (tests, tools). Throws DataError.
  void buildFromJson(const nlohmann::json& doc, const std::string& sourceName);
  void clear();

  // The engine loop.
  void runPendingStarts();
  void fixedUpdate();
  void update();
  void lateUpdate();
  void onGUI();  // one GUI call per started, active component, inside a pass the caller opens
  void broadcastPause(bool paused);
  void broadcastQuit();
  void endOfFrame();  // destroys marked objects, then performs a pending scene load

  // Hooks of the engine's other modules.
  std::function<void(Component&)> onComponentAdded;
  std::function<void(Component&)> onComponentRemoved;
  // Readers of the "settings" block of a scene file (each module takes its part), called in the order
  // added; adding one that is there already does nothing.
  using SettingsReader = void (*)(const nlohmann::json&);
  void addSettingsReader(SettingsReader reader);
  void readSettings(const nlohmann::json& settings) const;
  // Creation order; marked ones stay until the end of the frame.
  const std::vector<Component*>& liveComponents() const { return components_; }

 private:
  friend class GameObject;
  friend class Component;
  std::vector<SettingsReader> settingsReaders_;
  struct Builder;
  void adopt(std::shared_ptr<GameObject> object);
  void registerComponent(Component* c);
  void awakeIfActive(Component* c);
  void notifyActivation(GameObject& object, bool active);
  void markDestroyed(GameObject& object);
  void destroyMarked();
  void doLoad(const std::string& sceneName);

  // The components that are a T, in creation order, kept until a component comes or goes: the type
  // lookups are asked every frame (the cameras), and testing every component's type is not cheap.
  template <class T>
  const std::vector<Component*>& componentsOfType() const {
    TypeList& list = typeLists_[std::type_index(typeid(T))];
    if (list.version != componentsVersion_) {
      list.components.clear();
      for (Component* c : components_)
        if (dynamic_cast<T*>(c)) list.components.push_back(c);
      list.version = componentsVersion_;
    }
    return list.components;
  }
  struct TypeList {
    uint64_t version = 0;
    std::vector<Component*> components;
  };
  mutable std::unordered_map<std::type_index, TypeList> typeLists_;
  uint64_t componentsVersion_ = 1;  // changes whenever components_ does

  std::string name_;
  std::string pendingScene_;
  std::optional<LoadFailure> loadFailure_;
  std::vector<std::shared_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order; valid until end of frame removes them
  // components_ with the fixed update, update, late update or GUI call of their own, in the same order.
  enum Phase { kFixedPhase, kUpdatePhase, kLatePhase, kGuiPhase, kPhaseCount };
  std::array<std::vector<Component*>, kPhaseCount> phases_;
  std::vector<Component*> pendingStart_;
  std::vector<uint64_t> persistent_;
  bool anyMarked_ = false;
};

}  // namespace crease
