#pragma once
// Base of everything a scene owns (objects and their components) and the checked reference to it.

#include <cstdint>
#include <memory>
#include <string>

namespace crease {

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint64_t instanceId() const { return id_; }
  // Marked by destroy(); the object is removed at the end of the frame.
  bool isPendingDestroy() const { return pendingDestroy_; }
  // Whether delayed routines owned by this object may run now.
  virtual bool canRunRoutines() const { return !pendingDestroy_; }

 private:
  friend class Scene;
  uint64_t id_;
  bool pendingDestroy_ = false;
};

// A reference that knows when its target is gone: get() gives nullptr once the object was destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { reset(p); }
  void reset(T* p = nullptr) {
    ptr_ = p;
    if (p)
      weak_ = p->shared_from_this();
    else
      weak_.reset();
  }
  // Asked many times a frame: whether the owner still holds it is enough, no lock is taken.
  T* get() const { return weak_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const Object> weak_;
};

}  // namespace crease
