#pragma once
// The persistent key-value store of integers, floats and texts (the player's profile), kept in SQLite.
// Writes are buffered in memory and reach the disk only at flush(), as one committed transaction.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace crease {

class KvStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;
  struct Entry {
    std::string key;
    Value value;
  };

  // Opens (or creates) the store file. A file that cannot be opened or is corrupt is moved aside (to
  // "<file>.corrupt-<n>") with a logged message and a fresh store is started; this never fails. A file
  // or folder that cannot be written gives a store that reads the file and saves nothing, said once in
  // the log. An empty path gives a store that lives in memory only.
  static std::unique_ptr<KvStore> open(const std::filesystem::path& file);
  // Opens an existing file only to read it: nothing is created, moved or written. nullptr, with the
  // reason (worded to follow the file's name) in `problem`, when it cannot be read; `damaged` then says
  // whether the file itself is at fault.
  static std::unique_ptr<KvStore> openReadOnly(const std::filesystem::path& file, std::string& problem,
                                               bool& damaged);
  ~KvStore();
  KvStore(const KvStore&) = delete;
  KvStore& operator=(const KvStore&) = delete;

  // Reads of an absent key, or of a key that holds another type, give the default.
  int32_t getInt(const std::string& key, int32_t fallback = 0) const;
  float getFloat(const std::string& key, float fallback = 0.0f) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;
  bool hasKey(const std::string& key) const;
  std::optional<Value> get(const std::string& key) const;

  // A write replaces the key's value and type.
  void setInt(const std::string& key, int32_t value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);
  void deleteKey(const std::string& key);
  void deleteAll();

  // Writes every buffered change in one transaction. Returns false (logged) when the disk refused it; the
  // changes then stay buffered for the next flush.
  bool flush();
  bool hasUnflushedChanges() const;
  // False when this session's changes cannot reach the file (it is read-only or could not be used).
  bool saves() const;
  // A change of this key makes a flush due, so that it reaches the disk at the end of its frame together
  // with everything else written in that frame (the coin wallet is the player's money).
  void flushChangesOf(const std::string& key);
  bool flushDue() const;
  // Every key in key order, as the game reads them.
  std::vector<Entry> entries() const;
  const std::filesystem::path& file() const;

 private:
  struct Impl;
  explicit KvStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace crease
