/*
 * Checks what follows a finished match: the screen the player is sent to, the tournament progress
 * that is stored, and the pictures and lines of the result screen. finishMatch() sets up the
 * stored progress and the outcome and then enters the screen. A test may change single fields
 * after that, and it then draws a frame or taps, and reads the state, the manager and the store.
 * Several matches can run in one test on the same store, so whatever finishMatch() doesn't set
 * carries over from one to the next.
 */
#include <gtest/gtest.h>

#include "screens/menu_fixture.h"

namespace crease {
namespace {

struct ResultFlowTest : testing::MenuFixture {
  // A tournament under way at `round` with `wins`, the match just played as given, and the result screen.
  void finishMatch(int round, int wins, bool won, bool tie = false) {
    gm->TournamentplayerTeamIndex = 2;
    prefs().setInt("ShowTournamentTeamSelectScreen", 1);
    prefs().setInt("playerTournamentRoundIndex", round);
    prefs().setInt("playerTournamentWinCount", wins);
    // Called once the stored round and wins are in place, so that it works on this match's
    // progress and not on what an earlier one left.
    gm->setTournamentParameters();
    gm->isPlayingTournament = true;
    gm->isBattingBowling = true;
    gm->isPlayerTeamWin = won;
    gm->isMatchDraw = tie;
    go(GAME_STATE::GAME_DECISION);
  }
  // The rectangle is x, y, width and height, so its middle is at 77.5, 581.
  void skip() { tapRect(15, 551, 125, 60); }
  bool losePopUp() { return showsLabel("You are not qualified for next round"); }
};

TEST_F(ResultFlowTest, ProgressionThroughTheTournament) {
  // Rounds 0 to 2 are the group, 3 is the semi-final and 4 the final. The wins are those before
  // the match: in the fourth row 0 wins and a won match make 1, short of the two needed, so the
  // pop-up comes and the round stays at 2.
  struct Case {
    int round, wins;
    bool won;
    GAME_STATE next;
    bool popUp;
    int roundAfter;
  } cases[] = {
      {0, 0, true, GAME_STATE::GROUP_POINTS_TABLE, false, 1},
      {1, 1, false, GAME_STATE::GROUP_POINTS_TABLE, false, 2},
      {2, 2, false, GAME_STATE::TOUR_TEAMS_MATCH, false, 3},  // two group wins are enough
      {2, 0, true, GAME_STATE::GAME_DECISION, true, 2},       // one win in three is not
      {3, 2, true, GAME_STATE::TOUR_TEAMS_MATCH, false, 4},   // the semi-final winner goes to the final
      {3, 2, false, GAME_STATE::GAME_DECISION, true, 3},      // a lost semi-final ends the run
      {4, 3, true, GAME_STATE::MAIN_MENU, false, 0},          // the final, won or lost, resets
      {4, 3, false, GAME_STATE::MAIN_MENU, false, 0},
  };
  for (const auto& c : cases) {
    finishMatch(c.round, c.wins, c.won);
    skip();
    EXPECT_EQ(state(), c.next) << "round " << c.round << " won " << c.won;
    EXPECT_EQ(losePopUp(), c.popUp) << "round " << c.round;
    EXPECT_EQ(gm->TournamentLoseFlag, c.popUp);
    EXPECT_EQ(prefs().getInt("playerTournamentRoundIndex"), c.roundAfter) << "round " << c.round;
    if (c.popUp) {
      EXPECT_FALSE(showsPicture("WC_BTN_SKIP_NORMAL")) << "no skip under the pop-up";
      tapButton("WC_BTN_OK_NORMAL");
      EXPECT_EQ(state(), GAME_STATE::MAIN_MENU);
      EXPECT_FALSE(gm->TournamentLoseFlag);
      EXPECT_EQ(prefs().getInt("ShowTournamentTeamSelectScreen"), 0) << "OK resets the tournament";
    }
    if (c.next == GAME_STATE::MAIN_MENU) {
      EXPECT_EQ(prefs().getInt("ShowTournamentTeamSelectScreen"), 0);
    }
    // Lets a scene load that is still waiting happen now, before the next row sets up its match
    // and enters the result screen.
    frame();  // the menu scene loads at the end of the frame
  }
}

TEST_F(ResultFlowTest, GroupWinsCountAndThePointsTableMovesOnlyAfterTheFirstTwoRounds) {
  finishMatch(0, 0, true);
  skip();
  EXPECT_EQ(prefs().getInt("playerTournamentWinCount"), 1);
  EXPECT_EQ(prefs().getInt("GroupTable23"), 2);
  // The wins are set back to 1 and this match makes them 2. The table entry isn't touched by the
  // set-up, so it still holds the first match's 2 and would show any change.
  finishMatch(2, 1, true);
  skip();
  EXPECT_EQ(prefs().getInt("playerTournamentWinCount"), 2);
  EXPECT_EQ(prefs().getInt("GroupTable23"), 2) << "the third group match is not added to the table";
  EXPECT_EQ(state(), GAME_STATE::TOUR_TEAMS_MATCH);
}

TEST_F(ResultFlowTest, TheJumpItemTakesTheFirstGroupMatchStraightToTheSemiFinal) {
  prefs().setInt("WALKOVER TO SEMIs", 1);
  // The match is lost with no wins, so only the item can explain the move from round 0 to round 3.
  finishMatch(0, 0, false);
  skip();
  EXPECT_EQ(state(), GAME_STATE::TOUR_TEAMS_MATCH);
  EXPECT_EQ(prefs().getInt("playerTournamentRoundIndex"), 3);
  EXPECT_EQ(prefs().getInt("WALKOVER TO SEMIs"), 0) << "locked again";
}

TEST_F(ResultFlowTest, PicturesAndMarginLines) {
  // A side that wins batting last wins by the wickets it has left: with 3 down, 10 - 3 gives 7.
  // When the player's side bowled last and lost, the other side's wickets count: 10 - 4 gives 6.
  struct Case {
    bool won, tie, battedLast;
    int target, runs, wickets;
    const char* picture;
    const char* margin;  // nullptr: none
  } cases[] = {
      {true, false, true, 120, 121, 3, "WC_TEX_WIN", "... By 7 Wickets"},
      {true, false, false, 150, 131, 10, "WC_TEX_WIN", "... By 19 Runs"},
      {false, false, true, 150, 140, 10, "WC_TEX_LOSE", "... BY 10 Runs"},
      {false, false, false, 90, 91, 4, "WC_TEX_LOSE", "... By 6 Wickets"},
      {false, true, true, 100, 99, 5, "WC_TEX_MATCH_TIE", nullptr},
  };
  for (const auto& c : cases) {
    finishMatch(1, 1, c.won, c.tie);
    gm->isPlayerBatting = c.battedLast;
    gm->TargetRuns = c.target;
    gm->CurrentMatchRuns = c.runs;
    gm->WicketCount = c.wickets;
    gm->CurrentCoinsEarned = 150;
    frame();
    EXPECT_TRUE(showsPicture(c.picture)) << c.picture;
    // Looks for all four lines in each row, so a wrong margin shown beside the right one fails
    // too. The null check comes first because a std::string can't be compared with a null pointer.
    for (const char* m : {"... By 7 Wickets", "... By 19 Runs", "... BY 10 Runs", "... By 6 Wickets"})
      EXPECT_EQ(showsLabel(m), c.margin && std::string(m) == c.margin) << m;
    EXPECT_TRUE(showsLabel("COINS EARNED : 150"));
    EXPECT_TRUE(showsLabel("TOTAL COINS : " + std::to_string(gm->TotalCoinsEarned)));
  }
  finishMatch(4, 3, true);
  frame();
  EXPECT_FALSE(showsLabel("... By 0 Wickets") || showsLabel("... By 10 Wickets")) << "no margin in the final";
}

TEST_F(ResultFlowTest, ASingleMatchGoesBackToTheMainMenu) {
  finishMatch(1, 1, true);
  // Has to follow finishMatch(), which turns the tournament on, and come before the skip that acts
  // on it.
  gm->isPlayingTournament = false;
  skip();
  EXPECT_EQ(state(), GAME_STATE::MAIN_MENU);
  EXPECT_EQ(prefs().getInt("playerTournamentRoundIndex"), 1) << "the tournament is left alone";
}

TEST_F(ResultFlowTest, TheBackKeyIsAnsweredWithTheBackKeyPopUp) {
  finishMatch(1, 1, true);
  back();
  frame();
  EXPECT_TRUE(showsLabel("Back key will not work on this screen"));
  EXPECT_FALSE(showsPicture("WC_BTN_SKIP_NORMAL"));
  tapButton("WC_BTN_CLOSE_NORMAL");
  EXPECT_FALSE(gm->isbackkey);
  EXPECT_TRUE(showsPicture("WC_BTN_SKIP_NORMAL"));
  EXPECT_EQ(state(), GAME_STATE::GAME_DECISION);
}

}  // namespace
}  // namespace crease
