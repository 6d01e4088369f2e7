#pragma once
// AdManagerhub: the game's facade for adverts (interstitials, rewarded videos, the bottom banner). A
// rewarded video watched to the end pays its coins into the wallet.

#include "platform/component.h"
#include "platform/object.h"

namespace crease {

class AdManagerhub : public Component {
 public:
  // The coins a rewarded video pays when the advert service reports it earned.
  static constexpr int kRewardedVideoCoins = 200;

  // The live facade: the first one created; later ones do not replace it.
  static AdManagerhub* instance() { return instance_.get(); }

  void awake() override;
  // Shows the bottom banner.
  void start() override;

  // The requests work without a live facade: the advert service is the platform's.
  // An interstitial advert.
  static void shownormalad();
  // A rewarded video; when it is watched to the end, kRewardedVideoCoins enter the wallet. A video that is
  // not ready, or one asked for while another plays, is not shown and pays nothing.
  static void ShowRewardedFuelVideoAd();
  static void ShowStandardVideoAd();
  static void showBannerBottom();
  static void HideBanner();

 private:
  static inline Ref<AdManagerhub> instance_;
};

}  // namespace crease
