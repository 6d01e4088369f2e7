/*
 * Covers the way into a match and the ways out of it: the launch that writes the match
 * configuration and starts loading, the reset that wipes an unfinished match, and the confirmation
 * for leaving from the pause menu. The preferences carry the configuration from the menu to the
 * match, so most checks read them back next to the game manager's own fields.
 */
#include <gtest/gtest.h>

#include "screens/menu_fixture.h"

namespace crease {
namespace {

using MatchLaunchTest = testing::MenuFixture;

TEST_F(MatchLaunchTest, TheMatchUpLaunchWritesTheConfigurationAndLeavesWithTheOverlay) {
  struct Case {
    // The limit per bowler is the index plus one, not a fixed share of the overs: index 2 gives 10
    // overs with 3 per bowler, index 3 gives 20 with 4.
    int overIndex, overs, perBowler;
  } cases[] = {{0, 3, 1}, {1, 5, 2}, {2, 10, 3}, {3, 20, 4}};
  for (const auto& c : cases) {
    gm->TournamentplayerTeamIndex = 2;
    gm->setTournamentParameters();
    gm->OverIndex = c.overIndex;
    gm->DifficultyIndex = 1;
    gm->DataPrefix = "";
    gm->launchTournamentMatch();
    EXPECT_EQ(prefs().getInt("TotalOversToPlay"), c.overs);
    EXPECT_EQ(gm->OverLimit, c.perBowler);
    EXPECT_EQ(prefs().getInt("DifficultyIndex"), 1);
    EXPECT_EQ(prefs().getInt("isBattingBowling"), 1);
    EXPECT_EQ(prefs().getInt("isBattingOnly") + prefs().getInt("isBowlingOnly"), 0);
    EXPECT_EQ(prefs().getInt("ShowTournamentTeamSelectScreen"), 1);
    EXPECT_TRUE(prefs().hasKey("DataPrefix"));
    // An absent key would return the fallback "unset", so this tells a prefix that was written
    // from one that was not.
    EXPECT_EQ(prefs().getString("DataPrefix", "unset"), "");
    EXPECT_EQ(gm->playerTeamIndex, 2);
    EXPECT_EQ(gm->opponentTeamIndex, 0) << "SOUTH AFRICA meet INDIA first";
    EXPECT_EQ(gm->PlayerTeam.size(), 11u);
    EXPECT_EQ(gm->OpponentTeam.front()->Name, GetTeamInfo(0).front()->Name);
    EXPECT_TRUE(gm->isLoading);
    EXPECT_EQ(state(), GAME_STATE::INGAME);
    EXPECT_TRUE(scene->isLoading());
  }
}

TEST_F(MatchLaunchTest, TheResetOfAnUnfinishedMatchClearsItsKeysAndItsBallList) {
  prefs().setInt("TotalOversToPlay", 10);
  prefs().setInt("CurrentMatchRunsSET", 57);
  prefs().setFloat("RunRate", 6.5f);
  prefs().setInt("BallsTypeList.Count", 3);
  for (int i = 0; i < 3; ++i) prefs().setInt("BallsTypeList.ToString()" + std::to_string(i), 2);
  gm->resetnormalPrefs("");
  EXPECT_EQ(prefs().getInt("TotalOversToPlay"), 0);
  EXPECT_EQ(prefs().getInt("CurrentMatchRunsSET"), 0);
  EXPECT_EQ(prefs().getInt("BallsTypeList.Count"), 0);
  // The fallback of -1 shows that the reset stores 0 for the run rate instead of deleting the key.
  // The entries of the ball list below are deleted outright.
  EXPECT_EQ(prefs().getFloat("RunRate", -1), 0.0f);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(prefs().hasKey("BallsTypeList.ToString()" + std::to_string(i)));
}

TEST_F(MatchLaunchTest, LeavingAMatchFromThePauseMenuRestoresTimeAndReturnsToTheMenu) {
  go(GAME_STATE::INGAME);
  // Time is stopped as in a paused match, so the scale of 1 after YES must come from leaving it.
  gm->setTimeScale(0);
  go(GAME_STATE::PAUSE_MENU);
  go(GAME_STATE::PAUSE_TO_MAIN_MENU);
  EXPECT_TRUE(showsLabel("Do you want to return to Main Menu ?"));
  tapButton("WC_BTN_YES_NORMAL");
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(state(), GAME_STATE::MAIN_MENU);
  EXPECT_EQ(scene->name(), "MainMenu");
  EXPECT_EQ(GameManager::current(), gm) << "the game manager survives the load";
}

TEST_F(MatchLaunchTest, TheNoOfTheLeaveConfirmationGoesBackToThePauseMenu) {
  gm->isPlayingTournament = true;
  go(GAME_STATE::PAUSE_MENU);
  go(GAME_STATE::PAUSE_TO_MAIN_MENU);
  EXPECT_TRUE(showsLabel("Your game progression will be lost. Do you want to quit the game?"));
  tapButton("WC_BTN_NO_NORMAL");
  EXPECT_EQ(state(), GAME_STATE::PAUSE_MENU);
}

}  // namespace
}  // namespace crease
