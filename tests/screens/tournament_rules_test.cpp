/*
 * Plays tournament rules directly on the game manager, without tapping through screens: a team and
 * round are set up, a result is given, and the table, the draws and the stored keys are checked.
 * Teams 0 to 3 form group A and 4 to 7 the other group, and a team's table row is its place within
 * its group. Rounds 0 to 2 are group matches, 3 the semi-final and 4 the final. The random draws
 * are seeded, so runs repeat exactly.
 */
#include <gtest/gtest.h>

#include <set>

#include "screens/menu_fixture.h"

namespace crease {
namespace {

using GT = GROUP_TABLE;

struct TournamentRulesTest : testing::MenuFixture {
  // The team and the stored round come first, since setTournamentParameters derives the opponent,
  // the group and the table rows from them. It leaves the points table alone, so results add up
  // until resetTournament.
  void startAt(int team, int round) {
    gm->TournamentplayerTeamIndex = team;
    prefs().setInt("playerTournamentRoundIndex", round);
    gm->setTournamentParameters();
  }
  // The row is the place within the player's group, not the team index: team 5 is row 1.
  int cell(int row, GT col) const { return gm->GroupTable[row][static_cast<int>(col)]; }
  // Neither flag set means a defeat.
  void result(bool win, bool tie) {
    gm->isPlayerTeamWin = win;
    gm->isMatchDraw = tie;
  }
};

TEST_F(TournamentRulesTest, GroupRoundOpponentsAndTheOtherPair) {
  struct Case {
    int team, round;
    // The opponent is a team index, the other four are table rows. For team 7 in round 1, opponent
    // 5 gives rows 3 and 1, which leaves rows 0 and 2 for the other match.
    int opponent, p, o, other1, other2;
    bool groupA;
  } cases[] = {
      {2, 0, 0, 2, 0, 1, 3, true},  // SOUTH AFRICA meet INDIA; PAKISTAN and SRI LANKA meet too
      {2, 1, 1, 2, 1, 3, 0, true},
      {2, 2, 3, 2, 3, 0, 1, true},
      {7, 1, 5, 3, 1, 0, 2, false},  // BANGLADESH meet ENGLAND; NEW ZEALAND and AUSTRALIA meet
  };
  for (const auto& c : cases) {
    startAt(c.team, c.round);
    EXPECT_EQ(gm->TournamentOppenentTeamIndex, c.opponent) << c.team << " round " << c.round;
    EXPECT_EQ(prefs().getInt("TournamentOppenentTeamIndex"), c.opponent);
    EXPECT_EQ(gm->playerTeamGroupIndex, c.p);
    EXPECT_EQ(gm->opponentTeamGroupindex, c.o);
    EXPECT_EQ(gm->otherGroupTeam_1, c.other1);
    EXPECT_EQ(gm->otherGroupTeam_2, c.other2);
    EXPECT_EQ(gm->isPlayerInGroupA, c.groupA);
    EXPECT_EQ(prefs().getInt("isPlayerInGroupA"), c.groupA ? 0 : 1) << "stored negated";
    EXPECT_EQ(prefs().getInt("GroundIndex"), 0);
    // -1 stands for no draw yet, because 0 is a valid team.
    EXPECT_EQ(prefs().getInt("SemiFinalTeamIndex"), -1);
  }
}

TEST_F(TournamentRulesTest, ThePlayersResultAfterTheFirstRound) {
  struct Case {
    bool win, tie;
    int pWin, pLost, pTied, pPoints, oWin, oLost, oTied, oPoints;
  } cases[] = {
      {true, false, 1, 0, 0, 2, 0, 1, 0, 0},
      {false, true, 0, 0, 1, 1, 0, 0, 1, 1},
      {false, false, 0, 1, 0, 0, 1, 0, 0, 2},
  };
  for (const auto& c : cases) {
    // Without the reset the points of the previous case would still be in the table.
    gm->resetTournament();
    // Team 2 meets team 0 in round 0, so the result shows in rows 2 and 0, and rows 1 and 3 are
    // the other pair.
    startAt(2, 0);
    result(c.win, c.tie);
    gm->setGroupTablePoints();
    EXPECT_EQ(cell(2, GT::WIN), c.pWin);
    EXPECT_EQ(cell(2, GT::LOST), c.pLost);
    EXPECT_EQ(cell(2, GT::TIED), c.pTied);
    EXPECT_EQ(cell(2, GT::POINTS), c.pPoints);
    EXPECT_EQ(cell(0, GT::WIN), c.oWin);
    EXPECT_EQ(cell(0, GT::LOST), c.oLost);
    EXPECT_EQ(cell(0, GT::TIED), c.oTied);
    EXPECT_EQ(cell(0, GT::POINTS), c.oPoints);
    EXPECT_EQ(prefs().getInt("GroupTable23"), c.pPoints) << "saved at once";
    if (!c.win) {
      // With fewer than 2 points the player is never 2 ahead: the other pair both lose.
      EXPECT_EQ(cell(1, GT::LOST) + cell(3, GT::LOST), 2);
      EXPECT_EQ(cell(1, GT::POINTS) + cell(3, GT::POINTS), 0);
    }
  }
}

TEST_F(TournamentRulesTest, TheOtherPairWinsOnADrawOfAtMost59WhileTrailingByTwo) {
  int wins = 0, bothWon = 0, bothLost = 0;
  const int runs = 400;
  for (int i = 0; i < runs; ++i) {
    // A seed per run varies the draws but keeps the counts below the same every time.
    Random::seed(1000 + i);
    gm->resetTournament();
    startAt(2, 0);
    // A win puts the player on 2 points with the other pair on 0, the lead that lets each of them
    // win by a draw.
    result(true, false);
    gm->setGroupTablePoints();
    for (int team : {1, 3}) {
      const bool won = cell(team, GT::WIN) == 1;
      EXPECT_EQ(cell(team, GT::POINTS), won ? 2 : 0);
      EXPECT_EQ(cell(team, GT::LOST), won ? 0 : 1);
      wins += won;
    }
    bothWon += cell(1, GT::WIN) + cell(3, GT::WIN) == 2;
    bothLost += cell(1, GT::LOST) + cell(3, GT::LOST) == 2;
  }
  // Draws 0 to 59 out of 100 win, which is 0.6. Over 800 results the standard deviation is about
  // 0.017, so 0.08 leaves ample room.
  EXPECT_NEAR(static_cast<double>(wins) / (2 * runs), 0.6, 0.08);
  // Two separate draws at 0.6 would both win in about 0.36 of the runs and both lose in about
  // 0.16, so 400 runs should show plenty of each.
  EXPECT_GT(bothWon, 0) << "the pair is not made consistent";
  EXPECT_GT(bothLost, 0);
}

TEST_F(TournamentRulesTest, KnockOutOpponentsComeFromTheOtherGroupAndTheFinalFromItsOtherHalf) {
  std::set<int> semis, finals;
  for (int i = 0; i < 200; ++i) {
    Random::seed(i);
    const int team = i % 2 ? 1 : 6;  // one of each group
    const bool groupA = team < 4;
    gm->resetTournament();
    startAt(team, 2);  // a group round leaves both draws open
    startAt(team, 3);
    const int s = prefs().getInt("SemiFinalTeamIndex");
    ASSERT_GE(s, 0);
    ASSERT_LE(s, 3);
    // The draw is a place in the other group: for team 1 a draw of 2 means team 4 + 2 = 6, for
    // team 6 it means team 2.
    EXPECT_EQ(gm->TournamentOppenentTeamIndex, (groupA ? 4 : 0) + s);
    startAt(team, 3);
    EXPECT_EQ(prefs().getInt("SemiFinalTeamIndex"), s) << "the draw stays fixed";
    startAt(team, 4);
    const int f = prefs().getInt("FinalTeamIndex");
    // The halves are places 0 and 1, and 2 and 3. A semi-final against place 3 leaves 0 or 1 for
    // the final.
    EXPECT_EQ(f <= 1, s >= 2) << "the final opponent is from the other half";
    EXPECT_EQ(gm->TournamentOppenentTeamIndex, (groupA ? 4 : 0) + f);
    semis.insert(s);
    finals.insert(f);
  }
  // All four places must turn up, so a draw stuck on one half or one team fails here.
  EXPECT_EQ(semis.size(), 4u);
  EXPECT_EQ(finals.size(), 4u);
}

TEST_F(TournamentRulesTest, AResetZeroesTheStoredTableAtOnce) {
  startAt(2, 0);
  // A win is entered first so that there is something other than zero to clear.
  result(true, false);
  gm->setGroupTablePoints();
  gm->updateTournamentWinCount();
  gm->updateTournamentRoundIndex();
  EXPECT_EQ(prefs().getInt("playerTournamentRoundIndex"), 1);
  EXPECT_EQ(gm->playerTournamentWinCount, 1);
  prefs().setInt("ShowTournamentTeamSelectScreen", 1);
  gm->resetTournament();
  // Reads the stored keys, not gm->GroupTable, since the point is that the reset reaches the store
  // without waiting for a quit.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      EXPECT_EQ(prefs().getInt("GroupTable" + std::to_string(r) + std::to_string(c)), 0);
  EXPECT_EQ(prefs().getInt("ShowTournamentTeamSelectScreen"), 0);
  EXPECT_EQ(prefs().getInt("playerTournamentWinCount"), 0);
  EXPECT_EQ(prefs().getInt("SemiFinalTeamIndex"), -1);
  EXPECT_EQ(gm->playerTournamentRoundIndex, 0);
}

TEST_F(TournamentRulesTest, TheStandingIsReadBackAtTheNextStart) {
  startAt(5, 0);
  result(true, false);
  gm->setGroupTablePoints();
  gm->updateTournamentRoundIndex();
  gm->onApplicationQuit();
  // A second manager, so the values checked have to come from the store and not from the fields of
  // gm.
  GameManager fresh;
  fresh.loadTournamentStanding();
  EXPECT_EQ(fresh.TournamentplayerTeamIndex, 5);
  EXPECT_EQ(fresh.playerTournamentRoundIndex, 1);
  EXPECT_FALSE(fresh.isPlayerInGroupA);
  EXPECT_EQ(fresh.GroupTable[1][static_cast<int>(GT::POINTS)], 2);
}

TEST_F(TournamentRulesTest, ADamagedCellIsHeldToTwoDigitsSoAWinCannotWrapRoundOrSpillOver) {
  const struct {
    int stored, read;
  } cases[] = {{4, 4}, {99, 99}, {2147483647, 99}, {-2147483648, 0}, {-1, 0}};
  for (const auto& c : cases) {
    prefs().setInt("GroupTable23", c.stored);  // the points of the third team
    gm->getGroupTableData();
    EXPECT_EQ(cell(2, GT::POINTS), c.read) << c.stored;
  }
  prefs().setInt("GroupTable23", 2147483647);
  gm->getGroupTableData();
  startAt(2, 0);  // the third team of group A wins its first match
  result(true, false);
  gm->setGroupTablePoints();
  // The limit is not applied when points are added, so 99 + 2 gives 101.
  EXPECT_EQ(cell(2, GT::POINTS), 101) << "two points on top of the 99 kept, not a wrap round";
}

TEST_F(TournamentRulesTest, TheJumpToTheSemiFinal) {
  gm->setJumpToSemiFinal_From_Menu();
  EXPECT_EQ(prefs().getInt("playerTournamentRoundIndex"), 3);
  EXPECT_EQ(prefs().getInt("playerTournamentWinCount"), 3);
  prefs().setInt("WALKOVER TO SEMIs", 1);
  gm->setJumpToSemiFinal_from_MatchEnd();
  // One short of the menu's 3, so that the usual step to the next round after a match arrives at
  // the semi-final.
  EXPECT_EQ(gm->playerTournamentRoundIndex, 2);
  EXPECT_EQ(gm->playerTournamentWinCount, 3);
  EXPECT_EQ(prefs().getInt("ShowTournamentTeamSelectScreen"), 1);
  EXPECT_EQ(prefs().getInt("WALKOVER TO SEMIs"), 0) << "the item is used up";
}

}  // namespace
}  // namespace crease
