// Routines registered for states whose screens belong to other parts of the game: the match display, the
// pause menu, the score board, the innings break, the line-ups (the match screens' code draws them) and
// the store (the store's code draws it).

#include "shell/game_manager.h"
#include "store/store.h"

namespace crease {

// The pause button and the match's own per-pass update: drawn by the match display code.
void GameManager::InGame() {}
// Drawn by the pause-menu code.
void GameManager::PauseMenu() {}
// Drawn by the score-board code.
void GameManager::ScoreBoard() {}
// Drawn by the innings-break code.
void GameManager::InningsEnd() {}
// The three line-up screens: drawn by the line-up code.
void GameManager::StartBatsmanSelectScreen() {}
void GameManager::BatsmanSelectScreen() {}
void GameManager::BowlerSelectScreen() {}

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
