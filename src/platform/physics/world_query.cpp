/*
 * Answers ray queries against the Bullet world. A raycast syncs first, so the ray meets the scene
 * where game code last put it, then the callback filters what Bullet finds by trigger flag and
 * layer mask. The kept hits become distances, points and unit normals, nearest first.
 */
#include <algorithm>

#include "platform/game_object.h"
#include "platform/physics/world.h"

namespace crease::physics {

namespace {

// Bullet's rays need an end; this is far beyond any stadium.
constexpr float kLongestRay = 1e5f;

struct RayCallback : btCollisionWorld::RayResultCallback {
  uint32_t mask;
  bool triggers;
  bool all;
  struct Hit {
    float fraction;
    btVector3 normal;
    Collider* collider;
  };
  std::vector<Hit> hits;

  RayCallback(uint32_t m, bool t, bool a) : mask(m), triggers(t), all(a) {}

  // Works on whole objects, before the exact test. The layer mask has to wait for addSingleResult,
  // because one body's compound can hold colliders of objects on different layers.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Proxy* p = World::proxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return p && !p->colliders.empty() && (triggers || !p->trigger);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const Proxy* p = World::proxyOf(r.m_collisionObject);
    const ColliderEntry* e =
        p ? p->colliderAt(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1) : nullptr;
    if (!e) return m_closestHitFraction;
    const int layer = e->collider->gameObject().layer();
    // A layer outside the valid range counts as layer 0, which also keeps the shift defined.
    const uint32_t bit = layer >= 0 && layer < Physics::kLayerCount ? 1u << layer : 1u;
    if ((mask & bit) == 0) return m_closestHitFraction;
    const btVector3 normal = normalInWorldSpace
                                 ? r.m_hitNormalLocal
                                 : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Leaving the closest fraction alone keeps the ray at full length, so farther hits still get
    // reported; the single-hit branch below shortens it instead.
    if (all) {
      hits.push_back({r.m_hitFraction, normal, e->collider});
      return m_closestHitFraction;
    }
    if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    hits.assign(1, {r.m_hitFraction, normal, e->collider});
    return r.m_hitFraction;
  }
};

}  // namespace

bool World::raycast(const Vec3& origin, const Vec3& dir, float maxDistance, uint32_t mask, QueryTriggers q,
                    bool all, std::vector<RaycastHit>& out) {
  out.clear();
  const float len = glm::length(dir);
  // Written as negated comparisons so that a NaN direction or distance is rejected too.
  if (!(len > 1e-8f) || !(maxDistance > 0) || glm::any(glm::isnan(origin))) return false;
  sync();
  const float reach = std::min(maxDistance, kLongestRay);
  const Vec3 unit = dir / len;
  const btVector3 from = toBt(origin);
  const btVector3 to = toBt(origin + unit * reach);
  RayCallback cb(mask, q == QueryTriggers::Collide, all);
  world_.rayTest(from, to, cb);
  for (const auto& h : cb.hits) {
    RaycastHit hit;
    // Fractions run along the clamped ray: with a reach of 50, a fraction of 0.2 is 10 units.
    hit.distance = h.fraction * reach;
    hit.point = origin + unit * hit.distance;
    hit.normal = glm::normalize(toVec(h.normal));
    hit.collider = h.collider;
    out.push_back(hit);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return !out.empty();
}

}  // namespace crease::physics
