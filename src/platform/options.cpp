#include "platform/options.h"

#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

namespace crease {

std::string defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/crease";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/crease";
  return ".crease";
}

std::optional<int> parseOptions(int argc, char** argv, RunOptions& o) {
  CLI::App app{"Crease: a limited-overs cricket game"};
  app.add_flag("--headless", o.headless, "Run without a window (a simulated 60 fps clock, as fast as possible)");
  int64_t frames = 0;
  auto* framesOpt = app.add_option("--frames", frames, "Stop after N frames")->check(CLI::PositiveNumber);
  uint64_t seed = 0;
  auto* seedOpt = app.add_option("--seed", seed, "Seed of the random source");
  app.add_option("--data-dir", o.dataDir, "Folder of the profile store (default: the user's data folder)");
  std::string size;
  app.add_option("--size", size, "Screen size in pixels, WxH (default 960x640)");
  app.add_option("--input", o.inputFile, "Timed input script")->check(CLI::ExistingFile);
  app.add_flag("--autoplay", o.autoplay, "The built-in test player plays the player's side");
  app.add_option("--tournaments", o.tournaments, "With --autoplay: whole tournaments to play")
      ->check(CLI::PositiveNumber);
  app.add_option("--screenshot", o.screenshotDir, "Folder for the screenshots an input script asks for");
  app.add_option("--report", o.reportFile, "Write a JSON report here at exit");
  app.add_option("--get", o.getKey, "Print the stored value of one key and exit");
  app.add_flag("--dump-store", o.dumpStore, "Print every stored key as JSON and exit");
  app.add_option("--scene", o.scene, "Load this scene instead of the main menu (content viewer)");
  app.add_option("--camera", o.camera, "With --scene: render from this camera object");
  app.add_flag("-v,--verbose", o.verbose, "Log more");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  if (*framesOpt) o.frames = frames;
  if (*seedOpt) o.seed = seed;
  if (!size.empty()) {
    int w = 0, h = 0;
    char x = 0;
    std::istringstream in(size);
    if (!(in >> w >> x >> h) || x != 'x' || w < 64 || h < 64 || w > 8192 || h > 8192 || !in.eof()) {
      std::cerr << "--size: expected WxH, e.g. 1920x1080 (64 to 8192 each), got '" << size << "'\n";
      return 2;
    }
    o.width = w;
    o.height = h;
  }
  if (!o.getKey.empty() && o.dumpStore) {
    std::cerr << "--get and --dump-store cannot be used together\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace crease
