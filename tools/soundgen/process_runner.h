#pragma once
// Runs external programs from argument vectors (never through a shell), several at a time.

#include <string>
#include <vector>

namespace crease::soundgen {

using Command = std::vector<std::string>;

struct RunResults {
  std::vector<int> exitCodes;   // per command; -1 when it could not be started or did not exit normally
  bool programMissing = false;  // the program was not found: later commands were not tried
};

// Runs every command, at most `parallel` at once, and waits for all of them.
RunResults runAll(const std::vector<Command>& commands, int parallel);

}  // namespace crease::soundgen
