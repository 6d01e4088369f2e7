// The real sound mix of a headless run (--mix): SDL's disk driver, held in step with the game clock, so
// the file lasts as long as the run's game time and the menu's music (after the daily bonus is claimed) is
// in it from the moment it starts.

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

}  // namespace
}  // namespace crease
