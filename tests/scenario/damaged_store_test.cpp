// A profile store whose keys hold values the game never writes (a round past the final, a wallet below
// zero, a team that does not exist, text where a number belongs) is played on: the game says what it set
// right, and the test player still gets from the menus into a match.

#include <gtest/gtest.h>

#include "platform/kvstore.h"
#include "support/game_process.h"

namespace crease {
namespace {

using testing::HeadlessGame;

TEST(DamagedStore, OutOfRangeValuesAreSaidAndSetRightAndTheGamePlaysOn) {
  HeadlessGame game;
  game.play("at 0.5 quit\n");  // a profile as a first run leaves it
  {
    auto store = KvStore::open(game.profile() / "profile.db");
    ASSERT_TRUE(store);
    store->setInt("ShowTournamentTeamSelectScreen", 1);  // in a tournament...
    store->setInt("playerTournamentRoundIndex", 9);      // ...at a round that does not exist
    store->setInt("TournamentplayerTeamIndex", 42);
    store->setInt("TotalCoinsEarned", -50);
    store->setString("playerTournamentWinCount", "lots");
    ASSERT_TRUE(store->flush());
  }
  // Fifty seconds of play: the daily bonus, the menus, the toss and the line-ups, into the first ball.
  const nlohmann::json report = game.autoplay({"--seed", "5", "--overs", "3", "--frames", "3000"});
  ASSERT_FALSE(report.is_null());
  EXPECT_EQ(game.lastExitCode(), 0);
  EXPECT_TRUE(report["autoplay"]["stuck"].is_null()) << report["autoplay"]["stuck"].dump(1);
  const std::string& said = game.lastErrors();
  EXPECT_NE(said.find("stored tournament round 9 is no round"), std::string::npos) << said;
  EXPECT_NE(said.find("stored coin total -50 is below zero"), std::string::npos) << said;
  EXPECT_NE(said.find("stored tournament team 42 is no team"), std::string::npos) << said;
  EXPECT_EQ(report["coins"], 200) << "an empty wallet and day one's bonus";
  EXPECT_EQ(report["game_state"], "INGAME") << "the test player reached a match";
  EXPECT_EQ(game.get("playerTournamentRoundIndex"), "0") << "a new tournament's first round";
}

}  // namespace
}  // namespace crease
