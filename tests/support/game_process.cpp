/*
 * Runs the game binary as a child process and gives tests its exit status, printed output, JSON
 * report and stored profile. ChildProcess does the spawning, signalling and reaping, and
 * HeadlessGame builds the command lines on top of it. The profile directory outlives a single run,
 * so a later run sees what an earlier one saved. GameCopy makes a folder of links to the build in
 * which single content files can be swapped. The functions at the end search a report and turn an
 * entry into coordinates for a tap in the next script.
 */
#include "support/game_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

extern char** environ;

namespace crease::testing {

namespace fs = std::filesystem;

namespace {
// A file that can't be opened reads as an empty string.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// This process's environment with the changes applied.
std::vector<std::string> environmentWith(const std::vector<std::string>& changes) {
  std::vector<std::string> all;
  for (char** e = environ; *e; ++e) all.emplace_back(*e);
  for (const std::string& change : changes) {
    // "NAME=value" replaces the entries of that name, while a bare "NAME" only removes them:
    // without a '=' the substr takes the whole string and nothing is added back below.
    const std::string name = change.substr(0, change.find('='));
    std::erase_if(all, [&](const std::string& e) { return e.substr(0, e.find('=')) == name; });
    if (change.find('=') != std::string::npos) all.push_back(change);
  }
  return all;
}
// A missing file gives null. Malformed JSON gives a discarded value instead of an exception, and
// that one is not null.
nlohmann::json readReport(const fs::path& file) {
  std::ifstream in(file);
  return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& environment) {
  // Output goes to files, so a child that prints much never waits for a reader.
  static int children = 0;
  // The pid keeps test processes running side by side apart, the counter the children within one
  // process.
  const std::string stem = "crease-child-" + std::to_string(::getpid()) + "-" + std::to_string(children++);
  out_ = fs::temp_directory_path() / (stem + ".out");
  err_ = fs::temp_directory_path() / (stem + ".err");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> all{program};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of `all`, which must not change from here until the spawn.
  // The same goes for `env` below.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = environmentWith(environment);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  // A pid of -1 marks a child that never started; the other methods check for it before they
  // signal or wait.
  if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
  // Once the child has been reaped its pid may belong to another process, so nothing may be
  // signalled after waited_ is set.
  if (pid_ > 0 && !waited_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  // With an error code remove() doesn't throw, which a destructor must not do.
  std::error_code ec;
  fs::remove(out_, ec);
  fs::remove(err_, ec);
}

void ChildProcess::signal(int signal) const {
  if (pid_ > 0 && !waited_) ::kill(pid_, signal);
}

bool ChildProcess::running() {
  if (pid_ <= 0 || waited_) return false;
  // WNOHANG returns 0 while the child still runs. When it has ended this call reaps it, so the
  // status is kept in status_ for wait().
  if (::waitpid(pid_, &status_, WNOHANG) != pid_) return true;
  waited_ = true;
  return false;
}

// Freezes the child, lets `look` examine what it has done so far, then kills it or lets it go on.
// True means it was killed here, and the caller still has to call wait() for its status.
bool ChildProcess::killIf(const std::function<bool()>& look) {
  if (pid_ <= 0 || waited_) return false;
  ::kill(pid_, SIGSTOP);
  // The stop is delivered asynchronously: wait until it is (or the child has ended meanwhile).
  int status = 0;
  // Without WUNTRACED this would return only at the child's end, not at its stop.
  if (::waitpid(pid_, &status, WUNTRACED) != pid_) return false;
  // The child ended before the stop took hold, and the waitpid above has reaped it. The status
  // must be saved now, as it can't be fetched again.
  if (!WIFSTOPPED(status)) {
    status_ = status;
    waited_ = true;
    return false;
  }
  if (look()) {
    ::kill(pid_, SIGKILL);
    return true;
  }
  ::kill(pid_, SIGCONT);
  return false;
}

ProcessResult ChildProcess::wait() {
  ProcessResult result;
  if (pid_ <= 0) return result;
  // After running() or killIf() has reaped the child, its stored status is used and only the
  // output files are read.
  if (!waited_ && ::waitpid(pid_, &status_, 0) != pid_) return result;
  waited_ = true;
  if (WIFEXITED(status_)) result.exitCode = WEXITSTATUS(status_);
  if (WIFSIGNALED(status_)) result.signal = WTERMSIG(status_);
  result.output = readFile(out_);
  result.errors = readFile(err_);
  return result;
}

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& environment) {
  // The output is read into the result before the temporary's destructor deletes the files.
  return ChildProcess(program, args, environment).wait();
}

std::string HeadlessGame::binary() {
  return std::string(CREASE_BINARY_DIR) + "/crease";
}

HeadlessGame::HeadlessGame() {
  // Null when no test is running, hence the fallback name.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = info ? std::string(info->test_suite_name()) + "-" + info->name() : "run";
  dir_ = fs::temp_directory_path() / ("crease-" + std::to_string(::getpid()) + "-" + name);
  // Clears what an earlier process with the same pid may have left behind.
  fs::remove_all(dir_);
  fs::create_directories(profile());
}

HeadlessGame::~HeadlessGame() {
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

void HeadlessGame::freshProfile() {
  fs::remove_all(profile());
  fs::create_directories(profile());
}

std::vector<std::string> HeadlessGame::playArgs(const std::string& script, const fs::path& report) {
  const fs::path scriptFile = dir_ / ("script" + std::to_string(runs_++) + ".txt");
  // The temporary stream closes at the end of the statement, so the script is complete on disk
  // before the game starts.
  std::ofstream(scriptFile) << script;
  return {"--headless",        "--data-dir", profile().string(), "--input",
          scriptFile.string(), "--report",   report.string()};
}

nlohmann::json HeadlessGame::play(const std::string& script, const std::vector<std::string>& extraArgs) {
  // Named before playArgs() advances runs_, so script0.txt goes with report0.json. A new name for
  // each run also means that a run without a report yields null, not the report of the run before.
  const fs::path reportFile = dir_ / ("report" + std::to_string(runs_) + ".json");
  std::vector<std::string> args = playArgs(script, reportFile);
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  last_ = runProcess(program_, args);
  return readReport(reportFile);
}

std::vector<std::string> HeadlessGame::autoplayArgs(const std::vector<std::string>& args,
                                                    const fs::path& report) {
  // No script is written here, but the counter must still advance to keep report names distinct.
  ++runs_;
  std::vector<std::string> all{"--headless", "--data-dir",    profile().string(),
                               "--report",   report.string(), "--autoplay"};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

nlohmann::json HeadlessGame::autoplay(const std::vector<std::string>& args) {
  const fs::path reportFile = dir_ / ("report" + std::to_string(runs_) + ".json");
  last_ = runProcess(program_, autoplayArgs(args, reportFile));
  return readReport(reportFile);
}

bool HeadlessGame::autoplayUntilKilled(const std::vector<std::string>& args,
                                       const std::function<bool()>& killNow,
                                       const std::function<double()>& runFor) {
  ChildProcess child(program_, autoplayArgs(args, dir_ / ("report" + std::to_string(runs_) + ".json")));
  while (child.running()) {
    const auto lookStart = std::chrono::steady_clock::now();
    if (child.killIf(killNow)) {
      last_ = child.wait();
      return true;
    }
    // The pause is a multiple of the time the look took: a look of 20 ms with runFor() giving 3
    // lets the child run for about 60 ms. It thus makes progress on a slow machine too.
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - lookStart) * runFor());
  }
  // The child ended by itself before killNow agreed, and last_ holds how.
  last_ = child.wait();
  return false;
}

nlohmann::json HeadlessGame::stored() const {
  // A separate run of the binary on the same profile. It leaves last_ alone, so that still
  // describes the last play.
  const ProcessResult r = runProcess(program_, {"--data-dir", profile().string(), "--dump-store"});
  return r.exitCode == 0 ? nlohmann::json::parse(r.output, nullptr, false) : nlohmann::json();
}

std::string HeadlessGame::get(const std::string& key) const {
  ProcessResult r = runProcess(program_, {"--data-dir", profile().string(), "--get", key});
  while (!r.output.empty() && (r.output.back() == '\n' || r.output.back() == '\r')) r.output.pop_back();
  // A failed query gives this marker, which keeps a missing key apart from an empty value.
  return r.exitCode == 0 ? r.output : "<absent>";
}

GameCopy::GameCopy(const fs::path& dir) : dir_(dir) {
  const fs::path build = CREASE_BINARY_DIR;
  fs::create_directories(dir_);
  std::error_code ec;
  // The binary finds its content beside itself, so it is linked in (a hard link keeps that folder); a
  // build that takes its content from another (CREASE_CONTENT_FROM) has a link to it as its folder.
  fs::create_hard_link(build / "crease", dir_ / "crease", ec);
  // A hard link can't cross file systems, so a temporary folder on another one gets a copy.
  if (ec) fs::copy_file(build / "crease", dir_ / "crease");
  for (const char* root : {"assets", "data"}) {
    // Linked folders are entered as well; otherwise they would turn up in the copy as empty ones.
    for (const auto& entry :
         fs::recursive_directory_iterator(build / root, fs::directory_options::follow_directory_symlink)) {
      // Works on the path as spelled, without resolving links: assets/a.png in the build becomes
      // assets/a.png here, even if assets is itself a link.
      const fs::path here = dir_ / entry.path().lexically_relative(build);
      if (entry.is_directory()) {
        fs::create_directories(here);
      } else {
        fs::create_symlink(entry.path(), here);
      }
    }
  }
}

std::string GameCopy::original(const std::string& path) const {
  return readFile(fs::path(CREASE_BINARY_DIR) / path);
}

void GameCopy::replace(const std::string& path, const std::string& bytes) {
  // The entry is a link into the build, and writing through it would change the build's own file.
  // It has to go first.
  remove(path);
  std::ofstream(dir_ / path, std::ios::binary) << bytes;
}

void GameCopy::remove(const std::string& path) {
  fs::remove(dir_ / path);
}

// Compares whole texts after joining wrapped lines: "Insufficient\nCoins " matches "Insufficient
// Coins". A text passed with a space at its end can't match.
bool showsLabel(const nlohmann::json& report, const std::string& text) {
  if (!report.contains("gui")) return false;
  for (const auto& l : report["gui"]["labels"]) {
    std::string t = l.value("text", "");
    for (char& c : t)
      if (c == '\n') c = ' ';
    while (!t.empty() && t.back() == ' ') t.pop_back();  // wrapped lines keep no trailing space
    if (t == text) return true;
  }
  return false;
}

bool showsPicture(const nlohmann::json& report, const std::string& name) {
  if (!report.contains("gui")) return false;
  for (const auto& p : report["gui"]["pictures"])
    if (p.value("name", "") == name) return true;
  return false;
}

// Unlike showsLabel() this compares the raw text, line breaks included. The pointer leads into
// `report` and is valid only as long as that is.
const nlohmann::json* labelRect(const nlohmann::json& report, const std::string& text) {
  if (!report.contains("gui")) return nullptr;
  for (const auto& l : report["gui"]["labels"])
    if (l.value("text", "") == text) return &l["rect"];
  return nullptr;
}

namespace {
// The middle of the first entry of the report's list whose `field` is `name`, as "X Y".
std::string centreOf(const nlohmann::json& report, const char* list, const char* field,
                     const std::string& name) {
  if (!report.contains("gui")) return {};
  for (const auto& b : report["gui"][list]) {
    if (b.value(field, "") != name) continue;
    const auto& r = b["rect"];
    // The rect is x, y, width, height, and the centre is cut to whole numbers: [100, 50, 61, 20]
    // gives "130 60". No match gives an empty string.
    const float x = r[0].get<float>() + r[2].get<float>() / 2, y = r[1].get<float>() + r[3].get<float>() / 2;
    return std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y));
  }
  return {};
}
}  // namespace

std::string buttonCentre(const nlohmann::json& report, const std::string& picture) {
  return centreOf(report, "buttons", "picture", picture);
}

std::string pictureCentre(const nlohmann::json& report, const std::string& picture) {
  return centreOf(report, "pictures", "name", picture);
}

}  // namespace crease::testing
