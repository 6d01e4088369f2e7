#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/input.h"
#include "platform/input_script.h"

namespace crease {
namespace {

TEST(InputScript, TapBecomesPressAndReleaseAFewFramesApart) {
  auto s = parseInputScript("# menu\nat 1.5 tap 480 320\n\nat 2 back\n");
  ASSERT_FALSE(s.error);
  ASSERT_EQ(s.events.size(), 3u);
  EXPECT_EQ(s.events[0].kind, ScriptEvent::Kind::Press);
  EXPECT_DOUBLE_EQ(s.events[0].at, 1.5);
  EXPECT_EQ(s.events[1].kind, ScriptEvent::Kind::Release);
  EXPECT_NEAR(s.events[1].at, 1.55, 1e-9);
  EXPECT_EQ(s.events[1].pos, Vec2(480, 320));
  EXPECT_EQ(s.events[2].kind, ScriptEvent::Kind::Back);
}

TEST(InputScript, SwipeMovesEvenlyAndEndsAtItsSecondPoint) {
  auto s = parseInputScript("at 0 swipe 100 100 400 100 0.1");
  ASSERT_FALSE(s.error);
  ASSERT_GE(s.events.size(), 4u);
  EXPECT_EQ(s.events.front().kind, ScriptEvent::Kind::Press);
  EXPECT_EQ(s.events.back().kind, ScriptEvent::Kind::Release);
  EXPECT_EQ(s.events.back().pos, Vec2(400, 100));
  for (size_t i = 1; i + 1 < s.events.size(); ++i) {
    EXPECT_EQ(s.events[i].kind, ScriptEvent::Kind::Move);
    EXPECT_GT(s.events[i].pos.x, s.events[i - 1].pos.x);
  }
}

TEST(InputScript, MalformedLinesNameTheirLine) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"at 1 tap 10", 1},                   // missing Y
      {"at 1 tap 10 20\nat x tap 1 2", 2},  // bad time
      {"at 1 tap 10 20\n\nhello", 3},       // no 'at'
      {"at 1 fly 1 2", 1},                  // unknown verb
      {"at 1 swipe 1 2 3 4 0", 1},          // zero duration
      {"at 1 shot ../etc", 1},              // a name that would leave the folder
      {"at -1 back", 1},                    // negative time
      {"at 1 tap 1e999 2", 1},              // not finite
      {"at 1 quit now", 1},
  };
  for (const auto& c : cases) {
    auto s = parseInputScript(c.text);
    ASSERT_TRUE(s.error) << c.text;
    EXPECT_EQ(s.error->line, c.line) << c.text;
    EXPECT_NE(s.error->message.find("line " + std::to_string(c.line)), std::string::npos) << s.error->message;
    EXPECT_TRUE(s.events.empty());
  }
}

TEST(InputScript, EventsAreOrderedByTimeWhateverTheLineOrder) {
  auto s = parseInputScript("at 3 quit\nat 1 shot first\nat 2 press 1 1");
  ASSERT_FALSE(s.error);
  ASSERT_EQ(s.events.size(), 3u);
  EXPECT_EQ(s.events[0].name, "first");
  EXPECT_EQ(s.events[1].kind, ScriptEvent::Kind::Press);
  EXPECT_EQ(s.events[2].kind, ScriptEvent::Kind::Quit);
}

// A script names a spot of the screens' layout, which is scaled evenly and centred: the same point lands on
// the same widget at every screen size (the report's rectangles are in these units too).
TEST(InputScript, PointsAreLayoutUnitsAtEveryScreenSize) {
  struct Case {
    Vec2 screen;
    Vec2 at;     // layout units
    Vec2 pixel;  // where the press lands, from the top-left
  };
  const Case cases[] = {
      {{960, 640}, {480, 320}, {480, 320}},     {{1920, 1280}, {100, 600}, {200, 1200}},
      {{1920, 1080}, {480, 320}, {960, 540}},    // wide: centred, scaled by the height
      {{1920, 1080}, {0, 0}, {150, 0}},          // the layout's corner: (1920 - 960 x 1.6875) / 2
      {{2400, 1080}, {960, 640}, {2010, 1080}},  // the far corner: 390 + 960 x 1.6875
  };
  for (const Case& c : cases) {
    Input::reset();
    InputScriptPlayer player(parseInputScript(fmt::format("at 0 press {} {}", c.at.x, c.at.y)).events);
    player.advance(0, c.screen);
    Input::beginFrame(static_cast<int>(c.screen.y), 0);
    const Vec2 fromBottom = Input::mousePosition();
    EXPECT_NEAR(fromBottom.x, c.pixel.x, 1e-3) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(c.screen.y - fromBottom.y, c.pixel.y, 1e-3) << c.screen.x << "x" << c.screen.y;
  }
  Input::reset();
}

}  // namespace
}  // namespace crease
