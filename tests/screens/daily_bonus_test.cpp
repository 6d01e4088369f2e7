#include <gtest/gtest.h>

#include "screens/menu_fixture.h"

namespace crease {
namespace {

using std::chrono::hours;

using DailyBonusTest = testing::MenuFixture;

TEST_F(DailyBonusTest, AFreshInstallShowsDayOneAsTodayAndClaimingPays200) {
  ASSERT_EQ(state(), GAME_STATE::DAILY_BONUS);
  frame();
  EXPECT_TRUE(showsLabel("TODAY"));
  EXPECT_TRUE(showsPicture("WC_TEX_DAILY_BONUS_ACTIVE"));
  // Today's slot is drawn over slot 0: its caption sits at x 138 + 17.
  bool dayOneToday = false;
  for (const auto& it : Gui::drawList().items)
    if (it.kind == GuiDrawItem::Kind::Text && it.text == "DAY 1" && it.color == Color(0, 0, 1, 1))
      dayOneToday = it.rect.x == 155;
  EXPECT_TRUE(dayOneToday);
  tapRect(652, 387, 94, 51);
  EXPECT_EQ(state(), GAME_STATE::MAIN_MENU);
  EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 1200);
  EXPECT_EQ(prefs().getInt("BonusClaimed"), 1);
  EXPECT_EQ(prefs().getInt("GameFirstStart"), 2);
  // The main menu's counter shows the coins arriving, then settles on the new balance.
  EXPECT_TRUE(showsLabel("+200"));
  EXPECT_FALSE(showsLabel("1000")) << "already counting";
  frames(static_cast<int>(CoinCounter::kShowSeconds * 60));
  EXPECT_TRUE(showsLabel("1200"));
  EXPECT_FALSE(showsLabel("+200"));
  const auto end = GameManager::ReadTimestamp("quorvelTimer", {});
  EXPECT_NEAR(std::chrono::duration<double>(end - SecureClock::now()).count(), 86400, 5);
}

// The day change: how long ago the day ran out, whether it was claimed, and the day shown as today.
TEST_F(DailyBonusTest, DayChangeRules) {
  struct Case {
    int secondsPastEnd;  // negative: the day has not run out yet
    int claimed, today;
    int todayAfter, claimedAfter;
    bool shows;
  } cases[] = {
      {-60, 1, 2, 2, 1, false},                               // not yet: nothing changes, nothing shows
      {0, 1, 2, 3, 0, true},                                  // a claimed day moves on
      {3600, 1, -1, 0, 0, true},                              // after day 7 comes day 1
      {3600, 0, 4, 4, 0, true},                               // an unclaimed day stays
      {86400, 1, 5, 6, 0, true},                              // at most one whole day late
      {86401, 1, 5, 0, 0, true},                              // a day missed: back to day 1
      {3 * 86400, 0, 6, 0, 0, true}, {10, 1, 9, 0, 0, true},  // a damaged day index starts the ladder again
  };
  for (const auto& c : cases) {
    go(GAME_STATE::MAIN_MENU);
    prefs().setInt("BonusClaimed", c.claimed);
    prefs().setInt("TempCurrentDate", c.today);
    gm->quorvelTimerEndTimestamp = SecureClock::now() - std::chrono::seconds(c.secondsPastEnd);
    gm->CheckTimeDuration();
    EXPECT_EQ(prefs().getInt("TempCurrentDate"), c.todayAfter) << c.secondsPastEnd << " " << c.today;
    EXPECT_EQ(prefs().getInt("BonusClaimed"), c.claimedAfter) << c.secondsPastEnd;
    EXPECT_EQ(state() == GAME_STATE::DAILY_BONUS, c.shows) << c.secondsPastEnd;
  }
}

TEST_F(DailyBonusTest, ClaimingDaySevenLeavesNoDayAndTheNextDayIsDayOne) {
  prefs().setInt("TempCurrentDate", 6);
  frame();
  const int before = prefs().getInt("TotalCoinsEarned");
  tapRect(652, 387, 94, 51);
  EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), before + 1400);
  EXPECT_EQ(prefs().getInt("TempCurrentDate"), -1);
  SecureClock::advanceForTesting(hours(25));
  gm->CheckTimeDuration();
  EXPECT_EQ(prefs().getInt("TempCurrentDate"), 0);
  EXPECT_EQ(state(), GAME_STATE::DAILY_BONUS);
}

TEST_F(DailyBonusTest, ResumingTheGameOnTheMainMenuRunsTheDayChange) {
  tapRect(652, 387, 94, 51);
  ASSERT_EQ(state(), GAME_STATE::MAIN_MENU);
  gm->onApplicationPause(true);
  SecureClock::advanceForTesting(hours(24) + std::chrono::minutes(1));
  gm->onApplicationPause(false);
  EXPECT_EQ(state(), GAME_STATE::DAILY_BONUS);
  EXPECT_EQ(prefs().getInt("TempCurrentDate"), 1);

  tapRect(652, 387, 94, 51);
  go(GAME_STATE::INGAME);
  SecureClock::advanceForTesting(hours(30));
  gm->onApplicationPause(false);
  EXPECT_EQ(state(), GAME_STATE::INGAME) << "a match is never interrupted by the bonus";
}

TEST_F(DailyBonusTest, TheBackKeyDoesNothingOnTheBonus) {
  back();
  frame();
  EXPECT_EQ(state(), GAME_STATE::DAILY_BONUS);
  EXPECT_FALSE(ui::isBackKeyPressed);
  EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace crease
