#pragma once
// Timed input scripts for headless runs: one event a line, e.g. "at 1.5 tap 480 320".
// Coordinates are in the screens' 960 by 640 layout units, origin top-left (UiLayout: on a screen of another
// shape the layout is scaled evenly and centred, so a point names the same spot of the layout at every size);
// times are unscaled seconds since start.

#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace crease {

struct ScriptEvent {
  enum class Kind { Press, Move, Release, Back, Shot, Quit };
  double at = 0;
  Kind kind = Kind::Press;
  Vec2 pos{0, 0};    // virtual units
  std::string name;  // screenshot name
  int line = 0;      // source line, for messages
};

struct ScriptError {
  int line = 0;
  std::string message;
};

// Parses a script; taps and swipes become presses, moves and releases. On error returns the first bad
// line and why.
struct ParsedScript {
  std::vector<ScriptEvent> events;  // sorted by time, stable
  std::optional<ScriptError> error;
};
ParsedScript parseInputScript(const std::string& text);

// Plays parsed events into Input as the clock passes their times.
class InputScriptPlayer {
 public:
  explicit InputScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}
  // Feeds every event due at `now`; returns the screenshot names and whether a quit came.
  struct Due {
    std::vector<std::string> shots;
    bool quit = false;
  };
  Due advance(double now, Vec2 screenSize);
  bool finished() const { return next_ >= events_.size(); }

 private:
  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
};

}  // namespace crease
