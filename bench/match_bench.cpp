// The match's own costs, on the engine's profile store in a scratch folder: one GUI pass of the match
// display with a full head-up display (the player bowling: score strip with both batsmen and the bowler,
// coins, field setting, bowling-side toggle, three power-ups, tap to play, free coins; the textures cached
// as from a view's second pass on), and the save after a ball (both squads, the score model and the
// checkpoint a resume starts from, written to the disk with its flush).

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "audio/my_sound_manager.h"
#include "game_main.h"
#include "match/in_game_controller.h"
#include "match/match_save.h"
#include "platform/engine.h"
#include "platform/gui.h"
#include "players/batsman_script.h"
#include "players/bowler_script.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "shell/prefs.h"
#include "store/store.h"
#include "ui/ui.h"

namespace crease {
namespace {

namespace fs = std::filesystem;

// The controller without its match start: the benchmark puts it in the phase it measures.
struct PhaseController : InGamecontroller {
  void start() override {}
};

// A 3-over match a few balls in, the player's side bowling, in an engine with an empty first scene.
class MatchBench {
 public:
  explicit MatchBench(benchmark::State& state) {
    spdlog::set_level(spdlog::level::err);
    resetGameStatics();
    scratch_ = fs::temp_directory_path() / ("crease-match-bench-" + std::to_string(::getpid()));
    RunOptions options;
    options.headless = true;
    options.seed = 1;
    options.dataDir = (scratch_ / "profile").string();
    GameDefinition game;
    game.registerComponents = registerGameComponents;
    engine_ = std::make_unique<Engine>(options, game);
    std::string error;
    if (!engine_->start(&error)) {
      state.SkipWithError(("no engine: " + error).c_str());
      return;
    }
    ok_ = true;
    Scene& scene = engine_->scene();
    GameObject* go = scene.createObject("GameManager");
    gm = go->addComponent<GameManager>();
    go->addComponent<MySoundManager>();
    shop = go->addComponent<Store>();
    scene.runPendingStarts();
    gm->playerTeamIndex = 0;
    gm->opponentTeamIndex = 2;
    gm->PlayerTeam = GetTeamInfo(0);
    gm->OpponentTeam = GetTeamInfo(2);
    prefs().setInt("isPlayerBatting", 0);
    prefs().setInt("TotalOversToPlay", 3);
    prefs().setInt("showBowlingTutorial", -1);
    auto* batsman = scene.createObject("Batsman")->addComponent<BatsmanScript>();
    auto* bowler = scene.createObject("Bowler")->addComponent<BowlerScript>();
    match = scene.createObject("InGamecontroller")->addComponent<PhaseController>();
    InGamecontroller::setSharedInstance(match);
    match->Init();
    batsman->BatsmanObject = gm->OpponentTeam[0];
    batsman->RunnerObject = gm->OpponentTeam[1];
    bowler->BowlerObject = gm->PlayerTeam[5];
    match->CurrentMatchRuns = 23;
    match->WicketCount = 1;
    match->NoOfOversDone = 1;
    match->BallsTypeList = {BALL_TYPE::GOOD_BALL, BALL_TYPE::WIDE_BALL, BALL_TYPE::GOOD_BALL};
    shop->StoreBowlingUnLockList = {STORE::FIRE_BALL, STORE::SPEED_BALL, STORE::BALL_MAD_UMPIRE};
    GameStateHandler::SetCurrent_State_TO(GAME_STATE::INGAME);
    match->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
    match->showSideSelectionBtn = true;
    pass();  // loads the view's pictures
  }
  ~MatchBench() {
    if (ok_) engine_->shutdown();
    engine_.reset();
    std::error_code ec;
    fs::remove_all(scratch_, ec);
  }
  bool ok() const { return ok_; }
  // One GUI pass of the scene: the dispatcher runs the match display, which runs the match's update.
  void pass() {
    Gui::beginPass({960, 640});
    engine_->scene().onGUI();
    Gui::endPass();
  }

  GameManager* gm = nullptr;
  Store* shop = nullptr;
  InGamecontroller* match = nullptr;

 private:
  fs::path scratch_;
  std::unique_ptr<Engine> engine_;
  bool ok_ = false;
};

void BM_MatchPassWithFullHud(benchmark::State& state) {
  MatchBench bench(state);
  if (!bench.ok()) return;
  for (auto _ : state) {
    bench.pass();
    benchmark::DoNotOptimize(Gui::drawList().items.size());
  }
  state.counters["items"] = static_cast<double>(Gui::drawList().items.size());
}
BENCHMARK(BM_MatchPassWithFullHud)->Unit(benchmark::kMicrosecond);

void BM_SaveAfterABall(benchmark::State& state) {
  MatchBench bench(state);
  if (!bench.ok()) return;
  for (auto _ : state) {
    // The ball: a run to the striker, a legal delivery of the over.
    ++bench.match->CurrentMatchRuns;
    ++bench.gm->OpponentTeam[0]->BatsmanRuns;
    ++bench.gm->OpponentTeam[0]->BallsPlayed;
    MatchSave::saveBall(*bench.match);
  }
  state.counters["flushed"] = prefs().hasUnflushedChanges() ? 0 : 1;
}
BENCHMARK(BM_SaveAfterABall)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace crease
