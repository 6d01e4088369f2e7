#pragma once
// Delayed routines written as C++ coroutines: `co_await WaitForSeconds{2}` waits in game time.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace crease {

class Routine {
 public:
  struct promise_type {
    double wakeAt = 0;            // game time (or unscaled time) at which to resume
    int64_t wakeFrame = 0;        // and not before this frame
    bool realtime = false;        // wakeAt is unscaled time
    std::function<bool()> until;  // or: resume once this holds
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      destroy();
      h_ = o.h_;
      o.h_ = {};
    }
    return *this;
  }
  ~Routine() { destroy(); }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;

  bool done() const { return !h_ || h_.done(); }
  Handle release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  void destroy() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// Game-time wait: frozen while the time scale is 0.
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Unscaled wait: runs on while the game is paused.
struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resume at the routine phase of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace crease
