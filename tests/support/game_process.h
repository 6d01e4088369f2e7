#pragma once
// Runs the real game binary as a child process (an argument vector, no shell) against one profile
// folder: scripted headless plays with their reports, and the store queries.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace crease::testing {

struct ProcessResult {
  int exitCode = -1;   // the child's exit status; -1 when it could not start or was killed
  std::string output;  // what it printed on standard output
};

// Starts `program` with `args`, waits for it and collects its standard output.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args);

class HeadlessGame {
 public:
  // A fresh folder under the temporary directory, named after the running test; removed at the end.
  HeadlessGame();
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // Plays a script against this game's profile (kept for the next play); returns the report, or null
  // when none was written. extraArgs go to the game as they are.
  nlohmann::json play(const std::string& script, const std::vector<std::string>& extraArgs = {});
  // The stored value as `--get` prints it, or "<absent>".
  std::string get(const std::string& key) const;
  void freshProfile();

  int lastExitCode() const { return lastExit_; }
  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path profile() const { return dir_ / "profile"; }
  static std::string binary();

 private:
  std::filesystem::path dir_;
  int runs_ = 0;
  int lastExit_ = -1;
};

// What the report's "gui" block says the last GUI pass showed.
bool showsLabel(const nlohmann::json& report, const std::string& text);  // wrapped lines joined by spaces
bool showsPicture(const nlohmann::json& report, const std::string& name);
const nlohmann::json* labelRect(const nlohmann::json& report, const std::string& text);
// The middle of the first button drawn with that picture, as "X Y" in the 960 by 640 layout (what an input
// script taps); empty when no such button was drawn.
std::string buttonCentre(const nlohmann::json& report, const std::string& picture);

}  // namespace crease::testing
