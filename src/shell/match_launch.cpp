// Leaving the menu scene for a match, the loading overlay, the way back, and the reset of the keys of an
// unfinished match.

#include "audio/my_sound_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "shell/prefs.h"
#include "ui/ui.h"

namespace crease {

void GameManager::LoadLevel(const std::string& LevelName) {
  if (GameObject* camera = Scene::current().findWithTag("MainCamera"))
    MySoundManager::StopSound(SOUND_CLIP::MAIN_MENU, camera);
  isLoading = true;
  prefs().setString("DataPrefix", DataPrefix);
  onApplicationQuit();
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

void GameManager::ResetNormalMatchPrefs() {
  if (prefs().getInt("isLoginAsGuest") != 1 && IngameFlag) resetnormalPrefs(DataPrefix);
}

void GameManager::resetnormalPrefs(const std::string& append) {
  auto zero = [&](const char* name) { prefs().setInt(append + name, 0); };
  for (const char* name :
       {"isShowGameSaveDataPopup", "FistSaveData", "isPlayerBattingSET", "TotalOversToPlay",
        "TotalOversToPlaySET", "CurrentMatchRuns", "CurrentMatchRunsSET", "TargetRuns", "TargetRunsSET",
        "WicketCount", "WicketCountSET", "TotalWicketCountSET", "TotalGameExtras", "NoOfOversDone",
        "goodBallCnt", "NoOfBallsThrown", "inningChange", "MatchEnd", "OverExtras"})
    zero(name);
  prefs().setFloat(append + "RunRate", 0.0f);
  zero("runsRequireToWin");
  zero("ballsRemaining");
  const int balls = prefs().getInt(append + "BallsTypeList.Count");
  for (int i = 0; i < balls; ++i) prefs().deleteKey(append + "BallsTypeList.ToString()" + std::to_string(i));
  for (const char* name : {"BallsTypeList.Count", "TotalGameExtrasSET", "NoOfOversDoneSET", "goodBallCntSET",
                           "NoOfBallsThrownSET", "InningChange", "OverExtrasSET"})
    zero(name);
  prefs().setFloat(append + "RunRateSET", 0.0f);
  for (const char* name : {"runsRequireToWin", "isBattingOnlySET", "isBowlingOnlySET", "isBattingBowlingSET"})
    zero(name);
}

}  // namespace crease
