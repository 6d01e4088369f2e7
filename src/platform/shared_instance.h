#pragma once
// The lookup behind every controller's SharedInstance: a cached reference to the live instance that is
// looked up again (first object of exactly that class on an active object) whenever it is empty or its
// object was destroyed. Nothing is created on demand; the result may be none.

#include "platform/object.h"
#include "platform/scene.h"

namespace crease {

template <class T>
T* sharedInstanceOf(Ref<T>& cache) {
  if (!cache) cache.reset(Scene::current().findObjectOfExactType<T>());
  return cache.get();
}

// Gives a controller class its SharedInstance() and the means to empty the cache (a controller whose
// figure is swapped, created or destroyed forgets the old one).
template <class T>
class HasSharedInstance {
 public:
  static T* SharedInstance() { return sharedInstanceOf(cache_); }
  static void emptySharedInstance() { cache_.reset(); }
  // Sets the cache directly: a stand-in subclass in a test is not found by the lookup of exactly T.
  static void setSharedInstance(T* instance) { cache_.reset(instance); }

 private:
  static inline Ref<T> cache_;
};

}  // namespace crease
