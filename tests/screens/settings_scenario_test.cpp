// The real game, headless, as a player sets it up: music and commentary switched off in the settings,
// kept across a restart, and a run with music off in which no music starts (the run report counts every
// sound that starts).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/game_process.h"

namespace crease {
namespace {

struct SettingsScenario : ::testing::Test {
  testing::HeadlessGame game;

  nlohmann::json play(const std::string& script) {
    nlohmann::json report = game.play(script, {"--seed", "4"});
    EXPECT_EQ(game.lastExitCode(), 0);
    return report;
  }
  static int started(const nlohmann::json& report, const std::string& sound) {
    return report["sounds_started"].value(sound, 0);
  }
  // The middles of the pictures of that name the last pass drew, top to bottom, as script taps.
  static std::vector<std::string> tapsOn(const nlohmann::json& report, const std::string& picture) {
    std::vector<std::string> taps;
    for (const auto& p : report["gui"]["pictures"])
      if (p["name"] == picture) {
        const auto& r = p["rect"];
        taps.push_back("tap " + std::to_string(r[0].get<float>() + r[2].get<float>() / 2) + " " +
                       std::to_string(r[1].get<float>() + r[3].get<float>() / 2));
      }
    return taps;
  }
};

constexpr const char* kClaim = "tap 699 412";
constexpr const char* kSettings = "tap 525 318";

TEST_F(SettingsScenario, MusicAndCommentaryOffAreKeptAndNoMusicPlays) {
  const nlohmann::json first =
      play(std::string("at 0.5 ") + kClaim + "\nat 1.5 " + kSettings + "\nat 2.0 quit\n");
  ASSERT_EQ(first["game_state"], "SETTINGS");
  EXPECT_GE(started(first, "SOUNDS/MAIN_MENU"), 1) << "with music on, the menu theme plays";
  const auto switches = tapsOn(first, "BTN_SWITCH_ON");
  ASSERT_EQ(switches.size(), 2u) << "music and commentary, both on at first";

  const nlohmann::json off = play(std::string("at 0.5 ") + kSettings + "\nat 1.0 " + switches[0] +
                                  "\nat 1.5 " + switches[1] + "\nat 2.0 quit\n");
  EXPECT_EQ(tapsOn(off, "BTN_SWITCH_OFF").size(), 2u);
  EXPECT_EQ(game.get("musicON"), "1");
  EXPECT_EQ(game.get("commentaryON"), "1");

  // After a restart: the menu is silent and the settings still show both off.
  const nlohmann::json later = play(std::string("at 2.0 ") + kSettings + "\nat 2.5 quit\n");
  EXPECT_EQ(later["game_state"], "SETTINGS");
  EXPECT_EQ(started(later, "SOUNDS/MAIN_MENU"), 0) << "no music with music off";
  EXPECT_GE(started(later, "SOUNDS/BUTTON_CLICK"), 1) << "the other sounds still play";
  EXPECT_EQ(tapsOn(later, "BTN_SWITCH_OFF").size(), 2u);
}

}  // namespace
}  // namespace crease
