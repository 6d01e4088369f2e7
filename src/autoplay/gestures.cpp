#include "autoplay/gestures.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/device.h"
#include "platform/input.h"
#include "platform/ui_layout.h"

namespace crease {

void Gestures::plan(Event e) {
  static constexpr const char* kNames[] = {"press", "move", "release", "back"};
  if (e.kind != Event::Kind::Move)
    spdlog::debug("autoplay {:.2f}: {} at {:.0f} {:.0f}", e.at, kNames[static_cast<int>(e.kind)], e.pos.x,
                  e.pos.y);
  // Stable in time: an event planned for the same moment as an earlier one comes after it.
  const auto later = std::upper_bound(planned_.begin(), planned_.end(), e.at,
                                      [](double t, const Event& p) { return t < p.at; });
  planned_.insert(later, e);
}

void Gestures::press(Vec2 at, double when) {
  plan({Event::Kind::Press, when, at});
}
void Gestures::move(Vec2 to, double when) {
  plan({Event::Kind::Move, when, to});
}
void Gestures::release(Vec2 at, double when) {
  plan({Event::Kind::Release, when, at});
}
void Gestures::back(double when) {
  plan({Event::Kind::Back, when, {}});
}

void Gestures::tap(Vec2 at, double when, double length) {
  press(at, when);
  release(at, when + length);
}

void Gestures::swipe(Vec2 from, Vec2 to, double when, double duration) {
  press(from, when);
  const int steps = std::max(1, static_cast<int>(std::ceil(duration / kFrame)));
  for (int i = 1; i <= steps; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(steps);
    move(from + (to - from) * f, when + duration * f);
  }
  release(to, when + duration);
}

double Gestures::lastPlanned(double now) const {
  return planned_.empty() ? now : planned_.back().at;
}

void Gestures::feed(double now) {
  const UiLayout layout =
      UiLayout::of(Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
  size_t due = 0;
  for (; due < planned_.size() && planned_[due].at <= now + 1e-9; ++due) {
    const Event& e = planned_[due];
    const Vec2 px = layout.toScreen(e.pos, UiEdge::Centre);
    switch (e.kind) {
      case Event::Kind::Press:
        Input::queuePointerDown(px);
        held_ = true;
        break;
      case Event::Kind::Move:
        Input::queuePointerMove(px);
        break;
      case Event::Kind::Release:
        Input::queuePointerUp(px);
        held_ = false;
        break;
      case Event::Kind::Back:
        Input::queueBackKey();
        break;
    }
    if (e.kind != Event::Kind::Back) at_ = e.pos;
  }
  planned_.erase(planned_.begin(), planned_.begin() + static_cast<std::ptrdiff_t>(due));
}

}  // namespace crease
