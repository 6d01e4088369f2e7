#include "platform/kvstore_db.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <cstring>
#include <limits>

namespace crease {

namespace {
constexpr int64_t kSchemaVersion = 1;
// Long enough to outwait a short-lived reader such as --get run while the game is saving.
constexpr int kBusyTimeoutMs = 2000;

// Only these blame the file itself; a full disk, a lock, an I/O error or a lack of memory say nothing about
// it, and moving a good profile aside for them would lose it to the player.
bool blamesTheFile(int code) {
  switch (code & 0xff) {
    case SQLITE_ERROR:  // the fixed statements fail only on a table that is not ours
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
      return true;
    default:
      return false;
  }
}
}  // namespace

void KvStoreDb::Deleter::operator()(sqlite3* db) const {
  sqlite3_close_v2(db);
}
void KvStoreDb::Deleter::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

KvStoreDb::KvStoreDb(sqlite3* db) : db_(db) {}
KvStoreDb::~KvStoreDb() = default;

KvStoreDb::Opened KvStoreDb::open(const std::filesystem::path& file, Access access) {
  if (access == Access::ReadWrite) return openWritable(file);
  // A file with a log beside it (a game has it open, or was killed) is read together with the log
  // ("mode=ro"), which makes SQLite's shared index beside them; one without a log is read as it stands
  // ("immutable"), which writes nothing at all. Each is the other's fallback: a folder where the index
  // cannot be made still gives the file as it stands.
  std::filesystem::path log = file;
  log += "-wal";
  std::error_code ec;
  const bool withLog = std::filesystem::exists(log, ec);
  const char* first = withLog ? "mode=ro" : "mode=ro&immutable=1";
  const char* second = withLog ? "mode=ro&immutable=1" : "mode=ro";
  Opened opened = openReadOnly(file, first);
  if (opened.db) return opened;
  Opened fallback = openReadOnly(file, second);
  return fallback.db ? std::move(fallback) : std::move(opened);
}

std::unique_ptr<KvStoreDb> KvStoreDb::connect(const std::string& name, int flags, bool& ok) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  // The handle is owned even when the open failed: SQLite hands one back to report the error.
  auto db = std::unique_ptr<KvStoreDb>(new KvStoreDb(raw));
  ok = rc == SQLITE_OK;
  if (!ok) {
    db->keepError(rc);
    return db;
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  return db;
}

KvStoreDb::Opened KvStoreDb::openWritable(const std::filesystem::path& file) {
  bool ok = false;
  auto db = connect(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, ok);
  if (!ok) return failed(std::move(db), "cannot be opened");
  // Until the file has passed its checks, closing must not delete its log: a file that fails them is
  // moved aside whole.
  db->keepLogOnClose(true);
  // WAL with synchronous=FULL syncs the log at every commit, so a committed flush survives power loss;
  // the first statement is also the first read of the file, where a file that is no database fails.
  if (!db->exec("PRAGMA journal_mode = WAL") || !db->exec("PRAGMA synchronous = FULL")) {
    return failed(std::move(db), "cannot be read");
  }
  Opened opened = checkAndRead(std::move(db), Access::ReadWrite);
  if (opened.db) {
    if (!opened.db->prepareWrites()) return failed(std::move(opened.db), "cannot be read");
    opened.db->keepLogOnClose(false);
  }
  return opened;
}

KvStoreDb::Opened KvStoreDb::openReadOnly(const std::filesystem::path& file, const char* uriParameters) {
  // A URI path escapes the characters that would end it or start an escape.
  std::string uri = "file:";
  for (const char c : file.string()) {
    if (c == '?' || c == '#' || c == '%') {
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      uri += c;
    }
  }
  uri += fmt::format("?{}", uriParameters);
  bool ok = false;
  auto db = connect(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, ok);
  if (!ok) return failed(std::move(db), "cannot be opened");
  return checkAndRead(std::move(db), Access::ReadOnly);
}

KvStoreDb::Opened KvStoreDb::checkAndRead(std::unique_ptr<KvStoreDb> db, Access access) {
  if (!db->checkIntegrity()) return failed(std::move(db), "fails its integrity check");
  bool hasTable = false;
  if (!db->createOrCheckSchema(access, hasTable)) {
    return failed(std::move(db), "has a layout this game does not know");
  }
  Opened opened;
  if (hasTable && !db->readRows(opened.rows)) return failed(std::move(db), "cannot be read");
  opened.db = std::move(db);
  return opened;
}

KvStoreDb::Opened KvStoreDb::failed(std::unique_ptr<KvStoreDb> db, const char* what) {
  Opened opened;
  opened.problem = fmt::format("{} ({})", what, db->error_);
  opened.fileAtFault = blamesTheFile(db->errorCode_);
  opened.refusedWrite = (db->errorCode_ & 0xff) == SQLITE_READONLY;
  return opened;
}

std::string KvStoreDb::write(bool clearFirst, const Changes& changes) {
  bool ok = run(begin_.get()) && (!clearFirst || run(clear_.get()));
  for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
    const auto& [key, value] = *it;
    sqlite3_stmt* statement = value ? upsert_.get() : erase_.get();
    ok = bind(statement, 1, key) && (!value || bind(statement, 2, *value)) && run(statement);
  }
  if (ok && run(commit_.get())) return {};
  std::string problem = error_;
  // A failed statement may have rolled back by itself; a failed COMMIT leaves the transaction open.
  if (!sqlite3_get_autocommit(db_.get())) run(rollback_.get());
  return problem;
}

