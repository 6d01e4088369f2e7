/*
 * Moves objects and components through their lifecycle. A registered component gets awake() and
 * onEnable() while its object is active, waits in a queue for start(), and from then on is called
 * by the phase loops. destroy() marks its target; destroyMarked() later runs the last hooks and
 * takes the marked ones out of the scene's lists. Scene changes are deferred too: loadScene()
 * notes a name, and endOfFrame() sweeps first and loads second.
 */
#include "platform/scene.h"

#include <algorithm>
#include <unordered_set>

#include <fmt/format.h>

#include "platform/gui.h"
#include "platform/resources.h"
#include "platform/scene_data.h"
#include "platform/time.h"

namespace crease {

static Scene* g_current = nullptr;

Scene::Scene() { g_current = this; }
Scene::~Scene() {
  // If this is the current scene, g_current still points here during the sweep, so an onDestroy()
  // that asks for Scene::current() gets this one.
  clear();
  if (g_current == this) g_current = nullptr;
}

Scene& Scene::current() {
  if (g_current) return *g_current;
  // Only used when no engine made one (unit tests of single modules). Built only here: its
  // constructor makes it the current scene, which must not replace a live engine scene.
  static Scene fallback;
  return fallback;
}

GameObject* Scene::createObject(std::string name, Transform* parent) {
  auto obj = std::make_shared<GameObject>(std::move(name));
  GameObject* raw = obj.get();
  adopt(std::move(obj));
  if (parent) raw->transform().setParent(parent, false);
  return raw;
}

void Scene::adopt(std::shared_ptr<GameObject> object) {
  object->scene_ = this;
  objects_.push_back(std::move(object));
}

void Scene::addSettingsReader(SettingsReader reader) {
  if (std::find(settingsReaders_.begin(), settingsReaders_.end(), reader) == settingsReaders_.end())
    settingsReaders_.push_back(reader);
}

void Scene::readSettings(const nlohmann::json& settings) const {
  for (SettingsReader reader : settingsReaders_) reader(settings);
}

void Scene::registerComponent(Component* c) {
  components_.push_back(c);
  ++componentsVersion_;
  // Indexed by Phase, so the entries must follow the enum's order. A component whose hooks() has
  // kUpdate and kGui set goes into phases_[1] and phases_[3] and is not walked by the other two
  // loops.
  static constexpr uint8_t kPhaseHook[kPhaseCount] = {Component::kFixedUpdate, Component::kUpdate,
                                                      Component::kLateUpdate, Component::kGui};
  for (size_t p = 0; p < kPhaseCount; ++p)
    if (c->hooks() & kPhaseHook[p]) phases_[p].push_back(c);
  if (c->hooks() & Component::kTriggers) ++Component::triggerListenersJoined_;
  if (onComponentAdded) onComponentAdded(*c);
}

void Scene::awakeIfActive(Component* c) {
  if (!c->gameObject().activeInHierarchy() || c->isPendingDestroy()) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    c->awake();
  }
  // Tested afresh because awake() may have disabled or destroyed the component. enableNotified_
  // pairs the calls: onDisable() goes to components that have had onEnable().
  if (c->enabled_ && !c->enableNotified_ && !c->isPendingDestroy()) {
    c->enableNotified_ = true;
    c->onEnable();
  }
  // May queue a component twice when its object is switched off and on before the start;
  // runPendingStarts() skips the second entry because started_ is set by then.
  if (!c->started_ && c->enabled_) pendingStart_.push_back(c);
}

void Scene::notifyActivation(GameObject& object, bool active) {
  // Collects the tree before any hook runs. Children that are themselves switched off are left out
  // with all below them, since they stay inactive either way. The loop uses an index because tree
  // grows while it is walked.
  std::vector<GameObject*> tree{&object};
  for (size_t i = 0; i < tree.size(); ++i)
    for (Transform* ch : tree[i]->transform().children())
      if (ch->gameObject().activeSelf()) tree.push_back(&ch->gameObject());
  for (GameObject* o : tree) {
    for (auto& c : o->components_) {
      if (active) {
        awakeIfActive(c.get());
      } else if (c->enableNotified_) {
        c->enableNotified_ = false;
        c->onDisable();
      }
    }
  }
}

