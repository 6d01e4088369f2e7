#include "platform/device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <spdlog/spdlog.h>

extern char** environ;

namespace crease {

bool Device::openUrl(const std::string& url) {
  const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  if (!web) {
    spdlog::warn("not opening '{}': only web addresses are opened", url);
    return false;
  }
  if (headless_) {
    spdlog::info("would open {}", url);
    return false;
  }
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    spdlog::warn("could not start xdg-open for {}", url);
    return false;
  }
  // xdg-open returns at once after handing over; reap it so no zombie stays.
  int status = 0;
  waitpid(pid, &status, 0);
  return true;
}

}  // namespace crease
