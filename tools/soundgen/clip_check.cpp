#include "clip_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "catalogue.h"
#include "wav_file.h"

namespace crease::soundgen {

namespace fs = std::filesystem;

namespace {

constexpr float kQuietestPeakDb = -20.0f;  // a clip peaking lower is as good as silent
constexpr float kClipLevel = 0.999f;

// How the last samples of a loop lead into its first one. A click is a jump in value or in slope that stands
// out from the motion before it, so the step and the bend (second difference) across the join are measured
// against the largest ones in the last 2 ms of the loop. The head is no reference: a loop may open on a drum.
struct LoopJoin {
  float step, tailStep;  // across the join, and the largest in the tail
  float bend, tailBend;  // the same for the second difference
  bool smooth() const { return step <= 1.5f * tailStep && bend <= 1.5f * tailBend; }
};

LoopJoin measureJoin(const Samples& s, int sampleRate) {
  const long n = static_cast<long>(s.size());
  const auto at = [&s, n](long i) { return s[static_cast<size_t>(((i % n) + n) % n)]; };
  const long reach = std::max(2L, static_cast<long>(sampleRate / 500));
  LoopJoin join{std::fabs(at(0) - at(-1)), 0.0f, std::fabs(at(0) - 2.0f * at(-1) + at(-2)), 0.0f};
  for (long i = -reach; i < 0; ++i) {
    join.tailStep = std::max(join.tailStep, std::fabs(at(i) - at(i - 1)));
    join.tailBend = std::max(join.tailBend, std::fabs(at(i) - 2.0f * at(i - 1) + at(i - 2)));
  }
  return join;
}

bool checkOne(const fs::path& path, const std::string& label, bool looping) {
  std::string error;
  const std::optional<PcmClip> clip = readWav(path, error);
  if (!clip || clip->samples.size() < 3) {
    fmt::print("FAIL {:<34} {}\n", label, clip ? "empty" : error);
    return false;
  }
  const float peak = peakOf(clip->samples);
  const float seconds =
      static_cast<float>(clip->samples.size()) / static_cast<float>(clip->sampleRate * clip->channels);
  bool ok = (clip->sampleRate == 22050 || clip->sampleRate == 44100) && peak < kClipLevel &&
            gainToDb(peak) > kQuietestPeakDb;
  std::string extra;
  if (looping) {
    const LoopJoin join = measureJoin(clip->samples, clip->sampleRate);
    ok = ok && clip->channels == 1 && join.smooth();
    extra = fmt::format("  join: step {:.4f} (tail max {:.4f}), bend {:.4f} (tail max {:.4f})", join.step,
                        join.tailStep, join.bend, join.tailBend);
  }
  fmt::print("{} {:<34} {:6.2f} s  {} Hz x{}  peak {:6.1f} dBFS  rms {:6.1f} dBFS{}\n", ok ? "ok  " : "FAIL",
             label, seconds, clip->sampleRate, clip->channels, gainToDb(peak), gainToDb(rmsOf(clip->samples)),
             extra);
  return ok;
}

// Every line the index names must be on disk; an empty index (no speaker on this machine) only warns.
bool checkCommentary(const fs::path& soundsDir, const fs::path& outputDir) {
  const fs::path indexPath = soundsDir / "Commentary" / "lines.json";
  std::ifstream file(indexPath);
  const nlohmann::json index = nlohmann::json::parse(file, nullptr, false);
  if (index.is_discarded() || !index.contains("slots") || !index["slots"].is_object()) {
    fmt::print("FAIL {} is missing or malformed\n", indexPath.string());
    return false;
  }
  bool ok = true;
  int lines = 0;
  for (const auto& [slot, entry] : index["slots"].items()) {
    const auto& list = entry.value("lines", nlohmann::json::array());
    for (const auto& line : list) {
      ++lines;
      const fs::path wav = outputDir / (line.value("path", std::string()) + ".wav");
      if (!fs::exists(wav) || line.value("text", std::string()).empty()) {
        fmt::print("FAIL commentary slot {}: {} is missing or has no text\n", slot, wav.string());
        ok = false;
      }
    }
  }
  fmt::print("{} commentary index: {} slots, {} lines\n", lines > 0 ? "ok  " : "warn", index["slots"].size(),
             lines);
  return ok;
}

}  // namespace

bool checkClips(const fs::path& outputDir) {
  const fs::path soundsDir = outputDir / "SOUNDS";
  bool ok = true;
  for (const CatalogueClip& clip : catalogueClips()) {
    ok = checkOne(soundsDir / (std::string(clip.name) + ".wav"), std::string(clip.name), clip.looping) && ok;
  }
  std::vector<fs::path> voices;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(soundsDir / "Commentary", ec)) {
    if (entry.path().extension() == ".wav") voices.push_back(entry.path());
  }
  std::sort(voices.begin(), voices.end());
  for (const fs::path& voice : voices)
    ok = checkOne(voice, "Commentary/" + voice.stem().string(), false) && ok;
  ok = checkCommentary(soundsDir, outputDir) && ok;
  return ok;
}

}  // namespace crease::soundgen
