// The store's rules: owning and using up items, the premium power-ups and the coin-pack buy button.

#include "store/store.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "match/in_game_controller.h"
#include "platform/engine.h"
#include "platform/shared_instance.h"
#include "shell/coins.h"
#include "shell/game_manager.h"
#include "shell/prefs.h"
#include "store/in_app_integration.h"

namespace crease {

namespace {
// Item numbers index the key and price arrays, so this test has to come before keyOf or a price
// lookup. A number out of range is logged and refused.
bool validItem(STORE id) {
  const int v = static_cast<int>(id);
  if (v >= 0 && v < kStoreItemCount) return true;
  spdlog::warn("store: no item {}", v);
  return false;
}

bool validPremium(PREMIUM_POWER_UP p) {
  const int v = static_cast<int>(p);
  if (v >= 0 && v < kPremiumCount) return true;
  spdlog::warn("store: no premium power-up {}", v);
  return false;
}

// None of these three lookups checks its range; callers run validItem or validPremium first, or
// loop within the count.
const char* keyOf(STORE id) {
  return Store::StoreProducts[static_cast<size_t>(id)];
}
const char* keyOf(PREMIUM_POWER_UP p) {
  return Store::PremiumKeys[static_cast<size_t>(p)];
}
const char* activateKeyOf(PREMIUM_POWER_UP p) {
  return Store::PremiumActivateKeys[static_cast<size_t>(p)];
}

bool isBattingItem(STORE id) {
  return id == STORE::SPRING_BAT || id == STORE::VAMPIRE_BATSMAN || id == STORE::BAT_MAD_UMPIRE;
}
bool isBowlingItem(STORE id) {
  return id == STORE::FIRE_BALL || id == STORE::SPEED_BALL || id == STORE::BALL_MAD_UMPIRE;
}

// Takes a price from the stored wallet and brings the game manager's field back in step with it.
void charge(GameManager* gm, int price) {
  // Works from the stored balance and not from the manager's field, so the charge is also made
  // when gm is null. The price is widened to 64 bits before it is negated.
  const int left = addCoins(prefs().getInt("TotalCoinsEarned"), -static_cast<int64_t>(price));
  prefs().setInt("TotalCoinsEarned", left);
  if (gm) gm->TotalCoinsEarned = left;
}
}  // namespace

Store* Store::SharedInstance() {
  return sharedInstanceOf(shared_);
}

// Rebuilds the in-memory state from the preferences. The lists are emptied first, so that running
// this again does not enter an item twice.
void Store::awake() {
  StoreBattingUnLockList.clear();
  StoreBowlingUnLockList.clear();
  for (int v = 0; v < kStoreItemCount; ++v) {
    const STORE id = static_cast<STORE>(v);
    if (!isUnLock(id)) continue;
    if (isBattingItem(id)) StoreBattingUnLockList.push_back(id);
    if (isBowlingItem(id)) StoreBowlingUnLockList.push_back(id);
  }
  isPremiumPowerUp = prefs().getInt("isPremiumPowerUp") == 1;
  // A premium power-up bought in an earlier session is still waiting to be activated.
  for (int v = 0; v < kPremiumCount; ++v) {
    const auto p = static_cast<PREMIUM_POWER_UP>(v);
    // Ready means bought but not yet activated: an owned key of 1 with an activation key of 1
    // gives false, with 0 it gives true.
    readyField(p) = isPremiumOwned(p) && !isPremiumActivated(p);
  }
}

// --- items ----------------------------------------------------------------------------------------------

bool Store::isUnLock(STORE storeId) const {
  return validItem(storeId) && prefs().getInt(keyOf(storeId)) == 1;
}

void Store::UnLock(STORE storeId) {
  // An item that is already unlocked returns here without a charge or a pop-up.
  if (!validItem(storeId) || isUnLock(storeId)) return;
  GameManager* gm = GameManager::SharedInstance();
  const int price = StoreCoinsDetails[static_cast<size_t>(storeId)];
  // A balance equal to the price is enough. A refusal changes neither the wallet nor the lock, and
  // shows only if a game manager exists.
  if (prefs().getInt("TotalCoinsEarned") < price) {
    if (gm) gm->store_popup_insufficient_coins = true;
    return;
  }
  if (gm) gm->store_popup_success = true;
  prefs().setInt(keyOf(storeId), 1);
  charge(gm, price);
  if (isBattingItem(storeId)) StoreBattingUnLockList.push_back(storeId);
  if (isBowlingItem(storeId)) StoreBowlingUnLockList.push_back(storeId);
}

void Store::Lock(STORE storeId) {
  if (validItem(storeId)) prefs().setInt(keyOf(storeId), 0);
}

void Store::PurchasePowerUp(STORE storeId) {
  // Both selections are recorded before the attempt, so they hold even when UnLock refuses. The -1
  // says that no coin pack is selected, since pack indices start at 0.
  currentSelectedStore = storeId;
  InApp_CoinsPack_Index = -1;
  UnLock(storeId);
}

// --- premium power-ups ----------------------------------------------------------------------------------

// The premium rows' fields, in row order.
constexpr std::array<bool Store::*, kPremiumCount> kReadyFields = {
    &Store::isPowerUp_PlayerWinToss_ReadyToUse, &Store::isPowerUp_AddTenRuns_Ready,
    &Store::isPowerUp_AddOneOver_Ready, &Store::isPowerUp_AddOnePlayerToBat_Ready};
// Pointers to members let one number select a field, which spares the purchase and activation code
// a switch. Both arrays must stay in the order of the enum's values.
constexpr std::array<bool Store::*, kPremiumCount> kActivatedFields = {
    &Store::isPowerUp_PlayerWinToss, &Store::isPowerUp_AddTenRuns, &Store::isPowerUp_AddOneOver,
    &Store::isPowerUp_AddOnePlayerToBat};

// Returns a reference so that callers can assign through it. The range is not checked, so p must
// have passed validPremium.
bool& Store::readyField(PREMIUM_POWER_UP p) {
  return this->*kReadyFields[static_cast<size_t>(p)];
}

bool& Store::activatedField(PREMIUM_POWER_UP p) {
  return this->*kActivatedFields[static_cast<size_t>(p)];
}

bool Store::isPremiumOwned(PREMIUM_POWER_UP p) const {
  return validPremium(p) && prefs().getInt(keyOf(p)) == 1;
}

bool Store::isPremiumReady(PREMIUM_POWER_UP p) const {
  return validPremium(p) && this->*kReadyFields[static_cast<size_t>(p)];
}

bool Store::isPremiumActivated(PREMIUM_POWER_UP p) const {
  return validPremium(p) && prefs().getInt(activateKeyOf(p)) == 1;
}

void Store::PurchasePremiumPowerUp(PREMIUM_POWER_UP p) {
  // An owned one is covered by its lock; buying it twice would only take the coins again.
  if (!validPremium(p) || isPremiumOwned(p) || readyField(p)) return;
  GameManager* gm = GameManager::SharedInstance();
  const int price = StoreCoinsBuyValue[kPremiumPriceIndex + static_cast<size_t>(p)];
  if (prefs().getInt("TotalCoinsEarned") < price) {
    if (gm) gm->store_popup_insufficient_coins = true;
    return;
  }
  // From here on the purchase is certain: the checks above are the only way out, so fields, keys
  // and wallet change together.
  isPremiumPowerUp = true;
  prefs().setInt("isPremiumPowerUp", 1);
  charge(gm, price);
  readyField(p) = true;
  prefs().setInt(keyOf(p), 1);
  // The toss power-up opens the activation screen at once. The others have their activation key
  // reset, because a 1 left from an earlier use would make awake treat the new purchase as spent.
  if (p == PREMIUM_POWER_UP::PLAYER_WIN_TOSS)
    isActivate_PowerUp_Screen_BatBall = true;
  else
    prefs().setInt(activateKeyOf(p), 0);
  if (gm) gm->store_popup_success = true;
}

// Readiness is tested first, which also rejects a value out of range. After that the phase
// decides: the toss power-up needs the ground view with "isBattingBowling" at 1, the others the
// pitch with "isPlayerBatting" not 0. Without a match controller nothing can be activated.
bool Store::canActivatePremium(PREMIUM_POWER_UP p) const {
  if (!isPremiumReady(p)) return false;
  const InGamecontroller* match = InGamecontroller::SharedInstance();
  if (!match) return false;
  if (p == PREMIUM_POWER_UP::PLAYER_WIN_TOSS)
    return match->currentState == INGAME_STATES::SHOW_ENTIRE_GROUND_VIEW &&
           prefs().getInt("isBattingBowling") == 1;
  return match->currentState == INGAME_STATES::SHOW_PITCH && prefs().getInt("isPlayerBatting") != 0;
}

void Store::ActivatePremium(PREMIUM_POWER_UP p) {
  if (!canActivatePremium(p)) {
    spdlog::info("store: premium power-up {} cannot be activated now", static_cast<int>(p));
    return;
  }
  // Dropping ready while setting activated keeps one purchase from being activated twice.
  readyField(p) = false;
  activatedField(p) = true;
  prefs().setInt(activateKeyOf(p), 1);
  // The other three stay owned until consumePremium, and PurchasePremiumPowerUp refuses a second
  // one meanwhile. The toss power-up gives up its ownership key right here and moves the match on
  // to the toss.
  if (p != PREMIUM_POWER_UP::PLAYER_WIN_TOSS) return;
  prefs().setInt(keyOf(p), 0);
  prefs().setInt("isPremiumPowerUp", 0);
  isPremiumPowerUp = false;
  isActivate_PowerUp_Screen_BatBall = false;
  if (InGamecontroller* match = InGamecontroller::SharedInstance())
    match->setCurrentInGameStateTo(INGAME_STATES::TOSS_SCREEN);
}

// Puts the power-up back to unbought by clearing both fields and both keys, after which it can be
// bought again.
void Store::consumePremium(PREMIUM_POWER_UP p) {
  if (!validPremium(p)) return;
  readyField(p) = false;
  activatedField(p) = false;
  prefs().setInt(keyOf(p), 0);
  prefs().setInt(activateKeyOf(p), 0);
}

void Store::offerPremiumPowerUps() {
  for (int v = 0; v < kPremiumCount; ++v)
    if (canActivatePremium(static_cast<PREMIUM_POWER_UP>(v))) {
      // One usable power-up is enough to open the screen, which then checks each row for itself.
      isActivate_PowerUp_Screen_BatBall = true;
      return;
    }
}

// --- coin packs -----------------------------------------------------------------------------------------

void Store::BuyCoinPack(int k, bool networkReachable) {
  if (k < 0 || k >= static_cast<int>(InAppIntegration::kCoinPacks)) {
    spdlog::warn("store: no coin pack {}", k);
    return;
  }
  // Without a network this raises the flag that isPopUpShowing counts as a pop-up, and leaves
  // before a pack is selected or requested.
  if (!networkReachable && !isNetworkCheck) {
    isNetworkCheck = true;
    return;
  }
  InApp_CoinsPack_Index = k;
  if (InAppIntegration* iap = InAppIntegration::SharedInstance())
    iap->PurchaseInAppProduct(InAppIntegration::IN_App_Ids()[static_cast<size_t>(k)]);
  else
    spdlog::warn("store: no purchase integration in the scene; coin pack {} not requested", k);
}

// --- tabs -----------------------------------------------------------------------------------------------

void Store::setTab(STORE_TAB tab) {
  // All four flags are computed from the same value, so choosing one tab clears the other three.
  Store_PremiumPurchase = tab == STORE_TAB::PREMIUM;
  Store_Batting_Tab = tab == STORE_TAB::BATTING;
  Store_Bowling_Tab = tab == STORE_TAB::BOWLING;
  Store_Buy_Coins_Tab = tab == STORE_TAB::COINS;
  // Opening the coins tab drops the premium flag in memory and in the preferences together;
  // ownership and readiness of the power-ups are untouched.
  if (tab == STORE_TAB::COINS && isPremiumPowerUp) {
    isPremiumPowerUp = false;
    prefs().setInt("isPremiumPowerUp", 0);
  }
}

// PREMIUM is the fallback, so it is also the answer while no flag is set.
STORE_TAB Store::currentTab() const {
  if (Store_Batting_Tab) return STORE_TAB::BATTING;
  if (Store_Bowling_Tab) return STORE_TAB::BOWLING;
  if (Store_Buy_Coins_Tab) return STORE_TAB::COINS;
  return STORE_TAB::PREMIUM;
}

bool Store::isPopUpShowing() const {
  const GameManager* gm = GameManager::SharedInstance();
  // The network notice is the store's own flag and counts without a game manager; the other three
  // live in the manager and need the null check.
  return isNetworkCheck || (gm && (gm->store_popup_success || gm->store_popup_insufficient_coins ||
                                   gm->store_popup_Not_Succesfull));
}

}  // namespace crease
