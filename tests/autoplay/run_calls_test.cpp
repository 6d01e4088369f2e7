// The test player's run calls, from what the field shows: he runs to a loose ball with no fielder near,
// and never to one a fielder holds, one lying in the keeper's gloves or one flying in to him, however
// often he looks.

#include <gtest/gtest.h>

#include <memory>

#include "autoplay/rules.h"
#include "platform/game_object.h"
#include "platform/scene.h"

namespace crease {
namespace {

constexpr double kLook = 0.25;  // the player looks at the field this often

struct RunCalls : ::testing::Test {
  std::unique_ptr<Scene> scene = std::make_unique<Scene>();
  GameObject* ball = nullptr;
  GameObject* fielder = nullptr;
  Gestures finger;
  PlayStyle style{7, {}};
  Memory memory;
  ScreenView screen;
  double now = 10;

  void SetUp() override {
    ball = scene->createObject("Ball");
    ball->setTag("Ball");
    fielder = scene->createObject("Fielder");
    fielder->setTag("Fielder_Body");
    GuiDrawList list;
    GuiDrawItem take;
    take.kind = GuiDrawItem::Kind::Button;
    take.rect = Rect(781, 475, 72, 95);
    take.normalPicture = "TEXTURES/WC_BTN_TAKE_RUN_NORMAL";
    list.items.push_back(take);
    screen = ScreenView(list, Vec2(960, 640));
  }
  // One look at the field with the ball and the nearest fielder where they are; true when he calls.
  bool look() {
    Turn t{"running", screen, now, finger, style, memory};
    const int before = memory.runsTaken;
    EXPECT_TRUE(rules::runCalls(t));
    now += kLook;
    const bool called = memory.runsTaken > before;
    finger = Gestures();  // the tap is made; the button stays for the next look
    return called;
  }
  void place(Vec3 ballAt, Vec3 fielderAt) {
    ball->transform().setPosition(ballAt);
    fielder->transform().setPosition(fielderAt);
  }
};

TEST_F(RunCalls, ALooseBallWellAwayWithNoFielderNearIsRun) {
  place({-40, 0, -20}, {-60, 0, -40});  // 60 from the keeper's stumps, the fielder 28 from it
  EXPECT_TRUE(look());
}

TEST_F(RunCalls, NoRunIsCalledToABallHeldDeadOrThrownIn) {
  struct Case {
    const char* what;
    Vec3 firstBall, ball, fielder;  // the ball at the first look and at every later one
  };
  const Case cases[] = {
      {"in a fielder's hand in the ring", {-40, 0, -20}, {-40, 0, -20}, {-40.5f, 0, -20.5f}},
      {"in the keeper's gloves", {0, 2, 31}, {0, 2, 31}, {-60, 0, -40}},
      // Just out of the thrower's hand, then 20 units nearer the keeper a look later (80 units a second,
      // a throw's pace), clear of every fielder.
      {"flying in to the keeper", {-70, 4, -20}, {-53.7f, 4, -8.45f}, {-75, 0, -20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    memory = Memory();
    place(c.firstBall, c.fielder);
    bool called = look();
    place(c.ball, c.fielder);
    // Looked at for a long while (a risk taken now and then would show).
    for (int i = 0; i < 200; ++i) called = look() || called;
    EXPECT_FALSE(called);
  }
}

TEST_F(RunCalls, ARiskyRunIsWeighedOnceABallNotAtEveryLook) {
  // Near enough to the fielder to be unsafe, far enough from the stumps to tempt.
  int calls = 0;
  for (int ballNo = 0; ballNo < 20; ++ballNo) {
    memory.ball = BallMemory();
    place({-30, 0, 0}, {-34, 0, 0});
    for (int i = 0; i < 100; ++i) calls += look() ? 1 : 0;
  }
  EXPECT_LE(calls, 20 * 0.3);  // at most a few of twenty balls, never several calls on one
}

}  // namespace
}  // namespace crease
