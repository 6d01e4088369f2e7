#include "store/ad_manager_hub.h"

#include <spdlog/spdlog.h>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "shell/game_manager.h"
#include "ui/coin_counter.h"

namespace crease {

namespace {
// The advert service's word that a rewarded video was earned. It may come on any screen, so the game
// manager is looked up only then.
void rewardedVideoDone(bool completed) {
  if (!completed) {
    spdlog::info("advert: rewarded video closed early; no coins");
    return;
  }
  if (GameManager* gm = GameManager::SharedInstance()) {
    gm->updateTotalcoinsEarned(AdManagerhub::kRewardedVideoCoins);
    CoinCounter::coinsArrived(AdManagerhub::kRewardedVideoCoins);
  } else
    spdlog::error("advert: rewarded video earned, but no game manager is there to pay it");
}
}  // namespace

void AdManagerhub::awake() {
  if (instance_) return;
  instance_.reset(this);
  Scene::current().dontDestroyOnLoad(&gameObject());
}

void AdManagerhub::start() {
  if (instance_ == this) showBannerBottom();
}

void AdManagerhub::shownormalad() {
  Adverts::showInterstitial();
}

void AdManagerhub::ShowRewardedFuelVideoAd() {
  if (!Adverts::isRewardedVideoReady()) {
    spdlog::info("advert: no rewarded video is ready");
    return;
  }
  Adverts::showRewardedVideo(rewardedVideoDone);
}

void AdManagerhub::ShowStandardVideoAd() {
  ShowRewardedFuelVideoAd();
}

void AdManagerhub::showBannerBottom() {
  Adverts::showBanner();
}

void AdManagerhub::HideBanner() {
  Adverts::hideBanner();
}

}  // namespace crease
