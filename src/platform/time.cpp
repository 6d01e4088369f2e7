/*
 * Advances the game clocks and runs the work that waits on them. beginFrame() moves the scaled and
 * unscaled times and the frame count; the awaitables turn those into wake conditions in a
 * routine's promise, and Scheduler::tick() resumes or calls whatever is due. tick() should
 * therefore follow beginFrame() in a frame. Cancelling just marks entries as dead, and the end of
 * tick() removes them.
 */
#include "platform/time.h"

#include <algorithm>

namespace crease {

void Time::beginFrame(float unscaledDt) {
  unscaledDeltaTime_ = unscaledDt;
  // A time scale of 0 stops the scaled time, while the unscaled time and the passes go on.
  deltaTime_ = unscaledDt * timeScale_;
  unscaledTime_ += unscaledDt;
  time_ += deltaTime_;
  ++frameCount_;
  // The small allowance keeps a frame time a rounding below 1/60 s from losing its pass.
  const auto passes = static_cast<int64_t>(unscaledTime_ * kPassesPerSecond + 1e-4);
  // Taken from running totals, so fractions are carried over rather than lost. At 60 passes per
  // second, totals of 0.05 s and then 0.06 s both make 3 whole passes, giving 3 ticks and then 0.
  passTicks_ = static_cast<int>(passes - passesDone_);
  passesDone_ = passes;
}

void Time::reset() {
  deltaTime_ = unscaledDeltaTime_ = 0;
  time_ = unscaledTime_ = 0;
  timeScale_ = 1;
  frameCount_ = 0;
  // Must go back together with the unscaled time, or the next frame's difference would be
  // negative.
  passesDone_ = 0;
  passTicks_ = 0;
  inFixedStep_ = false;
}

// Awaitables: each records in the promise when the routine may run again (never before the next frame).
static void suspendUntil(Routine::Handle h, double wakeAt, bool realtime,
                         std::function<bool()> until = nullptr) {
  auto& p = h.promise();
  p.wakeAt = wakeAt;
  // Even a wait of zero seconds lasts until the next frame, so a routine that loops on one cannot
  // hold up a tick.
  p.wakeFrame = Time::frameCount() + 1;
  p.realtime = realtime;
  p.until = std::move(until);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  suspendUntil(h, Time::timeAsDouble() + seconds, false);
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  suspendUntil(h, Time::unscaledTime() + seconds, true);
}
void NextFrame::await_suspend(Routine::Handle h) const {
  // A wake time of 0 has already passed, so the frame number alone decides.
  suspendUntil(h, 0, true);
}
void WaitUntil::await_suspend(Routine::Handle h) const {
  // due() asks the condition instead of comparing times, so the 0 is not used.
  suspendUntil(h, 0, true, condition);
}

Scheduler& Scheduler::instance() {
  static Scheduler s;
  return s;
}

Scheduler::Id Scheduler::start(Object* owner, Routine routine) {
  if (routine.done() || !owner) return 0;
  Entry e;
  e.id = nextId_++;
  e.ownerId = owner->instanceId();
  e.owner.reset(owner);
  // The entry takes over the coroutine, and from here kill() is what destroys it.
  e.routine = routine.release();
  entries_.push_back(std::move(e));
  return entries_.back().id;
}

Scheduler::Id Scheduler::after(Object* owner, float seconds, std::function<void()> fn) {
  if (!owner) return 0;
  Entry e;
  e.id = nextId_++;
  e.ownerId = owner->instanceId();
  e.owner.reset(owner);
  e.fn = std::move(fn);
  e.wakeAt = Time::timeAsDouble() + seconds;
  entries_.push_back(std::move(e));
  return entries_.back().id;
}

void Scheduler::invoke(Object* owner, const std::string& name, float first, float period,
                       std::function<void()> fn) {
  if (!owner) return;
  Entry e;
  e.id = nextId_++;
  e.ownerId = owner->instanceId();
  e.owner.reset(owner);
  e.fn = std::move(fn);
  // A name is what marks an entry as an invoke. Left empty, it would be ended by stopAll() and
  // missed by cancelAllInvokes().
  e.name = name.empty() ? std::string("(unnamed)") : name;
  e.wakeAt = Time::timeAsDouble() + first;
  e.period = period;
  entries_.push_back(std::move(e));
}

void Scheduler::kill(Entry& e) {
  if (e.dead) return;
  e.dead = true;
  // A routine may stop itself, and its frame must not be destroyed while it is executing. It is
  // just marked here, and tick() destroys it after resume() returns.
  if (e.routine && e.routine != running_) {
    e.routine.destroy();
    e.routine = {};
  }
  e.fn = nullptr;
}

void Scheduler::cancelInvoke(const Object* owner, const std::string& name) {
  if (!owner) return;
  // kill() leaves the entry in the list, so a callback may cancel others without shifting the
  // positions tick() is walking over.
  for (auto& e : entries_)
    if (e.ownerId == owner->instanceId() && !e.name.empty() && e.name == name) kill(e);
}

void Scheduler::cancelAllInvokes(const Object* owner) {
  if (!owner) return;
  for (auto& e : entries_)
    if (e.ownerId == owner->instanceId() && !e.name.empty()) kill(e);
}

bool Scheduler::isInvoking(const Object* owner, const std::string& name) const {
  if (!owner) return false;
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return !e.dead && e.ownerId == owner->instanceId() && e.name == name;
  });
}

