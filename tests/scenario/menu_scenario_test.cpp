// Runs the real game headless as a player would: timed taps from a script, then the run report and the
// profile store read back with the game's own store queries.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/game_process.h"

namespace crease {
namespace {

// The exit code starts at -1, so a result that was never filled in can't pass a check for 0.
struct GameRun {
  int exitCode = -1;
  nlohmann::json report;
};

// Each test gets its own fixture and so its own HeadlessGame, while the runs inside one test share
// that game's profile. A second play() therefore stands for a restart by the same player.
struct MenuScenario : ::testing::Test {
  testing::HeadlessGame game;

  // Plays a script against the profile of this test; the profile stays for the next run.
  GameRun play(const std::string& script) {
    // The report goes into a local first because the exit code is that of the last run. A braced
    // list is evaluated from left to right, so calling play() inside the one below would pair this
    // report with the code of the run before.
    nlohmann::json report = game.play(script, {"--seed", "3"});
    return {game.lastExitCode(), report};
  }
  std::string get(const std::string& key) { return game.get(key); }
  void freshProfile() { game.freshProfile(); }
  static bool hasLabel(const nlohmann::json& report, const std::string& text) {
    return testing::showsLabel(report, text);
  }
  static const nlohmann::json* labelAt(const nlohmann::json& report, const std::string& text) {
    return testing::labelRect(report, text);
  }
  static bool hasPicture(const nlohmann::json& report, const std::string& name) {
    return testing::showsPicture(report, name);
  }
};

// Coordinates of the 960 by 640 layout: the middle of each button a player taps.
constexpr const char* kClaim = "699 412";
constexpr const char* kTournament = "225 315";
constexpr const char* kSettings = "525 318";
constexpr const char* kTapToPlay = "483 342";
constexpr const char* kBack = "85 586";
constexpr const char* kContinue = "865 586";
constexpr const char* kRightArrow = "700 336";
constexpr const char* kTenOvers = "495 510";
constexpr const char* kHard = "772 520";
constexpr const char* kYes = "385 438";

// Each command carries its own newline, so scripts are built by joining pieces with +. tapAt(0.5,
// kClaim) gives "at 0.5 tap 699 412".
std::string at(double t, const std::string& what) {
  std::ostringstream s;
  s << "at " << t << " " << what << "\n";
  return s.str();
}
std::string tapAt(double t, const char* where) {
  return at(t, std::string("tap ") + where);
}

TEST_F(MenuScenario, AFreshProfileOffersDayOneAndClaimingItLeaves1200) {
  GameRun first = play(at(0.5, "quit"));
  ASSERT_EQ(first.exitCode, 0);
  EXPECT_EQ(first.report["game_state"], "DAILY_BONUS");
  EXPECT_EQ(first.report["coins"], 1000);
  const auto* today = labelAt(first.report, "TODAY");
  ASSERT_TRUE(today);
  EXPECT_EQ((*today)[0], 145) << "today is the first slot";

  // The first run tapped nothing and left 1000 coins, so day one's 200 make 1200. The report, the
  // menu's label and the store are checked apart, since one could be out of step with the others.
  GameRun claimed = play(tapAt(0.5, kClaim) + at(1.5, "quit"));
  EXPECT_EQ(claimed.report["game_state"], "MAIN_MENU");
  EXPECT_EQ(claimed.report["coins"], 1200);
  EXPECT_TRUE(hasLabel(claimed.report, "1200")) << "the main menu's counter";
  EXPECT_EQ(get("TotalCoinsEarned"), "1200");
  EXPECT_EQ(get("GameFirstStart"), "2");

  GameRun again = play(at(0.5, "quit"));
  EXPECT_EQ(again.report["game_state"], "MAIN_MENU") << "no second bonus on the same day";
}

TEST_F(MenuScenario, TheControlModeChosenInSettingsSurvivesARestart) {
  play(tapAt(0.5, kClaim) + tapAt(1.0, kSettings) + tapAt(1.5, kTapToPlay) + tapAt(2.0, kBack) +
       at(2.5, "quit"));
  EXPECT_EQ(get("controlCount"), "1");
  // No claim tap is needed: the bonus was taken in the first run, so the first tap can go to the
  // settings. Nothing picks a mode in this run, so the pictures below show the stored choice.
  GameRun again = play(tapAt(0.5, kSettings) + at(1.0, "quit"));
  EXPECT_EQ(again.report["game_state"], "SETTINGS");
  EXPECT_TRUE(hasPicture(again.report, "WC_TEX_SETTINGS_TAPTOPLAY_ACTIVE"));
  EXPECT_TRUE(hasPicture(again.report, "WC_TEX_SETTINGS_SWIPE_NORMAL"));
}

TEST_F(MenuScenario, ANewTournamentReachesTheMatchSceneAndItsProgressSurvivesARestart) {
  const std::string toMatch = tapAt(0.5, kClaim) + tapAt(1.0, kTournament) + tapAt(1.5, kRightArrow) +
                              tapAt(2.0, kRightArrow) + tapAt(2.5, kContinue) + tapAt(3.0, kContinue) +
                              tapAt(3.5, kTenOvers) + tapAt(4.0, kHard) + tapAt(4.5, kContinue);
  // The quit comes 0.3 s after the last tap, before the first ball. The check below that no resume
  // is offered depends on that.
  GameRun match = play(toMatch + at(4.8, "quit"));
  ASSERT_EQ(match.exitCode, 0);
  EXPECT_EQ(match.report["game_state"], "INGAME");
  EXPECT_EQ(match.report["ingame_state"], "SHOW_ENTIRE_GROUND_VIEW");
  EXPECT_EQ(get("TournamentplayerTeamIndex"), "2") << "SOUTH AFRICA";
  EXPECT_EQ(get("TournamentOppenentTeamIndex"), "0") << "INDIA first";
  EXPECT_EQ(get("TotalOversToPlay"), "10");
  EXPECT_EQ(get("DifficultyIndex"), "2");
  EXPECT_EQ(get("ShowTournamentTeamSelectScreen"), "1");
  EXPECT_EQ(get("DataPrefix"), "");

  // A match left before its first ball has nothing to resume: no offer; the tournament goes on.
  GameRun asked = play(at(0.5, "quit"));
  EXPECT_TRUE(testing::buttonCentre(asked.report, "WC_BTN_NO_NORMAL").empty()) << "no resume offer";
  GameRun offer = play(tapAt(1.0, kTournament) + at(1.5, "quit"));
  EXPECT_EQ(offer.report["game_state"], "GROUP_POINTS_TABLE");
  EXPECT_TRUE(hasLabel(offer.report, "Do you want to continue with same team?"));
  EXPECT_TRUE(hasPicture(offer.report, "WC_TEX_GROUP_A_TEXT"));

  // The run before quit with the question still open, so it is asked again here. Yes keeps the
  // team, and Continue then leads from the points table to the match-up of the same two sides.
  GameRun kept = play(tapAt(0.5, kTournament) + tapAt(1.0, kYes) + tapAt(1.5, kContinue) + at(2.0, "quit"));
  EXPECT_EQ(kept.report["game_state"], "TOUR_TEAMS_MATCH");
  EXPECT_TRUE(hasPicture(kept.report, "WC_FLAG_SOUTH_AFRICA_209x237"));
  EXPECT_TRUE(hasPicture(kept.report, "WC_FLAG_INDIA_209x237"));
  EXPECT_EQ(get("TournamentplayerTeamIndex"), "2");
}

TEST_F(MenuScenario, TheMatchSceneClearsTheLoadingOverlayAndShowsTheGround) {
  const std::string toMatch = tapAt(0.5, kClaim) + tapAt(1.0, kTournament) + tapAt(1.5, kContinue) +
                              tapAt(2.0, kContinue) + tapAt(2.5, kContinue);
  // Two seconds between the last tap at 2.5 and the quit leave time for the loading overlay to go,
  // while the opening view of the ground is still on.
  GameRun ground = play(toMatch + at(4.5, "quit"));
  EXPECT_EQ(ground.report["game_state"], "INGAME");
  EXPECT_EQ(ground.report["loading"], false);
  EXPECT_FALSE(hasPicture(ground.report, "WC_TEX_LOADING_SCREEN"));
  EXPECT_EQ(ground.report["ingame_state"], "SHOW_ENTIRE_GROUND_VIEW");
}

TEST_F(MenuScenario, TheBackKeyOnTheMainMenuAsksBeforeQuitting) {
  GameRun asked = play(tapAt(0.5, kClaim) + at(1.0, "back") + at(1.5, "quit"));
  EXPECT_TRUE(hasLabel(asked.report, "Do you want to exit from the game ?"));
  // The quit at 5 s is only a fallback: if the tap at 1 s misses YES, the run lasts until then and
  // the check for less than 2 s fails. YES lies at y 454 on this pop-up, not at the 438 of kYes.
  GameRun quit = play(at(0.5, "back") + tapAt(1.0, "385 454") + at(5.0, "quit"));  // the bonus is claimed
  ASSERT_EQ(quit.exitCode, 0);
  EXPECT_LT(quit.report["game_seconds"].get<double>(), 2.0) << "YES ended the game";
}

}  // namespace
}  // namespace crease
