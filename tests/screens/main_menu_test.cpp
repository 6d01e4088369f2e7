/*
 * Drives the main menu and the screens it leads to by tapping layout points and pressing the back
 * key, then checks the game state, the stored preferences and what the last GUI pass drew. A tap
 * runs whole frames, so its effects can be checked straight after it. The preferences outlive a
 * change of screen, which is why a test that loops over cases has to put them back itself. The
 * closing tests start from a profile holding an unfinished match, prepared before the game manager
 * starts.
 */
#include <gtest/gtest.h>

#include "screens/saved_match_fixture.h"

namespace crease {
namespace {

struct MainMenuTest : testing::MenuFixture {
  void SetUp() override {
    // The base has to run first: it creates the scene and gm. Start-up on an empty profile can
    // show the daily bonus instead of the menu, hence the explicit change of state after it.
    MenuFixture::SetUp();
    go(GAME_STATE::MAIN_MENU);
  }
  // Only the stored round is set, not gm->playerTournamentRoundIndex, so the tests that use this
  // also show that the button goes by the store. The default team 5 belongs to the second group of
  // four, 4 to 7.
  void underWay(int round, int team = 5) {
    prefs().setInt("ShowTournamentTeamSelectScreen", 1);
    prefs().setInt("playerTournamentRoundIndex", round);
    gm->TournamentplayerTeamIndex = team;
  }
  // The tap lands in the middle, at 90 + 270 / 2 = 225 and 120 + 390 / 2 = 315.
  void tournamentButton() { tapRect(90, 120, 270, 390); }
};

TEST_F(MainMenuTest, TheTournamentButtonOpensTheTeamChoiceOrTheTournamentUnderWay) {
  struct Case {
    int round;  // -1: none under way
    GAME_STATE next;
    bool popUp;
  } cases[] = {{-1, GAME_STATE::SELECT_TEAM_TOUR, false},
               {0, GAME_STATE::GROUP_POINTS_TABLE, true},
               {2, GAME_STATE::GROUP_POINTS_TABLE, true},
               {3, GAME_STATE::TOUR_TEAMS_MATCH, true},
               {4, GAME_STATE::TOUR_TEAMS_MATCH, true}};
  for (const auto& c : cases) {
    go(GAME_STATE::MAIN_MENU);
    // Clears the flag underWay sets, so no case inherits a tournament from the one before.
    prefs().setInt("ShowTournamentTeamSelectScreen", 0);
    if (c.round >= 0) underWay(c.round);
    tournamentButton();
    EXPECT_EQ(state(), c.next) << c.round;
    EXPECT_EQ(gm->Tournament_PopUp_Flag, c.popUp);
    EXPECT_TRUE(gm->isPlayingTournament);
    EXPECT_EQ(prefs().getInt("First_Tournament"), 1);
    if (c.popUp) {
      EXPECT_TRUE(showsLabel("Do you want to continue with same team?"));
    }
  }
}

// The win count becomes 3 along with the round, as if all three group matches had been won.
TEST_F(MainMenuTest, TheJumpItemMovesATournamentUnderWayToTheSemiFinal) {
  underWay(1);
  prefs().setInt("WALKOVER TO SEMIs", 1);
  tournamentButton();
  EXPECT_EQ(gm->playerTournamentRoundIndex, 3);
  EXPECT_EQ(gm->playerTournamentWinCount, 3);
  EXPECT_EQ(state(), GAME_STATE::TOUR_TEAMS_MATCH);
}

TEST_F(MainMenuTest, TheCoinCounterShowsTheStoredBalance) {
  prefs().setInt("TotalCoinsEarned", 0);
  frame();
  EXPECT_TRUE(showsLabel("0"));
  EXPECT_TRUE(showsPicture("WC_TEX_COINS_HUD"));
  EXPECT_EQ(prefs().getInt("First_HomeScreen_Opened"), 1);
}

TEST_F(MainMenuTest, SettingsStoreTheChoiceAtOnceAndBackReturnsWhereThePlayerCameFrom) {
  tapRect(380, 248, 290, 140);
  ASSERT_EQ(state(), GAME_STATE::SETTINGS);
  EXPECT_TRUE(showsPicture("WC_TEX_SETTINGS_SWIPE_ACTIVE"));
  tapRect(355, 310, 256, 64);
  EXPECT_EQ(prefs().getInt("controlCount"), 1);
  EXPECT_TRUE(showsPicture("WC_TEX_SETTINGS_TAPTOPLAY_ACTIVE"));
  EXPECT_FALSE(gm->isButtonMode) << "the mode is taken on leaving";
  back();
  EXPECT_EQ(state(), GAME_STATE::SETTINGS) << "the back key does nothing here";
  tapRect(20, 551, 130, 70);
  EXPECT_EQ(state(), GAME_STATE::MAIN_MENU);
  EXPECT_TRUE(gm->isButtonMode);
  EXPECT_EQ(prefs().getInt("First_Tap_Settings"), 1);

  // The way back depends on the state before SETTINGS, so the pause menu has to be entered first.
  go(GAME_STATE::PAUSE_MENU);
  go(GAME_STATE::SETTINGS);
  tapRect(355, 210, 256, 64);
  tapRect(20, 551, 130, 70);
  EXPECT_EQ(state(), GAME_STATE::PAUSE_MENU);
  EXPECT_FALSE(gm->isButtonMode);
  EXPECT_EQ(prefs().getInt("controlCount"), 0);
}

TEST_F(MainMenuTest, HelpTurnsItsPagesAndKeepsThePageBetweenVisits) {
  tapRect(700, 500, 200, 100);
  ASSERT_EQ(state(), GAME_STATE::HELP);
  EXPECT_TRUE(showsPicture("WC_TEX_HELP_BATTING_DETAILS"));
  // The two tab rectangles overlap between x 391 and 408; the taps at their middles, 489 and 310,
  // stay clear of that strip.
  tapRect(391, 81, 196, 51);
  EXPECT_TRUE(showsPicture("WC_TEX_HELP_BOWLING_DETAILS"));
  tapRect(20, 551, 130, 70);
  EXPECT_EQ(state(), GAME_STATE::MAIN_MENU);
  tapRect(700, 500, 200, 100);
  EXPECT_TRUE(showsPicture("WC_TEX_HELP_BOWLING_DETAILS"));
  tapRect(212, 81, 196, 51);
  EXPECT_TRUE(showsPicture("WC_TEX_HELP_BATTING_DETAILS"));
}

TEST_F(MainMenuTest, AboutIsOfferedBesideHelpAndTheBackKeyLeavesIt) {
  tapRect(700, 390, 200, 100);
  ASSERT_EQ(state(), GAME_STATE::ABOUT_US);
  EXPECT_TRUE(showsLabel("Version: 1.0.6"));
  back();
  EXPECT_EQ(state(), GAME_STATE::MAIN_MENU);
  // The press has to be used up here, or the menu could take it as its own and open the exit
  // pop-up.
  EXPECT_FALSE(ui::isBackKeyPressed);
}

TEST_F(MainMenuTest, TheSoundToggleSwitchesAndStoresTheSound) {
  tapRect(125, 560, 71, 71);
  EXPECT_EQ(prefs().getInt("soundON"), 1) << "1 means off";
  EXPECT_FALSE(MySoundManager::SharedInstance()->soundON);
  EXPECT_TRUE(showsPicture("WC_BTN_SOUND_OFF"));
  tapRect(125, 560, 71, 71);
  EXPECT_EQ(prefs().getInt("soundON"), 0);
}

TEST_F(MainMenuTest, MoreGamesWithoutANetworkSaysWhyAndTheMenuWaitsUnderTheNotice) {
  tapRect(380, 380, 290, 140);
  EXPECT_EQ(prefs().getInt("First_MoreGames"), 1);
  EXPECT_TRUE(showsLabel("More Games needs an internet connection."));
  tapRect(380, 115, 290, 140);  // the store button underneath
  EXPECT_EQ(state(), GAME_STATE::MAIN_MENU);
  back();  // the notice takes the back key: no exit pop-up
  frame();
  EXPECT_FALSE(showsLabel("More Games needs an internet connection."));
  EXPECT_FALSE(showsLabel("Do you want to exit from the game ?"));
  EXPECT_FALSE(ui::isBackKeyPressed);
  // The same tap as before the notice closed, so it was the notice and not the position that held
  // it back.
  tapRect(380, 115, 290, 140);
  EXPECT_EQ(state(), GAME_STATE::STORE) << "the menu answers again";
}

TEST_F(MainMenuTest, TheSettingsSwitchesTurnMusicAndCommentaryOff) {
  tapRect(380, 248, 290, 140);
  ASSERT_EQ(state(), GAME_STATE::SETTINGS);
  MySoundManager* sound = MySoundManager::SharedInstance();
  // Both switches show the same picture and the first one drawn is tapped. Once music is off its
  // switch no longer matches, so the second turn reaches commentary; the keys must stay in drawing
  // order.
  for (const char* key : {"musicON", "commentaryON"}) {
    tapButtonAtPicture("BTN_SWITCH_ON");
    EXPECT_EQ(prefs().getInt(key), 1) << key << ": 1 means off";
  }
  EXPECT_FALSE(sound->musicON);
  EXPECT_FALSE(sound->commentaryON);
  EXPECT_EQ(gm->commentraryCount, 0) << "the match's commentary flag follows";
  tapButtonAtPicture("BTN_SWITCH_OFF");
  EXPECT_TRUE(sound->musicON);
  EXPECT_EQ(prefs().getInt("musicON"), 0);
}

using ResumeOffer = testing::SavedMatchFixture;

TEST_F(ResumeOffer, ACompleteSaveIsOfferedOverTheMainMenuAndNoDiscardsIt) {
  frame();
  ASSERT_EQ(state(), GAME_STATE::MAIN_MENU);
  EXPECT_TRUE(showsLabel("Do You Want to Continue with    previous  played?"));
  tapRect(90, 120, 270, 390);  // the menu underneath does not react
  EXPECT_EQ(state(), GAME_STATE::MAIN_MENU);
  tapButton("WC_BTN_NO_NORMAL");
  EXPECT_EQ(prefs().getInt("isShowGameSaveDataPopup"), 0);
  EXPECT_EQ(prefs().getInt("CurrentMatchRunsSET"), 0);
  EXPECT_EQ(prefs().getInt("Total_Runs"), 40) << "the discarded match's runs join the career";
  EXPECT_FALSE(gm->IngameFlag) << "the next match starts new";
  EXPECT_FALSE(showsLabel("Do You Want to Continue with    previous  played?"));
}

struct DamagedSave : ResumeOffer {
  // Set in the constructor because prepareProfile reads it during SetUp. One short record among
  // the 22 is enough to withdraw the offer.
  DamagedSave() { shortRecord = true; }
};

TEST_F(DamagedSave, ASaveWithAShortRecordIsNotOffered) {
  frame();
  EXPECT_FALSE(gm->hasResumableMatch());
  EXPECT_FALSE(showsLabel("Do You Want to Continue with    previous  played?"));
}

}  // namespace
}  // namespace crease
