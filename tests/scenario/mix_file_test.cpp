// The real sound mix of a headless run (--mix): SDL's disk driver, held in step with the game clock, so
// the file lasts as long as the run's game time and the menu's music (after the daily bonus is claimed) is
// in it from the moment it starts; in a match, a boundary is heard as the bat, the crowd's roar and the
// commentator's line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "support/game_process.h"

namespace crease {
namespace {

struct Wav {
  int rate = 0, channels = 0;
  std::vector<int16_t> samples;
};

Wav readWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Wav w;
  if (bytes.size() < 44 || std::string(bytes.data(), 4) != "RIFF") return w;
  auto u32 = [&](size_t at) {
    uint32_t v;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
  };
  auto u16 = [&](size_t at) {
    uint16_t v;
    std::memcpy(&v, bytes.data() + at, 2);
    return v;
  };
  w.channels = u16(22);
  w.rate = static_cast<int>(u32(24));
  w.samples.resize(u32(40) / 2);
  std::memcpy(w.samples.data(), bytes.data() + 44, w.samples.size() * 2);
  return w;
}

// RMS in dBFS of the seconds [from, to).
double level(const Wav& w, double from, double to) {
  const size_t a = static_cast<size_t>(from * w.rate) * w.channels,
               b = static_cast<size_t>(to * w.rate) * w.channels;
  double sum = 0;
  for (size_t i = a; i < b && i < w.samples.size(); ++i) sum += double(w.samples[i]) * w.samples[i];
  const double rms = std::sqrt(sum / double(std::max<size_t>(1, b - a))) / 32768.0;
  return rms > 0 ? 20 * std::log10(rms) : -200;
}

TEST(MixFile, TheRealMixIsWrittenInStepWithTheGameClock) {
  testing::HeadlessGame game;
  const auto mix = game.dir() / "mix.wav";
  const nlohmann::json report =
      game.play("at 0.5 tap 699 412\nat 3 quit\n", {"--seed", "4", "--mix", mix.string()});
  ASSERT_EQ(game.lastExitCode(), 0);
  const Wav w = readWav(mix);
  ASSERT_EQ(w.channels, 2) << "a WAV of the device's stereo mix";
  const double seconds = double(w.samples.size()) / w.channels / w.rate;
  EXPECT_NEAR(seconds, report["game_seconds"].get<double>(), 0.05)
      << "as long as the run, on the game's time";
  double musicAt = -1;
  for (const auto& p : report["sounds_played"])
    if (p["sound"] == "SOUNDS/MAIN_MENU") musicAt = p["t"].get<double>();
  ASSERT_GE(musicAt, 0) << "the menu plays its music";
  EXPECT_LT(level(w, 0, std::max(0.0, musicAt - 0.05)), -90) << "silence before the first sound";
  EXPECT_GT(level(w, musicAt + 0.2, seconds), -60) << "and the music in the file from then on";
}

bool startsWith(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}

TEST(MixFile, ABoundaryIsHeardAsTheBatTheRoarAndItsLine) {
  testing::HeadlessGame game;
  const auto mix = game.dir() / "match.wav";
  const nlohmann::json report = game.autoplay(
      {"--seed", "11", "--overs", "3", "--difficulty", "easy", "--frames", "18000", "--mix", mix.string()});
  ASSERT_EQ(game.lastExitCode(), 0) << game.lastErrors();
  const Wav w = readWav(mix);
  // Every boundary's roar comes with a four or six line at the same moment; at least one follows its bat.
  int boundaries = 0, heardFromTheBat = 0;
  double lastHit = -100;
  const auto& played = report["sounds_played"];
  for (size_t i = 0; i < played.size(); ++i) {
    const std::string sound = played[i]["sound"];
    const double t = played[i]["t"];
    if (sound == "SOUNDS/BALL_HIT") lastHit = t;
    if (i + 1 >= played.size() || sound != "SOUNDS/CROWD_HIGH") continue;
    const std::string next = played[i + 1]["sound"];
    if (!startsWith(next, "SOUNDS/Commentary/four_") && !startsWith(next, "SOUNDS/Commentary/six_")) continue;
    ++boundaries;
    EXPECT_NEAR(played[i + 1]["t"].get<double>(), t, 0.05) << "the line comes with the roar at " << t;
    EXPECT_GT(level(w, t, t + 1), level(w, t - 2.5, t - 0.5) + 10) << "the crowd swells at " << t;
    if (t - lastHit < 15) {
      ++heardFromTheBat;
      EXPECT_GT(level(w, lastHit, lastHit + 0.1), level(w, lastHit - 1, lastHit - 0.2) + 3)
          << "the bat is heard over the ground at " << lastHit;
    }
  }
  EXPECT_GE(boundaries, 1) << "five minutes of play bring a four or a six";
  EXPECT_GE(heardFromTheBat, 1);
}

}  // namespace
}  // namespace crease
