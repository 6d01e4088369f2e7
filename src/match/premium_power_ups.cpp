// The premium power-ups in the match: the activation screen offered on the ground view and the pitch
// views, and what each does once activated (see PREMIUM_POWER_UP). Each is spent when it has done its
// work: the won toss at the toss, the ten runs when they are added, the extra over and the extra batsman
// at the end of the innings they lengthen.

#include "match/in_game_controller.h"
#include "platform/gui.h"
#include "shell/game_manager.h"
#include "ui/ui.h"

namespace crease {

namespace {
using P = PREMIUM_POWER_UP;

// One bit per power-up that can be activated now.
unsigned activatable(const Store& shop) {
  unsigned bits = 0;
  for (int v = 0; v < kPremiumCount; ++v)
    if (shop.canActivatePremium(static_cast<P>(v))) bits |= 1u << v;
  return bits;
}
}  // namespace

void InGamecontroller::offerPremiumPowerUps() {
  Store* shop = Store::SharedInstance();
  // Closed by the player, it comes back only for one it did not offer then (bought since in the pause
  // menu's store, or usable in a later phase), not at every ball.
  if (shop && (activatable(*shop) & ~premiumDeclined) != 0) shop->offerPremiumPowerUps();
}

bool InGamecontroller::premiumScreenShowing() const {
  const Store* shop = Store::SharedInstance();
  return shop && shop->isPremiumScreenShowing();
}

void InGamecontroller::drawPremiumScreen() {
  Store* shop = Store::SharedInstance();
  if (!shop || !shop->isPremiumScreenShowing()) return;
  Gui::setEnabled(true);
  if (ui::isBackKeyPressed) {  // the back key closes it, as it closes every pop-up
    ui::isBackKeyPressed = false;
    shop->isActivate_PowerUp_Screen_BatBall = false;
  } else {
    shop->PremiumPurchaseScreen();
  }
  if (!shop->isPremiumScreenShowing()) premiumDeclined |= activatable(*shop);
}

void InGamecontroller::applyPremiumPowerUps() {
  Store* shop = Store::SharedInstance();
  if (!shop || !isPlayerBatting) return;
  bool changed = false;
  if (shop->isPremiumActivated(P::ADD_TEN_RUNS)) {
    // Extras of the innings: no batsman's runs, and the bowler is not charged (the over's start moves
    // with them).
    CurrentMatchRuns += 10;
    TotalGameExtras += 10;
    RunsAtStartOfOver += 10;
    shop->consumePremium(P::ADD_TEN_RUNS);
    changed = true;
  }
  if (shop->isPremiumActivated(P::ADD_ONE_OVER) && extraOvers == 0) {
    extraOvers = 1;
    changed = true;
  }
  if (shop->isPremiumActivated(P::ADD_ONE_PLAYER_BAT) && extraWickets == 0) {
    extraWickets = 1;
    changed = true;
  }
  if (!changed) return;
  CalculateRequiredRunRate();
  saveBall();
  CheckGameStatus();  // ten runs may complete a chase
}

void InGamecontroller::spendInningsPowerUps() {
  Store* shop = Store::SharedInstance();
  if (!shop) return;
  if (extraOvers > 0) shop->consumePremium(P::ADD_ONE_OVER);
  if (extraWickets > 0) shop->consumePremium(P::ADD_ONE_PLAYER_BAT);
}

}  // namespace crease
