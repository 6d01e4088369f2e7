/*
 * Gathers the pairs that touch in a step and, in dispatch, compares them with the previous step's
 * to call enter and exit handlers. The add methods fill current_ and passed_; dispatch then makes
 * current_ the new touching_ and empties the other two before the first handler runs. Pairs are
 * stored as seen by the collider with the smaller instance id and turned round for the other side
 * on delivery.
 */
#include "platform/physics/contact_events.h"

#include "platform/game_object.h"
#include "platform/physics/rigidbody.h"

namespace crease::physics {

ContactTracker::Pair& ContactTracker::pairFor(std::map<Key, Pair>& pairs, Collider& a, Collider& b,
                                              bool* aIsFirst) {
  *aIsFirst = a.instanceId() < b.instanceId();
  Collider& first = *aIsFirst ? a : b;
  Collider& second = *aIsFirst ? b : a;
  // Colliders 7 and 3 share the key (3, 7) whichever is passed first, so a pair has one entry per
  // map.
  auto [it, added] = pairs.try_emplace(Key{first.instanceId(), second.instanceId()});
  if (added) {
    it->second.first = &first;
    it->second.second = &second;
    // Fixed when the pair is first added in a step; a later switch of isTrigger shows from the
    // next step's pair on.
    it->second.trigger = a.isTrigger() || b.isTrigger();
  }
  return it->second;
}

void ContactTracker::addContact(Collider& a, Collider& b, const ContactPoint& pointOnA, const Vec3& velocityA,
                                const Vec3& velocityB) {
  bool aFirst = false;
  Pair& p = pairFor(current_, a, b, &aFirst);
  ContactPoint cp = pointOnA;
  if (!aFirst) cp.normal = -cp.normal;
  p.contacts.push_back(cp);
  p.velocityFirst = aFirst ? velocityA : velocityB;
  p.velocitySecond = aFirst ? velocityB : velocityA;
}

void ContactTracker::addTouch(Collider& a, Collider& b) {
  bool aFirst = false;
  pairFor(current_, a, b, &aFirst);
}

void ContactTracker::addPassage(Collider& a, Collider& b) {
  bool aFirst = false;
  pairFor(passed_, a, b, &aFirst);
}

static void keepBoth(std::vector<std::shared_ptr<Object>>& keep, Collider& c) {
  keep.push_back(c.shared_from_this());
  keep.push_back(c.gameObject().shared_from_this());
}

void ContactTracker::dispatch() {
  struct Event {
    Pair pair;
    bool enter;
  };
  std::vector<Event> events;
  // Moving the pair out leaves its key in touching_, which the next two loops still look up.
  for (auto& [key, p] : touching_)
    if (!current_.count(key)) events.push_back({std::move(p), false});
  for (auto& [key, p] : current_)
    if (!touching_.count(key)) events.push_back({p, true});
  for (auto& [key, p] : passed_)
    if (!touching_.count(key) && !current_.count(key)) {
      events.push_back({p, true});
      events.push_back({std::move(p), false});
    }
  // Done before delivery, so a release() called while handlers run edits the new state and not the
  // list being delivered.
  touching_ = std::move(current_);
  current_.clear();
  passed_.clear();
  // Handlers may switch objects off or load a scene: every collider named by an event stays alive until
  // its event has been delivered.
  for (Event& e : events) {
    keepBoth(e.pair.keep, *e.pair.first);
    keepBoth(e.pair.keep, *e.pair.second);
  }
  for (const Event& e : events) deliver(e.pair, e.enter);
}

// Receivers: the components of the collider's object, and of its body's object when that
// is another one. Inactive, disabled and destroyed components hear nothing.
static std::vector<std::shared_ptr<Component>> receiversOf(Collider& self) {
  // A copy with shared ownership: a handler may remove components without upsetting the loop or
  // freeing one in use.
  std::vector<std::shared_ptr<Component>> out = self.gameObject().components();
  if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject()) {
    const auto& more = rb->gameObject().components();
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

void ContactTracker::deliver(const Pair& p, bool enter) {
  auto side = [&](Collider& self, Collider& other, bool selfIsFirst) {
    const auto receivers = receiversOf(self);
    if (p.trigger) {
      for (const auto& c : receivers) {
        // Asked just before each call, since an earlier handler may have switched this one off.
        if (c->isPendingDestroy() || !c->isActiveAndEnabled()) continue;
        if (enter)
          c->onTriggerEnter(other);
        else
          c->onTriggerExit(other);
      }
      return;
    }
    Collision col;
    col.collider = &other;
    col.gameObject = &other.gameObject();
    // Null when other has already left the world, as on an exit caused by disabling it.
    col.rigidbody = other.attachedRigidbody();
    if (enter) {
      col.contacts = p.contacts;
      if (!selfIsFirst)
        for (ContactPoint& cp : col.contacts) cp.normal = -cp.normal;
      // With velocities 10 and 2 along x, first sees 8 and second sees -8.
      col.relativeVelocity =
          selfIsFirst ? p.velocityFirst - p.velocitySecond : p.velocitySecond - p.velocityFirst;
    }
    for (const auto& c : receivers) {
      if (c->isPendingDestroy() || !c->isActiveAndEnabled()) continue;
      if (enter)
        c->onCollisionEnter(col);
      else
        c->onCollisionExit(col);
    }
  };
  side(*p.first, *p.second, true);
  // These receivers are gathered only after the first side's handlers have run.
  side(*p.second, *p.first, false);
}

void ContactTracker::release(Collider& c, bool keepAlive) {
  for (auto it = touching_.begin(); it != touching_.end();) {
    Pair& p = it->second;
    if (p.first != &c && p.second != &c) {
      ++it;
    } else if (keepAlive) {
      // Unless the pair is added again, the next dispatch misses it in current_ and reports its
      // exit, with both pointers still valid.
      keepBoth(p.keep, c);
      ++it;
    } else {
      // The pair is forgotten at once, so no exit follows for it.
      it = touching_.erase(it);
    }
  }
  for (auto* pairs : {&current_, &passed_})
    for (auto it = pairs->begin(); it != pairs->end();)
      it = (it->second.first == &c || it->second.second == &c) ? pairs->erase(it) : std::next(it);
}

void ContactTracker::clear() {
  current_.clear();
  passed_.clear();
  touching_.clear();
}

}  // namespace crease::physics
