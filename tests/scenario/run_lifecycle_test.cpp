// The run as the system sees it, on the real binary: a stop signal ends it as a quit does, a second game
// on the same data folder is turned away, and the coins of a claim survive a kill at any moment.

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/kvstore.h"
#include "support/game_process.h"

namespace crease {
namespace {

using testing::ChildProcess;
using testing::HeadlessGame;

constexpr const char* kClaimThenWait = "at 0.3 tap 699 412\nat 100000 quit\n";

// Waits until the game holds its data folder, so its stop signals are handled from then on. Gives up
// (the test then fails on what follows) when it never does.
void waitUntilRunning(const HeadlessGame& game) {
  const auto lock = game.profile() / "crease.lock";
  for (int i = 0; i < 20000 && !(std::filesystem::exists(lock) && std::filesystem::file_size(lock) > 0); ++i)
    usleep(1000);
}

nlohmann::json readReport(const std::filesystem::path& file) {
  std::ifstream in(file);
  return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

TEST(RunLifecycle, AStopSignalFinishesTheFrameSavesAndWritesTheReport) {
  const struct {
    int signal;
    int status;
  } cases[] = {{SIGTERM, 143}, {SIGINT, 130}};
  for (const auto& c : cases) {
    HeadlessGame game;
    const auto report = game.dir() / "report.json";
    ChildProcess run(game.program(), game.playArgs(kClaimThenWait, report));
    waitUntilRunning(game);
    run.signal(c.signal);
    const auto ended = run.wait();
    EXPECT_EQ(ended.exitCode, c.status) << ended.errors;
    const auto written = readReport(report);
    ASSERT_TRUE(written.is_object()) << "signal " << c.signal;
    EXPECT_GT(written["frames"], 0);
    EXPECT_EQ(game.get("FirstLaunch"), "1") << "what the first frame wrote was saved";
    EXPECT_EQ(game.get("TotalCoinsEarned"), std::to_string(written["coins"].get<int>()));
  }
}

TEST(RunLifecycle, ASecondGameOnTheSameDataFolderIsTurnedAwayPlainly) {
  HeadlessGame game;
  ChildProcess first(game.program(), game.playArgs(kClaimThenWait, game.dir() / "first.json"));
  waitUntilRunning(game);
  game.play("at 0.5 quit\n");
  EXPECT_EQ(game.lastExitCode(), 3);
  EXPECT_NE(game.lastErrors().find("already running with the profile in " + game.profile().string()),
            std::string::npos)
      << game.lastErrors();
  first.signal(SIGTERM);
  EXPECT_EQ(first.wait().exitCode, 143) << "the first game went on undisturbed";
  EXPECT_TRUE(game.play("at 0.5 quit\n").contains("frames"));
  EXPECT_EQ(game.lastExitCode(), 0) << "free again once it ended";
}

// A kill -9 around the claim of the daily bonus, at many moments: the claim is saved whole (coins, day and
// timer) or not at all, so afterwards it is offered again or the coins are there, never neither and never
// twice.
TEST(RunLifecycle, AKillAtAnyMomentNeitherLosesNorDoublesTheDailyBonus) {
  HeadlessGame game;
  for (const useconds_t delay : {0, 2000, 5000, 10000, 20000, 40000, 80000}) {
    SCOPED_TRACE("killed " + std::to_string(delay) + " microseconds after the start");
    game.freshProfile();
    {
      ChildProcess run(game.program(), game.playArgs(kClaimThenWait, game.dir() / "killed.json"));
      waitUntilRunning(game);
      usleep(delay);
      run.signal(SIGKILL);
      EXPECT_EQ(run.wait().signal, SIGKILL);
    }
    const auto after = game.play("at 0.5 quit\n");
    if (after["game_state"] == "DAILY_BONUS") {
      EXPECT_EQ(after["coins"], 1000) << "not claimed, so not paid";
      game.play("at 0.3 tap 699 412\nat 0.6 quit\n");
    } else {
      EXPECT_EQ(after["game_state"], "MAIN_MENU");
    }
    const auto settled = game.play("at 0.5 quit\n");
    EXPECT_EQ(settled["game_state"], "MAIN_MENU") << "no second bonus on the day";
    EXPECT_EQ(settled["coins"], 1200) << "day one's 200 coins, once";
  }
}

TEST(RunLifecycle, ABonusOnAFullWalletNeitherWrapsRoundNorTakesCoins) {
  HeadlessGame game;
  game.play("at 0.5 quit\n");  // a profile with day one's bonus due
  {
    auto store = KvStore::open(game.profile() / "profile.db");
    store->setInt("TotalCoinsEarned", 2147483647);
    ASSERT_TRUE(store->flush());
  }
  const auto claimed = game.play("at 0.3 tap 699 412\nat 0.6 quit\n");
  EXPECT_EQ(claimed["coins"], 2147483647);
  EXPECT_EQ(game.get("TotalCoinsEarned"), "2147483647");
}

}  // namespace
}  // namespace crease
