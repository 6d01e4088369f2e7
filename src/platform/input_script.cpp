/*
 * Parses a text script of timed input and plays it back through Input's queue. parseInputScript
 * checks each line and yields events sorted by time, or an error and no events.
 * InputScriptPlayer::advance then queues whatever is due by the given time, converting layout
 * units to screen pixels, and hands shots and quit back to its caller. A tap is split into press
 * and release while parsing; a swipe stays one event and is spread into moves during playback.
 */
#include "platform/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include <fmt/format.h>

#include "platform/input.h"
#include "platform/ui_layout.h"

namespace crease {

namespace {

constexpr double kTapLength = 0.05;
constexpr double kSwipeStep = 1.0 / 60.0;
constexpr size_t kExcerptLength = 60;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The start of a line as a message can show it: printable ASCII as it stands, any other byte as \xNN.
std::string excerpt(const std::string& line) {
  std::string out;
  size_t used = 0;
  // The limit is tested before each byte, so an escape begun at 59 characters ends at 63, and the
  // dots come on top.
  for (; used < line.size() && out.size() < kExcerptLength; ++used) {
    const auto c = static_cast<unsigned char>(line[used]);
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      out += fmt::format("\\x{:02x}", c);
    }
  }
  if (used < line.size()) out += "...";
  return out;
}

// One move a frame; a duration of whole frames (0.1 s) is not rounded up to one more by its last bit.
int64_t swipeSteps(double duration) {
  // 0.11 s is 6.6 steps and becomes 7; 0.01 s still gets one, which keeps nextAt from dividing by
  // zero.
  return std::max<int64_t>(1, static_cast<int64_t>(std::ceil(duration / kSwipeStep - 1e-9)));
}

bool parseNumber(const std::string& s, double& out) {
  const char* b = s.data();
  const char* e = s.data() + s.size();
  auto r = std::from_chars(b, e, out);
  // The whole word must be a number, so "1.5x" fails, and isfinite refuses the "inf" and "nan"
  // that from_chars accepts. out may have changed even when the result is false.
  return r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}

}  // namespace

ParsedScript parseInputScript(const std::string& text) {
  ParsedScript out;
  // Left in place, the mark would stick to the first word, and "at" would not be recognised.
  std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
  std::string raw;
  int lineNo = 0;
  // Reads the current lineNo and raw, and drops the events gathered so far, so the first bad line
  // voids the whole script.
  auto fail = [&](const std::string& why) {
    out.error = ScriptError{lineNo, fmt::format("line {}: {}: \"{}\"", lineNo, why, excerpt(raw))};
    out.events.clear();
    return out;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // A '#' starts a comment even inside a word: "shot a#b" names the shot "a".
    std::string body = raw.substr(0, raw.find('#'));
    std::istringstream words(body);
    std::vector<std::string> w;
    for (std::string t; words >> t;) w.push_back(t);
    if (w.empty()) continue;
    if (w[0] != "at") return fail("expected 'at SECONDS ...'");
    double at = 0;
    if (w.size() < 3 || !parseNumber(w[1], at) || at < 0)
      return fail("expected a time in seconds after 'at'");
    int finger = 0;
    if (w[2] == "finger") {
      double n = -1;
      if (w.size() < 5 || !parseNumber(w[3], n) || n < 0 || n > kMaxScriptFinger || n != std::floor(n))
        return fail(fmt::format("finger needs a number from 0 to {} and an event", kMaxScriptFinger));
      finger = static_cast<int>(n);
      // Removing the two finger words puts the verb and its arguments where they are without a
      // finger: "at 1 finger 2 tap 10 20" becomes "at 1 tap 10 20". The verb reference below must
      // be taken after this, since erase shifts the words.
      w.erase(w.begin() + 2, w.begin() + 4);
      if (w[2] != "tap" && w[2] != "press" && w[2] != "move" && w[2] != "release" && w[2] != "swipe")
        return fail("only tap, press, move, release and swipe name a finger");
    }
    const std::string& verb = w[2];
    std::vector<double> nums;
    auto numbers = [&](size_t count) {
      // The count is exact, so surplus words fail as well as missing ones.
      if (w.size() != 3 + count) return false;
      nums.assign(count, 0);
      for (size_t i = 0; i < count; ++i)
        if (!parseNumber(w[3 + i], nums[i])) return false;
      return true;
    };
    auto add = [&](double t, ScriptEvent::Kind k, Vec2 p, std::string name = {}) {
      out.events.push_back(ScriptEvent{t, k, p, std::move(name), lineNo, {}, 0, finger});
    };
    if (verb == "tap") {
      if (!numbers(2)) return fail("tap needs X Y");
      const Vec2 p(static_cast<float>(nums[0]), static_cast<float>(nums[1]));
      add(at, ScriptEvent::Kind::Press, p);
      add(at + kTapLength, ScriptEvent::Kind::Release, p);
    } else if (verb == "press" || verb == "move" || verb == "release") {
      if (!numbers(2)) return fail(verb + " needs X Y");
      const Vec2 p(static_cast<float>(nums[0]), static_cast<float>(nums[1]));
      add(at,
          verb == "press"  ? ScriptEvent::Kind::Press
          : verb == "move" ? ScriptEvent::Kind::Move
                           : ScriptEvent::Kind::Release,
          p);
    } else if (verb == "swipe") {
      // nums[4] exists only once numbers(5) has succeeded, so that test must come first.
      if (!numbers(5) || nums[4] <= 0 || nums[4] > kMaxSwipeSeconds)
        return fail(fmt::format("swipe needs X1 Y1 X2 Y2 DURATION (more than 0, at most {} seconds)",
                                kMaxSwipeSeconds));
      add(at, ScriptEvent::Kind::Swipe, Vec2(static_cast<float>(nums[0]), static_cast<float>(nums[1])));
      out.events.back().to = Vec2(static_cast<float>(nums[2]), static_cast<float>(nums[3]));
      out.events.back().duration = nums[4];
    } else if (verb == "back") {
      if (w.size() != 3) return fail("back takes nothing more");
      add(at, ScriptEvent::Kind::Back, {});
    } else if (verb == "shot") {
      if (w.size() != 4) return fail("shot needs one NAME");
      const std::string& n = w[3];
      const bool safe = std::all_of(n.begin(), n.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
      });
      // Words are split at whitespace and never empty, so front() is valid.
      if (!safe || n.front() == '.') return fail("a shot NAME may hold letters, digits, '_', '-' and '.'");
      add(at, ScriptEvent::Kind::Shot, {}, n);
    } else if (verb == "quit") {
      if (w.size() != 3) return fail("quit takes nothing more");
      add(at, ScriptEvent::Kind::Quit, {});
    } else {
      return fail("unknown event '" + verb + "'");
    }
  }
  // A tap at 1.00 adds its release at 1.05 ahead of a later line at 1.02, so sorting is needed. It
  // must be stable to keep events of equal time in script order.
  std::stable_sort(out.events.begin(), out.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
  return out;
}

