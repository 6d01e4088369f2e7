// The head-up display of the match: the delivery gauge, coins, the score strip with both batsmen, the
// chase or run-rate line and the bowler's figures, the bowling-side and field-setting controls, the
// power-up buttons, and the loft charge.

#include <algorithm>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "ball/ball_indicator_script.h"
#include "match/in_game_controller.h"
#include "match/match_keys.h"
#include "platform/device.h"
#include "platform/gui.h"
#include "platform/physics/collider.h"
#include "players/batsman_script.h"
#include "players/bowler_script.h"
#include "players/runner.h"
#include "shell/game_manager.h"
#include "shell/prefs.h"
#include "shell/teams.h"
#include "ui/ui.h"

namespace crease {

namespace {
using I = IMAGE_TYPE;

const std::string& shortCode(int team) {
  static const std::string none;
  const auto& codes = teamTables().CountryNames;
  return team >= 0 && team < static_cast<int>(codes.size()) ? codes[static_cast<size_t>(team)] : none;
}

struct PowerButton {
  STORE item;
  I normal, active;
};
constexpr PowerButton kPowerButtons[] = {
    {STORE::SPRING_BAT, I::BTN_SPRING_BAT_NORMAL, I::BTN_SPRING_BAT_ACTIVE},
    {STORE::VAMPIRE_BATSMAN, I::BTN_VAMPIRE_BATSMAN_NORMAL, I::BTN_VAMPIRE_BATSMAN_ACTIVE},
    {STORE::BAT_MAD_UMPIRE, I::BTN_BAT_MAD_UMPIRE_NORMAL, I::BTN_BAT_MAD_UMPIRE_ACTIVE},
    {STORE::FIRE_BALL, I::BTN_FIRE_BALL_NORMAL, I::BTN_FIRE_BALL_ACTIVE},
    {STORE::SPEED_BALL, I::BTN_SPEED_BALL_NORMAL, I::BTN_SPEED_BALL_ACTIVE},
    {STORE::BALL_MAD_UMPIRE, I::BTN_BALL_MAD_UMPIRE_NORMAL, I::BTN_BALL_MAD_UMPIRE_ACTIVE},
};
const PowerButton* powerButton(STORE item) {
  for (const PowerButton& b : kPowerButtons)
    if (b.item == item) return &b;
  return nullptr;
}

// The strip's short form of a name: the initial and the surname, without the captain's mark ("R Deshpande"),
// as a score caption writes it.
std::string stripName(std::string name) {
  if (const auto mark = name.find(" (c)"); mark != std::string::npos) name.erase(mark, 4);
  const auto space = name.find(' ');
  return space == std::string::npos || space == 0 ? name : name.substr(0, 1) + name.substr(space);
}

// A batsman's name, runs and balls at the strip's name, runs and balls columns; the name keeps clear of
// his runs, and the balls move right of a score wider than its column (the non-striker's column is only
// one figure wide: 16 off 11 had read "1611").
void batsmanLine(float nameX, float runsX, float ballsX, const Player_Details* p) {
  if (!p) return;
  constexpr int kRunsSize = 19;
  const std::string runs = " " + std::to_string(p->BatsmanRuns);
  ui::FittedLabel(nameX, 573, runsX - nameX - 4, 45, stripName(p->Name), kRunsSize, Color::white());
  ui::Label(runsX, 573, 695, 104, runs, kRunsSize, Color::white());
  const float afterRuns = runsX + Gui::textSize(runs, kRunsSize).x + 2;
  ui::Label(std::max(ballsX, afterRuns), 576, 695, 104, " " + std::to_string(p->BallsPlayed), 17,
            Color::white());
}
}  // namespace

void InGamecontroller::DisplayCoins() {
  if (!isLaftShot || isLaftButtonClicked) return;
  isLaftButtonClicked = true;
  GameManager* gm = GameManager::SharedInstance();
  if (!gm) return;
  if (gm->TotalCoinsEarned < 100) {
    spdlog::info("InSufficient Coins");
    return;
  }
  gm->TotalCoinsEarned -= 100;
  prefs().setInt(std::string(match_keys::TotalCoinsEarned), gm->TotalCoinsEarned);
}

// The loft, from tap to play until the bowler's delivery stride (showLaftButton): the stroke of this
// ball goes in the air; DisplayCoins charges it once.
void InGamecontroller::loftButton() {
  if (ui::Button(866, 290, 76, 76, isLaftShot ? I::WC_BTN_LOFT_ACTIVE : I::WC_BTN_LOFT_NORMAL,
                 I::WC_BTN_LOFT_ACTIVE))
    isLaftShot = true;
}

void InGamecontroller::DisplayHUD() {
  GameManager* gm = GameManager::SharedInstance();
  if (BallIndicatorScript* indicator = BallIndicatorScript::SharedInstance()) indicator->DisplayIndicator();
  const int wallet = prefs().getInt(std::string(match_keys::TotalCoinsEarned));
  {
    const ui::Anchor right(UiEdge::Right);  // the coins and the loft keep to the right edge
    ui::DrawTexture(625, 10, 247, 61, I::WC_TEX_COINS_HUD);
    ui::Label(718, 0, 225, 75, std::to_string(wallet), 34, Color::white(), TextAnchor::MiddleLeft);
    if (isPlayerBatting && showLaftButton) loftButton();
    if (isPlayerBatting && showLaftButton && wallet == 100) {
      ui::DrawTexture(811, 300, 140, 68, I::WC_TEX_TRANSPERANCY);
      ui::Label(814, 305, 132, 50, "Watch video to earn coins", 20, Color::white(), TextAnchor::MiddleCenter);
    }
  }
  if (!isPlayerBatting && showSideSelectionBtn) {
    const ui::Anchor left(UiEdge::Left);
    isLeftSideBowler = ui::ToggleButton(18, 200, 149, 95, I::WC_BTN_RIGHT_SIDE_ACTIVE,
                                        I::WC_BTN_LEFT_SIDE_ACTIVE, isLeftSideBowler);
  }
  ui::DrawTexture(0, 495, 960, 147, I::WC_TEX_INGAME_HUD_SCOREBOARD_DETAILS_BG);
  if (const BatsmanScript* b = BatsmanScript::SharedInstance()) {
    batsmanLine(160, 278, 307, b->BatsmanObject.get());
    batsmanLine(640, 758, 783, b->RunnerObject.get());
  }
  if (gm) {
    const int batting = isPlayerBatting ? gm->playerTeamIndex : gm->opponentTeamIndex;
    const int bowling = isPlayerBatting ? gm->opponentTeamIndex : gm->playerTeamIndex;
    ui::Label(355, 574, 238, 65, shortCode(batting), 20, Color::white());
    ui::Label(563, 574, 238, 65, shortCode(bowling), 20, Color::white());
  }
  ui::Label(362, 551, 238, 65, std::to_string(CurrentMatchRuns) + "/" + std::to_string(WicketCount), 38,
            gm ? gm->NewMenuCoinColor : Color::white(), TextAnchor::MiddleCenter);
  ui::Label(362, 584, 238, 65, "Overs  " + std::to_string(NoOfOversDone) + "." + std::to_string(goodBallCnt),
            16, Color::white(), TextAnchor::MiddleCenter);
  // The status line stays on the strip's lower-left panel, which ends at x 401 (a longer line in this font
  // gets a smaller size instead of running under the score plate).
  if (inningChange) {
    ballsRemaining = ballsLeft();
    ui::FittedLabel(115, 605, 273, 32,
                    "Need " + std::to_string(TargetRuns - CurrentMatchRuns) + " from " +
                        std::to_string(ballsRemaining) + (ballsRemaining < 2 ? " ball" : " balls"),
                    22, Color::white());
  } else if (goodBallCnt == 0 && gm) {
    const bool winnerBats = playerWinToss == isPlayerBatting;
    const int winner = playerWinToss ? gm->playerTeamIndex : gm->opponentTeamIndex;
    ui::FittedLabel(31, 605, 366, 32,
                    shortCode(winner) + " won the Toss & elected to " + (winnerBats ? "Bat" : "Ball"), 22,
                    Color::white());
  } else {
    ui::FittedLabel(115, 605, 273, 32, fmt::format("Current Run Rate  {:.1f}", RunRate), 22, Color::white());
  }
  if (const BowlerScript* bowler = BowlerScript::SharedInstance(); bowler && bowler->BowlerObject)
    ui::Label(615, 605, 273, 32,
              fmt::format("{}  {}", bowler->BowlerObject->Name, bowler->BowlerObject->oversShown()), 22,
              Color::white());
  if (!isPlayerBatting && isEnableFieldingSelection) fieldSettingArrows();
  displayStorePowersBtn();
}

// The field setting's name above its two arrows. Each arrow's hit area reaches over its picture too (the
// areas stand beside the pictures), so a tap on either steps the setting; the name is clear of both.
void InGamecontroller::fieldSettingArrows() {
  const ui::Anchor left(UiEdge::Left);
  ui::Label(30, 112, 188, 28, FieldingType[static_cast<size_t>(FieldingIndex)], 18, Color::white(),
            TextAnchor::MiddleCenter);
  const bool wide = Screen::width() > 1024;
  const float w = wide ? 31 : 43, h = wide ? 27 : 39;
  const bool previous = ui::Button(0, 142, 73, 57, "", GuiStyle::none());
  const bool next = ui::Button(130, 142, 88, 57, "", GuiStyle::none());
  ui::DrawTexture(30, 160, w, h, I::WC_BTN_INGAME_LEFT_ARROW_NORMAL);
  ui::DrawTexture(175, 160, w, h, I::WC_BTN_INGAME_RIGHT_ARROW_NORMAL);
  if (!previous && !next) return;
  FieldingIndex = (FieldingIndex + (previous ? kFieldSettingsPerHand - 1 : 1)) % kFieldSettingsPerHand;
  spawnFielders();
}

void InGamecontroller::displayStorePowersBtn() {
  Store* shop = Store::SharedInstance();
  if (!shop) return;
  const ui::Anchor right(UiEdge::Right);
  std::vector<STORE>& list = isPlayerBatting ? shop->StoreBattingUnLockList : shop->StoreBowlingUnLockList;
  for (size_t i = 0; i < list.size();) {
    const PowerButton* b = powerButton(list[i]);
    const float x = 900 - 55 * static_cast<float>(i);
    if (b && ui::Button(x, 96, 55, 55, b->normal, isSelectPowerUp ? b->active : b->normal) &&
        isSelectPowerUp) {
      isSelectPowerUp = false;  // at most one power-up per delivery
      enableStorePower(list[i]);
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;  // the shortened list from its first position
      continue;
    }
    ++i;
  }
}

void InGamecontroller::enableStorePower(STORE storeId) {
  Store* shop = Store::SharedInstance();
  if (!shop) return;
  const bool owned = shop->isUnLock(storeId);
  switch (storeId) {
    case STORE::SPRING_BAT:
      use_Power_SpringBat = owned;
      break;
    case STORE::BAT_MAD_UMPIRE:
      use_Power_BatMadUmpire = owned;
      break;
    case STORE::FIRE_BALL:
      use_Power_FireBall = owned;
      break;
    case STORE::SPEED_BALL:
      use_Power_SpeedBall = owned;
      break;
    case STORE::BALL_MAD_UMPIRE:
      use_Power_BallMadUmpire = owned;
      break;
    case STORE::VAMPIRE_BATSMAN:
      use_Power_VampireBatsMan = owned;
      // The non-striker cannot stop the runs: his colliders are off for this ball.
      if (Runner* r = Runner::SharedInstance())
        for (Collider* c : r->gameObject().getComponentsInChildren<Collider>()) c->setEnabled(false);
      break;
    case STORE::JUMP_TO_SEMIFINAL:
      break;
  }
  shop->Lock(storeId);
}

}  // namespace crease