void KvStoreDb::keepLogOnClose(bool keep) {
  int flag = keep ? 1 : 0;
  sqlite3_file_control(db_.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
}

void KvStoreDb::keepError(int code) {
  errorCode_ = code;
  error_ = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
  // The system's reason ("No space left on device") tells the player more than SQLite's summary.
  const int systemError = db_ ? sqlite3_system_errno(db_.get()) : 0;
  if (systemError != 0) error_ += fmt::format(": {}", std::strerror(systemError));
}

bool KvStoreDb::prepare(const char* sql, Statement& statement) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr);
  statement.reset(raw);
  return checked(rc);
}

bool KvStoreDb::run(sqlite3_stmt* statement) {
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) keepError(rc);
  sqlite3_reset(statement);
  return rc == SQLITE_DONE;
}

bool KvStoreDb::exec(const char* sql) {
  Statement statement;
  return prepare(sql, statement) && run(statement.get());
}

bool KvStoreDb::queryInt(const char* sql, int64_t& result) {
  Statement statement;
  if (!prepare(sql, statement)) return false;
  const int rc = sqlite3_step(statement.get());
  if (rc != SQLITE_ROW) {
    keepError(rc);
    return false;
  }
  result = sqlite3_column_int64(statement.get(), 0);
  return true;
}

bool KvStoreDb::checkIntegrity() {
  Statement statement;
  if (!prepare("PRAGMA quick_check", statement)) return false;
  // A sound file gives the single row "ok"; otherwise the first row names the first fault.
  std::string verdict;
  int rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    if (verdict.empty()) verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  }
  if (rc != SQLITE_DONE) {
    keepError(rc);
    return false;
  }
  if (verdict == "ok") return true;
  error_ = verdict;
  errorCode_ = SQLITE_CORRUPT;
  return false;
}

bool KvStoreDb::createOrCheckSchema(Access access, bool& hasTable) {
  hasTable = true;
  int64_t version = 0;
  int64_t objects = 0;
  if (!queryInt("PRAGMA user_version", version) || !queryInt("SELECT count(*) FROM sqlite_master", objects)) {
    return false;
  }
  // The columns of a known version are checked by the first read of the rows.
  if (version == kSchemaVersion) return true;
  if (version == 0 && objects == 0 && access == Access::ReadOnly) {
    hasTable = false;
    return true;
  }
  if (version == 0 && objects == 0) {
    // The value column has no declared type, so every value keeps the type it was written with.
    return exec("BEGIN") && exec("CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value)") &&
           exec("PRAGMA user_version = 1") && exec("COMMIT");
  }
  error_ = fmt::format("version {} with {} tables or indexes", version, objects);
  errorCode_ = SQLITE_NOTADB;
  return false;
}

bool KvStoreDb::readRows(Rows& rows) {
  Statement select;
  if (!prepare("SELECT key, value FROM kv", select)) return false;
  sqlite3_stmt* s = select.get();
  int skipped = 0;
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    switch (sqlite3_column_type(s, 1)) {
      case SQLITE_INTEGER: {
        const int64_t value = sqlite3_column_int64(s, 1);
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
          ++skipped;
        } else {
          rows.insert_or_assign(std::move(key), static_cast<int32_t>(value));
        }
        break;
      }
      case SQLITE_FLOAT:
        rows.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(s, 1)));
        break;
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        rows.insert_or_assign(std::move(key),
                              std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, 1))));
        break;
      }
      case SQLITE_NULL:
        // SQLite has no NaN: binding one stores NULL, so NULL reads back as the NaN that was written.
        rows.insert_or_assign(std::move(key), std::numeric_limits<float>::quiet_NaN());
        break;
      default:
        ++skipped;
    }
  }
  if (rc != SQLITE_DONE) {
    keepError(rc);
    return false;
  }
  if (skipped > 0) {
    spdlog::warn("profile store {}: ignored {} keys whose values are no 32-bit integer, float or text",
                 sqlite3_db_filename(db_.get(), "main"), skipped);
  }
  return true;
}

bool KvStoreDb::prepareWrites() {
  return prepare("BEGIN IMMEDIATE", begin_) && prepare("COMMIT", commit_) && prepare("ROLLBACK", rollback_) &&
         prepare("DELETE FROM kv", clear_) &&
         prepare("INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)", upsert_) &&
         prepare("DELETE FROM kv WHERE key = ?1", erase_);
}

bool KvStoreDb::bind(sqlite3_stmt* statement, int index, const std::string& text) {
  // Bound without a copy: the text outlives the statement's next step.
  return checked(
      sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
}

bool KvStoreDb::bind(sqlite3_stmt* statement, int index, const KvStore::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return bind(statement, index, *text);
  if (const auto* number = std::get_if<float>(&value))
    return checked(sqlite3_bind_double(statement, index, *number));
  return checked(sqlite3_bind_int(statement, index, std::get<int32_t>(value)));
}

bool KvStoreDb::checked(int code) {
  if (code != SQLITE_OK) keepError(code);
  return code == SQLITE_OK;
}

}  // namespace crease
