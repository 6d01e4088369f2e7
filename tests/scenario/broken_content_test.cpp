// A game whose own files are spoilt, on the real binary: what cannot load is said, naming the file, and
// the run stops with a nonzero status or finds its way back to the menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/game_process.h"

namespace crease {
namespace {

using testing::GameCopy;
using testing::HeadlessGame;

// Keeps the front of a text, cut at half its length rounded down: 5 characters leave 2, and an
// empty text stays empty. A JSON scene cut so has lost its closing bracket, which is what brings
// the parse error the truncated cases look for.
std::string firstHalf(const std::string& text) {
  return text.substr(0, text.size() / 2);
}

// Each search resumes one character after the last hit, so overlapping hits count too: "aa" is
// found twice in "aaa". An empty part would match at each position and once at the end.
size_t count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Each case spoils one file in its own copy of the game. The stadium cases expect the same "scene
// 'MainMenu'" prefix as the menu's own, since a prefab that fails takes the first scene down with
// it.
TEST(BrokenContent, AFirstSceneThatCannotLoadStopsTheRunNamingTheFile) {
  HeadlessGame game;
  const std::string menu = "data/scenes/MainMenu.json", oval = "data/Prefabs/Stadium/BRIT OVAL.json";
  const struct {
    const char* what;
    std::string file;
    bool truncated;  // else missing
    // Follows the common prefix directly, so the cause must come right after it. A truncated file
    // is named with its .json ending, a missing one without.
    const char* says;
  } cases[] = {
      {"truncated menu scene", menu, true, "scenes/MainMenu.json: [json.exception.parse_error"},
      {"missing menu scene", menu, false, "scenes/MainMenu: no such data file"},
      {"truncated stadium", oval, true, "Prefabs/Stadium/BRIT OVAL.json: [json.exception.parse_error"},
      {"missing stadium", oval, false, "Prefabs/Stadium/BRIT OVAL: no such data file"},
  };
  for (const auto& c : cases) {
    GameCopy copy(game.dir() / "game");
    if (c.truncated) {
      copy.replace(c.file, firstHalf(copy.original(c.file)));
    } else {
      copy.remove(c.file);
    }
    game.useBinary(copy.binary());
    game.play("at 0.5 quit\n");
    // A run that reached the script's quit would end with 0, so 3 shows that it stopped by itself.
    EXPECT_EQ(game.lastExitCode(), 3) << c.what;
    EXPECT_NE(game.lastErrors().find("scene 'MainMenu' cannot be loaded: " + std::string(c.says)),
              std::string::npos)
        << c.what << ": " << game.lastErrors();
    // The next case builds its copy at this same path, so the spoilt one is cleared away first.
    std::filesystem::remove_all(game.dir() / "game");
  }
}

TEST(BrokenContent, AMatchSceneThatCannotLoadLeadsBackToTheMenuWithAWordWhy) {
  HeadlessGame game;
  GameCopy copy(game.dir() / "game");
  const std::string match = "data/scenes/InGame.json";
  copy.replace(match, firstHalf(copy.original(match)));
  game.useBinary(copy.binary());
  // Claim, then the tournament's screens straight into a match.
  const std::string toMatch =
      "at 0.5 tap 699 412\nat 1 tap 225 315\nat 1.5 tap 865 586\nat 2 tap 865 586\n"
      "at 2.5 tap 865 586\n";
  const std::string notice = "The match could not load. A file of the game is missing or damaged.";
  // The tournament button under the notice does nothing.
  const auto shown = game.play(toMatch + "at 4 tap 225 315\nat 4.5 quit\n");
  // Unlike a first scene that fails, this is no fatal error: the run lives on to the scripted
  // quit.
  EXPECT_EQ(game.lastExitCode(), 0);
  EXPECT_EQ(shown["game_state"], "MAIN_MENU");
  EXPECT_EQ(shown["loading"], false);
  EXPECT_TRUE(testing::showsLabel(shown, notice));
  EXPECT_NE(game.lastErrors().find("scene 'InGame' cannot be loaded: scenes/InGame.json"), std::string::npos)
      << game.lastErrors();
  const std::string ok = testing::buttonCentre(shown, "WC_BTN_OK_NORMAL");
  ASSERT_FALSE(ok.empty());
  // The first run has already claimed the bonus. The same taps meet the same screens only from a
  // new profile, and the OK position read above holds only then.
  game.freshProfile();
  const auto dismissed = game.play(toMatch + "at 4 tap " + ok + "\nat 4.5 quit\n");
  EXPECT_EQ(dismissed["game_state"], "MAIN_MENU");
  EXPECT_FALSE(testing::showsLabel(dismissed, notice)) << "OK takes it away";
}

TEST(BrokenContent, AMissingOrBrokenPictureOrSoundIsSaidOnce) {
  HeadlessGame game;
  GameCopy copy(game.dir() / "game");
  // Both forms of the picture go, so neither can stand in for the other.
  copy.remove("assets/TEXTURES/WC_BTN_DAILY_BONUS_CLAIM_NORMAL.ctex");
  copy.remove("assets/TEXTURES/WC_BTN_DAILY_BONUS_CLAIM_NORMAL.png");
  copy.replace("assets/TEXTURES/WC_TEX_DAILY_BONUS_BG.ctex", "no picture");
  copy.replace("assets/SOUNDS/MAIN_MENU.wav", "RIFF");
  game.useBinary(copy.binary());
  game.play("at 0.5 tap 699 412\nat 4 quit\n");
  const std::string& said = game.lastErrors();
  for (const char* part :
       {"picture TEXTURES/WC_BTN_DAILY_BONUS_CLAIM_NORMAL is missing",
        "WC_TEX_DAILY_BONUS_BG.ctex is not a whole texture file", "MAIN_MENU.wav is not readable"})
    EXPECT_EQ(count(said, part), 1u) << part << " in:\n" << said;
  // A first run starts with 1000 coins and the first day's bonus adds 200.
  EXPECT_EQ(game.get("TotalCoinsEarned"), "1200") << "the invisible button still claims";
}

}  // namespace
}  // namespace crease
