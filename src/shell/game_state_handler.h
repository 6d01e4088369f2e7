#pragma once
// GameStateHandler: the process-wide registry of the screen routine of every menu-level state, and the
// current and previous state.

#include <functional>
#include <unordered_map>

#include "shell/game_state.h"

namespace crease {

// A parameterless screen routine bound to its object.
using CurrentState = std::function<void()>;

class GameStateHandler {
 public:
  // Adds the pair unless the state already has a routine: the first registration wins.
  static void RegisterStates(GAME_STATE enum_states, CurrentState deleg_State);
  // Switches the menu-level state at once; the new routine runs from the next GUI pass on. During a match
  // the line-up states first switch the in-match state; every switch empties the texture cache.
  static void SetCurrent_State_TO(GAME_STATE state);

  static GAME_STATE currentState() { return currentState_; }
  static GAME_STATE previousState() { return previousState_; }
  // The routine of the current state, or none (a state with no registered routine).
  static const CurrentState& currentRoutine() { return currentRoutine_; }
  static bool isRegistered(GAME_STATE state) { return States_.count(state) > 0; }

  // Forgets every registration and returns to the initial state (tests, and a restart of the engine).
  static void reset();

 private:
  static inline std::unordered_map<GAME_STATE, CurrentState> States_;
  static inline GAME_STATE currentState_ = GAME_STATE::DAILY_BONUS;
  static inline GAME_STATE previousState_ = GAME_STATE::DAILY_BONUS;
  static inline CurrentState currentRoutine_;
};

}  // namespace crease
