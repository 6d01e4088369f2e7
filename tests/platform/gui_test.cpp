/*
 * Drives the GUI with queued pointer events and reads back what the widget calls return or what
 * the draw list recorded. Widgets exist only while they are drawn, so each pass draws them again
 * and a click needs one pass for the press and another for the release. Input and Gui keep their
 * state between passes in statics, which the fixture resets.
 */
#include <gtest/gtest.h>

#include "platform/gui.h"
#include "platform/input.h"

namespace crease {
namespace {

constexpr Vec2 kScreen{960, 640};

// One frame of pointer input followed by one GUI pass, as the loop runs them.
struct Frame {
  double now = 0;
  // Kind 0 is a press, 1 a move and 2 a release, in coordinates from the top left. The event is
  // only queued and is taken up by the next pass().
  void pointer(int kind, Vec2 topLeft) {
    if (kind == 0) Input::queuePointerDown(topLeft);
    if (kind == 1) Input::queuePointerMove(topLeft);
    if (kind == 2) Input::queuePointerUp(topLeft);
  }
  template <class F>
  void pass(F&& draw) {
    // Time moves on by one 60 Hz frame per pass. Input takes in the queued events before the GUI
    // pass begins, so draw() already sees them.
    now += 1.0 / 60.0;
    Input::beginFrame(static_cast<int>(kScreen.y), now);
    Gui::beginPass(kScreen);
    draw();
    Gui::endPass();
  }
};

struct GuiTest : ::testing::Test {
  Frame f;
  void SetUp() override {
    Input::reset();
    Gui::reset();
  }
};

// The press and release rules of a button, as a table: where the press and the release happen, and
// whether the GUI is enabled during the press.
TEST_F(GuiTest, ButtonFiresOnReleaseInsideAfterAPressInside) {
  const Rect r(100, 100, 200, 80);
  const Vec2 in(150, 140), out(500, 500);
  struct Case {
    Vec2 press, release;
    bool enabled;
    bool fires;
  } cases[] = {
      {in, in, true, true},
      {in, out, true, false},   // dragged off before letting go
      {out, in, true, false},   // pressed elsewhere
      {out, out, true, false},
      {in, in, false, false},   // disabled
  };
  for (const auto& c : cases) {
    // Clears what the previous case left behind, such as a press taken by the button.
    SetUp();
    bool fired = false;
    auto draw = [&] {
      Gui::setEnabled(c.enabled);
      // Collects over all three passes, since a button returns true only in the pass where it
      // fires.
      fired |= Gui::button(r, "OK", GuiStyle::none());
    };
    f.pointer(0, c.press);
    f.pass(draw);
    EXPECT_FALSE(fired) << "a press alone never fires";
    f.pointer(1, c.release);
    f.pass(draw);
    f.pointer(2, c.release);
    f.pass(draw);
    EXPECT_EQ(fired, c.fires) << "press " << c.press.x << " release " << c.release.x << " enabled " << c.enabled;
  }
}

TEST_F(GuiTest, EdgesFollowTheHalfOpenRule) {
  const Rect r(100, 100, 200, 80);
  // The left and top edges belong to the button, the right and bottom ones do not: x runs from 100
  // up to but not including 100 + 200 = 300, y up to but not including 180.
  struct Case {
    Vec2 p;
    bool fires;
  } cases[] = {{{100, 100}, true}, {{299.9f, 179.9f}, true}, {{300, 150}, false}, {{150, 180}, false}};
  for (const auto& c : cases) {
    SetUp();
    bool fired = false;
    auto draw = [&] { fired |= Gui::button(r, "", GuiStyle::none()); };
    f.pointer(0, c.p);
    f.pass(draw);
    f.pointer(2, c.p);
    f.pass(draw);
    EXPECT_EQ(fired, c.fires) << c.p.x << "," << c.p.y;
  }
}

TEST_F(GuiTest, HeldButtonShowsItsPressedPictureAndTheDrawListSaysSo) {
  GuiStyle style;
  style.normal.background = Texture::fromPixels(1, 1, {255, 0, 0, 255});
  style.active.background = Texture::fromPixels(1, 1, {0, 255, 0, 255});
  auto draw = [&] { Gui::button({0, 0, 100, 100}, "GO", style); };
  f.pass(draw);
  EXPECT_EQ(Gui::drawList().items.front().texture, style.normal.background);
  f.pointer(0, {50, 50});
  f.pass(draw);
  // Fetched after the pressed pass, so it describes the button as held; the check above saw it
  // untouched.
  const auto& items = Gui::drawList().items;
  EXPECT_EQ(items.front().texture, style.active.background);
  const auto btn = std::find_if(items.begin(), items.end(),
                                [](const GuiDrawItem& i) { return i.kind == GuiDrawItem::Kind::Button; });
  ASSERT_NE(btn, items.end());
  EXPECT_TRUE(btn->pressed);
  EXPECT_EQ(btn->text, "GO");
}

TEST_F(GuiTest, FirstWidgetUnderThePressTakesItAndOnlyOneFires) {
  int a = 0, b = 0;
  auto draw = [&] {
    a += Gui::button({0, 0, 100, 100}, "", GuiStyle::none());
    b += Gui::button({50, 50, 100, 100}, "", GuiStyle::none());
  };
  // The point lies in both buttons, the first covering 0 to 100 and the second 50 to 150. The one
  // drawn first takes the press.
  f.pointer(0, {75, 75});
  f.pass(draw);
  f.pointer(2, {75, 75});
  f.pass(draw);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
}

TEST_F(GuiTest, RepeatButtonIsTrueEveryPassWhileHeldAndToggleFlipsOnClick) {
  int repeats = 0;
  bool value = false;
  auto draw = [&] {
    repeats += Gui::repeatButton({0, 0, 100, 100}, "", GuiStyle::none());
    // The caller keeps the value: toggle() is given the current one and returns the new one, which
    // differs only in the pass of the release.
    value = Gui::toggle({200, 0, 100, 100}, value, "", GuiStyle::none());
  };
  f.pointer(0, {10, 10});
  for (int i = 0; i < 5; ++i) f.pass(draw);
  f.pointer(2, {10, 10});
  f.pass(draw);
  f.pass(draw);
  // One for each pass held; neither the pass with the release nor the one after it counts.
  EXPECT_EQ(repeats, 5);
  f.pointer(0, {250, 50});
  f.pass(draw);
  EXPECT_FALSE(value);
  f.pointer(2, {250, 50});
  f.pass(draw);
  EXPECT_TRUE(value);
}

TEST_F(GuiTest, MatrixAndGroupsPlaceAndClipWidgets) {
  bool fired = false;
  auto draw = [&] {
    Gui::setMatrix(glm::scale(Mat4(1.0f), Vec3(2, 1.5f, 1)));
    Gui::beginGroup({100, 100, 50, 50});
    fired |= Gui::button({10, 10, 100, 100}, "", GuiStyle::none());  // reaches past the group
    Gui::endGroup();
  };
  // Screen rect of the button: x (110*2 .. 210*2), y (110*1.5 .. 210*1.5), clipped to the group.
  f.pass(draw);
  const auto& items = Gui::drawList().items;
  const auto btn = std::find_if(items.begin(), items.end(),
                                [](const GuiDrawItem& i) { return i.kind == GuiDrawItem::Kind::Button; });
  ASSERT_NE(btn, items.end());
  EXPECT_EQ(btn->rect, Rect(220, 165, 200, 150));
  // The group's 100 to 150 scaled by 2 and 1.5: x from 200 to 300, y from 150 to 225. The button's
  // rect itself is left uncut.
  EXPECT_EQ(btn->clip, Rect(200, 150, 100, 75));
  f.pointer(0, {350, 250});  // inside the button, outside the group's clip
  f.pass(draw);
  f.pointer(2, {350, 250});
  f.pass(draw);
  EXPECT_FALSE(fired);
  // Inside both the button (from 220, 165) and the clip (up to 300, 225), so this time the click
  // counts.
  f.pointer(0, {250, 200});
  f.pass(draw);
  f.pointer(2, {250, 200});
  f.pass(draw);
  EXPECT_TRUE(fired);
}

TEST_F(GuiTest, LowerDepthDrawsOnTop) {
  auto back = Texture::fromPixels(1, 1, {0, 0, 0, 255});
  auto front = Texture::fromPixels(1, 1, {255, 255, 255, 255});
  f.pass([&] {
    // Drawn first yet expected last in the list: the list runs from back to front, and a lower
    // depth is nearer the viewer whatever the order of the calls.
    Gui::setDepth(-50);
    Gui::drawTexture({0, 0, 10, 10}, front);
    Gui::setDepth(0);
    Gui::drawTexture({0, 0, 10, 10}, back);
  });
  const auto& items = Gui::drawList().items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].texture, back);
  EXPECT_EQ(items[1].texture, front);
}

}  // namespace
}  // namespace crease
