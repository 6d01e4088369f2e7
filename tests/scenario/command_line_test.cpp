// The command line's error paths and the store queries, on the real binary.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/game_process.h"

namespace crease {
namespace {

using testing::HeadlessGame;
using testing::runProcess;

TEST(CommandLine, BadArgumentsAndAMalformedScriptStopWithANonzeroStatus) {
  HeadlessGame game;
  const auto script = game.dir() / "bad.txt";
  std::ofstream(script) << "at 0.5 tap 10 20\nat 1 tap ten 20\n";
  const auto report = game.dir() / "report.json";
  const struct {
    std::vector<std::string> args;
  } cases[] = {
      {{"--headless", "--input", script.string(), "--report", report.string()}},
      {{"--headless", "--size", "960by640"}},
      {{"--headless", "--frames", "-3"}},
      {{"--headless", "--no-such-flag"}},
      {{"--get", "A", "--dump-store"}},
  };
  for (const auto& c : cases) {
    EXPECT_NE(runProcess(HeadlessGame::binary(), c.args).exitCode, 0) << c.args[1];
    EXPECT_FALSE(std::filesystem::exists(report)) << "no run, no report";
  }
}

TEST(CommandLine, StoreQueriesReadWhatARunWroteAndChangeNothing) {
  HeadlessGame game;
  game.play("at 0.5 quit\n");
  EXPECT_EQ(game.get("TotalCoinsEarned"), "1000");
  EXPECT_EQ(game.get("NoSuchKey"), "<absent>");
  const auto dump = runProcess(HeadlessGame::binary(), {"--data-dir", game.profile().string(), "--dump-store"});
  ASSERT_EQ(dump.exitCode, 0);
  const auto all = nlohmann::json::parse(dump.output, nullptr, false);
  ASSERT_TRUE(all.is_object());
  EXPECT_EQ(all["TotalCoinsEarned"]["type"], "int");
  EXPECT_EQ(all["TotalCoinsEarned"]["value"], 1000);
  // A query of a folder with no profile creates nothing there.
  const auto empty = game.dir() / "nobody";
  EXPECT_NE(runProcess(HeadlessGame::binary(), {"--data-dir", empty.string(), "--get", "X"}).exitCode, 0);
  EXPECT_FALSE(std::filesystem::exists(empty));
}

}  // namespace
}  // namespace crease
