// The crease's per-step costs in the match scene as the game builds it. A live ball: one physics step of
// the ball with every contact rule it meets on a delivery (the aimed flight, the pitch and the bounce
// launch, the accuracy zone and the wide lines, the striker's body or the stumps, the keeper) and the whole
// world's step that carries it. The striker and the bowler: the striker's physics step with a stroke
// synchronised to a delivery (and the non-striker it moves), and the bowler's frame through his run-up.
// Each delivery is bowled again from the hand after a second of steps. The whole headless frame of the
// scene with a delivery in play (every phase, physics step and GUI pass), and the scene lookups the
// frame asks for many times (the cameras by type, the ball by tag).

#include <benchmark/benchmark.h>

#include "ball/ball_indicator_script.h"
#include "ball/ball_script.h"
#include "match/in_game_controller.h"
#include "match_scene_run.h"
#include "platform/engine.h"
#include "platform/engine_modules.h"
#include "platform/render/camera.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "players/batsman_script.h"
#include "players/bowler_script.h"

namespace crease {
namespace {

class Crease {
 public:
  explicit Crease(benchmark::State& state) : run_(state) {
    if (!run_.ok()) return;
    ball_ = BallScript::SharedInstance();
    striker_ = BatsmanScript::SharedInstance();
    bowler_ = BowlerScript::SharedInstance();
    match_ = InGamecontroller::SharedInstance();
    ok_ = ball_ && striker_ && bowler_ && match_ && BallIndicatorScript::SharedInstance();
    if (!ok_) state.SkipWithError("the match scene has no crease");
  }
  bool ok() const { return ok_; }

  // A good-length ball at the stumps, out of the bowler's hand, with the striker at his guard.
  void deliver() {
    match_->currentState = INGAME_STATES::READY_TO_PLAY;
    match_->isPlayerBatting = true;
    ball_->stopAllRoutines();
    ball_->cancelAllInvokes();
    ball_->resetBallVariables();
    BallIndicatorScript* ind = BallIndicatorScript::SharedInstance();
    ind->ballLenghtType = BALL_LENGTH_TYPES::GOOD_LENGTH;
    ind->ballSpinDirection = 1;
    striker_->setCurrentStateTo(BATSMAN_STATES::IDLE_TAP);
    bowler_->CreateBall();
  }
  void ballStep() {
    ball_->fixedUpdate();
    modules::physicsStep(Time::kFixedDeltaTime);
  }
  // Once the ball is on its way the striker plays a drive at it.
  void playStroke() { striker_->setCurrentStateTo(BATSMAN_STATES::COVER_DRIVE); }
  void runUp() { bowler_->setCurrentStateTo(BOWLER_STATES::RUNCYCLE); }
  void creaseStep() {
    striker_->fixedUpdate();
    bowler_->update();
  }
  void frame() { run_.engine().runFrame(); }

 private:
  bench::MatchSceneRun run_;
  BallScript* ball_ = nullptr;
  BatsmanScript* striker_ = nullptr;
  BowlerScript* bowler_ = nullptr;
  InGamecontroller* match_ = nullptr;
  bool ok_ = false;
};

constexpr int kStepsPerDelivery = 100;  // a second of physics steps

void BM_LiveBallPhysicsStep(benchmark::State& state) {
  Crease crease(state);
  if (!crease.ok()) return;
  int step = 0;
  for (auto _ : state) {
    if (step++ % kStepsPerDelivery == 0) {
      state.PauseTiming();
      crease.deliver();
      state.ResumeTiming();
    }
    crease.ballStep();
  }
}
BENCHMARK(BM_LiveBallPhysicsStep)->Unit(benchmark::kMicrosecond);

// The same world's step with the ball in the bowler's hand (kinematic, no contact rules): what the live
// ball adds is the difference.
void BM_WorldStepBallInHand(benchmark::State& state) {
  Crease crease(state);
  if (!crease.ok()) return;
  for (auto _ : state) modules::physicsStep(Time::kFixedDeltaTime);
}
BENCHMARK(BM_WorldStepBallInHand)->Unit(benchmark::kMicrosecond);

void BM_StrikerAndBowlerStep(benchmark::State& state) {
  Crease crease(state);
  if (!crease.ok()) return;
  int step = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (step % kStepsPerDelivery == 0) {
      crease.deliver();
      crease.runUp();
    }
    if (step % kStepsPerDelivery == 20) crease.playStroke();
    ++step;
    crease.ballStep();  // the ball moves on between the striker's steps, outside the measure
    state.ResumeTiming();
    crease.creaseStep();
  }
}
BENCHMARK(BM_StrikerAndBowlerStep)->Unit(benchmark::kMicrosecond);

constexpr int kFramesPerDelivery = 60;  // a second of frames

void BM_MatchSceneFrameDuringDelivery(benchmark::State& state) {
  Crease crease(state);
  if (!crease.ok()) return;
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % kFramesPerDelivery == 0) {
      state.PauseTiming();
      crease.deliver();
      state.ResumeTiming();
    }
    crease.frame();
  }
}
BENCHMARK(BM_MatchSceneFrameDuringDelivery)->Unit(benchmark::kMicrosecond);

void BM_MatchSceneLookups(benchmark::State& state) {
  Crease crease(state);
  if (!crease.ok()) return;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Camera::allCameras().size());
    benchmark::DoNotOptimize(Scene::current().findWithTag("Ball"));
  }
}
BENCHMARK(BM_MatchSceneLookups)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace crease
