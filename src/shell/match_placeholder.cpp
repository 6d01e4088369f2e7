/*
 * Ends the loading phase after a set time and then draws a panel leading back to the main menu,
 * with GameManager's isLoading as the link: start schedules its clearing, and onGUI draws nothing
 * while it is set.
 */
#include "shell/match_placeholder.h"

#include <nlohmann/json.hpp>

#include "platform/scene_data.h"
#include "shell/game_manager.h"
#include "ui/ui.h"

namespace crease {

void MatchPlaceholder::configure(const nlohmann::json& fields) {
  loadingSeconds = data::getFloat(fields, "loadingSeconds", loadingSeconds);
}

void MatchPlaceholder::start() {
  after(loadingSeconds, [] {
    // The manager is looked up when the delay ends, not captured at the start.
    if (GameManager* gm = GameManager::SharedInstance()) gm->isLoading = false;
  });
}

void MatchPlaceholder::onGUI() {
  GameManager* gm = GameManager::SharedInstance();
  if (!gm || gm->isLoading) return;
  ui::setGUIScale();
  ui::DrawTexture(206, 119, 547, 423, IMAGE_TYPE::WC_TEX_COMMON_FRAME_BG);
  ui::Label(275, 225, 423, 150, "The match is being prepared", 36, Color::white(), TextAnchor::MiddleCenter);
  if (ui::Button(419, 427, 121, 67, IMAGE_TYPE::WC_BTN_OK_NORMAL, IMAGE_TYPE::WC_BTN_OK_ACTIVE) ||
      ui::isBackKeyPressed) {
    // Uses up the key press, so the main menu does not react to it too.
    ui::isBackKeyPressed = false;
    gm->setTimeScale(1);
    gm->loadMainMenuScene(GAME_STATE::MAIN_MENU);
  }
}

}  // namespace crease
