// One GUI pass of the busiest menu screens: the dispatcher running the daily bonus (7 cards, 30 labels)
// and the points table (name strips in clipping groups, 16 numbers), with the textures already cached
// as they are from a screen's second pass on.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "audio/my_sound_manager.h"
#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "shell/ui_manager.h"
#include "store/store.h"

namespace crease {
namespace {

struct MenuScene {
  std::unique_ptr<Scene> scene = std::make_unique<Scene>();
  GameManager* gm = nullptr;
  UIManager* dispatcher = nullptr;

  explicit MenuScene(GAME_STATE state) {
    Engine::store().deleteAll();
    GameStateHandler::reset();
    SecureClock::open({});
    Resources::setRoots(
        {std::string(CREASE_BINARY_DIR) + "/assets", std::string(CREASE_BINARY_DIR) + "/data"});
    GameObject* go = scene->createObject("GameManager");
    gm = go->addComponent<GameManager>();
    go->addComponent<MySoundManager>();
    go->addComponent<Store>();
    scene->runPendingStarts();
    dispatcher = go->getComponent<UIManager>();
    gm->TournamentplayerTeamIndex = 6;
    gm->setTournamentParameters();
    GameStateHandler::SetCurrent_State_TO(state);
    pass();  // loads the screen's pictures
  }
  void pass() {
    Gui::beginPass({960, 640});
    dispatcher->onGUI();
    Gui::endPass();
  }
};

void runScreen(benchmark::State& st, GAME_STATE screen) {
  MenuScene menu(screen);
  for (auto _ : st) {
    menu.pass();
    benchmark::DoNotOptimize(Gui::drawList().items.size());
  }
  st.counters["items"] = static_cast<double>(Gui::drawList().items.size());
}

void BM_GuiPass_DailyBonus(benchmark::State& st) {
  runScreen(st, GAME_STATE::DAILY_BONUS);
}
void BM_GuiPass_PointsTable(benchmark::State& st) {
  runScreen(st, GAME_STATE::GROUP_POINTS_TABLE);
}
BENCHMARK(BM_GuiPass_DailyBonus);
BENCHMARK(BM_GuiPass_PointsTable);

}  // namespace
}  // namespace crease
