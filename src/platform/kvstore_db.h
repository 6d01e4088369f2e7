#pragma once
// The SQLite file behind KvStore: opens and checks it, reads every row, writes one batch of changes.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/kvstore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace crease {

class KvStoreDb {
 public:
  using Rows = std::map<std::string, KvStore::Value>;
  // A key mapped to nothing is a delete.
  using Changes = std::map<std::string, std::optional<KvStore::Value>>;

  struct Opened {
    std::unique_ptr<KvStoreDb> db;  // null when the file could not be used
    Rows rows;
    std::string problem;       // why db is null, worded to follow the file's name
    bool fileAtFault = false;  // the file itself is bad, not the disk, a lock or the memory
  };
  // Opens or creates the file, checks it and reads every row.
  static Opened open(const std::filesystem::path& file);

  ~KvStoreDb();
  KvStoreDb(const KvStoreDb&) = delete;
  KvStoreDb& operator=(const KvStoreDb&) = delete;

  // Writes the changes (after removing every row when clearFirst) in one committed transaction.
  // Returns what went wrong, or an empty text; on failure the file is left as it was.
  std::string write(bool clearFirst, const Changes& changes);

 private:
  struct Deleter {
    void operator()(sqlite3* db) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Deleter>;

  explicit KvStoreDb(sqlite3* db);
  static Opened failed(std::unique_ptr<KvStoreDb> db, const char* what);
  // Each returns false and keeps SQLite's message in error_ when it fails.
  bool prepare(const char* sql, Statement& statement);
  bool run(sqlite3_stmt* statement);
  bool exec(const char* sql);
  bool queryInt(const char* sql, int64_t& result);
  bool checkIntegrity();
  bool createOrCheckSchema();
  bool readRows(Rows& rows);
  bool prepareWrites();
  bool bind(sqlite3_stmt* statement, int index, const std::string& text);
  bool bind(sqlite3_stmt* statement, int index, const KvStore::Value& value);
  bool checked(int code);
  void keepLogOnClose(bool keep);
  void keepError(int code);

  std::unique_ptr<sqlite3, Deleter> db_;  // declared first so that it closes after the statements
  std::string error_;
  int errorCode_ = 0;
  Statement begin_, commit_, rollback_, clear_, upsert_, erase_;
};

}  // namespace crease
