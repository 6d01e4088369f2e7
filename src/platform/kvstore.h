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
  // "<file>.corrupt-<n>") with a logged message and a fresh store is started; this never fails. An empty
  // path gives a store that lives in memory only.
  static std::unique_ptr<KvStore> open(const std::filesystem::path& file);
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
  // Every key in key order, as the game reads them.
  std::vector<Entry> entries() const;
  const std::filesystem::path& file() const;

 private:
  struct Impl;
  explicit KvStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace crease
