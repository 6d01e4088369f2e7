#pragma once
// InAppIntegration: buys the store's coin packs through the platform's in-app purchase service and
// reports the outcome with the store's pop-ups; a pack's coins enter the wallet only when the service
// confirms the purchase.

#include <array>
#include <string>

#include "platform/component.h"
#include "platform/object.h"

namespace crease {

class InAppIntegration : public Component {
 public:
  static InAppIntegration* SharedInstance();

  // The application id the coin packs' product ids are built from.
  static constexpr const char* kApplicationId = "org.crease.cricket";
  static constexpr size_t kCoinPacks = 4;
  // The application id followed by ".coinpack_1" to ".coinpack_4".
  static const std::array<std::string, kCoinPacks>& IN_App_Ids();
  // Hands the product ids to the purchase service (the game manager calls it at start).
  static void InitializePurchasing();

  // Requests the purchase of one of IN_App_Ids. When the service answers: a completed purchase adds the
  // pack's coins (`GameManager.updateTotalcoinsEarned`) and sets the success pop-up; a failed one sets
  // the "Purchase Not Success." pop-up and adds nothing. An unknown id is refused (logged). Returns the
  // coins of the last completed purchase.
  int PurchaseInAppProduct(const std::string& purchaseID);

  // The purchase service's answer to a request; `self` is none when the integration is gone by then.
  static void onPurchaseDone(InAppIntegration* self, const std::string& productId, bool ok,
                             const std::string& why);

  // Why the last purchase failed, as the purchase service said it (the store's failure pop-up shows it).
  static const std::string& lastFailure() { return lastFailure_; }

  // The product of the request in flight, empty when none.
  std::string currentProductID;
  // The coins of the last completed purchase.
  int totalcoinsEarned = 0;

 private:
  static inline Ref<InAppIntegration> shared_;
  static inline std::string lastFailure_;
};

}  // namespace crease
