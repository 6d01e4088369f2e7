// Whole tournament matches played headless from the match-up screen to the result and the points table,
// driven by input scripts (support/match_script.h): three overs on easy, and five overs on hard.

#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/match_script.h"

namespace crease {
namespace {

using testing::at;

struct Length {
  const char* name;
  std::string overs, difficulty;  // the match-up's pictures (empty: its first choice)
  int oversPerInnings;
  const char* difficultyName;
  double seconds;  // of play, enough for the whole match
};

void PrintTo(const Length& c, std::ostream* os) {
  *os << c.name;
}

struct WholeMatch : ::testing::TestWithParam<Length> {};

TEST_P(WholeMatch, IsPlayedToTheResultAndThePointsTableWithTheScoreBoardsFigures) {
  const Length& len = GetParam();
  testing::HeadlessGame game;
  testing::MatchScript match(game, {"5", {}, len.overs, len.difficulty});
  ASSERT_TRUE(match.prepare());

  const double end = match.matchStart() + len.seconds;
  game.freshProfile();
  const nlohmann::json decided = match.play(match.upTo(end) + at(end, "quit"));
  ASSERT_EQ(decided["game_state"], "GAME_DECISION") << "the match is over within " << len.seconds << " s";
  const std::string skip = testing::buttonCentre(decided, "WC_BTN_SKIP_NORMAL");
  ASSERT_FALSE(skip.empty()) << "the result screen's skip";
  const std::string whole = match.upTo(end) + at(end, "tap " + skip) + at(end + 1.5, "quit");
  game.freshProfile();
  const nlohmann::json report = match.play(whole);
  // CREASE_MATCH_SCRIPT=FILE keeps the script, to replay it with screenshots.
  if (const char* keep = std::getenv("CREASE_MATCH_SCRIPT")) std::ofstream(keep) << whole;
  ASSERT_EQ(game.lastExitCode(), 0);
  EXPECT_EQ(report["game_state"], "GROUP_POINTS_TABLE") << "the result's skip moves the tournament on";

  ASSERT_EQ(report["matches"].size(), 1u);
  const nlohmann::json& m = report["matches"][0];
  EXPECT_EQ(m["overs"], len.oversPerInnings);
  EXPECT_EQ(m["difficulty"], len.difficultyName);
  ASSERT_EQ(m["innings"].size(), 2u);
  const nlohmann::json& first = m["innings"][0];
  const nlohmann::json& second = m["innings"][1];
  EXPECT_NE(first["team"], second["team"]);
  for (const nlohmann::json& in : {first, second}) {
    int dismissals = 0;
    for (const auto& [kind, count] : in["dismissals"].items()) dismissals += count.get<int>();
    EXPECT_EQ(dismissals, in["wickets"]) << in["team"] << ": every wicket has its kind";
    EXPECT_GE(in["runs"].get<int>(),
              in["extras"].get<int>() + 4 * in["fours"].get<int>() + 6 * in["sixes"].get<int>());
    EXPECT_EQ(in["extras"], in["wides"].get<int>() + in["no_balls"].get<int>());
    EXPECT_LE(in["overs"].get<int>(), len.oversPerInnings);
  }
  EXPECT_TRUE(first["wickets"] == 10 || first["overs"] == len.oversPerInnings) << "a first innings lasts";
  // What the score board last saved agrees with the report: the chase, its target and its wickets.
  EXPECT_EQ(game.get("CurrentMatchRunsSET"), std::to_string(second["runs"].get<int>()));
  EXPECT_EQ(game.get("TargetRunsSET"), std::to_string(first["runs"].get<int>() + 1));
  EXPECT_EQ(game.get("WicketCountSET"), std::to_string(second["wickets"].get<int>()));
  EXPECT_EQ(game.get("NoOfOversDoneSET"), std::to_string(second["overs"].get<int>()));
  const int margin = first["runs"].get<int>() - second["runs"].get<int>();
  const std::string outcome = m["result"];
  const bool playerChased = second["team"] == m["player_team"];
  const bool chaseWon = margin < 0;
  EXPECT_EQ(outcome, margin == 0 ? "tied" : (chaseWon == playerChased ? "won" : "lost"));
  // A win earns coins; so does a tie after bowling (the award is decided before the tie).
  EXPECT_EQ(m["coins_earned"].get<int>() > 0, outcome == "won" || (outcome == "tied" && !playerChased));
  EXPECT_EQ(game.get("MatchCheckpoint"), "<absent>") << "a decided match leaves nothing to resume";
}

INSTANTIATE_TEST_SUITE_P(Lengths, WholeMatch,
                         ::testing::Values(Length{"ThreeOversEasy", "", "", 3, "easy", 680},
                                           Length{"FiveOversHard", "WC_BTN_OVERS_5_NORMAL",
                                                  "WC_BTN_OVERS_HARD_NORMAL", 5, "hard", 900}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace crease
