#pragma once
// Touches, the pointer and the back key of the current frame. Several fingers may touch at once, each
// with its own id (the lowest id free when it went down); the mouse is finger 0. The pointer follows
// finger 0. Positions are in pixels counted from the bottom-left corner of the screen.

#include <deque>
#include <map>
#include <set>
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
  // The touches of this frame, one per finger that is down or lifted this frame, by finger id.
  static int touchCount() { return static_cast<int>(state().touches.size()); }
  static Touch getTouch(int index);
  static const std::vector<Touch>& touches() { return state().touches; }

  // Pointer (button 0 only: finger 0).
  static bool getMouseButtonDown(int button) { return button == 0 && state().pressedThisFrame; }
  static bool getMouseButton(int button) { return button == 0 && state().held; }
  static bool getMouseButtonUp(int button) { return button == 0 && state().releasedThisFrame; }
  static Vec2 mousePosition() { return state().pointer; }

  // The device back key (Escape) went down in this frame.
  static bool backKeyDown() { return state().backThisFrame; }

  // Text typed in this frame (UTF-8) and backspaces pressed, for focused text fields.
  static const std::string& textInput() { return state().text; }
  static int backspaces() { return state().backspaces; }

  // With multi-touch off only the first finger down is seen: one that touches while another is down is
  // ignored until it lifts.
  static bool multiTouchEnabled() { return state().multiTouch; }
  static void setMultiTouchEnabled(bool on) { state().multiTouch = on; }

  // --- fed by the window backend or the input script (positions in pixels from the top-left) ---
  static void queuePointerDown(Vec2 topLeftPixels, int finger = 0);
  static void queuePointerMove(Vec2 topLeftPixels, int finger = 0);
  static void queuePointerUp(Vec2 topLeftPixels, int finger = 0);
  static void queueBackKey();
  static void queueText(const std::string& utf8) { state().pendingText += utf8; }
  static void queueBackspace() { ++state().pendingBackspaces; }
  // Rolls the frame: applies queued events (at most one press and one release per finger a frame, so a
  // press and release that arrive together are seen in two frames), then builds the touch list.
  static void beginFrame(int screenHeight, double nowSeconds);
  static void reset();

 private:
  struct Event {
    enum Kind { Down, Move, Up, Back } kind;
    Vec2 pos;
    int finger = 0;
  };
  struct Finger {
    bool held = false, pressed = false, released = false, moved = false;
    Vec2 position{0, 0}, before{0, 0};
    int tapCount = 0;
    double lastTapEnd = -10;
    Vec2 lastTapPos{0, 0};
  };
  struct State {
    std::deque<Event> queue;
    std::vector<Touch> touches;
    std::map<int, Finger> fingers;
    std::set<int> ignored;  // fingers that went down while multi-touch was off and another was down
    bool held = false, pressedThisFrame = false, releasedThisFrame = false, backThisFrame = false;
    bool multiTouch = true;
    std::string text, pendingText;
    int backspaces = 0, pendingBackspaces = 0;
    Vec2 pointer{0, 0};
  };
  static State& state();
  // Applies one event; false when its finger has already had its press or release this frame.
  static bool apply(State& s, const Event& e, int screenHeight, double now);
};

}  // namespace crease
