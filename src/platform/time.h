#pragma once
// Clocks of the frame and physics loops, the time scale, and the delayed routines that wait in game time.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/routine.h"

namespace crease {

class Time {
 public:
  // The fixed physics step; 0.01 s keeps a 120 units/s ball to 1.2 units per step.
  static constexpr float kFixedDeltaTime = 0.01f;

  // Inside a physics step this is the step length, as the step's code expects.
  static float deltaTime() { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static float fixedDeltaTime() { return kFixedDeltaTime; }
  static float time() { return static_cast<float>(time_); }
  static double timeAsDouble() { return time_; }
  static float unscaledTime() { return static_cast<float>(unscaledTime_); }
  static float timeScale() { return timeScale_; }
  static void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  static int64_t frameCount() { return frameCount_; }
  // Counts the rules keep in GUI passes are counted at a steady 60 passes a second of the unscaled clock,
  // whatever the display's rate, so they mean the same time at 60 Hz, at 120 Hz and headless: this frame
  // completes this many of them (1 a frame at 60 Hz, every other frame at 120 Hz, 2 a frame at 30 Hz).
  static constexpr int kPassesPerSecond = 60;
  static int passTicks() { return passTicks_; }

  // Driven by the engine loop.
  static void beginFrame(float unscaledDt);
  static void setInFixedStep(bool on) { inFixedStep_ = on; }
  static void reset();

 private:
  static inline float deltaTime_ = 0;
  static inline float unscaledDeltaTime_ = 0;
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline float timeScale_ = 1;
  static inline int64_t frameCount_ = 0;
  static inline int64_t passesDone_ = 0;
  static inline int passTicks_ = 0;
  static inline bool inFixedStep_ = false;
};

// Runs delayed routines, delayed calls and repeating calls, each owned by an object; an owner that is
// destroyed (or whose object is inactive) loses its routines.
class Scheduler {
 public:
  using Id = uint64_t;

  static Scheduler& instance();

  Id start(Object* owner, Routine routine);
  Id after(Object* owner, float seconds, std::function<void()> fn);
  // Repeating call by name: first after `first` seconds, then every `period` (0 = once).
  void invoke(Object* owner, const std::string& name, float first, float period, std::function<void()> fn);
  void cancelInvoke(const Object* owner, const std::string& name);
  void cancelAllInvokes(const Object* owner);
  bool isInvoking(const Object* owner, const std::string& name) const;
  // Stops the routines and delayed calls of the owner (not its named repeating calls).
  void stopAll(const Object* owner);
  void stop(Id id);
  size_t pendingCount() const { return entries_.size(); }

  // The routine phase of the frame: resumes what is due at the current game time.
  void tick();
  void clear();

 private:
  struct Entry {
    Id id;
    uint64_t ownerId;
    Ref<Object> owner;
    Routine::Handle routine;           // a coroutine, or
    std::function<void()> fn;          // a delayed or repeating call
    std::string name;                  // repeating call name, empty otherwise
    double wakeAt = 0;
    float period = 0;
    bool realtime = false;
    bool dead = false;
  };
  bool due(const Entry& e) const;
  void kill(Entry& e);

  std::vector<Entry> entries_;
  Id nextId_ = 1;
  Routine::Handle running_;  // the routine being resumed; a stop from inside it is deferred
  bool ticking_ = false;
};

}  // namespace crease
