// The real game, headless, played from a script of taps as a player would: into the store from the main
// menu, free coins from a rewarded video, a power-up bought, a dearer one refused; then the profile read
// back with the game's own store query, and the purchase still there after a restart.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/game_process.h"
#include "ui/pop_up.h"

namespace crease {
namespace {

struct StoreScenario : ::testing::Test {
  testing::HeadlessGame game;

  nlohmann::json play(const std::string& script) {
    nlohmann::json report = game.play(script, {"--seed", "5"});
    EXPECT_EQ(game.lastExitCode(), 0);
    return report;
  }
  std::string get(const std::string& key) { return game.get(key); }
  static bool shows(const nlohmann::json& report, const char* what, const std::string& text) {
    return std::string(what) == "labels" ? testing::showsLabel(report, text)
                                         : testing::showsPicture(report, text);
  }
};

// The middle of each widget tapped, in the 960 by 640 layout.
constexpr const char* kClaimBonus = "tap 699 412";
constexpr const char* kStoreButton = "tap 525 185";
constexpr const char* kFreeCoins = "tap 844 578";
constexpr const char* kBattingTab = "tap 358 155";
constexpr const char* kSpringBat = "tap 719 240";
constexpr const char* kVampireBatsman = "tap 719 312";
// The OK of a pop-up, where the pop-up layout puts it.
std::string okButton() {
  const Rect r = PopUp::buttonRect(0, 1, PopUp::kOkSize);
  return "tap " + std::to_string(r.x + r.width / 2) + " " + std::to_string(r.y + r.height / 2);
}

TEST_F(StoreScenario, TheStoreSellsAPowerUpForCoinsAndRefusesOneTheWalletCannotPay) {
  // 1000 to start, 200 for the first day, two videos of 200: 1600, enough for the spring bat only.
  const nlohmann::json shopping =
      play(std::string("at 0.5 ") + kClaimBonus + "\nat 1.0 " + kStoreButton + "\nat 1.5 " + kFreeCoins +
           "\nat 6.0 " + kFreeCoins + "\nat 10.5 " + kBattingTab + "\nat 11.0 " + kSpringBat + "\nat 11.5 " +
           okButton() + "\nat 12.0 " + kVampireBatsman + "\nat 12.5 quit\n");
  ASSERT_FALSE(shopping.is_null()) << "no report";
  EXPECT_EQ(shopping["game_state"], "STORE");
  EXPECT_TRUE(shows(shopping, "labels", "Insufficient Coins"));
  EXPECT_TRUE(shows(shopping, "labels", "100")) << "the store's coin counter";
  EXPECT_TRUE(shows(shopping, "pictures", "TEX_STORE_LOCK")) << "the spring bat is owned";
  EXPECT_EQ(get("TotalCoinsEarned"), "100");
  EXPECT_EQ(get("SPRING BAT"), "1");
  EXPECT_NE(get("VAMPIRE BATSMAN"), "1");

  // After a restart the store still shows it owned, and the refused one still for sale.
  const nlohmann::json later =
      play(std::string("at 0.5 ") + kStoreButton + "\nat 1.0 " + kBattingTab + "\nat 1.5 quit\n");
  EXPECT_EQ(later["game_state"], "STORE");
  EXPECT_TRUE(shows(later, "pictures", "WC_TEX_STORE_COMMON_BG_BATTING"));
  EXPECT_TRUE(shows(later, "pictures", "TEX_STORE_LOCK"));
  EXPECT_EQ(get("TotalCoinsEarned"), "100");
}

}  // namespace
}  // namespace crease
