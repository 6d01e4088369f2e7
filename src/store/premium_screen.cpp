// The premium activation screen the match shows over its display: one ACTIVATE button per premium
// power-up, live only for the ones that are ready and usable in the match's current phase.

#include "shell/game_manager.h"
#include "store/store.h"
#include "ui/notice.h"
#include "ui/ui.h"

namespace crease {

namespace {
// The premium tab's background, drawn here at (148, 154, 659, 388) instead of (122, 182, 691, 332),
// carries its buy recesses of (616, 211 + 72 k, 151, 56) scaled with it.
Rect activationSlot(int k) {
  constexpr float sx = 659.0f / 691.0f, sy = 388.0f / 332.0f;
  return {148 + (616 - 122) * sx, 154 + (211 + 72.0f * static_cast<float>(k) - 182) * sy, 151 * sx, 56 * sy};
}
}  // namespace

void Store::PremiumPurchaseScreen() {
  const GameManager* gm = GameManager::SharedInstance();
  if (!isActivate_PowerUp_Screen_BatBall || !gm) return;
  using I = IMAGE_TYPE;
  ui::DimScreen();  // the match waits beneath, as under every pop-up
  ui::DrawTexture(153, 106, 659, 440, I::WC_TEX_STORE_COMMON_BG);
  ui::DrawTexture(153, 106, 653, 55, I::WC_TEX_PREMIUM_PURCHASE_BLUE_STRIP);
  // Centred on the whole strip: in the label font the title is wider than the strip's middle part.
  ui::Label(153, 114, 653, 36, "PREMIUM PURCHASE", 34, Color::white(), TextAnchor::MiddleCenter);
  ui::DrawTexture(148, 154, 659, 388, I::WC_TEX_STORE_COMMON_BG_PREMIUM);
  bool anyLeft = false;
  for (int k = 0; k < kPremiumCount; ++k) {
    const auto p = static_cast<PREMIUM_POWER_UP>(k);
    const Rect slot = activationSlot(k);
    const bool live = canActivatePremium(p);
    // A usable one on its bright strip; the others greyed out in their recess. The strip, its word and
    // its hit area all fill the row's recess of the background, so nothing sticks out of it.
    if (live)
      ui::DrawTexture(slot.x, slot.y, slot.width, slot.height, I::WC_TEX_PREMIUM_PURCHASE_ACTIVE_STRIP);
    ui::Label(slot.x, slot.y, slot.width, slot.height, "ACTIVATE", 24,
              live ? Color::white() : gm->myGrayColor, TextAnchor::MiddleCenter);
    if (ui::Button(slot.x, slot.y, slot.width, slot.height, "", GuiStyle::none())) {
      if (live)
        ActivatePremium(p);
      else  // a greyed row says why it cannot be used now
        Notice::show(!isPremiumReady(p) ? "Buy it in the store first."
                     : p == PREMIUM_POWER_UP::PLAYER_WIN_TOSS
                         ? "Winning the toss works before the toss of a full match."
                         : "It works on the pitch while your side bats.");
    }
    anyLeft = anyLeft || canActivatePremium(p);
  }
  if (ui::Button(805, 63, 47, 47, I::BTN_CLOSE_NORMAL, I::BTN_CLOSE_ACTIVE) || !anyLeft)
    isActivate_PowerUp_Screen_BatBall = false;
}

}  // namespace crease
