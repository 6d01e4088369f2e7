#include "platform/input.h"

namespace crease {

// Quick repeated taps count up when they follow within this time and distance.
static constexpr double kMultiTapSeconds = 0.3;
static constexpr float kMultiTapPixels = 40.0f;

Input::State& Input::state() {
  static State s;
  return s;
}

Touch Input::getTouch(int index) {
  const auto& t = state().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) return {};
  return t[static_cast<size_t>(index)];
}

void Input::queuePointerDown(Vec2 p) { state().queue.push_back({Event::Down, p}); }
void Input::queuePointerMove(Vec2 p) { state().queue.push_back({Event::Move, p}); }
void Input::queuePointerUp(Vec2 p) { state().queue.push_back({Event::Up, p}); }
void Input::queueBackKey() { state().queue.push_back({Event::Back, {}}); }

void Input::reset() { state() = State{}; }

void Input::beginFrame(int screenHeight, double now) {
  State& s = state();
  s.pressedThisFrame = s.releasedThisFrame = s.backThisFrame = false;
  s.touches.clear();
  s.text.swap(s.pendingText);
  s.pendingText.clear();
  s.backspaces = s.pendingBackspaces;
  s.pendingBackspaces = 0;
  const Vec2 before = s.pointer;
  bool moved = false;
  while (!s.queue.empty()) {
    const Event e = s.queue.front();
    if (e.kind == Event::Down && (s.pressedThisFrame || s.releasedThisFrame || s.held)) {
      if (s.held && !s.pressedThisFrame && !s.releasedThisFrame) {
        s.queue.pop_front();  // a second press without a release: ignore it
        continue;
      }
      break;
    }
    if (e.kind == Event::Up && (s.pressedThisFrame || s.releasedThisFrame)) break;
    s.queue.pop_front();
    switch (e.kind) {
      case Event::Down: {
        const Vec2 p(e.pos.x, static_cast<float>(screenHeight) - e.pos.y);
        const bool quick = now - s.lastTapEnd <= kMultiTapSeconds && glm::length(p - s.lastTapPos) <= kMultiTapPixels;
        s.tapCount = quick ? s.tapCount + 1 : 1;
        s.pointer = p;
        s.held = true;
        s.pressedThisFrame = true;
        break;
      }
      case Event::Move:
        s.pointer = Vec2(e.pos.x, static_cast<float>(screenHeight) - e.pos.y);
        moved = true;
        break;
      case Event::Up:
        s.pointer = Vec2(e.pos.x, static_cast<float>(screenHeight) - e.pos.y);
        if (s.held) {
          s.held = false;
          s.releasedThisFrame = true;
          s.lastTapEnd = now;
          s.lastTapPos = s.pointer;
        }
        break;
      case Event::Back:
        s.backThisFrame = true;
        break;
    }
  }
  if (s.pressedThisFrame || s.held || s.releasedThisFrame) {
    Touch t;
    t.fingerId = 0;
    t.position = s.pointer;
    t.deltaPosition = s.pressedThisFrame ? Vec2(0) : s.pointer - before;
    t.tapCount = s.tapCount;
    if (s.pressedThisFrame)
      t.phase = TouchPhase::Began;
    else if (s.releasedThisFrame)
      t.phase = TouchPhase::Ended;
    else
      t.phase = (moved && t.deltaPosition != Vec2(0)) ? TouchPhase::Moved : TouchPhase::Stationary;
    s.touches.push_back(t);
  }
  s.lastPointer = before;
}

}  // namespace crease
