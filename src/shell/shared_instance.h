#pragma once
// The accessor behind every controller's SharedInstance: a cached reference to the live instance that is
// looked up again (first object of exactly that class) whenever it is empty or its object was destroyed.
// Nothing is created on demand; the result may be none.

#include "platform/object.h"
#include "platform/scene.h"

namespace crease {

template <class T>
T* sharedInstanceOf(Ref<T>& cache) {
  if (!cache) cache.reset(Scene::current().findObjectOfExactType<T>());
  return cache.get();
}

}  // namespace crease
