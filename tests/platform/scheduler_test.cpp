/*
 * Checks routines, delayed calls and named repeating calls against a clock that the tests move by
 * hand. Clock::frames advances Time and then ticks the Scheduler, once per simulated frame, so
 * nothing waits for real time. Both are shared by the whole process, so the fixture resets them
 * around each test. The calls belong to a Recorder component, whose pausing, stopping or
 * destruction decides what still runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene.h"
#include "platform/time.h"

namespace crease {
namespace {

// Drives the clock and the routine phase the way the frame loop does.
struct Clock {
  Clock() {
    Time::reset();
    Scheduler::instance().clear();
  }
  ~Clock() { Scheduler::instance().clear(); }
  void frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) {
      // Time moves before the tick, so a wait that falls due in this frame ends in this frame.
      Time::beginFrame(dt);
      Scheduler::instance().tick();
    }
  }
};

class Recorder : public Component {
 public:
  std::vector<std::string> log;
  Routine twoSteps() {
    log.push_back("begin");
    co_await WaitForSeconds{1.0f};
    log.push_back("after 1s");
    co_await WaitForSeconds{0.5f};
    log.push_back("after 1.5s");
  }
};

struct SchedulerTest : ::testing::Test {
  // Declared first, so it is reset before the scene exists and clears the scheduler after the
  // scene has gone.
  Clock clock;
  Scene scene;
  Recorder* rec = nullptr;
  void SetUp() override { rec = scene.createObject("rec")->addComponent<Recorder>(); }
};

TEST_F(SchedulerTest, RoutineRunsToItsFirstWaitAtOnceThenWaitsInGameTime) {
  rec->startRoutine(rec->twoSteps());
  EXPECT_EQ(rec->log, std::vector<std::string>{"begin"});
  clock.frames(59);  // 0.983 s
  EXPECT_EQ(rec->log.size(), 1u);
  clock.frames(1);  // 1.0 s
  EXPECT_EQ(rec->log.back(), "after 1s");
  // The second wait counts from the end of the first: 30 frames are its 0.5 s.
  clock.frames(30);
  EXPECT_EQ(rec->log.back(), "after 1.5s");
  EXPECT_EQ(Scheduler::instance().pendingCount(), 0u);
}

TEST_F(SchedulerTest, TimeScaleZeroFreezesRoutinesDelayedCallsAndRepeatingCalls) {
  int delayed = 0, repeats = 0;
  rec->startRoutine(rec->twoSteps());
  rec->after(0.5f, [&] { ++delayed; });
  rec->invokeRepeating("tick", 0.1f, 0.1f, [&] { ++repeats; });
  // Three frames are 0.05 s, less than the shortest delay of 0.1 s, so nothing has fired when time
  // stops.
  clock.frames(3);
  Time::setTimeScale(0);
  clock.frames(600);  // ten seconds of wall clock, no game time
  EXPECT_EQ(rec->log.size(), 1u);
  EXPECT_EQ(delayed, 0);
  EXPECT_EQ(repeats, 0);
  Time::setTimeScale(1);
  // Game time reaches 1.05 s: past the first wait but not the second, and ten repeats are due,
  // with one allowed for rounding.
  clock.frames(60);
  EXPECT_EQ(rec->log.back(), "after 1s");
  EXPECT_EQ(delayed, 1);
  EXPECT_GE(repeats, 9);
}

TEST_F(SchedulerTest, StopAllEndsRoutinesAndDelayedCallsButNotNamedRepeatingCalls) {
  int delayed = 0, repeats = 0;
  rec->startRoutine(rec->twoSteps());
  rec->after(0.2f, [&] { ++delayed; });
  rec->invokeRepeating("tick", 0.1f, 0.1f, [&] { ++repeats; });
  rec->stopAllRoutines();
  // Two seconds, longer than the whole routine and the 0.2 s delay, so both had time to show
  // themselves if still alive.
  clock.frames(120);
  EXPECT_EQ(rec->log.size(), 1u);
  EXPECT_EQ(delayed, 0);
  EXPECT_GT(repeats, 0);
  EXPECT_TRUE(rec->isInvoking("tick"));
  rec->cancelInvoke("tick");
  EXPECT_FALSE(rec->isInvoking("tick"));
}

TEST_F(SchedulerTest, ARepeatingCallOfAnInactiveObjectPausesAndComesBackWithoutABurst) {
  int repeats = 0;
  rec->invokeRepeating("tick", 0.1f, 0.1f, [&] { ++repeats; });
  clock.frames(30);  // 0.5 s: five calls
  EXPECT_EQ(repeats, 5);
  rec->gameObject().setActive(false);
  clock.frames(60);  // held for a second
  EXPECT_EQ(repeats, 5);
  rec->gameObject().setActive(true);
  clock.frames(1);
  EXPECT_EQ(repeats, 6) << "one call on its return, not the ten it missed";
  // The period restarts at the return: 0.1 s is six frames, so five are too few and the next two
  // bring the call.
  clock.frames(5);
  EXPECT_EQ(repeats, 6);
  clock.frames(2);  // a period after the return
  EXPECT_EQ(repeats, 7);
}

TEST_F(SchedulerTest, ADestroyedOwnerLosesItsRoutines) {
  int delayed = 0;
  rec->startRoutine(rec->twoSteps());
  rec->after(0.1f, [&] { ++delayed; });
  scene.destroy(&rec->gameObject());
  // The recorder and its log are gone from here on, so the checks below use a local counter and
  // must not touch rec.
  scene.endOfFrame();
  clock.frames(120);
  EXPECT_EQ(delayed, 0);
  EXPECT_EQ(Scheduler::instance().pendingCount(), 0u);
}

TEST_F(SchedulerTest, ACallThatStopsItsOwnRoutinesFromInsideIsSafe) {
  struct SelfStopper : Component {
    int steps = 0;
    Routine run() {
      ++steps;
      co_await WaitForSeconds{0.1f};
      ++steps;
      stopAllRoutines();  // stops this very routine at its next wait
      co_await WaitForSeconds{0.1f};
      ++steps;
    }
  };
  auto* s = scene.createObject("s")->addComponent<SelfStopper>();
  s->startRoutine(s->run());
  clock.frames(60);
  // The third step would come after 0.2 s, well within these 60 frames, so 2 shows that the
  // routine ended at the wait after its own stop.
  EXPECT_EQ(s->steps, 2);
}

}  // namespace
}  // namespace crease
