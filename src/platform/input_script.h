#pragma once
// Timed input scripts for headless runs: one event a line, e.g. "at 1.5 tap 480 320". A touch event may
// name its finger, "at 1.5 finger 1 tap 480 320" (0 to 9; without it, finger 0, which is also the pointer).
// Coordinates are in the screens' 960 by 640 layout units, origin top-left (UiLayout: on a screen of another
// shape the layout is scaled evenly and centred, so a point names the same spot of the layout at every size);
// times are unscaled seconds since start.

#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace crease {

struct ScriptEvent {
  enum class Kind { Press, Move, Release, Swipe, Back, Shot, Quit };
  double at = 0;
  Kind kind = Kind::Press;
  Vec2 pos{0, 0};       // virtual units; a swipe's first point
  std::string name;     // screenshot name
  int line = 0;         // source line, for messages
  Vec2 to{0, 0};        // a swipe's second point
  double duration = 0;  // a swipe's length in seconds
  int finger = 0;       // which finger presses, moves, releases or swipes
};

// The fingers a script may name: 0 to this.
constexpr int kMaxScriptFinger = 9;

// The longest swipe a script may ask for.
constexpr double kMaxSwipeSeconds = 10.0;

struct ScriptError {
  int line = 0;
  std::string message;
};

// Parses a script; a tap becomes a press and a release, a swipe stays one event that the player plays
// out. A UTF-8 byte-order mark may start the text. On error returns the first bad line and why, quoting a
// short, printable excerpt of it.
struct ParsedScript {
  std::vector<ScriptEvent> events;  // sorted by time, stable
  std::optional<ScriptError> error;
};
ParsedScript parseInputScript(const std::string& text);

// The time of the last thing a script does (a swipe ends with its release).
double scriptEnd(const std::vector<ScriptEvent>& events);

// Plays parsed events into Input as the clock passes their times. A swipe presses at its start, moves
// evenly every 1/60 s (each move made only when the clock reaches it) and releases at its end.
class InputScriptPlayer {
 public:
  explicit InputScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}
  // Feeds every event due at `now`; returns the screenshot names and whether a quit came.
  struct Due {
    std::vector<std::string> shots;
    bool quit = false;
  };
  Due advance(double now, Vec2 screenSize);
  bool finished() const { return next_ >= events_.size() && swipes_.empty(); }

 private:
  struct SwipeUnderWay {
    const ScriptEvent* swipe;
    int64_t step;   // moves made so far
    int64_t steps;  // moves in all; the last one reaches the second point
    double nextAt() const;
  };
  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
  std::vector<SwipeUnderWay> swipes_;
};

}  // namespace crease
