#pragma once
// One game per data folder: a second one would play on a copy of the profile and overwrite the first
// one's saves. The lock is a file the system releases when the process ends, however it ends.

#include <filesystem>
#include <memory>
#include <string>

namespace crease {

class DataFolderLock {
 public:
  // Takes the lock of the folder (which must exist). nullptr, with a message for the player in `error`,
  // when another process holds it. A folder where the lock file cannot be made (read-only) gives a lock
  // that holds nothing: the store there opens read-only, so a second game cannot harm the first.
  static std::unique_ptr<DataFolderLock> acquire(const std::filesystem::path& folder, std::string* error);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace crease
