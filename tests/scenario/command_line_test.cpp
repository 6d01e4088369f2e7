// The command line's error paths and the store queries, on the real binary.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "support/game_process.h"

namespace crease {
namespace {

using testing::HeadlessGame;
using testing::runProcess;

// The split is not simply arguments against files: an input file that does not exist is a usage
// error, while a script that opens but holds a bad line is a failure.
constexpr int kUsage = 2, kFailed = 3;

// All cases go through the same four checks: the status, the reason among the errors, nothing on
// the normal output, and no report file. A new case needs at least two arguments, because the
// failure messages name it by its second.
TEST(CommandLine, BadArgumentsAndInputStopWithTheirStatusAndSayWhy) {
  HeadlessGame game;
  const auto script = game.dir() / "bad.txt";
  std::ofstream(script) << "at 0.5 tap 10 20\nat 1 tap ten 20\n";
  const auto report = game.dir() / "report.json";
  const auto damaged = game.dir() / "damaged";
  std::filesystem::create_directories(damaged);
  const std::string garbage = "no database at all, and long enough to be read as a header";
  std::ofstream(damaged / "profile.db") << garbage;
  const struct {
    std::vector<std::string> args;
    int status;
    const char* says;
  } cases[] = {
      {{"--headless", "--input", script.string(), "--report", report.string()},
       kFailed,
       "line 2: tap needs X Y"},
      {{"--headless", "--size", "960by640"}, kUsage, "expected WxH"},
      {{"--headless", "--frames", "-3"}, kUsage, "1 or more; got '-3'"},
      {{"--headless", "--frames", "0"}, kUsage, "1 or more; got '0'"},
      {{"--headless", "--render-scale", "0.1"}, kUsage, "--render-scale: expected auto or a number"},
      {{"--headless", "--render-scale", "half"}, kUsage, "--render-scale: expected auto or a number"},
      {{"--headless", "--no-such-flag"}, kUsage, "--no-such-flag"},
      {{"--headless", "--input", (game.dir() / "nothing.txt").string()}, kUsage, "nothing.txt"},
      {{"--get", "A", "--dump-store"}, kUsage, "cannot be used together"},
      // The test player's choices: only its own, and only for it.
      {{"--headless", "--autoplay", "--overs", "4"}, kUsage, "--overs"},
      {{"--headless", "--autoplay", "--difficulty", "insane"}, kUsage, "--difficulty"},
      {{"--headless", "--autoplay", "--team", "ATLANTIS"}, kUsage, "no team is called 'ATLANTIS'"},
      {{"--headless", "--autoplay", "--tournaments", "0"}, kUsage, "1 or more; got '0'"},
      {{"--headless", "--overs", "3"}, kUsage, "they need --autoplay"},
      {{"--headless", "--data-dir", game.profile().string(), "--scene", "NoSuch"},
       kFailed,
       "scene 'NoSuch' cannot be loaded: scenes/NoSuch"},
      {{"--headless", "--report", (game.dir() / "no" / "r.json").string()}, kFailed, "cannot be written"},
      {{"--headless", "--report", game.dir().string()}, kFailed, "it is a folder"},
      {{"--data-dir", damaged.string(), "--dump-store"}, kFailed, "is damaged"},
      {{"--data-dir", damaged.string(), "--get", "TotalCoinsEarned"}, kFailed, "is damaged"},
  };
  for (const auto& c : cases) {
    const auto run = runProcess(HeadlessGame::binary(), c.args);
    EXPECT_EQ(run.exitCode, c.status) << c.args[1] << ": " << run.errors;
    EXPECT_NE(run.errors.find(c.says), std::string::npos) << c.args[1] << ": " << run.errors;
    // A store query prints its answer here, so a failed one must leave it empty for whoever reads
    // that answer.
    EXPECT_TRUE(run.output.empty()) << c.args[1] << ": " << run.output;
    // Only the first case passes this path. It shows that a script refused for its second line
    // leaves no report, although its first line was valid.
    EXPECT_FALSE(std::filesystem::exists(report)) << "no run, no report";
  }
  // Read after the loop, when both the dump and the single-key query have met the damaged file.
  // The whole content is compared, so a repair or a rewrite would show.
  std::ifstream left(damaged / "profile.db");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(left), {}), garbage)
      << "queries leave a damaged store";
  // The one entry is profile.db itself: no backup, journal or fresh store has appeared next to it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(damaged), {}), 1);
}

TEST(CommandLine, HelpListsTheExitStatuses) {
  const auto help = runProcess(HeadlessGame::binary(), {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  // The spaces around the digits tie each match to a status column, so a 2 or 3 inside some other
  // number does not pass.
  for (const char* status : {"Exit status", "  2 ", "  3 ", "  4 ", "130/143", "--autoplay", "--tournaments"})
    EXPECT_NE(help.output.find(status), std::string::npos) << status;
}

TEST(CommandLine, StoreQueriesReadWhatARunWroteAndChangeNothing) {
  HeadlessGame game;
  game.play("at 0.5 quit\n");
  // Collects names only, so it notices files that come or go but not a change inside one.
  const auto files = [&] {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(game.profile()))
      names.insert(e.path().filename());
    return names;
  };
  // Taken after the run has ended and before the first query, so a difference later can come only
  // from the queries.
  const auto before = files();
  // The script quits without claiming the daily bonus, so the starting coins are still whole.
  EXPECT_EQ(game.get("TotalCoinsEarned"), "1000");
  EXPECT_EQ(game.get("NoSuchKey"), "<absent>");
  const auto dump =
      runProcess(HeadlessGame::binary(), {"--data-dir", game.profile().string(), "--dump-store"});
  ASSERT_EQ(dump.exitCode, 0);
  // With exceptions turned off, bad JSON gives a discarded value instead of a throw. The object
  // check below then fails the test before anything is indexed.
  const auto all = nlohmann::json::parse(dump.output, nullptr, false);
  ASSERT_TRUE(all.is_object());
  EXPECT_EQ(all["TotalCoinsEarned"]["type"], "int");
  EXPECT_EQ(all["TotalCoinsEarned"]["value"], 1000);
  EXPECT_EQ(files(), before) << "not even SQLite's log or index is left beside the store";
  // A query of a folder with no profile creates nothing there.
  const auto empty = game.dir() / "nobody";
  // Status 1 is neither usage nor failure: the question was proper, but there is no value to give.
  EXPECT_EQ(runProcess(HeadlessGame::binary(), {"--data-dir", empty.string(), "--get", "X"}).exitCode, 1);
  EXPECT_FALSE(std::filesystem::exists(empty));
}

// Without --headless the game has to open a window. The frame limit keeps the test from hanging
// should a display answer after all.
TEST(CommandLine, AWindowWithNoDisplayToShowItStopsAndSaysHowToPlayOrLook) {
  HeadlessGame game;
  const auto run =
      runProcess(HeadlessGame::binary(), {"--data-dir", game.profile().string(), "--frames", "5"},
                 {"DISPLAY=:77", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
  // The arguments are valid and it is the surroundings that fall short, hence the failure status
  // and not the usage one.
  EXPECT_EQ(run.exitCode, kFailed);
  for (const char* says : {"DISPLAY=:77 does not answer", "desktop session", "--headless", "--screenshot"})
    EXPECT_NE(run.errors.find(says), std::string::npos) << says << " in: " << run.errors;
}

}  // namespace
}  // namespace crease
