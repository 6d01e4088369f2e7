// The frame the game loop and the test fixtures share: its phases in order, the physics steps kept to
// game time, and the GUI-pass counts kept to 60 a second at any display rate.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/frame.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace crease {
namespace {

class PhaseLog : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  void start() override {
    after(0, [this] { log->push_back("routine"); });
  }
  void fixedUpdate() override { log->push_back("fixed"); }
  void update() override { log->push_back("update"); }
  void lateUpdate() override { log->push_back("late"); }
  void onGUI() override { log->push_back("gui"); }
};

struct FrameTest : ::testing::Test {
  std::vector<std::string> log;
  Scene scene;
  FrameLoop loop;
  void SetUp() override {
    resetEngineStatics();
    scene.createObject("log")->addComponent<PhaseLog>()->log = &log;
  }
  void TearDown() override { resetEngineStatics(); }
  void frame(float dt = 1.0f / 60.0f) { loop.run(scene, dt, Vec2(960, 640)); }
};

TEST_F(FrameTest, RunsPhysicsUpdatesRoutinesLateUpdatesAndTheGuiPassInThatOrder) {
  frame();
  EXPECT_EQ(log, (std::vector<std::string>{"fixed", "update", "routine", "late", "gui"}));
  log.clear();
  frame(0.025f);  // with the 0.0067 s the first frame left over: 3 steps of 0.01 s
  EXPECT_EQ(log, (std::vector<std::string>{"fixed", "fixed", "fixed", "update", "late", "gui"}));
  log.clear();
  Time::setTimeScale(0);
  frame();
  EXPECT_EQ(log, (std::vector<std::string>{"update", "late", "gui"})) << "no physics while paused";
}

TEST(PassTicks, CountSixtyPassesASecondAtAnyFrameRate) {
  struct Case {
    float frameSeconds;
    int frames;
  };
  for (const Case& c :
       {Case{1.0f / 60, 60}, Case{1.0f / 120, 120}, Case{1.0f / 30, 30}, Case{1.0f / 144, 144}}) {
    SCOPED_TRACE(c.frames);
    Time::reset();
    int passes = 0;
    for (int i = 0; i < c.frames; ++i) {
      Time::beginFrame(c.frameSeconds);
      passes += Time::passTicks();
    }
    EXPECT_EQ(passes, Time::kPassesPerSecond) << "one second";
  }
  Time::reset();
}

}  // namespace
}  // namespace crease
