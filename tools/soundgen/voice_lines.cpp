/*
 * Turns a commentary script into finished clips in three passes: build one espeak-ng command per
 * text, run them all, then trim each raw recording, mix it with crowd noise and list it in a JSON
 * index. The lines, the commands and the exit codes are parallel arrays, so index i means the same
 * line in all three. A line that fails is reported and counted while the others go on, and the
 * index holds only lines whose clip was written.
 */
#include "voice_lines.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "commentary_lines.h"
#include "crowd.h"
#include "process_runner.h"
#include "wav_file.h"

namespace crease::soundgen {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSpeaker = "espeak-ng";

// One text of the script, kept at the same index as its command so that the exit code can be
// matched to it later.
struct PendingLine {
  std::string slot;
  std::string stem;  // <slot>_<n>
  std::string text;
};

// A quiet ground under the voice, so the lines sit in the stadium rather than in a booth.
Samples crowdUnderVoice() {
  Noise noise(9001);
  const CrowdLevel steady = [](float) { return 0.8f; };
  const CrowdVoicing murmur{20, 90.0f, 240.0f, 3.5f, 0.0f, 0.35f, 0.2f};
  constexpr float kSeconds = 8.0f;
  return crowdMurmur(murmur, steady, kSeconds, 0.5f, 700.0f, noise);
}

// Trims the speaker's silences, lays the crowd under the voice at -24 dB and normalises; returns an error.
std::string finishLine(const fs::path& speechPath, const fs::path& outPath, const Samples& bed,
                       size_t bedOffset) {
  std::string error;
  const std::optional<PcmClip> speech = readWav(speechPath, error);
  if (!speech) return error;
  // Nothing below resamples or mixes down channels, so another format would play at the wrong
  // speed or be garbled.
  if (speech->channels != 1 || speech->sampleRate != kSampleRate) return "unexpected speaker format";
  const float gate = dbToGain(-50.0f);
  const auto loud = [gate](float s) { return std::fabs(s) > gate; };
  const auto first = std::find_if(speech->samples.begin(), speech->samples.end(), loud);
  // Searching backwards gives a reverse iterator; its base() is one past the last loud sample, so
  // that sample is still copied. If any sample is loud, this search finds one too, and checking
  // `first` is enough.
  const auto last = std::find_if(speech->samples.rbegin(), speech->samples.rend(), loud);
  if (first == speech->samples.end()) return "the speaker wrote silence";
  Samples out(static_cast<size_t>(secondsToSamples(0.08f)), 0.0f);
  out.insert(out.end(), first, last.base());
  out.resize(out.size() + static_cast<size_t>(secondsToSamples(0.3f)), 0.0f);
  normalise(out, -3.0f);
  Samples under(out.size());
  // The bed wraps round, so an offset or a line longer than its 8 seconds still reads valid
  // samples.
  for (size_t i = 0; i < under.size(); ++i) under[i] = bed[(bedOffset + i) % bed.size()];
  fadeEnds(under, 0.15f, 0.25f);
  // The crowd's gain follows the loudness of this voice, padding included. The 1e-6 floor prevents
  // a division by zero if the bed is silent.
  mixInto(out, under, 0, dbToGain(-24.0f) * rmsOf(out) / std::max(rmsOf(under), 1e-6f));
  // Adding the crowd changed the level, so it is set once more.
  normalise(out, -3.0f);
  // `error` is still empty here, since readWav fills it only when it fails; what is returned is
  // therefore the outcome of the write.
  writeWav(outPath, out, error);
  return error;
}

std::string resourcePath(const std::string& stem) {
  return "SOUNDS/Commentary/" + stem;
}

}  // namespace

VoiceReport makeVoiceLines(const fs::path& outputDir, const CommentaryScript& script, int parallel) {
  VoiceReport report;
  const fs::path dir = outputDir / "SOUNDS" / "Commentary";
  std::error_code ec;
  fs::remove_all(dir, ec);  // lines from an older script must not linger
  fs::create_directories(dir, ec);
  if (ec) {
    fmt::print(stderr, "soundgen: cannot create {}: {}\n", dir.string(), ec.message());
    report.failed = 1;
    return report;
  }

  std::vector<PendingLine> lines;
  std::vector<Command> commands;
  for (const CommentarySlot& slot : script.slots) {
    const Delivery& d = slot.delivery;
    for (size_t n = 0; n < slot.texts.size(); ++n) {
      PendingLine line{slot.name, fmt::format("{}_{}", slot.name, n + 1), slot.texts[n]};
      // "--" ends the options: a line is always spoken, never read as one.
      commands.push_back({kSpeaker, "-v", script.voice, "-s", std::to_string(d.wordsPerMinute), "-p",
                          std::to_string(d.pitch), "-a", std::to_string(d.amplitude), "-g",
                          std::to_string(d.wordGap), "-w", (dir / (line.stem + ".speech.wav")).string(), "--",
                          line.text});
      // Moved only after the command above has used the stem and the text.
      lines.push_back(std::move(line));
    }
  }
  const RunResults run = runAll(commands, parallel);
  if (run.programMissing) {
    fmt::print(stderr, "soundgen: warning: {} not found, commentary lines are not made\n", kSpeaker);
  }

  const Samples bed = run.programMissing ? Samples{} : crowdUnderVoice();
  nlohmann::ordered_json slots = nlohmann::ordered_json::object();
  for (const CommentarySlot& slot : script.slots) {
    // Slots are entered before any clip is finished, in script order, so one without a usable line
    // still appears with an empty list.
    slots[slot.name] = {{"single", slot.single}, {"lines", nlohmann::ordered_json::array()}};
  }
  for (size_t i = 0; i < lines.size() && !run.programMissing; ++i) {
    const PendingLine& line = lines[i];
    const fs::path speechPath = dir / (line.stem + ".speech.wav");
    // An empty string means success. Line i starts i * 0.77 s into the bed, so neighbouring lines
    // do not share the same stretch of crowd.
    const std::string error = run.exitCodes[i] != 0
                                  ? fmt::format("{} exited with {}", kSpeaker, run.exitCodes[i])
                                  : finishLine(speechPath, dir / (line.stem + ".wav"), bed,
                                               i * static_cast<size_t>(secondsToSamples(0.77f)));
    if (error.empty()) {
      slots[line.slot]["lines"].push_back({{"path", resourcePath(line.stem)}, {"text", line.text}});
      ++report.made;
    } else {
      fmt::print(stderr, "soundgen: warning: commentary line {} not made: {}\n", line.stem, error);
      ++report.failed;
    }
    // The raw recording is only an intermediate and goes whether or not the line was made.
    fs::remove(speechPath, ec);
  }

  // Written even when the speaker is missing; the lists are then empty.
  std::ofstream index(dir / "lines.json", std::ios::trunc);
  index << nlohmann::ordered_json{{"slots", slots}}.dump(2) << '\n';
  if (!index) {
    fmt::print(stderr, "soundgen: cannot write {}\n", (dir / "lines.json").string());
    ++report.failed;
  }
  return report;
}

}  // namespace crease::soundgen
