// Routines registered for states whose screens belong to other parts of the game: the match's screens
// (its display, the pause menu, the score board, the innings break and the line-ups, drawn by the match's
// own classes) and the store's (drawn by the store).

#include "match/match_screens.h"
#include "match/line_up_screens.h"
#include "shell/game_manager.h"
#include "store/store.h"

namespace crease {

void GameManager::InGame() {
  MatchScreens::InGame(*this);
}
void GameManager::PauseMenu() {
  MatchScreens::PauseMenu(*this);
}
void GameManager::ScoreBoard() {
  MatchScreens::ScoreBoard(*this);
}
void GameManager::InningsEnd() {
  MatchScreens::InningsEnd(*this);
}
void GameManager::StartBatsmanSelectScreen() {
  LineUpScreens::StartBatsmanSelectScreen(*this);
}
void GameManager::BatsmanSelectScreen() {
  LineUpScreens::BatsmanSelectScreen(*this);
}
void GameManager::BowlerSelectScreen() {
  LineUpScreens::BowlerSelectScreen(*this);
}

void GameManager::store() {
  if (Store* s = Store::SharedInstance()) s->storeScreen();
}

void GameManager::PopUp_Confirmation() {
  if (Store* s = Store::SharedInstance()) s->popUpConfirmation();
}

void GameManager::PopUP_Success() {
  if (Store* s = Store::SharedInstance()) s->popUpSuccess();
}

}  // namespace crease
