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

  enum class Access { ReadWrite, ReadOnly };
  struct Opened {
    std::unique_ptr<KvStoreDb> db;  // null when the file could not be used
    Rows rows;
    std::string problem;        // why db is null, worded to follow the file's name
    bool fileAtFault = false;   // the file itself is bad, not the disk, a lock or the memory
    bool refusedWrite = false;  // the file or its folder cannot be written
  };
  // ReadWrite opens or creates the file; ReadOnly opens an existing one and writes nothing, not even its
  // logs. Either checks the file and reads every row.
  static Opened open(const std::filesystem::path& file, Access access);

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
  // A connection, whose error is kept when `ok` is false.
  static std::unique_ptr<KvStoreDb> connect(const std::string& name, int flags, bool& ok);
  static Opened openWritable(const std::filesystem::path& file);
  static Opened openReadOnly(const std::filesystem::path& file, const char* uriParameters);
  static Opened failed(std::unique_ptr<KvStoreDb> db, const char* what);
  // Checks the file and reads it; a read-only one is never given the table it lacks.
  static Opened checkAndRead(std::unique_ptr<KvStoreDb> db, Access access);
  // Each returns false and keeps SQLite's message in error_ when it fails.
  bool prepare(const char* sql, Statement& statement);
  bool run(sqlite3_stmt* statement);
  bool exec(const char* sql);
  bool queryInt(const char* sql, int64_t& result);
  bool checkIntegrity();
  // hasTable is false for an empty file opened read-only: it holds no keys.
  bool createOrCheckSchema(Access access, bool& hasTable);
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