void Scene::destroy(Object* target, float delay) {
  if (!target || target->pendingDestroy_) return;
  if (delay > 0) {
    // The target is not marked yet and stays in use until the delay ends. A target that is gone by
    // then makes the callback do nothing.
    Ref<Object> ref(target);
    // A delayed destruction is owned by the scene's clock, not by the target.
    static std::shared_ptr<Object> keeper = std::make_shared<Object>();
    Scheduler::instance().after(keeper.get(), delay, [this, ref] {
      if (Object* o = ref.get()) destroy(o, 0);
    });
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    markDestroyed(*go);
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    c->pendingDestroy_ = true;
  }
  anyMarked_ = true;
}

// Marks the whole tree below the object but does not set anyMarked_; callers must, or
// destroyMarked() returns at once.
void Scene::markDestroyed(GameObject& object) {
  object.pendingDestroy_ = true;
  for (auto& c : object.components_) c->pendingDestroy_ = true;
  for (Transform* ch : object.transform().children()) markDestroyed(ch->gameObject());
}

void Scene::dontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = &object->transform().root()->gameObject();
  if (!survivesLoad(root)) persistent_.push_back(root->instanceId());
}

bool Scene::survivesLoad(const GameObject* object) const {
  if (!object) return false;
  // Judged by the root at the time of asking: a plain object moved under a kept root survives, and
  // a kept root moved under a plain one does not.
  const GameObject* root = &const_cast<GameObject*>(object)->transform().root()->gameObject();
  return std::find(persistent_.begin(), persistent_.end(), root->instanceId()) != persistent_.end();
}

GameObject* Scene::find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const auto slash = path.find('/');
  // For "Room/Door/Handle" head is "Room", and "Door/Handle" goes to Transform::find(). Without a
  // slash, substr() yields the whole path and an object at any depth may match.
  const std::string_view head = path.substr(0, slash);
  for (auto& o : objects_) {
    if (o->isPendingDestroy() || o->name() != head || !o->activeInHierarchy()) continue;
    if (slash == std::string_view::npos) return o.get();
    if (o->transform().parent()) continue;  // a path starts at a root object
    if (Transform* t = o->transform().find(path.substr(slash + 1)))
      if (t->gameObject().activeInHierarchy()) return &t->gameObject();
  }
  return nullptr;
}

