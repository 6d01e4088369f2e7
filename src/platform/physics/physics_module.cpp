// The physics module's entry points: the loop's step and reset, the Physics queries and settings, and
// the component registrations.

#include <charconv>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "platform/engine_modules.h"
#include "platform/game_object.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world.h"
#include "platform/scene.h"
#include "platform/scene_data.h"

namespace crease {

using physics::World;

Rigidbody* RaycastHit::rigidbody() const {
  return collider ? collider->attachedRigidbody() : nullptr;
}
GameObject* RaycastHit::gameObject() const {
  return collider ? &collider->gameObject() : nullptr;
}

bool Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                      RaycastHit* hit, QueryTriggers triggers) {
  std::vector<RaycastHit> hits;
  // The false asks for the nearest hit only. Taking front() below relies on a true result meaning
  // that at least one hit was stored.
  if (!World::instance().raycast(origin, direction, maxDistance, layerMask, triggers, false, hits))
    return false;
  if (hit) *hit = hits.front();
  return true;
}

std::vector<RaycastHit> Physics::raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggers triggers) {
  std::vector<RaycastHit> hits;
  World::instance().raycast(origin, direction, maxDistance, layerMask, triggers, true, hits);
  return hits;
}

void Physics::setGravity(const Vec3& g) {
  physics::settings().gravity = g;
  // get() does not create a world just to change a setting; a world made later reads the stored
  // settings in its constructor.
  if (World* w = World::get()) w->applySettings(false);
}

Vec3 Physics::gravity() {
  return physics::settings().gravity;
}

static bool validLayer(int l) {
  return l >= 0 && l < Physics::kLayerCount;
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
  // The layers serve as array indexes and shift counts below, and a shift by 32 or by a negative
  // number is undefined.
  if (!validLayer(a) || !validLayer(b)) {
    spdlog::error("ignoreLayerCollision: layers must be 0 to 31, not {} and {}", a, b);
    return;
  }
  auto& mask = physics::settings().ignoreMask;
  const auto ua = static_cast<size_t>(a);
  const auto ub = static_cast<size_t>(b);
  if (ignore) {
    // The table is kept symmetric so that a lookup may name the layers in either order: layers 3
    // and 5 set bit 5 in row 3 and bit 3 in row 5.
    mask[ua] |= 1u << b;
    mask[ub] |= 1u << a;
  } else {
    mask[ua] &= ~(1u << b);
    mask[ub] &= ~(1u << a);
  }
  // Passing true re-adds the objects, because pairs that already exist are not filtered again.
  if (World* w = World::get()) w->applySettings(true);
}

bool Physics::getIgnoreLayerCollision(int a, int b) {
  return physics::settings().ignores(a, b);
}

void Physics::setBounceThreshold(float unitsPerSecond) {
  physics::settings().bounceThreshold = std::max(0.0f, unitsPerSecond);
  if (World* w = World::get()) w->applySettings(false);
}

float Physics::bounceThreshold() {
  return physics::settings().bounceThreshold;
}

void registerPhysicsComponents() {
  ComponentRegistry::add<Rigidbody>("Rigidbody");
  ComponentRegistry::add<BoxCollider>("BoxCollider");
  ComponentRegistry::add<SphereCollider>("SphereCollider");
  ComponentRegistry::add<CapsuleCollider>("CapsuleCollider");
  ComponentRegistry::add<CharacterController>("CharacterController");
}

namespace modules {

void physicsStep(float fixedDt) {
  World::instance().step(fixedDt);
}

void readPhysicsSettings(const nlohmann::json& sceneSettings) {
  auto& mask = physics::settings().ignoreMask;
  // Cleared before the section is looked up, so a scene without one starts with no ignored pairs
  // instead of those of the scene before.
  mask.fill(0);
  const auto physics = sceneSettings.find("physics");
  if (physics == sceneSettings.end()) return;
  // On a JSON value that is not an object, find gives end(), so this lookup may come before the
  // type test.
  const auto touches = physics->find("layerTouches");
  if (!physics->is_object() || touches == physics->end() || !touches->is_object()) {
    spdlog::error("scene '{}' settings: 'physics' must be {{\"layerTouches\": {{\"LAYER\": [LAYERS]}}}}",
                  Scene::current().name());
    return;
  }
  for (const auto& [layer, others] : touches->items()) {
    int a = -1;
    const auto [end, ec] = std::from_chars(layer.data(), layer.data() + layer.size(), a);
    // The whole key must be consumed: "3x" parses as 3 but stops at the x and is refused.
    if (ec != std::errc() || end != layer.data() + layer.size() || !validLayer(a) || !others.is_array()) {
      spdlog::error(
          "scene '{}' settings: 'layerTouches': '{}' must name a layer 0 to 31 with a list of layers",
          Scene::current().name(), layer);
      continue;
    }
    // Closes the layer to all others, then opens the listed ones. Both directions are written each
    // time, so a later entry can undo an earlier one: "3": [5] followed by "5": [] leaves 3 and 5
    // apart.
    for (int b = 0; b < Physics::kLayerCount; ++b) Physics::ignoreLayerCollision(a, b, true);
    for (const auto& other : others)
      if (other.is_number_integer() && validLayer(other.get<int>()))
        Physics::ignoreLayerCollision(a, other.get<int>(), false);
  }
}

void resetPhysics() {
  World::destroy();
  // The next use builds a new world, whose constructor reads the defaults restored here.
  physics::settings() = physics::Settings{};
}

}  // namespace modules
}  // namespace crease
