// The real game, headless: the main menu's speaker button writes its inverted key ("soundON" holds 1 for
// off), a restart keeps the game silent and shows the button off, and switching it on again writes 0 and
// brings the menu's music back.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/game_process.h"

namespace crease {
namespace {

int started(const nlohmann::json& report, const std::string& sound) {
  return report["sounds_started"].value(sound, 0);
}

std::string pictureCentre(const nlohmann::json& report, const std::string& picture) {
  for (const auto& p : report["gui"]["pictures"])
    if (p["name"] == picture) {
      const auto& r = p["rect"];
      return std::to_string(r[0].get<float>() + r[2].get<float>() / 2) + " " +
             std::to_string(r[1].get<float>() + r[3].get<float>() / 2);
    }
  return {};
}

TEST(SoundSwitchScenario, TheSpeakerButtonWritesItsInvertedKeyAndARestartKeepsIt) {
  testing::HeadlessGame game;
  const std::vector<std::string> seed = {"--seed", "4"};
  const nlohmann::json menu = game.play("at 0.5 tap 699 412\nat 1.5 quit\n", seed);  // the daily bonus first
  const std::string speaker = pictureCentre(menu, "WC_BTN_SOUND_ON");
  ASSERT_FALSE(speaker.empty()) << "the main menu's speaker button, on";
  EXPECT_GE(started(menu, "SOUNDS/MAIN_MENU"), 1);

  game.play("at 0.5 tap " + speaker + "\nat 1.0 quit\n", seed);
  EXPECT_EQ(game.get("soundON"), "1") << "off is stored as 1";

  const nlohmann::json silent = game.play("at 1.0 quit\n", seed);
  ASSERT_EQ(game.lastExitCode(), 0);
  EXPECT_TRUE(silent["sounds_started"].empty()) << "nothing plays after the restart";
  EXPECT_FALSE(pictureCentre(silent, "WC_BTN_SOUND_OFF").empty()) << "and the button shows off";

  const nlohmann::json back = game.play("at 0.5 tap " + speaker + "\nat 1.5 quit\n", seed);
  EXPECT_EQ(game.get("soundON"), "0");
  EXPECT_GE(started(back, "SOUNDS/MAIN_MENU"), 1) << "the menu's music starts again";
}

}  // namespace
}  // namespace crease
