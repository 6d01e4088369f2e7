// A whole tournament match played headless from the match-up screen to the result and the points table,
// driven by an input script. The buttons the script taps are found by their pictures in the reports of
// short runs first (the same seed replays the same game), then one run plays the match with a steady
// rhythm of taps and swipes: tap to play, the pitch for the bowling choices, continue for the line-ups,
// and a swipe as a fast bowler's ball arrives.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/game_process.h"

namespace crease {
namespace {

constexpr const char* kSeed = "5";

std::string at(double t, const std::string& what) {
  std::ostringstream s;
  s << "at " << t << " " << what << "\n";
  return s.str();
}

struct MatchScenario : ::testing::Test {
  testing::HeadlessGame game;
  std::string script;  // what has been found to do so far
  double clock = 0.5;  // when the next scripted step happens

  nlohmann::json runUntil(double quitAt, const std::string& extra = {}) {
    game.freshProfile();
    return game.play(script + extra + at(quitAt, "quit"), {"--seed", kSeed});
  }
  // Runs to the next step and taps the button drawn with `picture` there.
  void tapNext(const std::string& picture) {
    const nlohmann::json report = runUntil(clock);
    const std::string where = testing::buttonCentre(report, picture);
    ASSERT_FALSE(where.empty()) << picture << " is not on the screen at " << clock << " s";
    script += at(clock, "tap " + where);
    clock += 0.5;
  }
};

TEST_F(MatchScenario, AWholeThreeOverMatchReachesTheResultAndThePointsTable) {
  // The menus: the daily bonus, the tournament, the team, the points table, the match-up.
  for (const char* picture : {"WC_BTN_DAILY_BONUS_CLAIM_NORMAL", "WC_BTN_TOURNAMENT_NORMAL",
                              "WC_BTN_CONTINUE_NORMAL", "WC_BTN_CONTINUE_NORMAL"}) {
    tapNext(picture);
    if (HasFatalFailure()) return;
  }
  const std::string continueAt = testing::buttonCentre(runUntil(clock), "WC_BTN_CONTINUE_NORMAL");
  ASSERT_FALSE(continueAt.empty());
  tapNext("WC_BTN_CONTINUE_NORMAL");  // the match-up's continue: into the match
  if (HasFatalFailure()) return;
  const double matchStart = clock;

  // The match, in a steady rhythm (a ball takes at least this cycle): tap to play; three taps on the
  // pitch (the length cursor, the speed meter and the spin when the player bowls); continue (line-ups,
  // tutorials, the innings break); and a swipe where a fast bowler's ball meets the bat. Between 1.2 s and
  // 3.2 s of a cycle nothing is tapped: a one-off tap goes there.
  constexpr double kCycle = 4.2;
  const char* pitch = "480 300";
  const char* swipes[] = {"swipe 480 420 470 250 0.08", "swipe 600 360 360 300 0.08",
                          "swipe 360 300 620 340 0.08"};
  auto rhythm = [&](double to, const std::string& tapToPlay) {
    std::string taps;
    int n = 0;
    for (double t = matchStart + 1; t + kCycle <= to; t += kCycle, ++n) {
      if (!tapToPlay.empty()) taps += at(t, "tap " + tapToPlay);
      taps += at(t + 0.35, std::string("tap ") + pitch) + at(t + 0.55, std::string("tap ") + pitch) +
              at(t + 0.75, std::string("tap ") + pitch) + at(t + 1.1, "tap " + continueAt) +
              at(t + 3.25, swipes[n % 3]);
    }
    return taps;
  };
  auto freeSlotAfter = [&](double t) {
    const double cycles = std::ceil((t - matchStart - 1 - 2.0) / kCycle);
    return matchStart + 1 + cycles * kCycle + 2.0;
  };

  // The match's own buttons, found as they appear: the toss choice when the player wins the toss, and tap
  // to play at the first pitch view.
  std::string tossTap, tapToPlay;
  for (double end = matchStart + 12; end < matchStart + 90 && tapToPlay.empty(); end += 8) {
    const nlohmann::json report = runUntil(end, rhythm(end, "") + tossTap);
    if (tossTap.empty()) {
      const std::string choice = testing::buttonCentre(report, "WC_BTN_TOSS_BATTING_NORMAL");
      if (!choice.empty()) tossTap = at(freeSlotAfter(end), "tap " + choice);
    }
    for (const auto& p : report["gui"]["pictures"])
      if (p["name"] == "WC_TEX_TAP_TO_PLAY") {
        const auto& r = p["rect"];
        tapToPlay = std::to_string(r[0].get<int>() + r[2].get<int>() / 2) + " " +
                    std::to_string(r[1].get<int>() + r[3].get<int>() / 2);
      }
  }
  ASSERT_FALSE(tapToPlay.empty()) << "no pitch view within 90 s of the match start";

  const double playUntil = matchStart + 560;
  const std::string play = tossTap + rhythm(playUntil, tapToPlay);
  // The whole match, to the result screen; then the same again with its skip, to the points table.
  const nlohmann::json result = runUntil(playUntil, play);
  EXPECT_EQ(result["game_state"], "GAME_DECISION");
  const std::string skip = testing::buttonCentre(result, "WC_BTN_SKIP_NORMAL");
  ASSERT_FALSE(skip.empty()) << "the result screen's skip";
  const std::string whole = play + at(playUntil, "tap " + skip);
  const nlohmann::json report = runUntil(playUntil + 1.5, whole);
  // CREASE_MATCH_SCRIPT=FILE keeps the script, to replay it with screenshots.
  if (const char* keep = std::getenv("CREASE_MATCH_SCRIPT")) std::ofstream(keep) << script << whole;
  ASSERT_EQ(game.lastExitCode(), 0);
  EXPECT_EQ(report["game_state"], "GROUP_POINTS_TABLE") << "the result's skip moves the tournament on";

  ASSERT_EQ(report["matches"].size(), 1u);
  const nlohmann::json& match = report["matches"][0];
  EXPECT_EQ(match["overs"], 3);
  EXPECT_EQ(match["difficulty"], "easy");
  ASSERT_EQ(match["innings"].size(), 2u);
  const nlohmann::json& first = match["innings"][0];
  const nlohmann::json& second = match["innings"][1];
  EXPECT_NE(first["team"], second["team"]);
  for (const nlohmann::json& in : {first, second}) {
    int dismissals = 0;
    for (const auto& [kind, count] : in["dismissals"].items()) dismissals += count.get<int>();
    EXPECT_EQ(dismissals, in["wickets"]) << in["team"] << ": every wicket has its kind";
    EXPECT_GE(in["runs"].get<int>(),
              in["extras"].get<int>() + 4 * in["fours"].get<int>() + 6 * in["sixes"].get<int>());
    EXPECT_EQ(in["extras"], in["wides"].get<int>() + in["no_balls"].get<int>());
    const bool allOut = in["wickets"] == 10;
    EXPECT_TRUE(allOut || in["overs"] == 3 || &in == &second) << "a first innings lasts its overs";
  }
  // What the score board last saved agrees with the report: the chase and its target.
  EXPECT_EQ(game.get("CurrentMatchRunsSET"), std::to_string(second["runs"].get<int>()));
  EXPECT_EQ(game.get("TargetRunsSET"), std::to_string(first["runs"].get<int>() + 1));
  EXPECT_EQ(game.get("WicketCountSET"), std::to_string(second["wickets"].get<int>()));
  const int margin = first["runs"].get<int>() - second["runs"].get<int>();
  const std::string outcome = match["result"];
  const bool playerChased = second["team"] == match["player_team"];
  const bool chaseWon = margin < 0;
  EXPECT_EQ(outcome, margin == 0 ? "tied" : (chaseWon == playerChased ? "won" : "lost"));
  // A win earns coins; so does a tie after bowling (the award is decided before the tie).
  EXPECT_EQ(match["coins_earned"].get<int>() > 0,
            outcome == "won" || (outcome == "tied" && playerChased == false));
}

}  // namespace
}  // namespace crease
