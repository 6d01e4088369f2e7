#pragma once
// Gestures: the test player's finger. Taps, drags and swipes are planned in time (unscaled seconds) at
// spots of the screens' layout (UiLayout units) and handed to the input layer as the clock reaches them,
// as a touch screen reports a finger.

#include <vector>

#include "platform/math.h"

namespace crease {

class Gestures {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  void press(Vec2 at, double when);
  void move(Vec2 to, double when);
  void release(Vec2 at, double when);
  void back(double when);
  // Down at `when`, up `length` seconds later.
  void tap(Vec2 at, double when, double length);
  // Down at `from`, one move a frame along the line, up at `to` when `duration` has passed.
  void swipe(Vec2 from, Vec2 to, double when, double duration);

  // Queues every planned event that is due at `now` into the input layer.
  void feed(double now);
  // Planned events remain.
  bool busy() const { return !planned_.empty(); }
  // The finger is on the screen (after the events fed so far).
  bool held() const { return held_; }
  Vec2 fingerAt() const { return at_; }
  // When the last planned event happens (now when none is planned).
  double lastPlanned(double now) const;

 private:
  struct Event {
    enum class Kind { Press, Move, Release, Back } kind;
    double at;
    Vec2 pos;
  };
  void plan(Event e);

  std::vector<Event> planned_;  // in time order
  bool held_ = false;
  Vec2 at_{0, 0};
};

}  // namespace crease
