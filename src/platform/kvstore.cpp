#include "platform/kvstore.h"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <set>
#include <system_error>

#include "platform/kvstore_db.h"

namespace crease {

namespace fs = std::filesystem;

struct KvStore::Impl {
  fs::path file;
  std::unique_ptr<KvStoreDb> db;  // null for a memory-only store, or when the file could not be used
  KvStoreDb::Rows values;         // what the game reads: the file with every buffered change applied
  KvStoreDb::Changes pending;     // the changes since the last successful flush
  bool clearFirst = false;        // deleteAll was called since the last successful flush
  bool failing = false;           // a failed flush has been logged; quiet until one succeeds
  bool readOnly = false;          // db reads the file and never writes it
  std::set<std::string> urgentKeys;
  bool urgentChange = false;  // an urgent key changed since the last successful flush

  void connect();
  void openReadOnly(const std::string& why);
  void write(const std::string& key, Value value);
};

namespace {

// SQLite's logs beside a database file: they belong to it and move with it. Its "-shm" index is rebuilt
// from the log, so that one is only removed.
constexpr std::array<const char*, 2> kSiblings = {"-wal", "-journal"};

fs::path withSuffix(const fs::path& file, const std::string& suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

// Anything at the path, even a dangling link or an entry that cannot be examined, counts.
bool present(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

bool presentWithSiblings(const fs::path& file) {
  if (present(file)) return true;
  for (const char* suffix : kSiblings) {
    if (present(withSuffix(file, suffix))) return true;
  }
  return false;
}

// Moves the file and its companions to the first free "<file>.corrupt-<n>" and returns that name; returns an
// empty path (and the reason in ec) when they could not be moved.
fs::path moveAside(const fs::path& file, std::error_code& ec) {
  fs::path target;
  for (int n = 1; target.empty() || presentWithSiblings(target); ++n) {
    target = withSuffix(file, fmt::format(".corrupt-{}", n));
  }
  fs::rename(file, target, ec);
  if (ec) return {};
  for (const char* suffix : kSiblings) {
    const fs::path sibling = withSuffix(file, suffix);
    if (!present(sibling)) continue;
    // A log left beside the fresh file would be replayed into it, so one that cannot move must go.
    fs::rename(sibling, withSuffix(target, suffix), ec);
    if (ec) fs::remove(sibling, ec);
    if (ec) return {};
  }
  fs::remove(withSuffix(file, "-shm"), ec);
  ec.clear();
  return target;
}

// access() also sees a read-only file system; a missing file is judged by its folder.
bool writable(const fs::path& path) {
  return ::access(path.c_str(), W_OK) == 0;
}

bool sameValue(const KvStore::Value& a, const KvStore::Value& b) {
  if (a.index() != b.index()) return false;
  // By bits, so that -0 still replaces 0 and a NaN matches itself.
  if (const auto* x = std::get_if<float>(&a)) {
    return std::bit_cast<uint32_t>(*x) == std::bit_cast<uint32_t>(std::get<float>(b));
  }
  return a == b;
}

template <typename T>
const T* find(const KvStoreDb::Rows& values, const std::string& key) {
  const auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

void KvStore::Impl::connect() {
  std::error_code ec;
  // A folder that cannot be made shows up below as a file that cannot be opened.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  // SQLite writes its log beside the file, so a file that can be written in a folder that cannot is
  // read-only too. Such a profile is played with as it stands, never moved aside.
  if (present(file) && (!writable(file) || !writable(folder))) {
    openReadOnly(std::strerror(errno));
    return;
  }
  auto opened = KvStoreDb::open(file, KvStoreDb::Access::ReadWrite);
  if (!opened.db && opened.refusedWrite && present(file)) {
    openReadOnly(opened.problem);
    return;
  }
  if (!opened.db && opened.fileAtFault && present(file)) {
    const fs::path target = moveAside(file, ec);
    if (target.empty()) {
      spdlog::error("profile store {} {} and could not be moved aside ({}); this session will not be saved",
                    file.string(), opened.problem, ec.message());
      return;
    }
    spdlog::warn("profile store {} {}; moved it to {} and started a fresh store", file.string(),
                 opened.problem, target.filename().string());
    opened = KvStoreDb::open(file, KvStoreDb::Access::ReadWrite);
  }
  if (!opened.db) {
    spdlog::error("profile store {} {}; this session will not be saved", file.string(), opened.problem);
    return;
  }
  db = std::move(opened.db);
  values = std::move(opened.rows);
}

void KvStore::Impl::openReadOnly(const std::string& why) {
  auto opened = KvStoreDb::open(file, KvStoreDb::Access::ReadOnly);
  if (!opened.db) {
    spdlog::error(
        "profile store {} cannot be written ({}) and {}; this session starts afresh and will not be "
        "saved",
        file.string(), why, opened.problem);
    return;
  }
  spdlog::warn(
      "profile store {} cannot be written ({}); playing with what it holds, but this session will "
      "not be saved",
      file.string(), why);
  db = std::move(opened.db);
  values = std::move(opened.rows);
  readOnly = true;
}

void KvStore::Impl::write(const std::string& key, Value value) {
  // values is the file plus the pending changes, so a value it already holds needs no disk write.
  const auto it = values.find(key);
  if (it != values.end() && sameValue(it->second, value)) return;
  if (urgentKeys.contains(key)) urgentChange = true;
  pending.insert_or_assign(key, value);
  values.insert_or_assign(key, std::move(value));
}

KvStore::KvStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
KvStore::~KvStore() = default;

std::unique_ptr<KvStore> KvStore::open(const fs::path& file) {
  auto impl = std::make_unique<Impl>();
  impl->file = file;
  if (!file.empty()) impl->connect();
  return std::unique_ptr<KvStore>(new KvStore(std::move(impl)));
}

std::unique_ptr<KvStore> KvStore::openReadOnly(const fs::path& file, std::string& problem, bool& damaged) {
  auto opened = KvStoreDb::open(file, KvStoreDb::Access::ReadOnly);
  if (!opened.db) {
    problem = opened.problem;
    std::error_code ec;
    damaged = present(file) && (opened.fileAtFault || !fs::is_regular_file(file, ec));
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->file = file;
  impl->db = std::move(opened.db);
  impl->values = std::move(opened.rows);
  impl->readOnly = true;
  return std::unique_ptr<KvStore>(new KvStore(std::move(impl)));
}

int32_t KvStore::getInt(const std::string& key, int32_t fallback) const {
  const auto* value = find<int32_t>(impl_->values, key);
  return value ? *value : fallback;
}

float KvStore::getFloat(const std::string& key, float fallback) const {
  const auto* value = find<float>(impl_->values, key);
  return value ? *value : fallback;
}

std::string KvStore::getString(const std::string& key, const std::string& fallback) const {
  const auto* value = find<std::string>(impl_->values, key);
  return value ? *value : fallback;
}

bool KvStore::hasKey(const std::string& key) const {
  return impl_->values.contains(key);
}

std::optional<KvStore::Value> KvStore::get(const std::string& key) const {
  const auto it = impl_->values.find(key);
  if (it == impl_->values.end()) return std::nullopt;
  return it->second;
}

void KvStore::setInt(const std::string& key, int32_t value) {
  impl_->write(key, value);
}
void KvStore::setFloat(const std::string& key, float value) {
  impl_->write(key, value);
}
void KvStore::setString(const std::string& key, const std::string& value) {
  impl_->write(key, value);
}

void KvStore::deleteKey(const std::string& key) {
  // A key missing from values is missing from the file too, or its delete is already pending.
  if (impl_->values.erase(key) == 0) return;
  impl_->pending.insert_or_assign(key, std::nullopt);
  if (impl_->urgentKeys.contains(key)) impl_->urgentChange = true;
}

void KvStore::deleteAll() {
  if (impl_->values.empty() && impl_->pending.empty()) return;
  for (const std::string& key : impl_->urgentKeys)
    if (impl_->values.contains(key)) impl_->urgentChange = true;
  impl_->values.clear();
  impl_->pending.clear();
  impl_->clearFirst = true;
}

bool KvStore::flush() {
  Impl& s = *impl_;
  if (!hasUnflushedChanges()) return true;
  if (s.file.empty()) {
    s.pending.clear();
    s.clearFirst = false;
    s.urgentChange = false;
    return true;
  }
  // Opening said once that this session will not be saved.
  if (!saves()) return false;
  const std::string problem = s.db->write(s.clearFirst, s.pending);
  if (!problem.empty()) {
    if (!s.failing) {
      spdlog::error("profile store {} could not be saved ({}); the changes are kept for the next flush",
                    s.file.string(), problem);
    }
    s.failing = true;
    return false;
  }
  if (s.failing) spdlog::info("profile store {} saved again", s.file.string());
  s.failing = false;
  s.pending.clear();
  s.clearFirst = false;
  s.urgentChange = false;
  return true;
}

bool KvStore::hasUnflushedChanges() const {
  return impl_->clearFirst || !impl_->pending.empty();
}

bool KvStore::saves() const {
  return impl_->file.empty() || (impl_->db && !impl_->readOnly);
}

void KvStore::flushChangesOf(const std::string& key) {
  impl_->urgentKeys.insert(key);
}

bool KvStore::flushDue() const {
  return impl_->urgentChange && saves();
}

std::vector<KvStore::Entry> KvStore::entries() const {
  std::vector<Entry> result;
  result.reserve(impl_->values.size());
  for (const auto& [key, value] : impl_->values) result.push_back({key, value});
  return result;
}

const fs::path& KvStore::file() const {
  return impl_->file;
}

}  // namespace crease
