// The seven-day bonus ladder: the pop-up over the main menu, the claim and the change of day, all timed
// with the tamper-resistant clock.

#include <string>

#include "platform/engine.h"
#include "platform/services.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "shell/prefs.h"
#include "ui/coin_counter.h"
#include "ui/ui.h"

namespace crease {

namespace {
using I = IMAGE_TYPE;
constexpr Color kBlue{0, 0, 1, 1};

void daySlot(int k, const char* day, int coins, IMAGE_TYPE card, IMAGE_TYPE stamp, const Color& colour) {
  const float x = 138.0f + 95.0f * static_cast<float>(k);
  ui::DrawTexture(x, 185, 86, 186, card);
  ui::DrawTexture(x, 210, 43, 41, stamp);
  ui::Label(x + 17, 185, 65, 23, day, 16, colour, TextAnchor::MiddleCenter);
  ui::Label(x + 5, 318, 70, 30, std::to_string(coins), 26, colour, TextAnchor::MiddleCenter);
  ui::Label(x + 5, 343, 75, 27, "Coins", 20, colour, TextAnchor::MiddleCenter);
}
}  // namespace

void GameManager::DailyBonus() {
  ui::isBackKeyPressed = false;
  ui::DimScreen();
  ui::DrawTexture(126, 115, 679, 345, I::WC_TEX_DAILY_BONUS_BG);
  for (int k = 0; k < 7; ++k)
    daySlot(k, Days[static_cast<size_t>(k)], DailyCoins[static_cast<size_t>(k)], I::WC_TEX_DAILY_BONUS_NORMAL,
            I::WC_TEX_DAILY_BONUS_STAMP_BONUS_NORMAL, Color::white());
  const int d = prefs().getInt("TempCurrentDate");
  const bool today = d >= 0 && d <= 6;
  if (today) {
    const float x = 138.0f + 95.0f * static_cast<float>(d);
    ui::DrawTexture(x, 185, 86, 186, I::WC_TEX_DAILY_BONUS_ACTIVE);
    ui::DrawTexture(x, 210, 43, 41, I::WC_TEX_DAILY_BONUS_STAMP_BONUS_ACTIVE);
    ui::Label(x + 7, 298, 70, 24, "TODAY", 15, kBlue, TextAnchor::MiddleCenter);
    ui::Label(x + 17, 185, 65, 23, Days[static_cast<size_t>(d)], 16, kBlue, TextAnchor::MiddleCenter);
    ui::Label(x + 5, 318, 70, 30, std::to_string(DailyCoins[static_cast<size_t>(d)]), 26, kBlue,
              TextAnchor::MiddleCenter);
    ui::Label(x + 5, 343, 75, 27, "Coins", 20, kBlue, TextAnchor::MiddleCenter);
  }
  // Centred in the strip left of the claim button, which it would otherwise run under.
  ui::Label(150, 390, 490, 38, "PLAY EVERYDAY TO EARN BONUS COINS", 20, kBlue, TextAnchor::MiddleCenter);
  if (ui::Button(652, 387, 94, 51, I::WC_BTN_DAILY_BONUS_CLAIM_NORMAL, I::WC_BTN_DAILY_BONUS_CLAIM_ACTIVE)) {
    prefs().setInt("BonusClaimed", 1);
    prefs().setInt("GameFirstStart", 2);
    // With no day shown as today (a damaged key) the claim pays nothing rather than a wrong day.
    if (today) {
      updateTotalcoinsEarned(DailyCoins[static_cast<size_t>(d)]);
      CoinCounter::coinsArrived(DailyCoins[static_cast<size_t>(d)]);
    }
    GameStateHandler::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    if (d == 6) prefs().setInt("TempCurrentDate", -1);
    quorvelTimerEndTimestamp = SecureClock::now() + std::chrono::seconds(timerValue);
    WriteTimestamp("quorvelTimer", quorvelTimerEndTimestamp);
  }
}

void GameManager::CheckTimeDuration() {
  const auto remaining =
      std::chrono::duration_cast<std::chrono::seconds>(quorvelTimerEndTimestamp - SecureClock::now());
  if (remaining.count() > 0) return;
  if (remaining.count() >= -static_cast<int64_t>(timerValue)) {
    if (prefs().getInt("BonusClaimed") == 1) {
      // A day index that is no day of the ladder (a damaged key) starts the ladder again.
      const int next = prefs().getInt("TempCurrentDate") + 1;
      prefs().setInt("TempCurrentDate", next >= 0 && next <= 6 ? next : 0);
    }
    prefs().setInt("BonusClaimed", 0);
  } else {
    prefs().setInt("BonusClaimed", 0);
    prefs().setInt("TempCurrentDate", 0);
  }
  GameStateHandler::SetCurrent_State_TO(GAME_STATE::DAILY_BONUS);
}

}  // namespace crease
