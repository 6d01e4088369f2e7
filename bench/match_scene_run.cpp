/*
 * Runs 30 frames of the undrawn match scene before setting INGAME, or does neither if the start
 * failed.
 */
#include "match_scene_run.h"

#include "shell/game_state_handler.h"

namespace crease::bench {

MatchSceneRun::MatchSceneRun(benchmark::State& state) : game_(state, 960, 640, "InGame", {}, false) {
  if (!game_.ok()) return;
  for (int i = 0; i < 30; ++i) game_.engine().runFrame();
  GameStateHandler::SetCurrent_State_TO(GAME_STATE::INGAME);
}

}  // namespace crease::bench
