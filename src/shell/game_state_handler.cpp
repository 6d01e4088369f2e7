#include "shell/game_state_handler.h"

#include "match/in_game_controller.h"
#include "ui/image_textures.h"

namespace crease {

void GameStateHandler::RegisterStates(GAME_STATE enum_states, CurrentState deleg_State) {
  States_.try_emplace(enum_states, std::move(deleg_State));
}

void GameStateHandler::SetCurrent_State_TO(GAME_STATE state) {
  // The match's own state goes first, so its line-up state is in place when the screen draws.
  if (state == GAME_STATE::BATSMAN_SELECT_SCREEN || state == GAME_STATE::BOWLER_SELECT_SCREEN) {
    if (InGamecontroller* match = InGamecontroller::SharedInstance())
      match->setCurrentInGameStateTo(state == GAME_STATE::BATSMAN_SELECT_SCREEN
                                         ? INGAME_STATES::BATSMAN_SELECT_SCREEN
                                         : INGAME_STATES::BOWLER_SELECT_SCREEN);
  }
  previousState_ = currentState_;
  currentState_ = state;
  auto it = States_.find(state);
  currentRoutine_ = it != States_.end() ? it->second : CurrentState{};
  // Each screen holds only the pictures it draws.
  ImageTextures::ReleaseAllImages();
}

void GameStateHandler::reset() {
  States_.clear();
  currentState_ = GAME_STATE::DAILY_BONUS;
  previousState_ = GAME_STATE::DAILY_BONUS;
  currentRoutine_ = {};
}

}  // namespace crease
