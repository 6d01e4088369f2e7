// The fielding side's per-frame routines in the match scene as the game builds it: the nine fielders and
// the bowler's double (all going through their frame: the nearest chasing a struck ball across the outfield,
// the others turning to watch it) and the keeper (running up to the stumps), one frame each per
// iteration. The umpire has no per-frame routine: his decisions run from the ball's and the fielders'
// calls and his completion checks every 0.1 s; one decision with its scoring and save is measured apart.
// The chase is set up again every second of frames, so the fielders stay in the middle of it.

#include <benchmark/benchmark.h>

#include <vector>

#include "ball/ball_script.h"
#include "match/in_game_controller.h"
#include "match_scene_run.h"
#include "platform/physics/rigidbody.h"
#include "platform/time.h"
#include "players/fielder.h"
#include "players/umpire.h"
#include "players/wicket_keeper.h"

namespace crease {
namespace {

class MatchScene {
 public:
  explicit MatchScene(benchmark::State& state) : run_(state) {
    if (!run_.ok()) return;
    fielders_ = run_.engine().scene().findObjectsOfType<Fielder>();
    keeper_ = WicketKeeper::SharedInstance();
    umpire_ = Umpire::SharedInstance();
    ball_ = BallScript::SharedInstance();
    ok_ = keeper_ && umpire_ && ball_ && fielders_.size() >= 9;
    if (!ok_) state.SkipWithError("the match scene has no fielding side");
  }
  bool ok() const { return ok_; }

  // A drive through the covers, just out of the square: the field turns to it, cover chases.
  void struckBall() {
    for (Fielder* f : fielders_) f->StartFielder();
    ball_->resetBallVariables();
    Rigidbody* rb = ball_->body();
    rb->setKinematic(false);
    ball_->transform().setPosition({-24, 0.3f, 5});
    rb->setVelocity({-60, 0, -25});
    ball_->isHitToBat = ball_->isBallGrounded = true;
    Fielder::fieldingActivated = true;
    if (InGamecontroller* m = InGamecontroller::SharedInstance()) m->ActivateNearFielder();
    keeper_->setCurrentStateTo(WICKET_KEEPER_STATES::IDLE);
    keeper_->runFlag = true;
  }
  void frameOfTheFieldingSide() {
    Time::beginFrame(1 / 60.0f);  // a new frame: the field is directed once in it
    for (Fielder* f : fielders_) f->update();
    keeper_->update();
  }
  Umpire& umpire() { return *umpire_; }

 private:
  bench::MatchSceneRun run_;
  std::vector<Fielder*> fielders_;
  WicketKeeper* keeper_ = nullptr;
  Umpire* umpire_ = nullptr;
  BallScript* ball_ = nullptr;
  bool ok_ = false;
};

void BM_FieldingSideFrame(benchmark::State& state) {
  MatchScene match(state);
  if (!match.ok()) return;
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 60 == 0) {
      state.PauseTiming();
      match.struckBall();
      state.ResumeTiming();
    }
    match.frameOfTheFieldingSide();
  }
}
BENCHMARK(BM_FieldingSideFrame)->Unit(benchmark::kMicrosecond);

void BM_UmpireBoundaryDecision(benchmark::State& state) {
  MatchScene match(state);
  if (!match.ok()) return;
  for (auto _ : state) match.umpire().setUmpireDecisionTo(UMPIRE_DECISION::FOUR);
}
BENCHMARK(BM_UmpireBoundaryDecision)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace crease