GameObject* Scene::findIncludingInactive(std::string_view name) const {
  for (auto& o : objects_)
    if (!o->isPendingDestroy() && o->name() == name) return o.get();
  return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (!o->isPendingDestroy() && o->tag() == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::findGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->isPendingDestroy() && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

// --- the loop -------------------------------------------------------------------------------------------

void Scene::runPendingStarts() {
  // Starts may add components; those wait for the next call.
  std::vector<Component*> batch;
  batch.swap(pendingStart_);
  for (Component* c : batch) {
    if (c->isPendingDestroy() || c->started_) continue;
    if (!c->isActiveAndEnabled()) {
      pendingStart_.push_back(c);  // starts when it is first active
      continue;
    }
    c->started_ = true;
    c->start();
  }
}

template <class F>
static void forEachRunnable(const std::vector<Component*>& list, F&& f) {
  // The length is fixed up front and entries are read by index, because a callback may append
  // components and reallocate the list; newcomers wait for the next pass. A callback must not
  // shrink it, which rules out clear() and loadSceneNow() from inside a component call.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c->isPendingDestroy() || !c->hasStarted() || !c->isActiveAndEnabled()) continue;
    f(c);
  }
}

void Scene::fixedUpdate() {
  // update() flushes the starts as well, so start() comes before the first call of either.
  // lateUpdate() and onGUI() do not: they pass over a component made during update() until the
  // next flush.
  runPendingStarts();
  forEachRunnable(phases_[kFixedPhase], [](Component* c) { c->fixedUpdate(); });
}
void Scene::update() {
  runPendingStarts();
  forEachRunnable(phases_[kUpdatePhase], [](Component* c) { c->update(); });
}
void Scene::lateUpdate() {
  forEachRunnable(phases_[kLatePhase], [](Component* c) { c->lateUpdate(); });
}
void Scene::onGUI() {
  // Every component's GUI call starts from the GUI's default state (matrix, colour, depth, enabled).
  forEachRunnable(phases_[kGuiPhase], [](Component* c) {
    Gui::beginCall();
    c->onGUI();
    Gui::endCall();
  });
}
void Scene::broadcastPause(bool paused) {
  forEachRunnable(components_, [paused](Component* c) { c->onApplicationPause(paused); });
}
void Scene::broadcastQuit() {
  forEachRunnable(components_, [](Component* c) { c->onApplicationQuit(); });
}

void Scene::destroyMarked() {
  if (!anyMarked_) return;
  // Reset before the hooks run: a destroy() made inside onDisable() or onDestroy() sets it again,
  // so the next sweep is not skipped.
  anyMarked_ = false;
  // Components first: each marked one hears onDisable/onDestroy once, then leaves every list.
  std::unordered_set<Component*> dead;
  for (Component* c : components_) {
    if (!c->isPendingDestroy()) continue;
    if (c->enableNotified_) {
      c->enableNotified_ = false;
      if (c->awoken_) c->onDisable();
    }
    if (c->awoken_) c->onDestroy();
    if (onComponentRemoved) onComponentRemoved(*c);
    dead.insert(c);
  }
  if (dead.empty() && std::none_of(objects_.begin(), objects_.end(),
                                   [](auto& o) { return o->isPendingDestroy(); }))
    return;
  auto gone = [&](Component* c) { return dead.count(c) > 0; };
  components_.erase(std::remove_if(components_.begin(), components_.end(), gone), components_.end());
  // Makes componentsOfType() rebuild its lists, which would otherwise keep pointers to components
  // released below.
  ++componentsVersion_;
  for (auto& list : phases_) list.erase(std::remove_if(list.begin(), list.end(), gone), list.end());
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), gone), pendingStart_.end());
  for (auto& o : objects_) {
    auto& cs = o->components_;
    cs.erase(std::remove_if(cs.begin(), cs.end(), [&](auto& c) { return dead.count(c.get()) > 0; }),
             cs.end());
  }
  // Then objects: unlink whole marked trees before releasing them.
  std::vector<std::shared_ptr<GameObject>> keep, drop;
  for (auto& o : objects_) (o->isPendingDestroy() ? drop : keep).push_back(o);
  for (auto& o : drop) {
    o->transform().unlinkAll();
    persistent_.erase(std::remove(persistent_.begin(), persistent_.end(), o->instanceId()), persistent_.end());
  }
  // After the swap keep holds the old full list, so the scene's last reference to a dropped object
  // goes when keep is destroyed on return, with objects_ already in its final state.
  objects_.swap(keep);
  drop.clear();
}

void Scene::endOfFrame() {
  destroyMarked();
  if (!pendingScene_.empty()) {
    std::string next;
    // Emptied before loading, so a loadScene() made by a new object's awake() is kept for the next
    // endOfFrame().
    next.swap(pendingScene_);
    doLoad(next);
  }
}

bool Scene::loadScene(const std::string& sceneName) {
  if (!Resources::exists("scenes/" + sceneName, {".json"})) {
    loadFailure_ = LoadFailure{sceneName, fmt::format("no such scene file scenes/{}.json", sceneName)};
    return false;
  }
  pendingScene_ = sceneName;
  return true;
}

std::optional<Scene::LoadFailure> Scene::takeLoadFailure() {
  std::optional<LoadFailure> failure;
  failure.swap(loadFailure_);
  return failure;
}

bool Scene::loadSceneNow(const std::string& sceneName) {
  destroyMarked();
  doLoad(sceneName);
  return name_ == sceneName;
}

void Scene::doLoad(const std::string& sceneName) {
  for (auto& o : objects_)
    if (!survivesLoad(o.get())) markDestroyed(*o);
  anyMarked_ = true;
  destroyMarked();
  try {
    Json doc = data::loadFile("scenes/" + sceneName);
    // Set before building, so awake() in the new scene reads the new name.
    name_ = sceneName;
    buildFromJson(doc, "scenes/" + sceneName + ".json");
  } catch (const DataError& e) {
    loadFailure_ = LoadFailure{sceneName, e.what()};
    name_ = sceneName;
  }
}

void Scene::clear() {
  // Objects kept by dontDestroyOnLoad() go as well.
  for (auto& o : objects_) markDestroyed(*o);
  anyMarked_ = true;
  persistent_.clear();
  destroyMarked();
  pendingStart_.clear();
  pendingScene_.clear();
}

}  // namespace crease
