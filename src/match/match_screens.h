#pragma once
// The menu-level screens of a match, drawn over the frozen match scene: the match display (the pause
// button, then the match's own per-pass update), the pause menu, the score board and the innings break.

namespace crease {

class GameManager;

class MatchScreens {
 public:
  static void InGame(GameManager& gm);
  static void PauseMenu(GameManager& gm);
  static void ScoreBoard(GameManager& gm);
  static void InningsEnd(GameManager& gm);
};

}  // namespace crease
