/*
 * Requests coin packs from the platform's purchase service and books the answers.
 * PurchaseInAppProduct admits one request at a time by holding its id in currentProductID;
 * onPurchaseDone frees that slot, then records the failure text or pays the coins. Ids and amounts
 * are tied by position: the pack at index k pays entry k of the store's value table.
 */
#include "store/in_app_integration.h"

#include <algorithm>
#include <vector>

#include <spdlog/spdlog.h>

#include "platform/services.h"
#include "platform/shared_instance.h"
#include "shell/game_manager.h"
#include "store/store.h"
#include "ui/coin_counter.h"

namespace crease {

InAppIntegration* InAppIntegration::SharedInstance() {
  return sharedInstanceOf(shared_);
}

const std::array<std::string, InAppIntegration::kCoinPacks>& InAppIntegration::IN_App_Ids() {
  static const std::array<std::string, kCoinPacks> ids = [] {
    std::array<std::string, kCoinPacks> out;
    // The index counts from 0 and the suffix from 1, so ids[0] ends in ".coinpack_1".
    for (size_t k = 0; k < kCoinPacks; ++k)
      out[k] = std::string(kApplicationId) + ".coinpack_" + std::to_string(k + 1);
    return out;
  }();
  return ids;
}

void InAppIntegration::InitializePurchasing() {
  InAppPurchases::initialize(std::vector<std::string>(IN_App_Ids().begin(), IN_App_Ids().end()));
}

int InAppIntegration::PurchaseInAppProduct(const std::string& purchaseID) {
  const auto& ids = IN_App_Ids();
  // An unknown id must stop here, because onPurchaseDone turns the id's position in this list into
  // an index.
  if (std::find(ids.begin(), ids.end(), purchaseID) == ids.end()) {
    spdlog::warn("purchase: {} is no coin pack of this game", purchaseID);
    return totalcoinsEarned;
  }
  if (!currentProductID.empty()) {
    spdlog::info("purchase: {} is still waiting for the store; {} not requested", currentProductID,
                 purchaseID);
    return totalcoinsEarned;
  }
  // Set before the request goes out, so that an answer arriving during the call itself still finds
  // it and clears it.
  currentProductID = purchaseID;
  // The answer is handled even if this object is gone by then: a completed purchase must be paid.
  InAppPurchases::purchase(purchaseID,
                           [ref = Ref<InAppIntegration>(this), purchaseID](bool ok, const std::string& why) {
                             onPurchaseDone(ref.get(), purchaseID, ok, why);
                           });
  return totalcoinsEarned;
}

void InAppIntegration::onPurchaseDone(InAppIntegration* self, const std::string& productId, bool ok,
                                      const std::string& why) {
  // Cleared ahead of the game manager check, so that the early return there cannot block later
  // purchases.
  if (self) self->currentProductID.clear();
  GameManager* gm = GameManager::SharedInstance();
  if (!gm) {
    spdlog::error("purchase of {} {}, but no game manager is there to book it", productId,
                  ok ? "completed" : "failed");
    return;
  }
  gm->store_popup_success = gm->store_popup_insufficient_coins = gm->store_popup_Not_Succesfull = false;
  if (!ok) {
    spdlog::info("purchase of {} failed: {}", productId, why);
    lastFailure_ = why;
    gm->store_popup_Not_Succesfull = true;
    return;
  }
  const auto& ids = IN_App_Ids();
  // The distance from the start of the list is the pack's index: ".coinpack_3" gives k = 2.
  const auto k = static_cast<size_t>(std::find(ids.begin(), ids.end(), productId) - ids.begin());
  const int coins = Store::StoreCoinsBuyValue[k];
  if (self) self->totalcoinsEarned = coins;
  gm->updateTotalcoinsEarned(coins);
  CoinCounter::coinsArrived(coins);
  gm->store_popup_success = true;
}

}  // namespace crease
