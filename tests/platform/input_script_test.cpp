/*
 * Checks how the text of an input script becomes timed events and how those events reach Input
 * when played. The parsing tests look at the events or the error that parseInputScript returns.
 * The playback tests hand the events to an InputScriptPlayer, which is advanced before each
 * Input::beginFrame so that the frame's touches include what has just come due. Input is shared
 * state, so playback starts with a reset. Positions read from Input count y from the bottom and
 * are flipped before they are compared with script points.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/input.h"
#include "platform/input_script.h"

namespace crease {
namespace {

TEST(InputScript, TapBecomesPressAndReleaseAFewFramesApart) {
  // The comment and the blank line give no events, and the tap gives two, so four lines make three
  // events. The release comes 0.05 seconds after the press, which is three frames at 60 fps.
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

// Plays a script frame by frame at 60 fps, as the headless loop does, and notes where the finger is.
struct Finger {
  TouchPhase phase;
  Vec2 position;  // in the 960 by 640 units, origin top-left
};
// Frames without a touch add nothing, so an index counts touched frames and not frames since the
// start. `seconds` must reach past the script's last event, or the check that the player has
// finished fails.
std::vector<Finger> play(const std::string& script, double seconds) {
  auto parsed = parseInputScript(script);
  EXPECT_FALSE(parsed.error) << parsed.error->message;
  InputScriptPlayer player(std::move(parsed.events));
  Input::reset();
  std::vector<Finger> frames;
  for (int frame = 1; frame <= static_cast<int>(seconds * 60); ++frame) {
    const double now = frame / 60.0;
    player.advance(now, Vec2(960, 640));
    Input::beginFrame(640, now);
    for (const Touch& t : Input::touches())
      frames.push_back({t.phase, Vec2(t.position.x, 640 - t.position.y)});
  }
  EXPECT_TRUE(player.finished());
  return frames;
}

TEST(InputScript, SwipeMovesEvenlyAndEndsAtItsSecondPoint) {
  const auto frames = play("at 0.1 swipe 100 100 400 100 0.1", 1);
  // Stops here when too few frames were touched, because front() and back() below need a frame to
  // look at.
  ASSERT_GE(frames.size(), 6u);
  EXPECT_EQ(frames.front().phase, TouchPhase::Began);
  EXPECT_EQ(frames.front().position, Vec2(100, 100));
  EXPECT_EQ(frames.back().phase, TouchPhase::Ended);
  EXPECT_EQ(frames.back().position, Vec2(400, 100));
  // The first and last frames are left out, being Began and Ended. Between them 300 units in 0.1
  // seconds make 50 units for each frame of 1/60 second.
  for (size_t i = 1; i + 1 < frames.size(); ++i) {
    EXPECT_EQ(frames[i].phase, TouchPhase::Moved);
    EXPECT_NEAR(frames[i].position.x - frames[i - 1].position.x, 300.0 * (1 / 60.0) / 0.1, 1e-3) << i;
  }
}

TEST(InputScript, ALongSwipeIsOneEventWhoseMovesComeAsTheClockReachesThem) {
  const auto parsed = parseInputScript("at 0 swipe 0 0 960 0 10\nat 5 shot half");
  ASSERT_FALSE(parsed.error);
  EXPECT_EQ(parsed.events.size(), 2u) << "no move is made before its time";
  // The swipe starts before the shot but ends after it: 0 + 10 seconds is later than 5. The end is
  // therefore not simply the time of the last event in the list.
  EXPECT_DOUBLE_EQ(scriptEnd(parsed.events), 10.0) << "the release ends the script";
  const auto frames = play("at 0 swipe 0 0 960 0 10", 11);
  // The press at 0 is first seen in frame 1 and the release at 10 falls in frame 600. Index 299 is
  // frame 300, at 5 seconds, where half of 960 is 480.
  ASSERT_EQ(frames.size(), 600u) << "a touch in every frame of the ten seconds";
  EXPECT_EQ(frames.front().phase, TouchPhase::Began);
  EXPECT_NEAR(frames[299].position.x, 480, 1e-3) << "half way after five seconds";
  EXPECT_EQ(frames.back().phase, TouchPhase::Ended);
}

TEST(InputScript, MalformedLinesNameTheirLine) {
  struct Case {
    const char* text;
    int line;
  };
  // Blank lines count towards the line number, and a good line before the bad one does not shift
  // it.
  const Case cases[] = {
      {"at 1 tap 10", 1},                   // missing Y
      {"at 1 tap 10 20\nat x tap 1 2", 2},  // bad time
      {"at 1 tap 10 20\n\nhello", 3},       // no 'at'
      {"at 1 fly 1 2", 1},                  // unknown verb
      {"at 1 swipe 1 2 3 4 0", 1},          // zero duration
      {"at 1 swipe 1 2 3 4 10.5", 1},       // longer than any swipe
      {"at 1 swipe 1 2 3 4 1e6", 1},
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
    // One bad line discards the whole script: the second case has a valid tap on its first line,
    // and even that must not come back.
    EXPECT_TRUE(s.events.empty());
  }
}

TEST(InputScript, AMessageQuotesAShortPrintableExcerptOfItsLine) {
  struct Case {
    const char* what;
    std::string text;
    std::string quoted;
  };
  // The excerpt is cut after 60 characters: "at 0 tap " is 9 and 51 of the x's follow, then the
  // dots. Bytes that are not printable appear as \x codes while the printable ones between them
  // stay.
  const Case cases[] = {
      {"a short line whole", "at 1 tap ten 20", "\"at 1 tap ten 20\""},
      {"a long line cut", "at 0 tap " + std::string(10'000'000, 'x'),
       "\"at 0 tap " + std::string(51, 'x') + "...\""},
      {"bytes of no text as codes", "\x01\xff\x1b[2J at", "\"\\x01\\xff\\x1b[2J at\""},
  };
  for (const auto& c : cases) {
    auto s = parseInputScript(c.text);
    ASSERT_TRUE(s.error) << c.what;
    const std::string& m = s.error->message;
    EXPECT_TRUE(m.ends_with(c.quoted)) << c.what << ": " << m;
    // The bound holds for the ten-million-character line too, so the message cannot grow with its
    // input.
    EXPECT_LT(m.size(), 200u) << c.what;
  }
}

TEST(InputScript, AByteOrderMarkMayStartTheScript) {
  // The literal is split after the mark because a hex escape takes in every hex digit that follows
  // it, and the "a" of "at" is one.
  auto s = parseInputScript(
      "\xEF\xBB\xBF"
      "at 0.5 quit\n");
  ASSERT_FALSE(s.error) << s.error->message;
  ASSERT_EQ(s.events.size(), 1u);
  EXPECT_EQ(s.events[0].kind, ScriptEvent::Kind::Quit);
  EXPECT_TRUE(parseInputScript("at 0 back\n\xEF\xBB\xBF"
                               "at 1 quit")
                  .error)
      << "only at the start";
}

TEST(InputScript, EventsAreOrderedByTimeWhateverTheLineOrder) {
  // The lines are given as 3, 1, 2 seconds, so events kept in line order would fail the first
  // check.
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
  // The scale is the smaller of width / 960 and height / 640. For 1920 by 1080 that is 1.6875 and
  // not 2, so the layout is 1620 wide with 150 pixels free on each side, and x 480 lands at 150 +
  // 810 = 960.
  const Case cases[] = {
      {{960, 640}, {480, 320}, {480, 320}},     {{1920, 1280}, {100, 600}, {200, 1200}},
      {{1920, 1080}, {480, 320}, {960, 540}},    // wide: centred, scaled by the height
      {{1920, 1080}, {0, 0}, {150, 0}},          // the layout's corner: (1920 - 960 x 1.6875) / 2
      {{2400, 1080}, {960, 640}, {2010, 1080}},  // the far corner: 390 + 960 x 1.6875
  };
  for (const Case& c : cases) {
    Input::reset();
    InputScriptPlayer player(parseInputScript(fmt::format("at 0 press {} {}", c.at.x, c.at.y)).events);
    // An event at time 0 is already due when the clock reads 0, so one advance is enough to
    // deliver the press.
    player.advance(0, c.screen);
    Input::beginFrame(static_cast<int>(c.screen.y), 0);
    const Vec2 fromBottom = Input::mousePosition();
    EXPECT_NEAR(fromBottom.x, c.pixel.x, 1e-3) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(c.screen.y - fromBottom.y, c.pixel.y, 1e-3) << c.screen.x << "x" << c.screen.y;
  }
  // The scripts press without releasing, so the finger would otherwise still be down when the next
  // test starts.
  Input::reset();
}

}  // namespace
}  // namespace crease
