// crease_soundgen: makes every sound of Crease at build time, into the build's asset folder.
//
//   crease_soundgen OUTPUT_DIR SCRIPT    generate; SCRIPT is the commentator's script (JSON)
//   crease_soundgen --check OUTPUT_DIR   measure what was generated (length, peak, RMS, loop joins)
//   crease_soundgen --levels MIX.wav [SECONDS]   loudness over time of a recorded mix (crease --mix)
//
// It writes, as 16-bit mono PCM WAV at 22050 Hz normalised to -3 dBFS (the ground's loop and the run-up
// murmur to -9 dBFS, so that they lie under the match's other sounds, and the button click to -12 dBFS):
//   SOUNDS/<NAME>.wav for the sound catalogue: BUTTON_CLICK (a crisp pop), BALL_HIT (a woody bat "tock"),
//     STUMPS_BREAK (a knock on the stumps, the bails ticking off), CROWD_MEDIUM and CROWD_HIGH (cheers
//     with claps), INGAME_CROWD_MUSIC (a 20 s stadium loop: murmur,
//     drum, trumpet chant, clapping), MAIN_MENU (a 30 s upbeat loop in D major), YOU_WIN and YOU_LOST
//     (brass stingers), YOUWIN_CROWD (a long cheer with whistles) and POWERUP_LOST (a falling zap).
//     Everything is synthesised from a fixed seed, so each build writes the same files.
//   SOUNDS/Commentary/<slot>_<n>.wav, the script's lines spoken by espeak-ng over a faint crowd, and
//     SOUNDS/Commentary/lines.json, the index of slots, resource paths and texts that fills the commentary
//     player. Without espeak-ng the lines are left out with one warning and the index lists none.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "catalogue.h"
#include "clip_check.h"
#include "commentary_lines.h"
#include "mix_levels.h"
#include "voice_lines.h"
#include "wav_file.h"

namespace {

namespace fs = std::filesystem;
using namespace crease::soundgen;

int generate(const fs::path& outputDir, const fs::path& scriptFile) {
  const auto started = std::chrono::steady_clock::now();
  std::string scriptError;
  const std::optional<CommentaryScript> script = loadCommentaryScript(scriptFile, scriptError);
  if (!script) {
    fmt::print(stderr, "soundgen: {}\n", scriptError);
    return 1;
  }
  std::error_code ec;
  fs::create_directories(outputDir / "SOUNDS", ec);
  if (ec) {
    fmt::print(stderr, "soundgen: cannot create {}: {}\n", (outputDir / "SOUNDS").string(), ec.message());
    return 1;
  }
  // The speaker runs in its own processes; synthesis of the catalogue goes on meanwhile.
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  VoiceReport voices;
  std::thread speaking([&] { voices = makeVoiceLines(outputDir, *script, cores); });

  // Each clip is independent; the longest (the stadium loop) takes about as long as all the rest.
  std::vector<std::future<std::string>> writing;
  for (const CatalogueClip& clip : catalogueClips()) {
    writing.push_back(std::async(std::launch::async, [&outputDir, &clip] {
      std::string error;
      writeWav(outputDir / "SOUNDS" / (std::string(clip.name) + ".wav"), clip.make(), error);
      return error;
    }));
  }
  int failures = 0;
  for (auto& written : writing) {
    const std::string error = written.get();
    if (error.empty()) continue;
    fmt::print(stderr, "soundgen: {}\n", error);
    ++failures;
  }
  speaking.join();

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  fmt::print("soundgen: {} clips and {} commentary lines{} in {:.2f} s\n",
             catalogueClips().size() - static_cast<size_t>(failures), voices.made,
             voices.failed > 0 ? fmt::format(" ({} failed)", voices.failed) : "", seconds);
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--check") return checkClips(argv[2]) ? 0 : 1;
  if ((argc == 3 || argc == 4) && std::string_view(argv[1]) == "--levels") {
    const float window = argc == 4 ? std::strtof(argv[3], nullptr) : 0.1f;
    return window > 0 && printLevels(argv[2], window) ? 0 : 2;
  }
  if (argc == 3) return generate(argv[1], argv[2]);
  fmt::print(stderr,
             "usage: crease_soundgen OUTPUT_DIR SCRIPT | crease_soundgen --check OUTPUT_DIR | "
             "crease_soundgen --levels MIX.wav [SECONDS]\n");
  return 2;
}
