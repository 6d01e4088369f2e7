#include "support/game_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>

extern char** environ;

namespace crease::testing {

namespace fs = std::filesystem;

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args) {
  ProcessResult result;
  int out[2];
  if (::pipe(out) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> all{program};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned == 0) {
    char buf[4096];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
      result.output.append(buf, static_cast<size_t>(n));
    int status = 0;
    if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  }
  ::close(out[0]);
  return result;
}

std::string HeadlessGame::binary() {
  return std::string(CREASE_BINARY_DIR) + "/crease";
}

HeadlessGame::HeadlessGame() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = info ? std::string(info->test_suite_name()) + "-" + info->name() : "run";
  dir_ = fs::temp_directory_path() / ("crease-" + std::to_string(::getpid()) + "-" + name);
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

nlohmann::json HeadlessGame::play(const std::string& script, const std::vector<std::string>& extraArgs) {
  const fs::path scriptFile = dir_ / ("script" + std::to_string(runs_) + ".txt");
  const fs::path reportFile = dir_ / ("report" + std::to_string(runs_) + ".json");
  ++runs_;
  std::ofstream(scriptFile) << script;
  std::vector<std::string> args{"--headless",        "--data-dir", profile().string(), "--input",
                                scriptFile.string(), "--report",   reportFile.string()};
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  lastExit_ = runProcess(binary(), args).exitCode;
  std::ifstream in(reportFile);
  return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

std::string HeadlessGame::get(const std::string& key) const {
  ProcessResult r = runProcess(binary(), {"--data-dir", profile().string(), "--get", key});
  while (!r.output.empty() && (r.output.back() == '\n' || r.output.back() == '\r')) r.output.pop_back();
  return r.exitCode == 0 ? r.output : "<absent>";
}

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

const nlohmann::json* labelRect(const nlohmann::json& report, const std::string& text) {
  if (!report.contains("gui")) return nullptr;
  for (const auto& l : report["gui"]["labels"])
    if (l.value("text", "") == text) return &l["rect"];
  return nullptr;
}

std::string buttonCentre(const nlohmann::json& report, const std::string& picture) {
  if (!report.contains("gui")) return {};
  for (const auto& b : report["gui"]["buttons"]) {
    if (b.value("picture", "") != picture) continue;
    const auto& r = b["rect"];
    const float x = r[0].get<float>() + r[2].get<float>() / 2, y = r[1].get<float>() + r[3].get<float>() / 2;
    return std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y));
  }
  return {};
}

}  // namespace crease::testing
