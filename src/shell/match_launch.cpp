// Leaving the menu scene for a match, the loading overlay, the way back, and the reset of the keys of an
// unfinished match.

#include "audio/my_sound_manager.h"
#include "match/match_keys.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "shell/prefs.h"
#include "ui/notice.h"
#include "ui/ui.h"

namespace crease {

void GameManager::LoadLevel(const std::string& LevelName) {
  if (GameObject* camera = Scene::current().findWithTag("MainCamera"))
    MySoundManager::StopSound(SOUND_CLIP::MAIN_MENU, camera);
  // Stays set across the scene change: MatchPlaceholder clears it after its delay, or
  // leaveFailedScene when the load fails.
  isLoading = true;
  prefs().setString("DataPrefix", DataPrefix);
  onApplicationQuit();
  // Writes the squads and the resume flag while the menu's choices are still at hand, so it comes
  // before the scene change is requested.
  OnApplicationKill();
  Scene::current().loadScene(LevelName);
}

void GameManager::Loading() {
  ui::FillScreen(IMAGE_TYPE::WC_TEX_COMMON_BG);
  ui::DrawTexture(0, 480, 960, 57, IMAGE_TYPE::WC_TEX_LOADING_SCREEN);
}

void GameManager::loadMainMenuScene(GAME_STATE state) {
  GameStateHandler::SetCurrent_State_TO(state);
  Scene::current().loadScene("MainMenu");
}

// Returns false when the main menu itself failed, because falling back to it would only request
// the same scene again.
bool GameManager::leaveFailedScene(const std::string& LevelName) {
  if (LevelName == "MainMenu") return false;
  isLoading = false;
  setTimeScale(1);
  Notice::show("The match could not load.\nA file of the game is\nmissing or damaged.");
  loadMainMenuScene(GAME_STATE::MAIN_MENU);
  return true;
}

// GameDataSave_Popup sets IngameFlag and clears it only after ResetMatchData has returned, so a
// declined resume gets past this test. With a guest login or a cleared flag the keys stay as they
// are.
void GameManager::ResetNormalMatchPrefs() {
  if (prefs().getInt("isLoginAsGuest") != 1 && IngameFlag) resetnormalPrefs(DataPrefix);
}

void GameManager::resetnormalPrefs(const std::string& append) {
  namespace k = match_keys;
  MatchStore keys(prefs(), append);
  keys.setInt(k::isShowGameSaveDataPopup, 0);
  keys.setInt(k::FistSaveData, 0);
  keys.setSetInt(k::isPlayerBatting, 0);
  for (auto name : {k::TotalOversToPlay, k::CurrentMatchRuns, k::TargetRuns, k::WicketCount})
    keys.setBoth(name, 0);
  keys.setSetInt(k::TotalWicketCount, 0);
  for (auto name : {k::TotalGameExtras, k::NoOfOversDone, k::goodBallCnt, k::NoOfBallsThrown, k::inningChange,
                    k::MatchEnd, k::OverExtras})
    keys.setInt(name, 0);
  keys.setFloat(k::RunRate, 0.0f);
  keys.setInt(k::runsRequireToWin, 0);
  keys.setInt(k::ballsRemaining, 0);
  // The count must be read before it is zeroed below, since it is the only bound for the numbered
  // entries: a count of 3 deletes entries 0, 1 and 2, and a count of 0 deletes none.
  const int balls = keys.getInt(k::BallsTypeListCount);
  for (int i = 0; i < balls; ++i) keys.deleteKey(std::string(k::BallsTypeListEntry) + std::to_string(i));
  keys.setInt(k::BallsTypeListCount, 0);
  for (auto name : {k::TotalGameExtras, k::NoOfOversDone, k::goodBallCnt, k::NoOfBallsThrown})
    keys.setSetInt(name, 0);
  keys.setInt(k::InningChangeReset, 0);
  keys.setSetInt(k::OverExtras, 0);
  keys.setSetFloat(k::RunRate, 0.0f);
  keys.setInt(k::runsRequireToWin, 0);
  for (auto name : {k::isBattingOnly, k::isBowlingOnly, k::isBattingBowling}) keys.setSetInt(name, 0);
}

}  // namespace crease
