// Several fingers at once: each its own touch with its own id, the pointer on finger 0, the multi-touch
// switch that hides a second finger, and scripts that name the finger of an event.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/input_script.h"

namespace crease {
namespace {

// Each frame's touches as "id:phase" words, and where the pointer was (layout units, top-left).
struct Frame {
  // Touches are joined by single spaces in the order Input::touches() gives them, so comparing
  // with "0:S 1:B" checks the ids, the phases and the order together.
  std::string touches;
  Vec2 pointer;
};
// Input is shared by the whole process, so each play resets it and sets the multi-touch switch
// itself instead of relying on what an earlier test left.
std::vector<Frame> play(const std::string& script, double seconds, bool multiTouch = true) {
  auto parsed = parseInputScript(script);
  EXPECT_FALSE(parsed.error) << parsed.error->message;
  InputScriptPlayer player(std::move(parsed.events));
  Input::reset();
  Input::setMultiTouchEnabled(multiTouch);
  static const std::map<TouchPhase, char> kPhase = {{TouchPhase::Began, 'B'},
                                                    {TouchPhase::Moved, 'M'},
                                                    {TouchPhase::Stationary, 'S'},
                                                    {TouchPhase::Ended, 'E'}};
  std::vector<Frame> frames;
  // Frames count from 1, so the first clock value is 1/60 and frame n lies at index n - 1; 0.6
  // seconds give 36 frames.
  for (int frame = 1; frame <= static_cast<int>(seconds * 60); ++frame) {
    const double now = frame / 60.0;
    // The player goes first: events due by `now` must reach Input before beginFrame makes this
    // frame's touches of them, so a press at 0.1 shows as Began in frame 6.
    player.advance(now, Vec2(960, 640));
    Input::beginFrame(640, now);
    Frame f;
    for (const Touch& t : Input::touches())
      f.touches += (f.touches.empty() ? "" : " ") + std::to_string(t.fingerId) + ":" + kPhase.at(t.phase);
    // Input measures y from the bottom edge and scripts from the top. On a 960 by 640 screen a
    // layout unit is one pixel, so the flip is all the conversion needed.
    f.pointer = Vec2(Input::mousePosition().x, 640 - Input::mousePosition().y);
    frames.push_back(f);
  }
  return frames;
}

// The touches of the frame at `seconds` (the frame whose clock first reaches it).
const Frame& at(const std::vector<Frame>& frames, double seconds) {
  // Adding a half before the cast guards against a product just under a whole number: 0.45 gives
  // 27.5, so frame 27 at index 26. The time must be at least one frame and within the played
  // length, as nothing checks the index.
  return frames[static_cast<size_t>(seconds * 60 + 0.5) - 1];
}

// Finger 1 presses, moves and lifts entirely while finger 0 is held, so its whole touch can be
// checked beside a resting one.
const char* kTwoFingers =
    "at 0.1 press 100 100\n"
    "at 0.2 finger 1 press 500 300\n"
    "at 0.3 finger 1 move 600 300\n"
    "at 0.4 finger 1 release 600 300\n"
    "at 0.5 release 100 100\n";

TEST(InputFingers, TwoFingersAreTwoTouchesAndThePointerStaysWithTheFirst) {
  const auto frames = play(kTwoFingers, 0.6);
  EXPECT_EQ(at(frames, 0.1).touches, "0:B");
  EXPECT_EQ(at(frames, 0.2).touches, "0:S 1:B");
  EXPECT_EQ(at(frames, 0.3).touches, "0:S 1:M");
  EXPECT_EQ(at(frames, 0.4).touches, "0:S 1:E");
  EXPECT_EQ(at(frames, 0.45).touches, "0:S");
  EXPECT_EQ(at(frames, 0.5).touches, "0:E");
  // These are the moments when finger 1 goes down, moves and lifts; none of them may drag the
  // pointer away from finger 0.
  for (double t : {0.2, 0.3, 0.4}) EXPECT_EQ(at(frames, t).pointer, Vec2(100, 100)) << t;
}

TEST(InputFingers, WithMultiTouchOffASecondFingerIsUnseenUntilItLifts) {
  // Finger 1 goes down during finger 0's touch and outlasts it by 0.2 seconds, which separates
  // "hidden while another is down" from "hidden until it lifts".
  const auto frames = play(
      "at 0.1 press 100 100\nat 0.2 finger 1 press 500 300\nat 0.3 release 100 100\n"
      "at 0.4 finger 1 move 600 300\nat 0.5 finger 1 release 600 300\nat 0.6 finger 1 tap 500 300\n",
      0.8, false);
  EXPECT_EQ(at(frames, 0.2).touches, "0:S");
  EXPECT_EQ(at(frames, 0.3).touches, "0:E");
  EXPECT_EQ(at(frames, 0.4).touches, "") << "still the finger that came while another was down";
  EXPECT_EQ(at(frames, 0.6).touches, "1:B") << "a new touch once it has lifted";
}

TEST(InputFingers, AFingerMustBeANumberUpToNineAndOnlyTouchesNameOne) {
  // Besides bad numbers, the list has a finger given to `back`, which is no touch, and a finger
  // with no verb after it.
  for (const char* line : {"at 1 finger 10 tap 1 2", "at 1 finger -1 tap 1 2", "at 1 finger 1.5 tap 1 2",
                           "at 1 finger 1 back", "at 1 finger 2", "at 1 finger x press 1 2"}) {
    const auto parsed = parseInputScript(line);
    ASSERT_TRUE(parsed.error) << line;
    EXPECT_NE(parsed.error->message.find("finger"), std::string::npos) << parsed.error->message;
  }
  const auto parsed = parseInputScript("at 1 finger 9 swipe 1 2 3 4 0.1");
  ASSERT_FALSE(parsed.error);
  EXPECT_EQ(parsed.events.front().finger, 9);
}

}  // namespace
}  // namespace crease
