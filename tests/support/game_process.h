#pragma once
// Runs the real game binary as a child process (an argument vector, no shell) against one profile
// folder: scripted headless plays with their reports, and the store queries.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace crease::testing {

struct ProcessResult {
  int exitCode = -1;   // the child's exit status; -1 when it could not start or was killed
  int signal = 0;      // the signal that killed it, if one did
  std::string output;  // what it printed on standard output
  std::string errors;  // and on standard error
};

// A child started at once; `environment` adds or replaces "NAME=VALUE" entries and removes "NAME" ones.
class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::string>& environment = {});
  ~ChildProcess();  // a child still running is killed
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void signal(int signal) const;
  // It has not ended yet (does not wait).
  bool running();
  // Runs `look` with the child held still (SIGSTOP), so what `look` reads of the child's store cannot
  // move on under it; kills the child where it stood if `look` says so, else lets it go on. False when
  // the child had already ended.
  bool killIf(const std::function<bool()>& look);
  // Waits for the end and collects what it printed.
  ProcessResult wait();

 private:
  pid_t pid_ = -1;
  std::filesystem::path out_, err_;
  bool waited_ = false;
  int status_ = 0;  // once waited_
};

// Starts `program` with `args`, waits for it and collects what it printed.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& environment = {});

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
  // The arguments of such a play, for tests that start the child themselves; the script goes to a file.
  std::vector<std::string> playArgs(const std::string& script, const std::filesystem::path& report);
  // The built-in test player plays against this game's profile (--autoplay and `args`); returns the report.
  nlohmann::json autoplay(const std::vector<std::string>& args);
  // The same, killed with SIGKILL (as pulling the plug would) as soon as `killNow` says so. The game is
  // stopped while it is asked, then runs `runFor()` times as long as the look took (a look's cost follows
  // the build's speed, as the game's does) before the next look. False when the run ended first.
  bool autoplayUntilKilled(const std::vector<std::string>& args, const std::function<bool()>& killNow,
                           const std::function<double()>& runFor);
  // The stored value as `--get` prints it, or "<absent>".
  std::string get(const std::string& key) const;
  // Every stored key, as `--dump-store` prints them (one process for many keys).
  nlohmann::json stored() const;
  void freshProfile();
  // Plays with another build of the game (a GameCopy) from now on.
  void useBinary(std::string program) { program_ = std::move(program); }

  int lastExitCode() const { return last_.exitCode; }
  const std::string& lastErrors() const { return last_.errors; }
  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path profile() const { return dir_ / "profile"; }
  const std::string& program() const { return program_; }
  static std::string binary();

 private:
  std::vector<std::string> autoplayArgs(const std::vector<std::string>& args,
                                        const std::filesystem::path& report);

  std::filesystem::path dir_;
  std::string program_ = binary();
  int runs_ = 0;
  ProcessResult last_;
};

// The game's binary and content in a folder of their own, for tests that spoil a file of the game. Every
// file is a link to the build's own until it is replaced or removed.
class GameCopy {
 public:
  explicit GameCopy(const std::filesystem::path& dir);
  std::string binary() const { return (dir_ / "crease").string(); }
  // Paths below the binary's folder, such as "data/scenes/MainMenu.json".
  std::string original(const std::string& path) const;
  void replace(const std::string& path, const std::string& bytes);
  void remove(const std::string& path);

 private:
  std::filesystem::path dir_;
};

// What the report's "gui" block says the last GUI pass showed.
bool showsLabel(const nlohmann::json& report, const std::string& text);  // wrapped lines joined by spaces
bool showsPicture(const nlohmann::json& report, const std::string& name);
const nlohmann::json* labelRect(const nlohmann::json& report, const std::string& text);
// The middle of the first button drawn with that picture, as "X Y" in the 960 by 640 layout (what an input
// script taps); empty when no such button was drawn.
std::string buttonCentre(const nlohmann::json& report, const std::string& picture);
// The same for the first picture of that name (an invisible button lies over its picture).
std::string pictureCentre(const nlohmann::json& report, const std::string& picture);

}  // namespace crease::testing
