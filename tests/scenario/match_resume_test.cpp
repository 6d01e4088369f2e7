// A match killed (SIGKILL) in the middle of its second innings, whatever the ball was doing, is offered
// again at the next start; accepted, it goes on from the last completed ball with the same score, overs
// and figures of every player, and ends normally at the result and the points table.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "match/player_record.h"
#include "platform/kvstore.h"
#include "shell/teams.h"
#include "support/match_script.h"

namespace crease {
namespace {

using testing::at;
namespace fs = std::filesystem;

// The save of the last completed ball, as the checkpoint holds it: key -> value as text.
std::map<std::string, std::string> checkpointOf(const fs::path& profile) {
  auto store = KvStore::open(profile / "profile.db");
  std::map<std::string, std::string> out;
  const nlohmann::json list = nlohmann::json::parse(store->getString("MatchCheckpoint"), nullptr, false);
  if (!list.is_array()) return out;
  for (const auto& e : list)
    out[e[0].get<std::string>()] = e[1].is_string() ? e[1].get<std::string>() : e[1].dump();
  return out;
}

// One value of a checkpoint's text, or "" (the checkpoint as `--get` prints it).
std::string savedValue(const std::string& checkpoint, const std::string& key) {
  const nlohmann::json list = nlohmann::json::parse(checkpoint, nullptr, false);
  if (list.is_array())
    for (const auto& e : list)
      if (e[0] == key) return e[1].dump();
  return "";
}

// A player's figures in his saved record: runs, fours, sixes, balls, out; wickets, maidens, runs given,
// balls of the over, overs. What a new batsman walking in changes (his availability) is left out.
std::string figures(const std::string& record) {
  const auto f = splitFields(record, '-');
  if (f.size() != kPlayerRecordFields) return "short record: " + record;
  std::string out;
  for (int i : {2, 5, 6, 7, 8, 17, 18, 20, 21, 24}) out += f[static_cast<size_t>(i)] + " ";
  return out;
}

bool showsLabelStartingWith(const nlohmann::json& report, const std::string& text) {
  for (const auto& l : report["gui"]["labels"])
    if (l.value("text", "").rfind(text, 0) == 0) return true;
  return false;
}

TEST(MatchResume, AKillInTheSecondInningsGoesOnFromTheLastBallAndTheMatchEndsNormally) {
  testing::HeadlessGame game;
  // The player bowls first: the chase of a real target lasts, so the kill finds it under way.
  testing::MatchChoice choice;
  choice.bowlFirst = true;
  // A seed whose chase has balls the kill can catch half-way (at 5 the chase became a row of dot balls
  // once the batsmen ran at a real pace, and the kill found none of them half-way).
  choice.seed = "8";
  testing::MatchScript match(game, choice);
  ASSERT_TRUE(match.prepare());
  const double end = match.matchStart() + 560;

  // The whole match, killed in the second innings once its first over is done, in the middle of a ball:
  // its delivery has been saved, its end not yet.
  game.freshProfile();
  {
    std::vector<std::string> args =
        game.playArgs(match.upTo(end) + at(end, "quit"), game.dir() / "killed.json");
    args.insert(args.end(), match.args().begin(), match.args().end());
    testing::ChildProcess run(game.program(), args);
    // Once under way the second innings stays so: that is watched with the game running. The ball is
    // then looked at with the game held still, so the ball seen is the ball it is killed at.
    auto underWay = [&] { return game.get("inningChange") == "1" && game.get("NoOfOversDoneSET") != "0"; };
    auto midBall = [&] {
      const std::string lastBall = savedValue(game.get("MatchCheckpoint"), "NoOfBallsThrown");
      return !lastBall.empty() && game.get("NoOfBallsThrown") != lastBall;
    };
    while (run.running() && !underWay()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The game is let run only a moment between looks, a twentieth of what a look takes: headless it
    // plays a few hundred times faster than the clock, and a fixed 20 ms free (several seconds of play)
    // had passed over every ball's middle; a look's cost tells how fast this build runs here (a sanitized
    // game is about ten times slower, and so are its looks), so a slow build is not kept creeping.
    using Clock = std::chrono::steady_clock;
    using std::chrono::milliseconds;
    Clock::duration gap = milliseconds(1);
    bool killed = false;
    while (!killed && run.running()) {
      std::this_thread::sleep_for(gap);
      const Clock::time_point lookStart = Clock::now();
      killed = run.killIf(midBall);
      gap = std::clamp<Clock::duration>((Clock::now() - lookStart) / 20, milliseconds(1), milliseconds(20));
    }
    ASSERT_TRUE(killed) << "the second innings never got under way";
    ASSERT_EQ(run.wait().signal, SIGKILL);
  }
  const auto saved = checkpointOf(game.profile());
  ASSERT_FALSE(saved.empty()) << "a checkpoint survived the kill";
  ASSERT_EQ(saved.at("inningChange"), "1");

  // The restart offers the match; accepted, it comes back at that ball (continue for a line-up screen
  // the ball ended in, but no tap to play).
  const nlohmann::json offer = game.play(at(0.5, "quit"), match.args());
  const std::string yes = testing::buttonCentre(offer, "WC_BTN_YES_NORMAL");
  ASSERT_FALSE(yes.empty()) << "the resume offer";
  std::string back = at(0.5, "tap " + yes);
  for (double t = 2; t < 12; t += 1.5) back += at(t, "tap " + match.continueAt());
  const nlohmann::json resumed = game.play(back + at(14, "quit"), match.args());
  ASSERT_EQ(resumed["game_state"], "INGAME");
  ASSERT_EQ(resumed["ingame_state"], "SHOW_PITCH");
  const std::string score = saved.at("CurrentMatchRunsSET") + "/" + saved.at("WicketCountSET");
  const std::string overs = "Overs  " + saved.at("NoOfOversDoneSET") + "." + saved.at("goodBallCnt");
  EXPECT_TRUE(testing::showsLabel(resumed, score)) << "the score " << score;
  EXPECT_TRUE(testing::showsLabel(resumed, overs)) << overs;
  EXPECT_TRUE(showsLabelStartingWith(resumed, "Need ")) << "the chase goes on";
  const auto again = checkpointOf(game.profile());
  for (int n = 0; n < kSquadSize; ++n)
    for (const char* side : {"player", "opponent"}) {
      const std::string key = side + std::to_string(n);
      EXPECT_EQ(figures(again.at(key)), figures(saved.at(key))) << key << "'s figures";
    }
  EXPECT_EQ(again.at("TargetRunsSET"), saved.at("TargetRunsSET"));

  // Played on, it ends at the result; its skip leads to the points table.
  const fs::path before = game.dir() / "before-the-rest";
  fs::copy(game.profile(), before, fs::copy_options::recursive);
  const std::string rest = at(0.5, "tap " + yes) + match.rhythm(1.5, 400);
  const nlohmann::json decided = game.play(rest + at(400, "quit"), match.args());
  ASSERT_EQ(decided["game_state"], "GAME_DECISION");
  const std::string skip = testing::buttonCentre(decided, "WC_BTN_SKIP_NORMAL");
  ASSERT_FALSE(skip.empty());
  fs::remove_all(game.profile());
  fs::copy(before, game.profile(), fs::copy_options::recursive);
  const nlohmann::json report = game.play(rest + at(400, "tap " + skip) + at(401.5, "quit"), match.args());
  EXPECT_EQ(game.lastExitCode(), 0);
  EXPECT_EQ(report["game_state"], "GROUP_POINTS_TABLE");
  ASSERT_EQ(report["matches"].size(), 1u);
  const nlohmann::json& innings = report["matches"][0]["innings"];
  ASSERT_EQ(innings.size(), 2u) << "the report keeps the innings played before the kill";
  EXPECT_EQ(std::to_string(innings[0]["runs"].get<int>() + 1), saved.at("TargetRunsSET"));
  EXPECT_GE(innings[1]["runs"].get<int>(), std::stoi(saved.at("CurrentMatchRunsSET")));
  EXPECT_EQ(game.get("MatchCheckpoint"), "<absent>");
}

}  // namespace
}  // namespace crease
