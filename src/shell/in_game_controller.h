#pragma once
// The part of the match controller that the menu side calls: INGAME_STATES and InGamecontroller's
// switch. The match code owns this class and fills it in; until then no such object exists in any
// scene, so every caller's SharedInstance lookup finds none.

#include <string_view>

#include "platform/component.h"
#include "platform/object.h"

namespace crease {

enum class INGAME_STATES : int {
  SAVEDATA_GAMEMODE = 0,
  SHOW_ENTIRE_GROUND_VIEW,
  SHOW_PITCH,
  TOSS_SCREEN,
  TOSS_RESULT,
  SET_GAMEPLAY,
  SET_BALL_CURSOR,
  SET_BOWLING_SPEED,
  SET_SPIN_DIR,
  READY_TO_PLAY,
  START_BOWLING,
  UMPIRE_DECISION,
  BATSMAN_DISSAPOINTMENT_STATE,
  BATSMAN_EXIT_GROUND,
  BATSMAN_ENTERING_GROUND,
  TARGET_SCREEN,
  BOWLER_RETURN_BACK,
  SHOW_CHEERS_GIRLS,
  BOWLER_SELECT_SCREEN,
  BATSMAN_SELECT_SCREEN,
  START_BATSMAN_SELECT_SCREEN,
  INNING_END,
  MATCH_END,
  TUTORIAL_BATTING,
  TUTORIAL_BOWLING,
  NONE,
};

inline constexpr int kInGameStateCount = 26;

// The enumerator's name, as the run report writes it; empty outside the enumeration.
std::string_view inGameStateName(INGAME_STATES state);

class InGamecontroller : public Component {
 public:
  static InGamecontroller* SharedInstance();
  static void setSharedInstance(InGamecontroller* controller) { shared_.reset(controller); }

  // Records the state and runs its entry actions (the match's state machine fills them in).
  virtual void setCurrentInGameStateTo(INGAME_STATES state) { currentState = state; }

  INGAME_STATES currentState = INGAME_STATES::NONE;
  // The opening-batsmen screen is still due (read by the delayed menu-state switch).
  bool showPlayerSelectScreenAtStart = false;

 private:
  static inline Ref<InGamecontroller> shared_;
};

}  // namespace crease
