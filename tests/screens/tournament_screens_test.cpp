/*
 * Walks the tournament's menu screens, from the team choice through the points table and match-up
 * to the launch, by tapping fixed rectangles and reading back the menu state, the stored
 * preferences and what was drawn. The fixture puts each test on the main menu first. Where the
 * tournament button leads from there depends on ShowTournamentTeamSelectScreen and the stored
 * round index, in which 3 is the semi-final and lower values are group rounds.
 */
#include <gtest/gtest.h>

#include "screens/menu_fixture.h"

namespace crease {
namespace {

struct TournamentScreensTest : testing::MenuFixture {
  void SetUp() override {
    MenuFixture::SetUp();
    go(GAME_STATE::MAIN_MENU);
  }
  void continueButton() { tapRect(800, 551, 130, 70); }
  void backButton() { tapRect(20, 551, 130, 70); }
  // Must start on the main menu. The first tap opens the team choice, where the index is set
  // directly instead of with the arrows. One continue then leads to the points table and the next
  // to the match-up, so a screen added in between would break the tests that use this route.
  void toMatchUp(int team) {
    tapRect(90, 120, 270, 390);
    gm->TournamentplayerTeamIndex = team;
    continueButton();
    continueButton();
  }
};

TEST_F(TournamentScreensTest, TheArrowsWrapAroundTheEightTeams) {
  tapRect(90, 120, 270, 390);
  ASSERT_EQ(state(), GAME_STATE::SELECT_TEAM_TOUR);
  EXPECT_EQ(gm->TournamentplayerTeamIndex, 0);
  // Going left from team 0 has to land on 7, the last of eight. The two taps on the right arrow
  // below then go from 7 to 0 to 1, crossing the end the other way.
  tapRect(236, 310, 48, 52);
  EXPECT_EQ(gm->TournamentplayerTeamIndex, 7);
  EXPECT_TRUE(showsLabel("BANGLADESH"));
  EXPECT_TRUE(showsPicture("WC_FLAG_BANGLADESH"));
  tapRect(676, 310, 48, 52);
  tapRect(676, 310, 48, 52);
  EXPECT_EQ(gm->TournamentplayerTeamIndex, 1);
}

TEST_F(TournamentScreensTest, ANewTournamentGoesThroughThePointsTableToTheMatchUp) {
  toMatchUp(2);
  ASSERT_EQ(state(), GAME_STATE::TOUR_TEAMS_MATCH);
  EXPECT_TRUE(showsPicture("WC_FLAG_SOUTH_AFRICA_209x237"));
  EXPECT_TRUE(showsPicture("WC_FLAG_INDIA_209x237"));
  EXPECT_TRUE(showsPicture("WC_TEX_GROUPSTANDING_GROUP_MATCH_TEXT"));
  EXPECT_EQ(gm->PlayerTeam.size(), 11u);
  EXPECT_EQ(prefs().getInt("isBattingBowling"), 1);
}

TEST_F(TournamentScreensTest, TheMatchLengthAndDifficultyChosenAreStoredAtLaunch) {
  toMatchUp(0);
  tapRect(555, 475, 70, 70);  // 20 overs
  EXPECT_TRUE(showsPicture("WC_BTN_OVERS_20_ACTIVE"));
  EXPECT_TRUE(showsPicture("WC_BTN_OVERS_3_NORMAL"));
  tapRect(700, 497, 144, 47);  // hard
  EXPECT_TRUE(showsPicture("WC_BTN_OVERS_HARD_ACTIVE"));
  Input::queuePointerDown(toPixels(865, 586));
  frame();
  Input::queuePointerUp(toPixels(865, 586));
  frame();
  EXPECT_EQ(state(), GAME_STATE::INGAME);
  EXPECT_EQ(prefs().getInt("TotalOversToPlay"), 20);
  EXPECT_EQ(gm->OverLimit, 4);
  EXPECT_EQ(prefs().getInt("DifficultyIndex"), 2);
  EXPECT_EQ(prefs().getInt("ShowTournamentTeamSelectScreen"), 1);
  EXPECT_EQ(prefs().getInt("First_Match_Start"), 1);
  EXPECT_TRUE(gm->isLoading);
  EXPECT_EQ(scene->name(), "InGame");
}

TEST_F(TournamentScreensTest, TheMatchUpsBackLeadsToThePointsTableOrTheMainMenu) {
  toMatchUp(4);
  backButton();
  EXPECT_EQ(state(), GAME_STATE::GROUP_POINTS_TABLE) << "a group round";
  prefs().setInt("playerTournamentRoundIndex", 3);
  gm->setTournamentParameters();
  go(GAME_STATE::TOUR_TEAMS_MATCH);
  EXPECT_TRUE(showsPicture("WC_TEX_GROUPSTANDING_SEMIFINAL_MATCH_TEXT"));
  backButton();
  EXPECT_EQ(state(), GAME_STATE::MAIN_MENU) << "the semi-final";
}

TEST_F(TournamentScreensTest, ThePointsTableMarksThePlayersRowInEitherGroup) {
  // One team from each group, both third in it: 2 % 4 and 6 % 4 are both 2, so the highlight is
  // expected at 207 + 72 * 2 = 351 in either pass.
  for (int team : {2, 6}) {
    gm->TournamentplayerTeamIndex = team;
    gm->resetTournament();
    gm->setTournamentParameters();
    gm->GroupTable[1][3] = 4;
    go(GAME_STATE::GROUP_POINTS_TABLE);
    const bool groupA = team < 4;
    EXPECT_TRUE(showsPicture(groupA ? "WC_TEX_GROUP_A_TEXT" : "WC_TEX_GROUP_B_TEXT"));
    // The second row of the table shows team 1 (group A) or team 5 (group B) from the sheet of names.
    const float secondRow = groupA ? 303 : 307;
    const int secondTeam = groupA ? 1 : 5;
    bool bar = false, strip = false;
    for (const auto& it : Gui::drawList().items) {
      if (it.kind != GuiDrawItem::Kind::Texture) continue;
      if (it.texturePath == "TEXTURES/WC_TEX_GROUPSTANDING_SELECTION")
        bar = it.rect.y == 207 + 72 * (team % 4);
      // The names are one tall picture, shifted up behind a clip 24 high so that a single name
      // shows. Team 1 puts the picture at 303 - 24 = 279, team 5 at 307 - 120 = 187.
      if (it.texturePath == "TEXTURES/WC_TEX_COUNTRY_NAME_LEFT_ALLIGN_POINTTABLE" && it.clip.y == secondRow)
        strip = it.rect.y == secondRow - 24 * secondTeam && it.clip.height == 24;
    }
    EXPECT_TRUE(bar) << team;
    EXPECT_TRUE(strip) << team;
    EXPECT_TRUE(showsLabel("4"));
  }
}

TEST_F(TournamentScreensTest, WithThePopUpShowingTheBackKeyLeavesThePointsTable) {
  // These two keys describe a tournament already under way, so the button skips the team choice
  // and opens the points table with the pop-up over it.
  prefs().setInt("ShowTournamentTeamSelectScreen", 1);
  prefs().setInt("playerTournamentRoundIndex", 1);
  tapRect(90, 120, 270, 390);
  ASSERT_EQ(state(), GAME_STATE::GROUP_POINTS_TABLE);
  EXPECT_FALSE(showsPicture("WC_BTN_CONTINUE_NORMAL"));
  back();
  EXPECT_EQ(state(), GAME_STATE::MAIN_MENU);
  EXPECT_TRUE(gm->Tournament_PopUp_Flag) << "the pop-up was not answered";
}

TEST_F(TournamentScreensTest, ThePopUpKeepsTheTeamOrGoesBackToTheTeamChoice) {
  prefs().setInt("ShowTournamentTeamSelectScreen", 1);
  prefs().setInt("playerTournamentRoundIndex", 3);
  gm->TournamentplayerTeamIndex = 6;
  tapRect(90, 120, 270, 390);
  ASSERT_EQ(state(), GAME_STATE::TOUR_TEAMS_MATCH);
  tapButton("WC_BTN_NO_NORMAL");  // over the 5-overs button underneath
  EXPECT_EQ(state(), GAME_STATE::SELECT_TEAM_TOUR);
  // The 5-overs button stands for index 1, so a tap that leaked through the pop-up would show here
  // as 1.
  EXPECT_EQ(gm->OverIndex, 0) << "the screen under the pop-up did not react";
  EXPECT_EQ(prefs().getInt("ShowTournamentTeamSelectScreen"), 0);
  backButton();
  go(GAME_STATE::MAIN_MENU);
  prefs().setInt("ShowTournamentTeamSelectScreen", 1);
  prefs().setInt("playerTournamentRoundIndex", 1);
  gm->TournamentplayerTeamIndex = 6;
  tapRect(90, 120, 270, 390);
  tapButton("WC_BTN_YES_NORMAL");
  EXPECT_EQ(state(), GAME_STATE::GROUP_POINTS_TABLE);
  EXPECT_FALSE(gm->Tournament_PopUp_Flag);
  EXPECT_EQ(gm->TournamentplayerTeamIndex, 6);
  EXPECT_TRUE(showsPicture("WC_BTN_CONTINUE_NORMAL"));
}

}  // namespace
}  // namespace crease
