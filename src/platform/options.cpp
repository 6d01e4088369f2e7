/*
 * Turns the command line into a RunOptions and finds the default data folder. parseOptions
 * declares the options, lets CLI11 check single values, then checks by hand what spans several
 * options or needs splitting. An empty result means the run may start; any other result is the
 * exit status.
 */
#include "platform/options.h"

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <vector>

#include <CLI/CLI.hpp>

namespace crease {

namespace {

// Repeats the values of ExitStatus by hand, so a change there must be made here too.
constexpr const char* kExitStatusHelp =
    "Exit status:\n"
    "  0        a normal end\n"
    "  1        --get: the store holds no such key\n"
    "  2        a bad or conflicting command-line argument\n"
    "  3        the run could not go on: an input script, a scene or the store cannot be read, the\n"
    "           report cannot be written, there is no display, or another Crease uses the data folder\n"
    "  4        --autoplay: the test player was stuck (its message lists the screen's widgets)\n"
    "  130/143  stopped by Ctrl+C (SIGINT) or SIGTERM, after saving the store and writing the report";

// A whole number of at least 1 (frames, tournaments), said in words when the text is none.
CLI::Validator wholeNumberFromOne(const std::string& what) {
  // The validator outlives this call, so the lambda holds its own copy of what. An empty string
  // tells CLI11 that the value is accepted.
  return CLI::Validator(
      [what](std::string& text) -> std::string {
        int64_t value = 0;
        // from_chars skips no spaces and stops at the first character that is not a digit: for
        // 12x, end points at the x and not at the end of the text, so the value is refused.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size() || value < 1)
          return "expected a whole number of " + what + ", 1 or more; got '" + text + "'";
        return {};
      },
      "N >= 1");
}

}  // namespace

std::string defaultDataDir() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/crease";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/crease";
  // With neither variable the folder is relative to the working directory.
  return ".crease";
}

std::optional<int> parseOptions(int argc, char** argv, RunOptions& o) {
  CLI::App app{"Crease: a limited-overs cricket game"};
  app.footer(kExitStatusHelp);
  app.add_flag("--headless", o.headless,
               "Run without a window (a simulated 60 fps clock, as fast as possible)");
  // Parsed into a local so that o.frames stays unset unless the option was given; seed, overs and
  // difficulty work the same way.
  int64_t frames = 0;
  auto* framesOpt =
      app.add_option("--frames", frames, "Stop after N frames")->check(wholeNumberFromOne("frames"));
  uint64_t seed = 0;
  auto* seedOpt = app.add_option("--seed", seed, "Seed of the random source");
  app.add_option("--data-dir", o.dataDir, "Folder of the profile store (default: the user's data folder)");
  std::string size;
  app.add_option("--size", size, "Screen size in pixels, WxH (default 960x640)");
  // The file is looked up during parsing, so a missing script ends with kExitUsage.
  app.add_option("--input", o.inputFile, "Timed input script")->check(CLI::ExistingFile);
  app.add_option("--screenshot", o.screenshotDir, "Folder for the screenshots an input script asks for");
  app.add_option("--report", o.reportFile, "Write a JSON report here at exit");
  app.add_option("--get", o.getKey, "Print the stored value of one key and exit");
  app.add_flag("--dump-store", o.dumpStore, "Print every stored key as JSON and exit");
  app.add_option("--scene", o.scene, "Load this scene instead of the main menu (content viewer)");
  app.add_option("--camera", o.camera, "With --scene: render from this camera object");
  std::string renderScale;
  app.add_option("--render-scale", renderScale,
                 "The 3D view's share of the resolution, 0.25 to 1, or auto (default: auto in a window, "
                 "1 offscreen)");
  app.add_option("--mix", o.mixFile,
                 "With --headless: write the real sound mix (SDL's disk audio driver, in step with the game "
                 "clock) to this WAV file");
  app.add_flag("-v,--verbose", o.verbose, "Log more");

  // The built-in test player.
  app.add_flag("--autoplay", o.autoplay, "The built-in test player plays the player's side");
  app.add_option("--tournaments", o.tournaments, "With --autoplay: whole tournaments to play (default 1)")
      ->check(wholeNumberFromOne("tournaments"));
  int overs = 0;
  auto* oversOpt =
      app.add_option("--overs", overs, "With --autoplay: the length of every match (3, 5, 10 or 20)")
          ->check(CLI::IsMember({3, 5, 10, 20}));
  std::string difficulty;
  auto* difficultyOpt = app.add_option("--difficulty", difficulty, "With --autoplay: easy, medium or hard")
                            ->check(CLI::IsMember({"easy", "medium", "hard"}));
  app.add_option("--team", o.team, "With --autoplay: the side to play (a team's name)");

  try {
    // CLI11 reports both help and errors by throwing. Success derives from ParseError, so it has
    // to be caught first, or --help would end with kExitUsage.
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return app.exit(e);  // --help
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return kExitUsage;
  }
  if (*framesOpt) o.frames = frames;
  if (*oversOpt) o.overs = overs;
  // IsMember has let only the three words through, so the last case is hard.
  if (*difficultyOpt) o.difficulty = difficulty == "easy" ? 0 : difficulty == "medium" ? 1 : 2;
  if (!o.autoplay && (o.overs || o.difficulty || !o.team.empty() || o.tournaments != 1)) {
    std::cerr
        << "--tournaments, --overs, --difficulty and --team are for the test player: they need --autoplay\n";
    return kExitUsage;
  }
  if (*seedOpt) o.seed = seed;
  if (!size.empty()) {
    int w = 0, h = 0;
    char x = 0;
    std::istringstream in(size);
    // eof is set only when reading h ran to the end of the text: 1920x1080 passes, while
    // 1920x1080px stops at the p and is refused. The limits also rule out zero and negative sizes.
    if (!(in >> w >> x >> h) || x != 'x' || w < 64 || h < 64 || w > 8192 || h > 8192 || !in.eof()) {
      std::cerr << "--size: expected WxH, e.g. 1920x1080 (64 to 8192 each), got '" << size << "'\n";
      return kExitUsage;
    }
    o.width = w;
    o.height = h;
  }
  // Both auto and a missing option leave o.renderScale unset.
  if (!renderScale.empty() && renderScale != "auto") {
    float scale = 0;
    std::istringstream in(renderScale);
    if (!(in >> scale) || !in.eof() || scale < 0.25f || scale > 1.0f) {
      std::cerr << "--render-scale: expected auto or a number from 0.25 to 1, got '" << renderScale << "'\n";
      return kExitUsage;
    }
    o.renderScale = scale;
  }
  if (!o.getKey.empty() && o.dumpStore) {
    std::cerr << "--get and --dump-store cannot be used together\n";
    return kExitUsage;
  }
  return std::nullopt;
}

}  // namespace crease
