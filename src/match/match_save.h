#pragma once
// MatchSave: the unfinished match in the store. The match side writes its score model at every delivery
// and pitch view; the menu side writes the settings copies and both squads, player by player. The resume
// reads it all back: the menu side rebuilds the squads and indices, the match start its score model.

namespace crease {

class GameManager;
class InGamecontroller;

class MatchSave {
 public:
  // The score model (the controller's SaveIngameMatchPrefs).
  static void saveScore(InGamecontroller& match);
  // After a completed ball: the score model, both squads and the indices, copied into the checkpoint and
  // flushed (nothing once the match is decided).
  static void saveBall(InGamecontroller& match);
  // The match is decided: nothing is left to resume.
  static void matchDecided(InGamecontroller& match);
  // The menu side: settings copies, coins and runs, indices, ground, both squads (GameManager::SaveData).
  static void saveSquads(GameManager& gm);
  // The menu side of the resume: squads, indices and modes back, then into the match scene
  // (GameManager::GetData).
  static void resumeFromMenu(GameManager& gm);
  // The match side of the resume: the ground, the score model and the line-up back, then SAVEDATA_GAMEMODE.
  static void resumeMatch(InGamecontroller& match);
};

}  // namespace crease
