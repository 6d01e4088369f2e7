#include "store/ad_manager_hub.h"

#include "platform/services.h"

namespace crease {

void AdManagerhub::shownormalad() {
  Adverts::showInterstitial();
}

}  // namespace crease
