// The test player bowling: he drags the length cursor to where he wants the ball to pitch (as he sees
// the pitch through the camera), confirms it with a quick tap on the pitch, stops the speed meter when
// the bar is where he wants it, and stops the spin dial on the spin he wants.

#include <algorithm>
#include <cmath>

#include "autoplay/rules.h"
#include "autoplay/scene_view.h"

namespace crease::rules {

namespace {

constexpr Rect kMeterUpper{0, 0, 865, 479}, kMeterLower{0, 475, 960, 166}, kWholeScreen{0, 0, 960, 640};
// A planned press is seen by the game a frame or two later; a finger's move shows in the cursor later still.
constexpr double kInputLag = 2 * Gestures::kFrame;
constexpr double kDragLook = 4 * Gestures::kFrame;

bool same(const Rect& a, const Rect& b) {
  return std::abs(a.x - b.x) < 1 && std::abs(a.y - b.y) < 1 && std::abs(a.width - b.width) < 1 &&
         std::abs(a.height - b.height) < 1;
}

bool hasHitArea(const ScreenView& s, const Rect& r) {
  for (const SeenItem* it : s.hitAreas())
    if (same(it->rect, r)) return true;
  return false;
}

bool meterShowing(const ScreenView& s) {
  return hasHitArea(s, kMeterUpper) && hasHitArea(s, kMeterLower);
}
bool dialShowing(const ScreenView& s) {
  return hasHitArea(s, kWholeScreen) && !meterShowing(s);
}

// The speed bar as drawn: its picture stays put while the window it shows through slides down.
float meterReading(const ScreenView& s) {
  const SeenItem* level = s.picture(IMAGE_TYPE::WC_TEX_BALL_INDICATOR_LEVEL);
  if (!level || level->rect.height <= 0) return -1;
  return std::clamp((level->clip.y - level->rect.y) / level->rect.height, 0.0f, 1.0f);
}

// The spin shown in the dial's window: the strip of five frames slides left by one frame a step.
int spinShown(const ScreenView& s) {
  const SeenItem* strip = s.picture(IMAGE_TYPE::WC_TEX_BALL_SPIN_ARROWS);
  if (!strip || strip->rect.width <= 0) return 0;
  const float frame = strip->rect.width / 5;
  return static_cast<int>(std::lround((strip->clip.x - strip->rect.x) / frame)) - 2;
}

}  // namespace

bool lengthCursor(Turn& t) {
  BallMemory& b = t.memory.ball;
  const bool fieldControls = t.screen.shows(IMAGE_TYPE::WC_BTN_RIGHT_SIDE_ACTIVE) ||
                             t.screen.shows(IMAGE_TYPE::WC_BTN_LEFT_SIDE_ACTIVE) ||
                             t.screen.shows(IMAGE_TYPE::WC_BTN_INGAME_RIGHT_ARROW_NORMAL);
  if (!b.playerBowls || !fieldControls || t.screen.shows(IMAGE_TYPE::WC_TEX_TAP_TO_PLAY) ||
      meterShowing(t.screen) || dialShowing(t.screen) || !t.screen.button(IMAGE_TYPE::WC_BTN_PAUSE_NORMAL))
    return false;
  const auto cursor = SceneView::cursor();
  const auto target = SceneView::project(Vec3(b.delivery.x, 0, b.delivery.z));
  if (!cursor || !target) return true;
  if (b.dragStarted < 0) {
    if (!t.settled()) return true;
    ++t.memory.deliveriesBowled;
    b.dragStarted = t.now;
    t.finger.press(cursor->at, t.now);
    return true;
  }
  if (t.finger.held()) {
    // Follow the cursor with the finger until it sits where the ball should pitch; a drag moves it a
    // little less up the screen than the finger goes, so the finger leads it there.
    const Vec2 error = target->at - cursor->at;
    const bool there = glm::length(error) < 1.5f;
    if ((there && t.now - b.dragStarted > 0.4) || t.now - b.dragStarted > 2.5) {
      t.finger.release(t.finger.fingerAt(), t.now);
      b.confirmTapAt = t.now + t.style.uniform(0.35, 0.6);
      return true;
    }
    // The cursor shows a finger's move a couple of frames later: move, then watch where it went.
    if (t.now - b.lastDragMove < kDragLook) return true;
    Vec2 step(error.x * 0.9f, error.y * 3.5f);
    if (glm::length(step) > 80) step *= 80 / glm::length(step);
    t.finger.move(t.finger.fingerAt() + step, t.now);
    b.lastDragMove = t.now;
    return true;
  }
  // The confirming quick tap, on the pitch where the cursor lies; if that does not take (something stands
  // in front of it), on open pitch further up.
  if (b.confirmTapAt >= 0 && t.now >= b.confirmTapAt) {
    const auto open = SceneView::project(Vec3(0, 0, 6));
    const bool retry = b.confirmTaps++ > 0;
    if (retry) ++t.memory.confirmRetries;
    t.tapAt(retry && open ? open->at : cursor->at, t.now);
    b.confirmTapAt = t.now + 1.0;
  }
  return true;
}

bool speedMeter(Turn& t) {
  if (!meterShowing(t.screen)) return false;
  BallMemory& b = t.memory.ball;
  const float v = meterReading(t.screen);
  if (b.dialSince < 0) b.dialSince = t.now;
  if (v >= 0 && !t.finger.busy()) {
    const float rising = b.lastMeter < 0 ? 1.0f : (v >= b.lastMeter ? 1.0f : -1.0f);
    const double length = t.style.tapLength();
    // The bar moves a whole length a second: aim where it will be when the finger lifts.
    const float expected = v + rising * static_cast<float>(length + kInputLag);
    if (std::abs(expected - b.delivery.meter) < 0.035f || t.now - b.dialSince > 6) {
      t.finger.tap(Vec2(430, 240), t.now, length);
      b.dialSince = -1;
    }
  }
  b.lastMeter = v;
  return true;
}

bool spinDial(Turn& t) {
  if (!dialShowing(t.screen)) return false;
  BallMemory& b = t.memory.ball;
  const int shown = spinShown(t.screen);
  if (shown != b.lastSpinShown) {
    b.lastSpinShown = shown;
    b.spinShownSince = t.now;
  }
  if (b.dialSince < 0) b.dialSince = t.now;
  // A step lasts half a second: tap early in the step of the wanted spin.
  if (!t.finger.busy() &&
      ((shown == b.delivery.spin && t.now - b.spinShownSince < 0.2) || t.now - b.dialSince > 8)) {
    t.finger.tap(Vec2(480, 300), t.now, t.style.tapLength());
    b.dialSince = -1;
  }
  return true;
}

}  // namespace crease::rules
