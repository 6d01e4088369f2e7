/*
 * Spawns commands as child processes and reaps whichever finishes first, so one slow command does
 * not keep the other slots idle. The `running` map ties a pid to its command's index, which puts
 * the exit code in the right place whatever order the children end in. The loop alternates between
 * filling free slots and waiting for one child.
 */
#include "process_runner.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <map>

extern char** environ;

namespace crease::soundgen {

namespace {

// Starts one command; returns its pid, or the spawn error as a negative number.
pid_t start(const Command& command) {
  std::vector<char*> argv;
  for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  return error == 0 ? pid : -error;
}

}  // namespace

RunResults runAll(const std::vector<Command>& commands, int parallel) {
  RunResults results;
  results.exitCodes.assign(commands.size(), -1);
  std::map<pid_t, size_t> running;
  size_t next = 0;
  while (next < commands.size() || !running.empty()) {
    while (!results.programMissing && next < commands.size() &&
           static_cast<int>(running.size()) < std::max(1, parallel)) {
      const size_t index = next++;
      if (commands[index].empty()) continue;
      const pid_t pid = start(commands[index]);
      if (pid > 0) {
        running[pid] = index;
      } else if (-pid == ENOENT) {
        results.programMissing = true;
      }
    }
    // Nothing is running here when the remaining commands were empty, failed to start or were
    // given up; they keep the -1 assigned at the top.
    if (running.empty()) break;
    int status = 0;
    const pid_t done = waitpid(-1, &status, 0);
    if (done < 0) {
      if (errno == EINTR) continue;
      break;  // no children left to wait for
    }
    const auto it = running.find(done);
    if (it == running.end()) continue;
    results.exitCodes[it->second] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    running.erase(it);
  }
  return results;
}

}  // namespace crease::soundgen