double scriptEnd(const std::vector<ScriptEvent>& events) {
  double end = 0;
  // The last event need not end last: a swipe at 1 s lasting 2 s outlives a quit at 2.5 s.
  for (const ScriptEvent& e : events) end = std::max(end, e.at + e.duration);
  return end;
}

double InputScriptPlayer::SwipeUnderWay::nextAt() const {
  // Counted from the swipe's start, so rounding does not build up. A 0.1 s swipe at 2 s has 6
  // steps: the first falls near 2.017 s, the last at 2.1 s.
  return swipe->at + swipe->duration * static_cast<double>(step + 1) / static_cast<double>(steps);
}

InputScriptPlayer::Due InputScriptPlayer::advance(double now, Vec2 screen) {
  Due due;
  const UiLayout layout = UiLayout::of(screen);
  const auto toScreen = [&](Vec2 units) { return layout.toScreen(units, UiEdge::Centre); };
  constexpr double kNever = std::numeric_limits<double>::infinity();
  for (;;) {
    // The earliest due step; a swipe's move goes before a scripted event of the same time.
    const auto swipe = std::min_element(swipes_.begin(), swipes_.end(),
                                        [](const auto& a, const auto& b) { return a.nextAt() < b.nextAt(); });
    const double swipeAt = swipe == swipes_.end() ? kNever : swipe->nextAt();
    const double eventAt = next_ < events_.size() ? events_[next_].at : kNever;
    // With nothing left both times are infinite and the loop ends here, so the branches below
    // always have a swipe or an event to use. After a slow frame the loop catches up on every
    // overdue step in time order.
    if (std::min(swipeAt, eventAt) > now + 1e-9) break;
    if (swipeAt <= eventAt) {
      const ScriptEvent& s = *swipe->swipe;
      // The step is raised first, so the fraction runs from 1/steps to exactly 1 and the last move
      // lands on the end point before the release.
      const float f = static_cast<float>(++swipe->step) / static_cast<float>(swipe->steps);
      Input::queuePointerMove(toScreen(s.pos + (s.to - s.pos) * f), s.finger);
      if (swipe->step == swipe->steps) {
        Input::queuePointerUp(toScreen(s.to), s.finger);
        swipes_.erase(swipe);
      }
      continue;
    }
    const ScriptEvent& e = events_[next_++];
    const Vec2 px = toScreen(e.pos);
    switch (e.kind) {
      case ScriptEvent::Kind::Press:
        Input::queuePointerDown(px, e.finger);
        break;
      case ScriptEvent::Kind::Move:
        Input::queuePointerMove(px, e.finger);
        break;
      case ScriptEvent::Kind::Release:
        Input::queuePointerUp(px, e.finger);
        break;
      case ScriptEvent::Kind::Swipe:
        Input::queuePointerDown(px, e.finger);
        // The swipe keeps a pointer into events_, so that vector must not change while a swipe is
        // under way.
        swipes_.push_back({&e, 0, swipeSteps(e.duration)});
        break;
      case ScriptEvent::Kind::Back:
        Input::queueBackKey();
        break;
      case ScriptEvent::Kind::Shot:
        due.shots.push_back(e.name);
        break;
      case ScriptEvent::Kind::Quit:
        // Quit does not end the loop; other events due in this call are still queued.
        due.quit = true;
        break;
    }
  }
  return due;
}

}  // namespace crease
