// The menu side of the unfinished match: the save written on the way into a match, the resume offer on
// the main menu, and the discard of a save the player does not want.

#include "match/match_save.h"
#include "match/match_checkpoint.h"
#include "match/match_keys.h"
#include "platform/engine.h"
#include "platform/gui.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "shell/prefs.h"
#include "ui/pop_up.h"
#include "ui/ui.h"

namespace crease {

void GameManager::SaveData() {
  MatchSave::saveSquads(*this);
}

void GameManager::GetData() {
  MatchSave::resumeFromMenu(*this);
}

void GameManager::OnApplicationKill() {
  saveGroupTable();
  prefs().flush();
  if (isPlayingTournament) {
    prefs().setInt("TisShowGameSaveDataPopup", 1);
    prefs().setInt("isPlayingTournamentSET", 1);
    prefs().setInt("GroupNormal", 1);
  }
  prefs().setInt("isShowGameSaveDataPopup", 1);
  SaveData();
  prefs().setInt("isBattingOnlySET", prefs().getInt("isBattingOnly"));
  prefs().setInt("isBowlingOnlySET", prefs().getInt("isBowlingOnly"));
  prefs().setInt("isBattingBowlingSET", prefs().getInt("isBattingBowling"));
  prefs().setInt("isPlayerBattingSET", prefs().getInt("isPlayerBatting"));
}

bool GameManager::hasResumableMatch() const {
  const MatchStore keys(prefs(), DataPrefix);
  // Only a match saved at a completed ball, with every player's record whole, can be restored.
  return keys.getInt(match_keys::isShowGameSaveDataPopup) == 1 &&
         match_checkpoint::complete(prefs(), DataPrefix);
}

void GameManager::GameDataSave_Popup() {
  ui::isBackKeyPressed = false;
  Gui::setEnabled(true);
  IngameFlag = true;
  if (DataPrefix == "T") lastPlayedString = "Tournament";
  const PopUp p;
  p.message("Do You Want to Continue with \n\n\n previous " + lastPlayedString + " played?", 24);
  if (p.button(0, 2, IMAGE_TYPE::WC_BTN_YES_NORMAL, IMAGE_TYPE::WC_BTN_YES_NORMAL, PopUp::kYesNoSize)) {
    resumeOfferDue_ = false;
    GetData();
    prefs().setInt(DataPrefix + "isShowGameSaveDataPopup", 0);
  } else if (p.button(1, 2, IMAGE_TYPE::WC_BTN_NO_NORMAL, IMAGE_TYPE::WC_BTN_NO_ACTIVE, PopUp::kYesNoSize)) {
    resumeOfferDue_ = false;
    ui::isBackKeyPressed = false;
    ResetMatchData();
    IngameFlag = false;  // the next match is a new one, not this discarded save
  }
}

void GameManager::ResetMatchData() {
  ui::isBackKeyPressed = false;
  // The discarded match as it stood at its last completed ball (its runs join the career below).
  match_checkpoint::restore(prefs(), DataPrefix);
  Total_Coins = prefs().getInt("Initial_coin");
  if (prefs().getInt(DataPrefix + "CoinsAdded") == 0) GetTotal_Runs_InGame();
  ResetNormalMatchPrefs();
  match_checkpoint::discard(prefs(), DataPrefix);
  prefs().setInt(DataPrefix + "isShowGameSaveDataPopup", 0);
  if (DataPrefix == "T") {
    prefs().setInt("isPlayingTournamentSET", 0);
    prefs().setInt("ShowTournamentTeamSelectScreen", 0);
    TournamentplayerTeamIndex = 0;
  }
  LoadSelectedPlayMode();
  prefs().setInt("TournamentSelected", 0);
}

void GameManager::GetTotal_Runs_InGame() {
  isBattingOnly = prefs().getInt(DataPrefix + "isBattingOnlySET") != 0;
  isBowlingOnly = prefs().getInt(DataPrefix + "isBowlingOnlySET") != 0;
  isBattingBowling = prefs().getInt(DataPrefix + "isBattingBowlingSET") != 0;
  bool playerBatted = isBattingOnly;
  if (isBattingBowling) {
    isPlayerBatting = prefs().getInt(DataPrefix + "isPlayerBattingSET") != 0;
    prefs().setInt(DataPrefix + "isPlayerBatting", isPlayerBatting ? 1 : 0);
    playerBatted = isPlayerBatting;
  }
  if (playerBatted) Total_Runs += prefs().getInt(DataPrefix + "CurrentMatchRunsSET");
  prefs().setInt("Total_Runs", Total_Runs);
}

void GameManager::LoadSelectedPlayMode() {
  if (DataPrefix != "T" || prefs().getInt("TournamentSelected") != 1) return;
  IngameFlag = false;
  isPlayingWeekly_Tournament = false;
  isFunMode = false;
  if (Total_Coins < 0) {
    GameStateHandler::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    return;
  }
  isPlayingTournament = true;
  prefs().setInt("TisBattingOnly", 0);
  prefs().setInt("TisBowlingOnly", 0);
  prefs().setInt("TisBattingBowling", 1);
  prefs().setInt("ShowTournamentTeamSelectScreen", 0);
  GameStateHandler::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM_TOUR);
}

}  // namespace crease
