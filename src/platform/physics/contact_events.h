#pragma once
// Internal to the physics module: turns the touching collider pairs of each step into enter and exit
// calls, without duplicates and in a stable order.

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/physics/collider.h"

namespace crease::physics {

class ContactTracker {
 public:
  // Filling one step: contacts seen by the narrow phase, and touches found by swept bodies.
  // `normal` points from b towards a; velocities are those of the bodies before the step.
  void addContact(Collider& a, Collider& b, const ContactPoint& pointOnA, const Vec3& velocityA,
                  const Vec3& velocityB);
  void addTouch(Collider& a, Collider& b);
  // A trigger that a swept body went into and out of again within the step.
  void addPassage(Collider& a, Collider& b);
  // Compares the step's pairs with the last step's and calls the handlers: exits first, then enters,
  // each in order of the colliders' instance ids; then, for each passage that is neither touching now
  // nor was at the last dispatch, an enter and its exit.
  void dispatch();

  // A collider leaves the world: its pairs end at the next dispatch. With keepAlive the collider and
  // its object are kept until then, so the exit can name them even when they are destroyed meanwhile.
  void release(Collider& c, bool keepAlive);
  void clear();
  size_t touchingCount() const { return touching_.size(); }

 private:
  using Key = std::pair<uint64_t, uint64_t>;  // instance ids, smaller first
  struct Pair {
    Collider* first = nullptr;  // the collider with the smaller id
    Collider* second = nullptr;
    bool trigger = false;
    std::vector<ContactPoint> contacts;  // seen from `first`
    Vec3 velocityFirst{0};
    Vec3 velocitySecond{0};
    std::vector<std::shared_ptr<Object>> keep;  // colliders and objects kept for a pending exit
  };
  static Pair& pairFor(std::map<Key, Pair>& pairs, Collider& a, Collider& b, bool* aIsFirst);
  static void deliver(const Pair& p, bool enter);

  std::map<Key, Pair> current_;   // filling for this step
  std::map<Key, Pair> passed_;    // filling for this step: triggers gone through
  std::map<Key, Pair> touching_;  // as of the last dispatch
};

}  // namespace crease::physics
