/*
 * Gathers pointer, back key and text input between frames and turns it into one fixed state per
 * frame. The queue functions only record; nothing they add is visible until beginFrame, which
 * clears the last frame's flags, runs the queue through apply, then builds the touch list and the
 * pointer from the finger records. An event that apply refuses stays queued for the next frame.
 * All of this lives in the single State behind state().
 */
#include "platform/input.h"

#include <algorithm>

namespace crease {

// Quick repeated taps count up when they follow within this time and distance.
static constexpr double kMultiTapSeconds = 0.3;
static constexpr float kMultiTapPixels = 40.0f;

Input::State& Input::state() {
  static State s;
  return s;
}

// An index out of range gives a default Touch, whose phase is Began, so bound the index by
// touchCount().
Touch Input::getTouch(int index) {
  const auto& t = state().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) return {};
  return t[static_cast<size_t>(index)];
}

void Input::queuePointerDown(Vec2 p, int finger) {
  state().queue.push_back({Event::Down, p, finger});
}
void Input::queuePointerMove(Vec2 p, int finger) {
  state().queue.push_back({Event::Move, p, finger});
}
void Input::queuePointerUp(Vec2 p, int finger) {
  state().queue.push_back({Event::Up, p, finger});
}
void Input::queueBackKey() {
  state().queue.push_back({Event::Back, {}, 0});
}

void Input::reset() {
  state() = State{};
}

bool Input::apply(State& s, const Event& e, int screenHeight, double now) {
  if (e.kind == Event::Back) {
    s.backThisFrame = true;
    return true;
  }
  // Events count y from the top, the frame state from the bottom: y 100 on a 720-pixel screen
  // becomes 620.
  const Vec2 p(e.pos.x, static_cast<float>(screenHeight) - e.pos.y);
  if (s.ignored.count(e.finger)) {
    if (e.kind == Event::Up) s.ignored.erase(e.finger);
    return true;
  }
  Finger& f = s.fingers[e.finger];
  switch (e.kind) {
    case Event::Down: {
      if (f.pressed || f.released) return false;
      if (f.held) return true;  // a second press without a release: ignored
      const bool another = std::any_of(s.fingers.begin(), s.fingers.end(), [&](const auto& kv) {
        return kv.first != e.finger && kv.second.held;
      });
      if (!s.multiTouch && another) {
        s.ignored.insert(e.finger);
        return true;
      }
      // The gap runs from the last release to this press: after a release at 1.0 s, a press at
      // 1.25 s within 40 pixels raises tapCount, while one at 1.35 s starts again at 1.
      const bool quick =
          now - f.lastTapEnd <= kMultiTapSeconds && glm::length(p - f.lastTapPos) <= kMultiTapPixels;
      f.tapCount = quick ? f.tapCount + 1 : 1;
      f.position = p;
      f.held = f.pressed = true;
      return true;
    }
    case Event::Move:
      f.position = p;
      f.moved = true;
      return true;
    case Event::Up:
      if (f.pressed || f.released) return false;
      if (!f.held) return true;
      f.position = p;
      f.held = false;
      f.released = true;
      f.lastTapEnd = now;
      f.lastTapPos = p;
      return true;
    case Event::Back:
      break;
  }
  return true;
}

void Input::beginFrame(int screenHeight, double now) {
  State& s = state();
  s.pressedThisFrame = s.releasedThisFrame = s.backThisFrame = false;
  s.touches.clear();
  s.text.swap(s.pendingText);
  s.pendingText.clear();
  s.backspaces = s.pendingBackspaces;
  s.pendingBackspaces = 0;
  for (auto& [id, f] : s.fingers) {
    f.pressed = f.released = f.moved = false;
    // Taken before the queue runs, so deltaPosition spans all of the frame's moves.
    f.before = f.position;
  }
  // Events in order; once one of a finger's events must wait for the next frame, so do its later ones.
  std::set<int> waiting;
  for (auto it = s.queue.begin(); it != s.queue.end();) {
    // Down, Up, Down queued together for one finger take three frames. Back events carry finger 0
    // but must not wait for it.
    if (waiting.count(it->finger) && it->kind != Event::Back) {
      ++it;
      continue;
    }
    if (apply(s, *it, screenHeight, now)) {
      it = s.queue.erase(it);
    } else {
      waiting.insert(it->finger);
      ++it;
    }
  }
  for (auto& [id, f] : s.fingers) {
    if (!f.pressed && !f.held && !f.released) continue;
    Touch t;
    t.fingerId = id;
    t.position = f.position;
    // When a finger goes down, before still holds where it last was, so a press reports no
    // movement.
    t.deltaPosition = f.pressed ? Vec2(0) : f.position - f.before;
    t.tapCount = f.tapCount;
    if (f.pressed)
      t.phase = TouchPhase::Began;
    else if (f.released)
      t.phase = TouchPhase::Ended;
    else
      t.phase = (f.moved && t.deltaPosition != Vec2(0)) ? TouchPhase::Moved : TouchPhase::Stationary;
    s.touches.push_back(t);
  }
  // The pointer is finger 0.
  const Finger& primary = s.fingers[0];
  s.pointer = primary.position;
  s.held = primary.held;
  s.pressedThisFrame = primary.pressed;
  s.releasedThisFrame = primary.released;
}

}  // namespace crease
