// Touches into match actions: the swipe's stroke sectors for both hands, a tap that points from the middle
// of the screen, two fingers that make no stroke, the confirming tap's finger latch, and the meter's
// no-ball band.

#include <gtest/gtest.h>

#include <cmath>

#include "ball/crease_fixture.h"
#include "input/swipe_control.h"
#include "platform/render/camera.h"

namespace crease::testing {
namespace {

using B = BATSMAN_STATES;

TEST(SwipeSectors, EachHandHasItsStrokeSectorsOf32Degrees) {
  const struct {
    float angle;
    B right, left;
  } cases[] = {
      {0, B::HOOK, B::SQUARE_CUT},           {31.9f, B::HOOK, B::LATE_CUT},
      {32, B::LEG_GLANCE, B::LATE_CUT},      {90, B::BYE_AREA, B::LEG_GLANCE},
      {12, B::HOOK, B::SQUARE_CUT},          {12.5f, B::HOOK, B::LATE_CUT},
      {100, B::LATE_CUT, B::LEG_GLANCE},     {140, B::SQUARE_CUT, B::HOOK},
      {171.9f, B::COVER_DRIVE, B::HOOK},     {172, B::COVER_DRIVE, B::NONE},
      {180, B::COVER_DRIVE, B::NONE},        {180.5f, B::COVER_DRIVE, B::BIG_SHOT},
      {200, B::OFF_DRIVE, B::BIG_SHOT},      {230, B::STRAIGHT_DRIVE, B::ON_DRIVE},
      {270, B::ON_DRIVE, B::STRAIGHT_DRIVE}, {300, B::BIG_SHOT, B::OFF_DRIVE},
      {330, B::PULL, B::COVER_DRIVE},        {351.9f, B::PULL, B::SQUARE_CUT},
      {352, B::IDLE_TAP, B::SQUARE_CUT},     {359.9f, B::IDLE_TAP, B::SQUARE_CUT},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SwipeControl::strokeForAngle(c.angle, true), c.right) << c.angle << " right-handed";
    EXPECT_EQ(SwipeControl::strokeForAngle(c.angle, false), c.left) << c.angle << " left-handed";
  }
  // A left-hander can never pull; his hook covers 64 degrees.
  int hook = 0;
  for (float a = 0; a < 360; a += 0.5f) {
    EXPECT_NE(SwipeControl::strokeForAngle(a, false), B::PULL) << a;
    hook += SwipeControl::strokeForAngle(a, false) == B::HOOK;
  }
  EXPECT_NEAR(hook * 0.5, 64, 1);
}

struct TouchRules : CreaseFixture {
  BATSMAN_STATES swipeNow(const std::vector<std::vector<Vec2>>& fingers) {
    // Every finger down, moved along its path a frame at a time, and lifted; the swipe reader polled
    // every frame as the striker's idle routine does.
    BATSMAN_STATES got = B::NONE;
    size_t frames = 0;
    for (const auto& path : fingers) frames = std::max(frames, path.size());
    for (size_t f = 0; f <= frames; ++f) {
      for (size_t i = 0; i < fingers.size(); ++i) {
        const auto& path = fingers[i];
        const int id = static_cast<int>(i);
        if (f == 0)
          Input::queuePointerDown(toPixels(path.front().x, path.front().y), id);
        else if (f < path.size())
          Input::queuePointerMove(toPixels(path[f].x, path[f].y), id);
        else if (f == path.size())
          Input::queuePointerUp(toPixels(path.back().x, path.back().y), id);
      }
      frame();
      const BATSMAN_STATES s = striker->objSwipe->GetSwipe();
      if (s != B::NONE) got = s;
    }
    return got;
  }
  static std::vector<Vec2> line(Vec2 from, Vec2 to) {
    std::vector<Vec2> path;
    for (int i = 0; i <= 5; ++i) path.push_back(from + (to - from) * (i / 5.0f));
    return path;
  }
};

TEST_F(TouchRules, ASwipeIsItsStrokeATapPointsFromTheMiddleAndTwoFingersAreNone) {
  startAtTheCrease(true);
  Input::setMultiTouchEnabled(true);
  EXPECT_EQ(swipeNow({line({480, 420}, {480, 220})}), B::BYE_AREA) << "straight up";
  EXPECT_EQ(swipeNow({line({600, 320}, {360, 320})}), B::COVER_DRIVE) << "to the left";
  EXPECT_EQ(swipeNow({line({480, 200}, {480, 420})}), B::ON_DRIVE) << "straight down";
  // A tap below and left of the middle plays towards it, as a swipe that way would.
  EXPECT_EQ(swipeNow({{{303, 414}, {305, 415}}}), B::OFF_DRIVE);
  EXPECT_EQ(swipeNow({line({480, 420}, {480, 220}), line({200, 300}, {200, 310})}), B::NONE) << "two fingers";
  // With multi-touch off, as the striker's reader has it in play, the second finger is not seen.
  Input::setMultiTouchEnabled(false);
  EXPECT_EQ(swipeNow({line({480, 420}, {480, 220}), line({200, 300}, {200, 310})}), B::BYE_AREA);
}

// A gesture is the same stroke at every screen size: the dead zone that tells a tap from a swipe is in the
// layout's units, so a short move that is a tap at 960 by 640 is not a swipe on a screen of twice the pixels.
TEST_F(TouchRules, AGestureIsTheSameStrokeAtEveryScreenSize) {
  startAtTheCrease(true);
  for (const Vec2 size : {Vec2(960, 640), Vec2(1920, 1280), Vec2(1920, 1080), Vec2(2400, 1080)}) {
    Screen::setSize(static_cast<int>(size.x), static_cast<int>(size.y));
    EXPECT_EQ(swipeNow({line({480, 420}, {480, 220})}), B::BYE_AREA) << size.x << "x" << size.y;
    // Eight units to the right, down and left of the middle: a tap that points from the middle.
    EXPECT_EQ(swipeNow({line({303, 414}, {311, 414})}), B::OFF_DRIVE) << size.x << "x" << size.y;
  }
  Screen::setSize(960, 640);
}

// The confirming tap: a quick tap on the ground while bowling confirms the cursor, a long press does not;
// of two fingers on the ground the last to latch is the one whose tap counts.
TEST_F(TouchRules, OnlyAQuickTapOfTheLatchedFingerConfirmsTheCursor) {
  startAtTheCrease(false);
  Input::setMultiTouchEnabled(true);
  auto* tap = scene->createObject("Taps")->addComponent<TapControl>();
  GameObject* view = scene->createObject("View");
  view->setTag("MainCamera");
  view->addComponent<Camera>();
  view->transform().setPosition({0, 40, -100});
  view->transform().setEulerAngles({20, 0, 0});
  frame();
  auto confirmed = [&] { return match->currentState == INGAME_STATES::SET_BOWLING_SPEED; };
  auto poll = [&](int n) {
    for (int i = 0; i < n; ++i) {
      frame();
      if (match->currentState == INGAME_STATES::SET_BALL_CURSOR) tap->UpdateTap();
    }
  };
  const Vec2 ground = toPixels(480, 500), elsewhere = toPixels(300, 500);
  const struct {
    const char* what;
    int holdFrames;
    bool secondFinger;
    bool confirms;
  } cases[] = {{"a quick tap", 3, false, true},
               {"a press of 0.4 s (a drag)", 40, false, false},
               {"a second finger's quick tap while the first holds", 3, true, true}};
  for (const auto& c : cases) {
    match->currentState = INGAME_STATES::SET_BALL_CURSOR;
    if (c.secondFinger) {
      Input::queuePointerDown(ground, 0);
      poll(40);  // long past a tap
      Input::queuePointerDown(elsewhere, 1);
    } else {
      Input::queuePointerDown(ground, 0);
    }
    poll(c.holdFrames);
    Input::queuePointerUp(c.secondFinger ? elsewhere : ground, c.secondFinger ? 1 : 0);
    poll(2);
    EXPECT_EQ(confirmed(), c.confirms) << c.what;
    if (c.secondFinger) Input::queuePointerUp(ground, 0);
    poll(40);  // the next tap is a new one
  }
}

TEST_F(TouchRules, TheMeterStoppedInItsLowest14PerCentIsANoBall) {
  startAtTheCrease(false);
  for (float stopAt : {0.06f, 0.2f, 0.5f}) {
    match->setCurrentInGameStateTo(INGAME_STATES::SET_BOWLING_SPEED);
    // The meter rises 0.01 a frame; the tap stops it two frames later.
    ASSERT_TRUE(stepUntil(
        [&] {
          const float v = indicator->indicatorCurrentValue;
          return v >= stopAt && v < stopAt + 0.02f && std::fmod(Time::time(), 2.0f) < 1;
        },
        400));
    touch(480, 300);
    ASSERT_EQ(match->currentState, INGAME_STATES::SET_SPIN_DIR);
    EXPECT_EQ(indicator->isNoBall, indicator->indicatorCurrentValue < 0.14f)
        << indicator->indicatorCurrentValue;
    EXPECT_EQ(indicator->isNoBall, stopAt < 0.1f) << "stopped at " << indicator->indicatorCurrentValue;
  }
}

}  // namespace
}  // namespace crease::testing
