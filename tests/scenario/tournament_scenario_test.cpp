// Whole tournaments played by the built-in test player on the real game, headless: from the daily bonus
// through the team choice, every match and the points table, to the final or the way out. And a match
// killed at a random ball, restarted and resumed where it stood.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/game_process.h"
#include "support/match_checks.h"

namespace crease {
namespace {

using testing::HeadlessGame;

constexpr int kStartingCoins = 1000, kFirstBonus = 200;

// What a whole tournament leaves behind: a run that ended by itself on the main menu, three group matches
// and as many knock-out matches as the results allow, each sound, and coins that add up.
void expectAWholeTournament(const HeadlessGame& game, const nlohmann::json& report, int overs,
                            const std::string& difficulty, int startingCoins) {
  ASSERT_FALSE(report.is_null()) << "no report";
  EXPECT_EQ(game.lastExitCode(), 0);
  EXPECT_TRUE(report["autoplay"]["stuck"].is_null()) << report["autoplay"]["stuck"].dump(1);
  EXPECT_EQ(report["autoplay"]["tournaments_finished"], 1);
  EXPECT_EQ(report["game_state"], "MAIN_MENU");
  const nlohmann::json& matches = report["matches"];
  ASSERT_GE(matches.size(), 3u);
  ASSERT_LE(matches.size(), 5u);
  int groupWins = 0, coinsEarned = 0;
  std::set<std::string> groupOpponents;
  for (size_t i = 0; i < matches.size(); ++i) {
    const nlohmann::json& m = matches[i];
    testing::expectASoundMatch(m, overs);
    EXPECT_EQ(m["player_team"], matches[0]["player_team"]);
    EXPECT_EQ(m["difficulty"], difficulty.empty() ? matches[0]["difficulty"] : nlohmann::json(difficulty));
    if (i < 3) {
      groupOpponents.insert(m["opponent_team"].get<std::string>());
      groupWins += m["result"] == "won";
    }
    coinsEarned += m["coins_earned"].get<int>();
  }
  EXPECT_EQ(groupOpponents.size(), 3u) << "three different group opponents";
  // Two group wins reach the semi-final; winning it reaches the final; either defeat ends the run.
  EXPECT_EQ(matches.size() > 3, groupWins >= 2) << groupWins << " group wins";
  if (matches.size() > 3) {
    EXPECT_EQ(matches.size() > 4, matches[3]["result"] == "won");
  }
  const int lofts = report["autoplay"]["lofts"].get<int>();
  EXPECT_EQ(report["coins"], startingCoins + coinsEarned - 100 * lofts)
      << "the wallet holds what the matches paid, less 100 for each lofted stroke";
  EXPECT_EQ(game.get("ShowTournamentTeamSelectScreen"), "0") << "the tournament is over";
  EXPECT_EQ(game.get("isShowGameSaveDataPopup"), "0") << "no unfinished match is left";
}

struct TournamentCase {
  const char* name;
  std::vector<std::string> args;
  int overs;
  std::string difficulty;  // empty: the seed chooses
};

void PrintTo(const TournamentCase& c, std::ostream* out) {
  *out << c.name;
}

class WholeTournament : public ::testing::TestWithParam<TournamentCase> {};

TEST_P(WholeTournament, PlaysToTheEndWithoutAStuckScreen) {
  HeadlessGame game;
  const nlohmann::json report = game.autoplay(GetParam().args);
  expectAWholeTournament(game, report, GetParam().overs, GetParam().difficulty, kStartingCoins + kFirstBonus);
}

INSTANTIATE_TEST_SUITE_P(
    Tournaments, WholeTournament,
    ::testing::Values(
        // Easy enough for the test player to win its way through the semi-final to the final.
        TournamentCase{"ThreeOversEasy", {"--seed", "29", "--overs", "3", "--difficulty", "easy"}, 3, "easy"},
        TournamentCase{"FiveOversHard", {"--seed", "12", "--overs", "5", "--difficulty", "hard"}, 5, "hard"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(TournamentScenario, AMatchKilledAtARandomBallResumesFromItsLastCompletedBall) {
  HeadlessGame game;
  // Any ball of either innings of the first match: the test holds for all of them.
  std::random_device entropy;
  // (Chases are short while the computer's sides make few runs: a chase's first balls.)
  const int innings = static_cast<int>(entropy() % 2);
  const int ball = 1 + static_cast<int>(entropy() % (innings == 0 ? 17 : 2));
  SCOPED_TRACE("killed at ball " + std::to_string(ball) + " of innings " + std::to_string(innings + 1));
  const std::vector<std::string> args{"--seed", "13", "--overs", "3"};
  // Headless, the game plays a ball in a few hundredths of a second: near the ball, and from the first
  // innings' last over through a chase (which may last two or three balls), it runs only a moment between
  // looks, or it could play past the ball, or the whole chase, unseen.
  bool near = false;
  const bool killed = game.autoplayUntilKilled(
      args,
      [&] {
        const nlohmann::json store = game.stored();
        // A stored number, or -1 while it is not stored yet.
        auto saved = [&](const char* key) {
          const auto it = store.find(key);
          return it == store.end() ? -1 : it->value("value", -1);
        };
        if (saved("isShowGameSaveDataPopup") != 1) return false;
        const int now = saved("inningChange");
        const int done = 6 * saved("NoOfOversDoneSET") + saved("goodBallCntSET");
        near = now > 0 || done + 3 >= (innings == 0 ? ball : 12);
        return now > innings || (now == innings && done >= ball);
      },
      [&] { return near ? 0.15 : 1.5; });
  ASSERT_TRUE(killed) << "the run ended before that ball";
  // The match as it stood after its last completed ball: the checkpoint the resume starts from.
  const nlohmann::json checkpoint = nlohmann::json::parse(game.get("MatchCheckpoint"), nullptr, false);
  ASSERT_TRUE(checkpoint.is_array()) << "no checkpoint of the last completed ball";
  auto atLastBall = [&](const std::string& key) {
    for (const auto& entry : checkpoint)
      if (entry[0] == key) return entry[1].get<int>();
    ADD_FAILURE() << key << " is not in the checkpoint";
    return -1;
  };
  const int runs = atLastBall("CurrentMatchRunsSET"), wickets = atLastBall("WicketCountSET"),
            balls = 6 * atLastBall("NoOfOversDoneSET") + atLastBall("goodBallCntSET");

  const nlohmann::json report = game.autoplay(args);
  ASSERT_FALSE(report.is_null());
  EXPECT_EQ(report["autoplay"]["resumes_accepted"], 1) << "the restart offers the unfinished match";
  // The first ball after the resume shows the score and the overs of the last completed ball.
  const nlohmann::json& shown = report["autoplay"]["resumed_at"];
  EXPECT_EQ(shown["score"], std::to_string(runs) + "/" + std::to_string(wickets));
  EXPECT_EQ(shown["overs"], "Overs  " + std::to_string(balls / 6) + "." + std::to_string(balls % 6));
  ASSERT_FALSE(report["matches"].empty());
  EXPECT_EQ(report["matches"][0]["overs"], 3);
  for (size_t i = 1; i < report["matches"].size(); ++i) testing::expectASoundMatch(report["matches"][i], 3);
  // The rest of the tournament is played too.
  EXPECT_EQ(game.lastExitCode(), 0);
  EXPECT_TRUE(report["autoplay"]["stuck"].is_null()) << report["autoplay"]["stuck"].dump(1);
  EXPECT_EQ(report["autoplay"]["tournaments_finished"], 1);
}

}  // namespace
}  // namespace crease
