// The premium activation screen the match shows over its display: one ACTIVATE button per premium
// power-up, live only for the ones that are ready and usable in the match's current phase.

#include "shell/game_manager.h"
#include "store/store.h"
#include "ui/ui.h"

namespace crease {

void Store::PremiumPurchaseScreen() {
  const GameManager* gm = GameManager::SharedInstance();
  if (!isActivate_PowerUp_Screen_BatBall || !gm) return;
  using I = IMAGE_TYPE;
  ui::DrawTexture(153, 106, 659, 440, I::WC_TEX_STORE_COMMON_BG);
  ui::DrawTexture(153, 106, 653, 55, I::WC_TEX_PREMIUM_PURCHASE_BLUE_STRIP);
  // Centred on the whole strip: in the label font the title is wider than the strip's middle part.
  ui::Label(153, 114, 653, 36, "PREMIUM PURCHASE", 34, Color::white(), TextAnchor::MiddleCenter);
  ui::DrawTexture(148, 154, 659, 388, I::WC_TEX_STORE_COMMON_BG_PREMIUM);
  bool anyLeft = false;
  for (int k = 0; k < kPremiumCount; ++k) {
    const auto p = static_cast<PREMIUM_POWER_UP>(k);
    const float y = 188 + 84.0f * static_cast<float>(k);
    const bool live = canActivatePremium(p);
    // A usable one on its bright strip; the others greyed out in their recess.
    if (live) ui::DrawTexture(650, y, 150, 61, I::WC_TEX_PREMIUM_PURCHASE_ACTIVE_STRIP);
    ui::Label(623, 178 + 84.0f * static_cast<float>(k), 200, 75, "ACTIVATE", 24,
              live ? Color::white() : gm->myGrayColor, TextAnchor::MiddleCenter);
    if (live && ui::Button(650, y, 150, 61, "", GuiStyle::none())) ActivatePremium(p);
    anyLeft = anyLeft || canActivatePremium(p);
  }
  if (ui::Button(805, 63, 47, 47, I::BTN_CLOSE_NORMAL, I::BTN_CLOSE_ACTIVE) || !anyLeft)
    isActivate_PowerUp_Screen_BatBall = false;
}

}  // namespace crease