void Scheduler::stopAll(const Object* owner) {
  if (!owner) return;
  for (auto& e : entries_)
    if (e.ownerId == owner->instanceId() && e.name.empty()) kill(e);
}

void Scheduler::stop(Id id) {
  for (auto& e : entries_)
    if (e.id == id) kill(e);
}

bool Scheduler::due(const Entry& e) const {
  if (e.routine) {
    const auto& p = e.routine.promise();
    // Comes before the condition, so `until` is not called in the frame in which the wait began.
    if (Time::frameCount() < p.wakeFrame) return false;
    if (p.until) return p.until();
    return (p.realtime ? Time::unscaledTime() : Time::timeAsDouble()) >= p.wakeAt;
  }
  return Time::timeAsDouble() >= e.wakeAt;
}

void Scheduler::tick() {
  ticking_ = true;
  // Entries added while ticking wait for the next frame.
  const size_t n = entries_.size();
  // Goes by index because a callback may start new entries, and the growing vector would
  // invalidate iterators and references.
  for (size_t i = 0; i < n; ++i) {
    if (entries_[i].dead) continue;
    Object* owner = entries_[i].owner.get();
    if (!owner) {
      kill(entries_[i]);
      continue;
    }
    if (!owner->canRunRoutines()) {
      // Entries from start() and after() have no name and end here; named invokes stay and wait
      // for the owner to be able to run again.
      if (entries_[i].name.empty()) kill(entries_[i]);  // an inactive object's routines stop
      continue;
    }
    if (!due(entries_[i])) continue;
    if (entries_[i].routine) {
      // A copy of the handle, since resuming may reallocate the list.
      Routine::Handle h = entries_[i].routine;
      running_ = h;
      h.resume();
      running_ = {};
      if (h.done() || entries_[i].dead) {
        // A routine that stopped itself is marked dead but still has its frame. Clearing the mark
        // lets kill() past its early return, and with `running_` empty it now destroys the frame.
        entries_[i].dead = false;
        kill(entries_[i]);
      }
    } else {
      auto fn = entries_[i].fn;  // the call may cancel itself
      const bool repeating = entries_[i].period > 0;
      if (repeating) {
        // Calls missed while the owner was inactive are dropped, not made up in a burst.
        Entry& e = entries_[i];
        e.wakeAt += e.period;
        // With a period of 1 and a call due at 10, a tick at 10.2 sets the next to 11. A tick at
        // 14.5 finds 11 already past and sets 15.5.
        if (e.wakeAt <= Time::timeAsDouble()) e.wakeAt = Time::timeAsDouble() + e.period;
      } else
        kill(entries_[i]);
      if (fn) fn();
    }
  }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
                 entries_.end());
  ticking_ = false;
}

void Scheduler::clear() {
  for (auto& e : entries_) kill(e);
  entries_.clear();
}

}  // namespace crease
