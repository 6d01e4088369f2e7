#pragma once
// Touches, the pointer and the back key of the current frame. The mouse stands in for one finger.
// Positions are in pixels counted from the bottom-left corner of the screen.

#include <deque>
#include <string>
#include <vector>

#include "platform/math.h"

namespace crease {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};
  Vec2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

class Input {
 public:
  static int touchCount() { return static_cast<int>(state().touches.size()); }
  static Touch getTouch(int index);
  static const std::vector<Touch>& touches() { return state().touches; }

  // Pointer (button 0 only: the one finger).
  static bool getMouseButtonDown(int button) { return button == 0 && state().pressedThisFrame; }
  static bool getMouseButton(int button) { return button == 0 && state().held; }
  static bool getMouseButtonUp(int button) { return button == 0 && state().releasedThisFrame; }
  static Vec2 mousePosition() { return state().pointer; }

  // The device back key (Escape) went down in this frame.
  static bool backKeyDown() { return state().backThisFrame; }

  // Text typed in this frame (UTF-8) and backspaces pressed, for focused text fields.
  static const std::string& textInput() { return state().text; }
  static int backspaces() { return state().backspaces; }

  static bool multiTouchEnabled() { return state().multiTouch; }
  static void setMultiTouchEnabled(bool on) { state().multiTouch = on; }

  // --- fed by the window backend or the input script (positions in pixels from the top-left) ---
  static void queuePointerDown(Vec2 topLeftPixels);
  static void queuePointerMove(Vec2 topLeftPixels);
  static void queuePointerUp(Vec2 topLeftPixels);
  static void queueBackKey();
  static void queueText(const std::string& utf8) { state().pendingText += utf8; }
  static void queueBackspace() { ++state().pendingBackspaces; }
  // Rolls the frame: applies queued events (at most one press and one release per frame, so a press and
  // release that arrive together are seen in two frames), then builds the touch list.
  static void beginFrame(int screenHeight, double nowSeconds);
  static void reset();

 private:
  struct Event {
    enum Kind { Down, Move, Up, Back } kind;
    Vec2 pos;
  };
  struct State {
    std::deque<Event> queue;
    std::vector<Touch> touches;
    bool held = false, pressedThisFrame = false, releasedThisFrame = false, backThisFrame = false;
    bool multiTouch = true;
    std::string text, pendingText;
    int backspaces = 0, pendingBackspaces = 0;
    Vec2 pointer{0, 0}, lastPointer{0, 0};
    int tapCount = 0;
    double lastTapEnd = -10;
    Vec2 lastTapPos{0, 0};
  };
  static State& state();
};

}  // namespace crease
