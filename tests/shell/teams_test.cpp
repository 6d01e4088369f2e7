/*
 * Verifies the built-in team data, which other code relies on without checking: eleven players per
 * squad in batting order, bowling types, captain markers and the fixture list. GetTeamInfo builds
 * a squad from a team index, and teamTables holds the groups and the fixtures as "#"-joined text.
 * The last test covers the sorting and display helpers of a single player.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/teams.h"

namespace crease {
namespace {

TEST(Teams, SriLankaHasThreePlayersWhoDoNotBowl) {
  const Squad squad = GetTeamInfo(3);
  ASSERT_EQ(squad.size(), 11u);
  // Positions count from 1 in batting order, so position 2 is squad[1].
  for (int pos : {2, 5, 8}) {
    EXPECT_EQ(squad[pos - 1]->BowlerBowlingType, BOWLER_TYPE::NONE) << pos;
    EXPECT_EQ(squad[pos - 1]->BowlerBowlingTypeLabel, "No") << pos;
  }
  EXPECT_EQ(std::count_if(squad.begin(), squad.end(),
                          [](auto& p) { return p->BowlerBowlingType != BOWLER_TYPE::NONE; }),
            8);
}

TEST(Teams, AustraliaBowlsWithAllElevenAndOneFastBowler) {
  const Squad squad = GetTeamInfo(6);
  ASSERT_EQ(squad.size(), 11u);
  int fast = 0;
  for (const auto& p : squad) {
    EXPECT_NE(p->BowlerBowlingType, BOWLER_TYPE::NONE);
    fast += p->BowlerBowlingType == BOWLER_TYPE::FAST_BOWLER;
  }
  EXPECT_EQ(fast, 1);
  EXPECT_EQ(squad[7]->BowlerBowlingType, BOWLER_TYPE::FAST_BOWLER);
}

TEST(Teams, EverySquadIsElevenFreshRecordsInBattingOrderWithItsCaptain) {
  const int captainAt[kTeamCount] = {3, 1, 4, 0, 1, 1, 1, 3};  // 0: no captain marker
  for (int t = 0; t < kTeamCount; ++t) {
    const Squad squad = GetTeamInfo(t);
    ASSERT_EQ(squad.size(), 11u) << t;
    for (size_t i = 0; i < squad.size(); ++i) {
      const auto& p = *squad[i];
      EXPECT_EQ(p.PlayerId, static_cast<int>(i));
      EXPECT_EQ(p.BatsmanRuns + p.Wickets + p.BallsPlayed, 0);
      EXPECT_TRUE(p.isAvailable && p.isBowlerAvailable && !p.isOut);
      EXPECT_EQ(p.batsManType == BATSMAN_TYPE::RH_BATSMAN, p.BatsmanTypeLabel == "RH");
      // The save of an unfinished match joins fields with "-", the tables with "#".
      EXPECT_EQ(p.Name.find_first_of("-#"), std::string::npos) << p.Name;
      // The marker " (c)" is four characters long. The size test keeps size() - 4 from wrapping
      // below zero on a short name and demands some name before the marker.
      const bool captain = p.Name.size() > 4 && p.Name.compare(p.Name.size() - 4, 4, " (c)") == 0;
      EXPECT_EQ(captain, captainAt[t] == static_cast<int>(i) + 1) << p.Name;
    }
  }
}

TEST(Teams, OutOfRangeIndexGivesAnEmptySquad) {
  EXPECT_TRUE(GetTeamInfo(-1).empty());
  EXPECT_TRUE(GetTeamInfo(8).empty());
}

TEST(Teams, FixturesPairTheTeamsOfAGroupInEveryRound) {
  const TeamTables& t = teamTables();
  for (const auto& [team, text] : t.Matches) {
    const auto fields = splitFields(text, '#');
    // Six fields per team, of which the loop below reads the first three as the opponents of the
    // group rounds.
    ASSERT_EQ(fields.size(), 6u) << team;
    for (int r = 0; r < 3; ++r) {
      // Fixtures have to be mutual: when a team's field for round r names an opponent, that
      // opponent's field for the same round must name the team, or the two sides would disagree
      // about who plays whom.
      const auto back = splitFields(t.Matches.at(fields[r]), '#');
      EXPECT_EQ(back[r], team) << team << " round " << r;
      const auto& group = teamIndexOf(team) < 4 ? t.Group_A : t.Group_B;
      EXPECT_NE(std::find(group.begin(), group.end(), fields[r]), group.end()) << "opponents share the group";
    }
  }
}

TEST(PlayerDetails, OversShowBallsAsTenthsAndSortingPutsTheBestFirst) {
  Player_Details p;
  p.OverCount = 2;
  p.goodBallsThrown = 5;
  // The digit after the point counts balls and is no fraction of an over: 2 overs and 5 balls show
  // as 2.5.
  EXPECT_FLOAT_EQ(p.oversShown(), 2.5f);
  Player_Details a, b;
  a.BatsmanRuns = 12;
  b.BatsmanRuns = 45;
  std::vector<Player_Details> squad{a, b};
  // The comparison is three-way and negative when x belongs first, which here means more runs, so
  // "< 0" turns it into the strict ordering that std::sort needs.
  std::sort(squad.begin(), squad.end(),
            [](auto& x, auto& y) { return Player_Details::CompareByRuns(x, y) < 0; });
  EXPECT_EQ(squad.front().BatsmanRuns, 45);
  a.Wickets = 3;
  EXPECT_LT(Player_Details::CompareByWickets(a, b), 0);
  EXPECT_EQ(Player_Details::CompareByWickets(b, b), 0);
}

}  // namespace
}  // namespace crease
