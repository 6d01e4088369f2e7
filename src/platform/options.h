#pragma once
// The command line of the game (see README): run modes, test inputs, and the store queries.

#include <cstdint>
#include <optional>
#include <string>

namespace crease {

// The exit statuses of the game, as `--help` lists them.
enum ExitStatus : int {
  kExitOk = 0,
  kExitNoSuchKey = 1,  // --get: the store holds no such key
  kExitUsage = 2,      // a bad or conflicting command-line argument
  kExitFailed = 3,     // the run could not go on: a bad input file, a scene or store that cannot be read, ...
  kExitStuck = 4,  // --autoplay: the test player met a screen it does not understand, or that never changes
  kExitSignalBase = 128,  // + the signal that stopped the run (130 for SIGINT, 143 for SIGTERM)
};

struct RunOptions {
  bool headless = false;
  std::optional<int64_t> frames;
  std::optional<uint64_t> seed;
  std::string dataDir;  // empty: the user's data folder
  int width = 960;
  int height = 640;
  std::string inputFile;
  bool autoplay = false;
  int tournaments = 1;
  // With --autoplay: the test player's choices (empty: drawn from the seed).
  std::optional<int> overs;       // 3, 5, 10 or 20
  std::optional<int> difficulty;  // 0 easy, 1 medium, 2 hard
  std::string team;               // a team's name
  std::string screenshotDir;
  std::string reportFile;
  std::string getKey;
  bool dumpStore = false;
  std::string scene;   // viewer: load this scene instead of the first one
  std::string camera;  // viewer: render from this camera object only
  // The 3D view's share of the screen's resolution; unset ("auto"): chosen from the frame times in a
  // window, full offscreen.
  std::optional<float> renderScale;
  // Headless: the real mix, played through SDL's disk audio driver in step with the game clock and
  // written to this WAV file (time 0 is the start of the run).
  std::string mixFile;
  bool verbose = false;
};

// Parses argv. On --help or a bad argument returns the exit status to use (message already printed).
std::optional<int> parseOptions(int argc, char** argv, RunOptions& out);

// The user's data folder: $XDG_DATA_HOME/crease or ~/.local/share/crease.
std::string defaultDataDir();

}  // namespace crease
