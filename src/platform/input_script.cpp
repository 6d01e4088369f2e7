#include "platform/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

#include "platform/input.h"
#include "platform/ui_layout.h"

namespace crease {

namespace {

constexpr double kTapLength = 0.05;
constexpr double kSwipeStep = 1.0 / 60.0;

bool parseNumber(const std::string& s, double& out) {
  const char* b = s.data();
  const char* e = s.data() + s.size();
  auto r = std::from_chars(b, e, out);
  return r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}

}  // namespace

ParsedScript parseInputScript(const std::string& text) {
  ParsedScript out;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    out.error = ScriptError{lineNo, fmt::format("line {}: {}: \"{}\"", lineNo, why, raw)};
    out.events.clear();
    return out;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string body = raw.substr(0, raw.find('#'));
    std::istringstream words(body);
    std::vector<std::string> w;
    for (std::string t; words >> t;) w.push_back(t);
    if (w.empty()) continue;
    if (w[0] != "at") return fail("expected 'at SECONDS ...'");
    double at = 0;
    if (w.size() < 3 || !parseNumber(w[1], at) || at < 0)
      return fail("expected a time in seconds after 'at'");
    const std::string& verb = w[2];
    std::vector<double> nums;
    auto numbers = [&](size_t count) {
      if (w.size() != 3 + count) return false;
      nums.assign(count, 0);
      for (size_t i = 0; i < count; ++i)
        if (!parseNumber(w[3 + i], nums[i])) return false;
      return true;
    };
    auto add = [&](double t, ScriptEvent::Kind k, Vec2 p, std::string name = {}) {
      out.events.push_back(ScriptEvent{t, k, p, std::move(name), lineNo});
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
      if (!numbers(5) || nums[4] <= 0) return fail("swipe needs X1 Y1 X2 Y2 DURATION (DURATION > 0)");
      const Vec2 a(static_cast<float>(nums[0]), static_cast<float>(nums[1]));
      const Vec2 b(static_cast<float>(nums[2]), static_cast<float>(nums[3]));
      const double dur = nums[4];
      add(at, ScriptEvent::Kind::Press, a);
      const int steps = std::max(1, static_cast<int>(std::ceil(dur / kSwipeStep)));
      for (int i = 1; i <= steps; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        add(at + dur * f, ScriptEvent::Kind::Move, a + (b - a) * f);
      }
      add(at + dur, ScriptEvent::Kind::Release, b);
    } else if (verb == "back") {
      if (w.size() != 3) return fail("back takes nothing more");
      add(at, ScriptEvent::Kind::Back, {});
    } else if (verb == "shot") {
      if (w.size() != 4) return fail("shot needs one NAME");
      const std::string& n = w[3];
      const bool safe = std::all_of(n.begin(), n.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
      });
      if (!safe || n.front() == '.') return fail("a shot NAME may hold letters, digits, '_', '-' and '.'");
      add(at, ScriptEvent::Kind::Shot, {}, n);
    } else if (verb == "quit") {
      if (w.size() != 3) return fail("quit takes nothing more");
      add(at, ScriptEvent::Kind::Quit, {});
    } else {
      return fail("unknown event '" + verb + "'");
    }
  }
  std::stable_sort(out.events.begin(), out.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
  return out;
}

InputScriptPlayer::Due InputScriptPlayer::advance(double now, Vec2 screen) {
  Due due;
  const UiLayout layout = UiLayout::of(screen);
  while (next_ < events_.size() && events_[next_].at <= now + 1e-9) {
    const ScriptEvent& e = events_[next_++];
    const Vec2 px = layout.toScreen(e.pos, UiEdge::Centre);
    switch (e.kind) {
      case ScriptEvent::Kind::Press:
        Input::queuePointerDown(px);
        break;
      case ScriptEvent::Kind::Move:
        Input::queuePointerMove(px);
        break;
      case ScriptEvent::Kind::Release:
        Input::queuePointerUp(px);
        break;
      case ScriptEvent::Kind::Back:
        Input::queueBackKey();
        break;
      case ScriptEvent::Kind::Shot:
        due.shots.push_back(e.name);
        break;
      case ScriptEvent::Kind::Quit:
        due.quit = true;
        break;
    }
  }
  return due;
}

}  // namespace crease
