/*
 * Follows the player's profile from the first start through later ones: default values, the
 * wallet, text flags and the daily bonus timer, all kept in the preferences. ProfileTest starts
 * with an empty profile, while SecondStart fills one in first, so the two show which start-up
 * steps run once and which run again. The last tests cover the stored number format of a
 * timestamp.
 */
#include <gtest/gtest.h>

#include "screens/menu_fixture.h"
#include "shell/coins.h"
#include "shell/timestamp.h"

namespace crease {
namespace {

using ProfileTest = testing::MenuFixture;

TEST_F(ProfileTest, AFreshInstallWritesTheDefaultsAndShowsDayOneOfTheBonus) {
  EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 1000);
  EXPECT_EQ(gm->TotalCoinsEarned, 1000);
  EXPECT_EQ(prefs().getInt("Initial_coin"), 1000);
  // A missing key also reads as 0, so hasKey is what shows that the default was really written.
  EXPECT_TRUE(prefs().hasKey("controlCount"));
  EXPECT_EQ(prefs().getInt("controlCount"), 0);
  EXPECT_EQ(prefs().getInt("GameFirstStart"), 1);
  EXPECT_EQ(prefs().getInt("TempCurrentDate"), 0) << "the first start makes day 1 today";
  EXPECT_EQ(state(), GAME_STATE::DAILY_BONUS);
  EXPECT_EQ(prefs().getInt("GroundIndex"), gm->GroundIndex);
}

struct SecondStart : testing::MenuFixture {
  // Runs before the game manager starts, so start-up finds these values as if saved earlier. The
  // bonus timer ends five hours ahead, which keeps the bonus screen away.
  void prepareProfile() override {
    prefs().setInt("FirstLaunch", 1);
    prefs().setInt("FirstTime", 1);
    prefs().setInt("TotalCoinsEarned", 250);
    prefs().setInt("Initial_coin", 40);
    prefs().setInt("TempCurrentDate", 3);
    prefs().setInt("soundON", 1);
    prefs().setInt("controlCount", 1);
    GameManager::WriteTimestamp("quorvelTimer", SecureClock::now() + std::chrono::hours(5));
  }
};

TEST_F(SecondStart, NeitherFirstRunBlockRunsAgainAndTheProfileIsLoaded) {
  EXPECT_EQ(gm->TotalCoinsEarned, 250);
  EXPECT_EQ(gm->Total_Coins, 40);
  EXPECT_EQ(prefs().getInt("TempCurrentDate"), 3);
  EXPECT_EQ(gm->controlCount, 1);
  EXPECT_EQ(gm->soundCount, 0) << "soundON is an inverted flag";
  EXPECT_EQ(state(), GAME_STATE::MAIN_MENU) << "no bonus is due before the timer ends";
}

TEST_F(ProfileTest, CoinsEnterTheWalletAndTheStoreTogether) {
  gm->updateTotalcoinsEarned(200);
  EXPECT_EQ(gm->TotalCoinsEarned, 1200);
  EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 1200);
}

TEST_F(ProfileTest, CoinsStopAtTheCapAndNeverWrapRound) {
  const struct {
    // The second row reaches 10,000,100 and is cut to the cap. A wallet already above the cap
    // gains nothing but can still lose coins, and in the last row -2,147,483,700 does not fit 32
    // bits, so the lowest value is kept.
    int32_t wallet, earned, expected;
  } cases[] = {
      {1000, 200, 1200},
      {9'999'900, 200, kMaxCoins},
      {kMaxCoins, 1400, kMaxCoins},
      {2'147'483'647, 200, 2'147'483'647},  // above the cap already: kept, not cut
      {2'147'483'647, -100, 2'147'483'547},
      {-2'147'483'600, -100, -2'147'483'648},
  };
  for (const auto& c : cases) {
    gm->TotalCoinsEarned = c.wallet;
    gm->updateTotalcoinsEarned(c.earned);
    EXPECT_EQ(gm->TotalCoinsEarned, c.expected) << c.wallet << " + " << c.earned;
    EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), c.expected) << c.wallet << " + " << c.earned;
  }
}

TEST_F(ProfileTest, StringToBoolReadsTextFlags) {
  struct Case {
    const char* stored;  // nullptr: absent
    bool fallback, expected;
  } cases[] = {{nullptr, true, true}, {nullptr, false, false}, {"false", true, false}, {"True", false, true},
               {"TRUE", false, true}, {"", true, true},        {"maybe", true, true}};
  // Only true and false count, in either case of letters; an empty or unknown text gives the
  // fallback, just like an absent key. Deleting the key first keeps one case's text out of the
  // next.
  for (const auto& c : cases) {
    prefs().deleteKey("flag");
    if (c.stored) prefs().setString("flag", c.stored);
    EXPECT_EQ(GameManager::StringToBoolReturn("flag", c.fallback), c.expected)
        << (c.stored ? c.stored : "absent");
  }
  // Writes, in spite of its name: the bool goes into the store as the text "True".
  GameManager::stringtobool("flag", true);
  EXPECT_EQ(prefs().getString("flag"), "True");
}

TEST_F(ProfileTest, TimestampsRoundTripAndAnAbsentOneMeansAFirstStart) {
  // The 2 is a marker. Reading an absent timestamp overwrites it with 1, while reading the damaged
  // "12x" further down has to leave it alone.
  prefs().setInt("GameFirstStart", 2);
  const auto fallback = SecureClock::now() + std::chrono::hours(24);
  EXPECT_EQ(GameManager::ReadTimestamp("t", fallback), fallback);
  EXPECT_EQ(prefs().getInt("GameFirstStart"), 1);

  prefs().setInt("GameFirstStart", 2);
  const auto t = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));
  GameManager::WriteTimestamp("t", t);
  EXPECT_EQ(GameManager::ReadTimestamp("t", fallback), t);
  prefs().setString("t", "12x");
  EXPECT_EQ(GameManager::ReadTimestamp("t", fallback), fallback);
  EXPECT_EQ(prefs().getInt("GameFirstStart"), 2) << "a damaged timer is no first start";
}

TEST(Timestamp, SerialisedFormHoldsTicksSinceYearOneAndTheUniversalKind) {
  const std::chrono::system_clock::time_point epoch{};
  // Ticks are 100 nanoseconds long and fill the lower 62 bits; the kind sits in the two bits above
  // them, with 1 for universal time.
  EXPECT_EQ(serialiseDateTime(epoch), 621355968000000000LL + (int64_t{1} << 62));
  EXPECT_EQ(deserialiseDateTime(621355968000000000LL), epoch) << "a value without kind bits reads the same";
  // Kind 2 lands on the sign bit and makes the stored number negative, so the reader has to mask
  // off the top two bits before it uses the ticks.
  EXPECT_EQ(deserialiseDateTime(621355968000000000LL + (int64_t{2} << 62)), epoch)
      << "nor with the local kind";
  EXPECT_FALSE(parseInt64(""));
  EXPECT_FALSE(parseInt64("99999999999999999999"));
  EXPECT_EQ(parseInt64("-5"), -5);
}

}  // namespace
}  // namespace crease
