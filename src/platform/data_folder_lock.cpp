/*
 * Lets one process at a time hold a data folder, by an flock on a file inside it. The lock lasts
 * as long as the open descriptor, so a file left behind by a crash blocks nobody. A null result
 * means the folder is taken; an object holding -1 means no lock file could be opened, and the
 * caller goes on without a lock.
 */
#include "platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace crease {

std::unique_ptr<DataFolderLock> DataFolderLock::acquire(const std::filesystem::path& folder,
                                                        std::string* error) {
  const std::filesystem::path file = folder / "crease.lock";
  // O_CLOEXEC keeps a program launched from the game from inheriting the descriptor, and the lock
  // with it.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);  // a read-only folder may still hold one
  if (fd < 0) {
    spdlog::debug("no lock file in {}: {}", folder.string(), std::strerror(errno));
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    char holder[32] = {};
    const ssize_t n = ::pread(fd, holder, sizeof holder - 1, 0);
    ::close(fd);
    const std::string pid = n > 0 ? std::string(holder, static_cast<size_t>(n)) : std::string();
    if (error) {
      *error = fmt::format(
          "Crease is already running with the profile in {}{}. Close that game first, or start this one "
          "with another --data-dir.",
          folder.string(), pid.empty() ? "" : " (process " + pid + ")");
    }
    return nullptr;
  }
  // The holder's process id, for the message of a second game; a read-only lock file keeps the old one.
  const std::string pid = std::to_string(::getpid());
  // Emptied first, or a shorter id would keep old digits: 678 over 12345 would read 67845.
  if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    spdlog::debug("lock file {}: {}", file.string(), std::strerror(errno));
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace crease
