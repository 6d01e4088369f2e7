/*
 * Checks that one match entry of a run report agrees with itself, through gtest expectations on
 * its JSON. The totals of each innings are tested first, then how each innings may end, and last
 * the result and the coins, which are worked out again from the two run totals. An over counts as
 * six legal balls throughout.
 */
#include "support/match_checks.h"

#include <gtest/gtest.h>

namespace crease::testing {

int legalBalls(const nlohmann::json& innings) {
  return innings["overs"].get<int>() * 6 + innings["balls"].get<int>();
}

void expectASoundMatch(const nlohmann::json& match, int overs) {
  SCOPED_TRACE(match["player_team"].get<std::string>() + " v " + match["opponent_team"].get<std::string>());
  EXPECT_EQ(match["overs"], overs);
  ASSERT_EQ(match["innings"].size(), 2u);
  const nlohmann::json& first = match["innings"][0];
  const nlohmann::json& second = match["innings"][1];
  EXPECT_NE(first["team"], second["team"]);
  for (const nlohmann::json* in : {&first, &second}) {
    int dismissals = 0;
    for (const auto& [kind, count] : (*in)["dismissals"].items()) dismissals += count.get<int>();
    EXPECT_EQ(dismissals, (*in)["wickets"]) << (*in)["team"] << ": every wicket has its kind";
    EXPECT_LE((*in)["wickets"].get<int>(), 10);
    // What is left above this sum was run between the wickets: 2 extras, 3 fours and 1 six need at
    // least 20 runs.
    EXPECT_GE((*in)["runs"].get<int>(),
              (*in)["extras"].get<int>() + 4 * (*in)["fours"].get<int>() + 6 * (*in)["sixes"].get<int>());
    EXPECT_EQ((*in)["extras"], (*in)["wides"].get<int>() + (*in)["no_balls"].get<int>());
    EXPECT_LE(legalBalls(*in), overs * 6);
    EXPECT_LE((*in)["dots"].get<int>(), legalBalls(*in));
  }
  EXPECT_TRUE(first["wickets"] == 10 || legalBalls(first) == overs * 6) << "a first innings lasts its overs";
  const int target = first["runs"].get<int>() + 1;
  const int chase = second["runs"].get<int>();
  EXPECT_TRUE(chase >= target || second["wickets"] == 10 || legalBalls(second) == overs * 6)
      << "the chase stops only at the target, all out or at the end of its overs";
  const std::string outcome = match["result"];
  const bool playerChased = second["team"] == match["player_team"];
  // Comparing the two flags covers both sides: when the player bowled second and the chase fell
  // short, false equals false, so he won.
  EXPECT_EQ(outcome, chase == target - 1 ? "tied" : ((chase >= target) == playerChased ? "won" : "lost"));
  // A win earns coins; so does a tie after bowling (the award is decided before the tie).
  EXPECT_EQ(match["coins_earned"].get<int>() > 0, outcome == "won" || (outcome == "tied" && !playerChased));
}

}  // namespace crease::testing
