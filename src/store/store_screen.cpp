// The store screen: coin counter, free coins, the four tabs and their rows, the pop-ups and the way back.

#include <string>

#include "platform/device.h"
#include "platform/engine.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "store/ad_manager_hub.h"
#include "store/in_app_integration.h"
#include "store/store.h"
#include "ui/coin_counter.h"
#include "ui/menu_widgets.h"
#include "ui/notice.h"
#include "ui/pop_up.h"
#include "ui/ui.h"

namespace crease {

namespace {
using I = IMAGE_TYPE;

int storedCoins() {
  return Engine::store().getInt("TotalCoinsEarned");
}

void white(float x, float y, float w, float h, const std::string& text, int size, TextAnchor anchor) {
  ui::Label(x, y, w, h, text, size, Color::white(), anchor);
}

bool hitArea(float x, float y, float w, float h) {
  return ui::Button(x, y, w, h, "", GuiStyle::none());
}

// One pop-up over the store: its text and an OK button; true when OK (or a pending back key) closes it.
bool popUp(const std::string& text, int fontSize) {
  const PopUp p;
  p.message(text, fontSize);
  return p.button(0, 1, I::WC_BTN_OK_NORMAL, I::WC_BTN_OK_ACTIVE, PopUp::kOkSize) || ui::isBackKeyPressed;
}

bool freeCoinsButton() {
  const ui::Anchor right(UiEdge::Right);
  return ui::Button(750, 525, 189, 107, I::WC_BTN_STORE_FREE_COINS_NORMAL, I::WC_BTN_STORE_FREE_COINS_ACTIVE);
}

struct TabPicture {
  Rect rect;
  I current, other;
};
// Premium, batting, bowling, coins. The batting and bowling pairs are named the other way round: their
// _NORMAL picture is the selected look.
constexpr TabPicture kTabs[] = {
    {{129, 127, 153, 56}, I::WC_BTN_STORE_PREMIUM_ACTIVE, I::WC_BTN_STORE_PREMIUM_NORMAL},
    {{289, 127, 139, 56}, I::WC_BTN_STORE_BATTING_NORMAL, I::WC_BTN_STORE_BATTING_ACTIVE},
    {{434, 127, 139, 56}, I::WC_BTN_STORE_BOWLING_NORMAL, I::WC_BTN_STORE_BOWLING_ACTIVE},
    {{579, 127, 139, 56}, I::WC_BTN_STORE_COINS_ACTIVE, I::WC_BTN_STORE_COINS_NORMAL},
};
}  // namespace

void Store::storeScreen() {
  GameManager* gm = GameManager::SharedInstance();
  if (!gm) return;
  const bool popUpUp = isPopUpShowing();

  ui::DrawTexture(0, 10, 960, 77, I::WC_TEX_STORE_TEXT);
  CoinCounter::draw(8, storedCoins());
  if (!popUpUp && freeCoinsButton()) AdManagerhub::ShowRewardedFuelVideoAd();

  drawTabs();
  // Widgets under a pop-up do not react: the tabs and rows sit beneath its frame.
  if (!popUpUp)
    for (int t = 0; t < 4; ++t)
      if (static_cast<STORE_TAB>(t) != currentTab()) {
        const Rect& r = kTabs[t].rect;
        if (hitArea(r.x, r.y, r.width, r.height)) setTab(static_cast<STORE_TAB>(t));
      }

  switch (currentTab()) {
    case STORE_TAB::PREMIUM:
      drawPremiumTab(popUpUp);
      break;
    case STORE_TAB::BATTING:
      drawItemTab(I::WC_TEX_STORE_COMMON_BG_BATTING,
                  {{STORE::SPRING_BAT, 213}, {STORE::VAMPIRE_BATSMAN, 285}, {STORE::BAT_MAD_UMPIRE, 357}},
                  popUpUp);
      break;
    case STORE_TAB::BOWLING:
      drawItemTab(I::WC_TEX_STORE_COMMON_BG_BOWLING,
                  {{STORE::FIRE_BALL, 213}, {STORE::SPEED_BALL, 293}, {STORE::BALL_MAD_UMPIRE, 373}},
                  popUpUp);
      break;
    case STORE_TAB::COINS:
      drawCoinsTab(popUpUp);
      break;
  }

  drawPopUps(*gm);

  if (!isPopUpShowing() && (backButton() || ui::isBackKeyPressed)) {
    ui::isBackKeyPressed = false;
    GameStateHandler::SetCurrent_State_TO(GameStateHandler::previousState());
  }
}

void Store::drawTabs() {
  // Every tab in its unselected look first, then the current one over its own.
  for (const TabPicture& t : kTabs) ui::DrawTexture(t.rect.x, t.rect.y, t.rect.width, t.rect.height, t.other);
  const TabPicture& cur = kTabs[static_cast<int>(currentTab())];
  ui::DrawTexture(cur.rect.x, cur.rect.y, cur.rect.width, cur.rect.height, cur.current);
}

void Store::drawPremiumTab(bool popUpUp) {
  ui::DrawTexture(122, 182, 691, 332, I::WC_TEX_STORE_COMMON_BG_PREMIUM);
  // The toss is long decided once a match is paused.
  const bool fromMainMenu = GameStateHandler::previousState() == GAME_STATE::MAIN_MENU;
  for (int k = 0; k < kPremiumCount; ++k) {
    const auto p = static_cast<PREMIUM_POWER_UP>(k);
    const float y = 211 + 72.0f * static_cast<float>(k);
    if (p == PREMIUM_POWER_UP::PLAYER_WIN_TOSS && !fromMainMenu) {
      ui::DrawTexture(616, y, 151, 56, I::WC_TEX_PREMIUM_PURCHASE_DISABLE_STRIP);
      if (!popUpUp && ui::Button(616, y, 151, 56, "", GuiStyle::none()))
        Notice::show("The toss of this match is over. Buy it from the main menu, before a match.");
    } else if (!isPremiumOwned(p) && !isPremiumReady(p) && !popUpUp &&
               ui::Button(616, y, 151, 56, I::WC_BTN_STORE_BUY_NORMAL, I::WC_BTN_STORE_BUY_ACTIVE)) {
      PurchasePremiumPowerUp(p);
    }
    white(611, 199 + 72.0f * static_cast<float>(k), 200, 75,
          std::to_string(StoreCoinsBuyValue[kPremiumPriceIndex + static_cast<size_t>(k)]), 33,
          TextAnchor::MiddleCenter);
    if (isPremiumOwned(p)) ui::DrawTexture(616, y, 151, 56, I::TEX_STORE_LOCK);
  }
}

void Store::drawItemTab(IMAGE_TYPE background, std::initializer_list<ItemRow> rows, bool popUpUp) {
  ui::DrawTexture(129, 182, 684, 332, background);
  for (const ItemRow& row : rows) {
    const float y = row.y;
    if (!popUpUp && ui::Button(644, y - 1, 151, 56, I::WC_BTN_STORE_BUY_NORMAL, I::WC_BTN_STORE_BUY_ACTIVE)) {
      if (!isUnLock(row.item))
        PurchasePowerUp(row.item);
      else  // the lock covers it: say why it cannot be bought now
        Notice::show(std::string("You have the ") + StoreProducts[static_cast<size_t>(row.item)] +
                     " already. Use it in a match, then buy it again.");
    }
    white(644, y - 13, 200, 75, std::to_string(StoreCoinsBuyValue[static_cast<size_t>(row.item)]), 33,
          TextAnchor::MiddleCenter);
    if (isUnLock(row.item)) ui::DrawTexture(644, y, 151, 56, I::TEX_STORE_LOCK);
  }
}

void Store::drawCoinsTab(bool popUpUp) {
  ui::DrawTexture(129, 182, 684, 332, I::WC_TEX_STORE_COMMON_BG_COINS);
  constexpr float kButtonY[] = {208, 280, 352, 422};
  for (int k = 0; k < 4; ++k) {
    const float dy = 72.0f * static_cast<float>(k);
    if (!popUpUp && ui::Button(650, kButtonY[k], 150, 61, I::WC_BTN_BUY_STORE_COINS_NORMAL,
                               I::WC_BTN_BUY_STORE_COINS_ACTIVE))
      BuyCoinPack(k, Device::isNetworkReachable());
    white(250, 200 + dy, 260, 75, std::to_string(StoreCoinsBuyValue[static_cast<size_t>(k)]) + " Coins ", 36,
          TextAnchor::MiddleLeft);
    white(625, 197 + dy, 200, 75, "BUY", 36, TextAnchor::MiddleCenter);
  }
}

void Store::drawPopUps(GameManager& gm) {
  // At most one shows: the first one flagged clears the others' flags.
  if (gm.store_popup_success) {
    gm.store_popup_insufficient_coins = gm.store_popup_Not_Succesfull = isNetworkCheck = false;
    if (popUp("Purchase Successful.", 30)) {
      gm.store_popup_success = false;
      ui::isBackKeyPressed = false;
    }
  } else if (gm.store_popup_insufficient_coins) {
    gm.store_popup_Not_Succesfull = isNetworkCheck = false;
    if (popUp("Insufficient Coins", 30)) {
      gm.store_popup_insufficient_coins = false;
      ui::isBackKeyPressed = false;
      // After a premium purchase the player is shown where more coins come from.
      if (isPremiumPowerUp) setTab(STORE_TAB::COINS);
    }
  } else if (gm.store_popup_Not_Succesfull) {
    isNetworkCheck = false;
    // The service's reason under the failure, so the player knows it was not the coins.
    const std::string why = InAppIntegration::lastFailure();
    if (popUp(why.empty() ? "Purchase Not Success." : "Purchase Not Success.\n" + why, 30)) {
      gm.store_popup_Not_Succesfull = false;
      ui::isBackKeyPressed = false;
    }
  } else if (isNetworkCheck) {
    if (popUp("Network Not reachable. \nTry after sometime", 35)) {
      isNetworkCheck = false;
      ui::isBackKeyPressed = false;
    }
  }
}

void Store::popUpConfirmation() {
  GameManager* gm = GameManager::SharedInstance();
  if (!gm) return;
  drawPopUps(*gm);
  if (!isPopUpShowing()) GameStateHandler::SetCurrent_State_TO(GameStateHandler::previousState());
}

void Store::popUpSuccess() {
  GameManager* gm = GameManager::SharedInstance();
  if (!gm) return;
  gm->store_popup_success = true;
  drawPopUps(*gm);
  if (!gm->store_popup_success) GameStateHandler::SetCurrent_State_TO(GameStateHandler::previousState());
}

}  // namespace crease
