/*
 * Tests the key-value store against real files in temporary folders: typed reads, what survives a
 * reopen, and what happens when the file is damaged, cannot be written or its writer is killed.
 * Changes are readable at once but reach the file through flush, so most tests set, flush, destroy
 * the store and open it again, then compare entries as text made by describe. Failures are
 * produced for real, with a killed child process, changed permissions and a limit on file size.
 * That limit belongs to the whole process, so the tests using it restore it through a destructor.
 */
#include "platform/kvstore.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <sstream>

#include "support/log_capture.h"

namespace crease {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Value = KvStore::Value;

// A fresh folder for one test, removed with everything in it afterwards.
class TempDir {
 public:
  // mkdtemp writes the chosen name over the X's in the buffer it is given, so the pattern must be
  // a mutable string and is the real path afterwards.
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "crease-kvstore-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder: " << std::strerror(errno);
    path_ = pattern;
  }
  ~TempDir() {
    // With an error code remove_all reports failure through it and does not throw a filesystem
    // error, which would end the process if it left a destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

using testing::LogCapture;

fs::path withSuffix(const fs::path& file, const std::string& suffix) {
  fs::path result = file;
  // += appends to the file name itself, so "profile.db" and "-wal" give "profile.db-wal"; /= would
  // make a path inside a folder.
  result += suffix;
  return result;
}

// A file that cannot be opened reads as no bytes, the same as an empty one, so callers that care
// must check that it exists.
std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeBytes(const fs::path& file, const std::string& bytes) {
  // The stream is a temporary that closes at the end of the statement, so the bytes have been
  // handed to the file system when this returns.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The type and exact value, floats by their bits, so that a failure shows what differs.
std::string describe(const Value& value) {
  if (const auto* number = std::get_if<int32_t>(&value)) return fmt::format("int {}", *number);
  if (const auto* number = std::get_if<float>(&value)) {
    // The bits tell 0.0 (0x00000000) from -0.0 (0x80000000), which == calls equal, and let a NaN
    // match itself, which == denies.
    return fmt::format("float {} ({:#010x})", *number, std::bit_cast<uint32_t>(*number));
  }
  const auto& text = std::get<std::string>(value);
  // Longer texts are compared by size and hash, which keeps a 100,000-byte value out of a failure
  // message.
  if (text.size() <= 40) return fmt::format("text \"{}\"", text);
  return fmt::format("text of {} bytes, hash {:x}", text.size(), std::hash<std::string>{}(text));
}

std::vector<std::string> describe(const std::vector<KvStore::Entry>& entries) {
  std::vector<std::string> lines;
  for (const auto& entry : entries)
    lines.push_back(fmt::format("\"{}\" = {}", entry.key, describe(entry.value)));
  return lines;
}

// A variant holds one alternative at a time, so exactly one of these conditions is true and the
// setter matches the value's type.
void put(KvStore& store, const std::string& key, const Value& value) {
  if (const auto* number = std::get_if<int32_t>(&value)) store.setInt(key, *number);
  if (const auto* number = std::get_if<float>(&value)) store.setFloat(key, *number);
  if (const auto* text = std::get_if<std::string>(&value)) store.setString(key, *text);
}

std::unique_ptr<KvStore> reopen(std::unique_ptr<KvStore>& store) {
  // The path is copied before the reset because the store that gives it is about to go. The old
  // store is destroyed before the new one opens, so whatever was not flushed is gone and the new
  // store has to read the file.
  const fs::path file = store->file();
  store.reset();
  return KvStore::open(file);
}

// --- Reads give the default for absent keys and for keys of another type ---

enum class Read { Int, Float, Text };

struct DefaultCase {
  const char* name;
  std::optional<Value> stored;
  Read read;
  std::optional<Value> fallback;  // none: the reader's own default
  Value expected;
};

// A fallback must hold the type that `read` asks for, or std::get throws. The result is wrapped in
// a Value so that a comparison covers its type as well as its content.
Value readAs(const KvStore& store, const std::string& key, Read read, const std::optional<Value>& fallback) {
  switch (read) {
    case Read::Int:
      return fallback ? store.getInt(key, std::get<int32_t>(*fallback)) : store.getInt(key);
    case Read::Float:
      return fallback ? store.getFloat(key, std::get<float>(*fallback)) : store.getFloat(key);
    case Read::Text:
      break;
  }
  return fallback ? store.getString(key, std::get<std::string>(*fallback)) : store.getString(key);
}

// The last rows store something equal to the reader's own default, such as 0, beside a different
// fallback. A store that took such a value for an absent key would return the fallback, for
// example 9 instead of 0.
const DefaultCase kDefaultCases[] = {
    {"absent int", std::nullopt, Read::Int, std::nullopt, 0},
    {"absent int, fallback", std::nullopt, Read::Int, 7, 7},
    {"absent float", std::nullopt, Read::Float, std::nullopt, 0.0f},
    {"absent float, fallback", std::nullopt, Read::Float, 2.5f, 2.5f},
    {"absent text", std::nullopt, Read::Text, std::nullopt, ""s},
    {"absent text, fallback", std::nullopt, Read::Text, "none"s, "none"s},
    {"int read as float", 3, Read::Float, std::nullopt, 0.0f},
    {"int read as text", 3, Read::Text, "x"s, "x"s},
    {"whole float read as int", 3.0f, Read::Int, std::nullopt, 0},
    {"float read as text", 1.5f, Read::Text, std::nullopt, ""s},
    {"numeric text read as int", "12"s, Read::Int, 5, 5},
    {"numeric text read as float", "2.5"s, Read::Float, std::nullopt, 0.0f},
    {"stored zero beats the fallback", 0, Read::Int, 9, 0},
    {"stored 0.0 beats the fallback", 0.0f, Read::Float, 1.0f, 0.0f},
    {"stored empty text beats the fallback", ""s, Read::Text, "x"s, ""s},
};

// Run on a store as written and on one read back from its file, where types must survive SQLite.
class KvStoreDefaults : public ::testing::TestWithParam<bool> {};

TEST_P(KvStoreDefaults, AbsentOrOtherTypeGivesTheDefault) {
  const bool reopened = GetParam();
  TempDir dir;
  int index = 0;
  for (const auto& c : kDefaultCases) {
    SCOPED_TRACE(c.name);
    // Each case has a file of its own, since all use the same key and one case's value would
    // otherwise show up in the next.
    auto store = KvStore::open(dir.path() / fmt::format("case{}.db", index++));
    if (c.stored) put(*store, "Key", *c.stored);
    if (reopened) {
      ASSERT_TRUE(store->flush());
      store = reopen(store);
    }
    EXPECT_EQ(describe(readAs(*store, "Key", c.read, c.fallback)), describe(c.expected));
    // A key of another type still exists: the typed read gives its default, while hasKey and get
    // report what is really stored.
    EXPECT_EQ(store->hasKey("Key"), c.stored.has_value());
    EXPECT_EQ(store->get("Key").has_value(), c.stored.has_value());
    if (c.stored && store->get("Key")) {
      EXPECT_EQ(describe(*store->get("Key")), describe(*c.stored));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(KvStore, KvStoreDefaults, ::testing::Values(false, true),
                         [](const auto& tested) { return tested.param ? "Reopened" : "InMemory"; });

// --- Set, get, has and delete across a reopen ---

TEST(KvStoreTest, OnlyFlushedChangesSurviveAReopen) {
  TempDir dir;
  // The folder does not exist yet: open makes it.
  auto store = KvStore::open(dir.path() / "profile" / "store.db");
  // The s suffix matters for the texts with a nul inside: a plain literal would be cut at the nul
  // when turned into a string. The rest covers quoting, both ends of the integer range, and floats
  // that a conversion through text or a number comparison could lose.
  std::vector<KvStore::Entry> expected = {
      {"TotalCoinsEarned", 1000},
      {"BallsTypeList.ToString()3", "WIDE"s},
      {"", "an empty key is a key too"s},
      {"Ünïcødé ключ 🏏", "✓ values too"s},
      {"it's'); DROP TABLE kv; --", 42},
      {"nul\0inside"s, "and\0here"s},
      {"Max", std::numeric_limits<int32_t>::max()},
      {"Min", std::numeric_limits<int32_t>::min()},
      {"RunRate", 0.1f},
      {"NegativeZero", -0.0f},
      {"Infinity", std::numeric_limits<float>::infinity()},
      {"NaN", std::numeric_limits<float>::quiet_NaN()},
      {"Tiny", std::numeric_limits<float>::denorm_min()},
      {"EmptyText", ""s},
      {"Scorecard", std::string(100000, 's') + "end"},
  };
  for (const auto& [key, value] : expected) put(*store, key, value);
  EXPECT_TRUE(store->hasUnflushedChanges());
  ASSERT_TRUE(store->flush());
  EXPECT_FALSE(store->hasUnflushedChanges());

  // A flushed delete and a flushed change of type.
  store->deleteKey("Tiny");
  store->setString("RunRate", "now a text");
  ASSERT_TRUE(store->flush());
  std::erase_if(expected, [](const auto& e) { return e.key == "Tiny"; });
  // The result is used without comparing it with end(), so "RunRate" must stay in the list above.
  std::find_if(expected.begin(), expected.end(), [](const auto& e) { return e.key == "RunRate"; })->value =
      "now a text"s;

  // Unflushed changes are read at once and lost with the process.
  store->setInt("Max", 5);
  store->setString("Lost", "never flushed");
  store->deleteKey("Min");
  EXPECT_EQ(store->getInt("Max"), 5);
  EXPECT_EQ(store->getString("Lost"), "never flushed");
  EXPECT_FALSE(store->hasKey("Min"));

  // Of the unflushed changes nothing may remain: Max is back at its limit, Min exists again and
  // Lost is absent, which is just what `expected` still says.
  store = reopen(store);
  // entries() is compared line by line, so the expected list is put into the same order, by key.
  std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
  EXPECT_EQ(describe(store->entries()), describe(expected));
  EXPECT_FALSE(store->hasUnflushedChanges());

  // Writing the value a key holds changes nothing; a float's sign is part of its value.
  store->setInt("Max", std::numeric_limits<int32_t>::max());
  // NaN is not equal to itself, so a store that compared floats with == would count this as a
  // change.
  store->setFloat("NaN", std::numeric_limits<float>::quiet_NaN());
  EXPECT_FALSE(store->hasUnflushedChanges());
  // Here == would err the other way: 0.0 equals -0.0 as a number, yet the new sign must be kept.
  store->setFloat("NegativeZero", 0.0f);
  EXPECT_TRUE(store->hasUnflushedChanges());

  store->deleteAll();
  // Set after deleteAll but before the flush, so the flush must carry out both in that order;
  // deleting last would lose this key.
  store->setInt("AfterDeleteAll", 1);
  ASSERT_TRUE(store->flush());
  store = reopen(store);
  EXPECT_EQ(describe(store->entries()), describe({{"AfterDeleteAll", 1}}));
}

TEST(KvStoreTest, EmptyPathKeepsTheStoreInMemory) {
  auto store = KvStore::open("");
  store->setInt("TotalCoinsEarned", 1200);
  EXPECT_TRUE(store->flush());
  EXPECT_FALSE(store->hasUnflushedChanges());
  EXPECT_EQ(store->getInt("TotalCoinsEarned"), 1200);
  EXPECT_TRUE(store->file().empty());
  // Another store opened the same way starts empty, so in-memory stores share nothing.
  EXPECT_FALSE(KvStore::open("")->hasKey("TotalCoinsEarned"));
}

// --- A writer killed at any moment loses nothing it flushed ---

constexpr int32_t kKeptBalls = 30;

std::string ballKey(int32_t ball) {
  return fmt::format("Ball{}", ball);
}
std::string scorecard(int32_t ball) {
  // The letter changes with each ball and repeats after 26, so a scorecard left from the ball
  // before cannot pass for the current one.
  return std::string(6000, static_cast<char>('a' + ball % 26));
}

// Saves a match after every ball, as the game does, and reports each finished flush through the pipe.
[[noreturn]] void playAndSave(const fs::path& file, int reportFd) {
  auto store = KvStore::open(file);
  // The parent is expected to kill this process long before the loop ends; a normal exit makes the
  // test fail.
  for (int32_t ball = 1; ball < 1'000'000; ++ball) {
    store->setInt("Ball", ball);
    store->setString(ballKey(ball), std::to_string(ball));
    // Keeps the latest 30 balls: ball 31 deletes Ball1. For the first 30 balls the key named here
    // was never set, so deleting an absent key must do no harm.
    store->deleteKey(ballKey(ball - kKeptBalls));
    store->setFloat("RunRate", static_cast<float>(ball) * 0.25f);
    store->setString("Scorecard", scorecard(ball));  // spans pages, so a flush takes a while to write
    // _exit skips the exit handlers and stream buffers inherited from the test process at the
    // fork. The codes 2 and 3 tell a failed flush from a failed report in the parent's message.
    if (!store->flush()) _exit(2);
    // Reported after the flush has returned, so every number in the pipe stands for a ball that
    // must survive. Writes this small to a pipe are not split, so the parent reads whole numbers.
    if (write(reportFd, &ball, sizeof ball) != sizeof ball) _exit(3);
    store->setInt("Unflushed", ball);  // goes out with the next ball's flush
  }
  _exit(0);
}

TEST(KvStoreCrashTest, KilledWriterLosesNoFlushedValue) {
  // The seed is fixed, so each run draws the same counts and delays, though where a kill lands
  // still depends on timing.
  std::mt19937 random(20240601);
  for (int attempt = 0; attempt < 6; ++attempt) {
    SCOPED_TRACE(fmt::format("attempt {}", attempt));
    TempDir dir;
    const fs::path file = dir.path() / "profile.db";
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      playAndSave(file, pipeFds[1]);
    }
    // The parent must give up its own copy of the write end, or the reads after the kill would
    // wait forever instead of meeting the end of the pipe.
    close(pipeFds[1]);
    const int reportsBeforeKill = std::uniform_int_distribution<int>(1, 150)(random);
    int32_t lastFlushed = 0;
    int32_t ball = 0;
    // Each read waits for a report, so the child is known to have got this far. The loop also ends
    // early if the child exits and closes the pipe.
    for (int i = 0; i < reportsBeforeKill && read(pipeFds[0], &ball, sizeof ball) == sizeof ball; ++i) {
      lastFlushed = ball;
    }
    // A random wait of up to 3 milliseconds spreads the kills over the stages of a ball instead of
    // placing them all just after a report.
    usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
    kill(child, SIGKILL);
    int status = 0;
    // Once the child has been reaped nothing more can enter the pipe, so the read that follows
    // finds the last report it sent.
    waitpid(child, &status, 0);
    while (read(pipeFds[0], &ball, sizeof ball) == sizeof ball) lastFlushed = ball;
    close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << WEXITSTATUS(status);
    ASSERT_GT(lastFlushed, 0);

    LogCapture log;
    auto store = KvStore::open(file);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.problems().empty()) << log.problems().front();
    EXPECT_FALSE(fs::exists(withSuffix(file, ".corrupt-1")));
    // The kill may land after a commit and before its report: then one more ball is saved.
    const int32_t saved = store->getInt("Ball");
    EXPECT_GE(saved, lastFlushed);
    EXPECT_LE(saved, lastFlushed + 1);
    // Every flush is whole: the saved ball's keys are all there, and nothing of a later ball.
    for (int32_t b = std::max(1, saved - kKeptBalls + 1); b <= saved; ++b) {
      // With 50 saved this covers Ball21 to Ball50, and below that Ball20 must be gone and Ball51
      // not yet there. With fewer than 30 saved it starts at ball 1.
      EXPECT_EQ(store->getString(ballKey(b)), std::to_string(b)) << "ball " << b;
    }
    EXPECT_FALSE(store->hasKey(ballKey(saved - kKeptBalls)));
    EXPECT_FALSE(store->hasKey(ballKey(saved + 1)));
    EXPECT_EQ(store->getFloat("RunRate"), static_cast<float>(saved) * 0.25f);
    EXPECT_EQ(store->getString("Scorecard"), scorecard(saved));
    // Set after each flush, it is always one ball behind in the file. When the first ball is saved
    // the key is absent and its default 0 is also saved - 1.
    EXPECT_EQ(store->getInt("Unflushed"), saved - 1);
  }
}

// A limit on the size of every file this process writes stands in for a full disk, even for root: a write
// past it fails (and raises SIGXFSZ, ignored while the limit holds).
void limitFileSize(rlim_t limit) {
  rlimit limits{};
  getrlimit(RLIMIT_FSIZE, &limits);
  // Only the soft limit changes, as lowering the hard one could not be undone without privileges.
  // Asking for RLIM_INFINITY therefore gives back as much as the hard limit allows.
  limits.rlim_cur = std::min(limit, limits.rlim_max);
  setrlimit(RLIMIT_FSIZE, &limits);
  // SIGXFSZ ends the process by default. Ignored, it lets the write return an error that the store
  // can handle.
  signal(SIGXFSZ, limit == RLIM_INFINITY ? SIG_DFL : SIG_IGN);
}

// --- A corrupt file is moved aside and a fresh store starts ---

struct CorruptCase {
  const char* name;
  void (*spoil)(const fs::path& file);
};

// 400 values of 200 bytes make 80,000 bytes, so a file cut in half has lost real content. The
// store closes on return, which leaves the callers a file that nobody holds open.
void writeProfile(const fs::path& file) {
  auto store = KvStore::open(file);
  for (int i = 0; i < 400; ++i) store->setString(fmt::format("Player{}", i), std::string(200, 'p'));
  ASSERT_TRUE(store->flush());
}

const CorruptCase kCorruptCases[] = {
    {"garbage bytes with a log beside them",
     [](const fs::path& file) {
       writeBytes(file, std::string(5000, '\x5a'));
       writeBytes(withSuffix(file, "-wal"), "not a log either");
     }},
    {"truncated database",
     [](const fs::path& file) {
       writeProfile(file);
       fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"layout of a newer game",
     [](const fs::path& file) {
       writeProfile(file);
       // The header's user version, at byte 60, names the layout.
       std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
       // Opening for both input and output keeps the existing content, so these four bytes alone
       // change and the file is otherwise a sound database.
       f.seekp(60);
       // The length is given because the bytes begin with nuls. The header stores its numbers high
       // byte first, so this reads as version 7.
       f.write("\0\0\0\x07", 4);
     }},
    {"folder in its place",
     [](const fs::path& file) {
       // The file inside gives snapshot something to compare, which shows that the folder was
       // moved whole.
       fs::create_directory(file);
       writeBytes(file / "inside", "kept");
     }},
};

// What lies at the path and beside it, by suffix: a size and a hash of each content. An empty log, which
// opening the file may leave, holds nothing and is left out.
std::map<std::string, std::string> snapshot(const fs::path& file) {
  std::map<std::string, std::string> files;
  for (const std::string suffix : {"", "-wal", "-journal"}) {
    const fs::path path = withSuffix(file, suffix);
    const bool folder = fs::is_directory(path);
    // A folder is recorded through its "inside" file and marked as a folder, so it cannot match a
    // plain file with the same bytes.
    if (!folder && !fs::exists(path)) continue;
    const std::string bytes = readBytes(folder ? path / "inside" : path);
    if (!suffix.empty() && bytes.empty()) continue;
    files[suffix] = fmt::format("{}{} bytes, hash {:x}", folder ? "folder holding " : "", bytes.size(),
                                std::hash<std::string>{}(bytes));
  }
  return files;
}

TEST(KvStoreCorruptTest, CorruptFileIsMovedAsideAndAFreshStoreStarts) {
  for (const auto& c : kCorruptCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir.path() / "profile.db";
    std::vector<std::map<std::string, std::string>> spoiled;
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE(fmt::format("corrupt file {}", round));
      // Round two starts with the fresh store that round one left here; it has to go so that the
      // damage is done to an empty place. In round one there is nothing to remove, which is no
      // error.
      fs::remove(file);
      c.spoil(file);
      // Taken before the store opens, because opening moves the file away and these are the
      // contents to find under the new name.
      spoiled.push_back(snapshot(file));
      {
        LogCapture log;
        auto store = KvStore::open(file);
        EXPECT_TRUE(store->entries().empty());
        const auto problems = log.problems();
        // An assertion and not an expectation, since problems[0] is read next.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(file.string()), std::string::npos) << problems[0];
        store->setInt("Fresh", round);
        EXPECT_TRUE(store->flush());
      }
      // The store above was closed at the end of its block, so this reads the replacement from
      // disk and shows that it saves as usual.
      EXPECT_EQ(KvStore::open(file)->getInt("Fresh"), round);
    }
    // The second corrupt file took the next name and left the first one alone.
    EXPECT_EQ(snapshot(withSuffix(file, ".corrupt-1")), spoiled[0]);
    EXPECT_EQ(snapshot(withSuffix(file, ".corrupt-2")), spoiled[1]);
  }
}

TEST(KvStoreCorruptTest, FullDiskAtOpenLeavesTheProfileInPlace) {
  TempDir dir;
  const fs::path file = dir.path() / "profile.db";
  {
    auto store = KvStore::open(file);
    store->setInt("TotalCoinsEarned", 1500);
    ASSERT_TRUE(store->flush());
  }
  {
    // Built first and so destroyed last: the store closes while the limit still holds, and the
    // limit is lifted even if something below leaves the block early. With a limit of 0 no file
    // can take a single byte.
    struct NothingWritable {
      NothingWritable() { limitFileSize(0); }
      ~NothingWritable() { limitFileSize(RLIM_INFINITY); }
    } nothingWritable;
    LogCapture log;
    auto store = KvStore::open(file);
    // Counted right after the open, so the one problem comes from opening and not from the flush
    // below.
    EXPECT_EQ(log.problems().size(), 1u);
    store->setInt("TotalCoinsEarned", 0);
    EXPECT_FALSE(store->flush());
  }
  // Failing to write says nothing against the content, so the profile must not be treated as
  // corrupt and moved aside; the coins are still 1500 and not the 0 set meanwhile.
  EXPECT_FALSE(fs::exists(withSuffix(file, ".corrupt-1")));
  EXPECT_EQ(KvStore::open(file)->getInt("TotalCoinsEarned"), 1500);
}

TEST(KvStoreCorruptTest, AReadOnlyOpenReportsADamagedFileAndTouchesNothing) {
  for (const auto& c : kCorruptCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir.path() / "profile.db";
    c.spoil(file);
    // The same damage that a normal open moves aside must here stay as it is, so the files are
    // compared before and after.
    const auto before = snapshot(file);
    std::string problem;
    bool damaged = false;
    EXPECT_EQ(KvStore::openReadOnly(file, problem, damaged), nullptr);
    EXPECT_TRUE(damaged) << problem;
    EXPECT_FALSE(problem.empty());
    EXPECT_EQ(snapshot(file), before);
    EXPECT_FALSE(fs::exists(withSuffix(file, ".corrupt-1")));
  }
  TempDir dir;
  const fs::path sound = dir.path() / "profile.db";
  writeProfile(sound);
  std::string problem;
  bool damaged = false;
  auto store = KvStore::openReadOnly(sound, problem, damaged);
  ASSERT_NE(store, nullptr) << problem;
  EXPECT_EQ(store->entries().size(), 400u);
  EXPECT_FALSE(store->saves());
  // The store takes the change in memory, but flush must refuse it, and the reopened file shows
  // that the key did not get there.
  store->setInt("TotalCoinsEarned", 1);
  EXPECT_FALSE(store->flush());
  EXPECT_FALSE(KvStore::open(sound)->hasKey("TotalCoinsEarned"));
}

// --- A profile that cannot be written is played as it stands, and saves nothing ---

// Runs `body` in a child process where file permissions hold (as root: as the user nobody) and returns
// what it returned, so that the parent can check it.
std::string inAChildWithoutRoot(const fs::path& folder, const std::function<std::string()>& body) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    constexpr uid_t kNobody = 65534;
    // Root is not held back by permission bits, so the child gives root up. The order counts: the
    // folder is handed over and the group changed while still root, because neither is allowed
    // after setuid.
    if (geteuid() == 0 &&
        (chown(folder.c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
      _exit(2);
    }
    const std::string result = body();
    const bool written =
        write(pipeFds[1], result.data(), result.size()) == static_cast<ssize_t>(result.size());
    _exit(written ? 0 : 3);
  }
  // Without this the read loop would not see the end of the pipe, as the parent itself would still
  // hold a write end.
  close(pipeFds[1]);
  std::string result;
  char buffer[256];
  // Reads to the end before waiting for the child: a child blocked on a full pipe could not exit,
  // and the two would wait for each other.
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    result.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // A failure comes back as text too, so it appears in the caller's comparison instead of passing
  // unnoticed.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return fmt::format("the child failed ({})", status);
  return result;
}

struct ReadOnlyCase {
  const char* name;
  fs::perms folder, file;
};

TEST(KvStoreReadOnlyTest, AProfileThatCannotBeWrittenIsReadAndSaysOnceItSavesNothing) {
  // The execute bit stays because on a folder it is what lets a process reach the files within.
  constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::owner_exec;
  constexpr fs::perms kFolder = fs::perms::owner_all, kFile = fs::perms::owner_read | fs::perms::owner_write;
  const ReadOnlyCase cases[] = {
      {"read-only folder", kReadOnly, kFile},
      {"write-protected file", kFolder, fs::perms::owner_read},
      {"both", kReadOnly, fs::perms::owner_read},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path folder = dir.path() / "profile";
    fs::create_directories(folder);
    // mkdtemp makes the folder for its owner alone, so another user needs the execute bit to pass
    // through to the profile folder.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_exec);  // nobody may come in
    // The child ends with _exit and its test failures would be lost, so the body packs what it saw
    // into one string and the parent checks that.
    const std::string seen = inAChildWithoutRoot(folder, [&] {
      const fs::path file = folder / "profile.db";
      {
        auto store = KvStore::open(file);
        store->setInt("TotalCoinsEarned", 5555);
        if (!store->flush()) return std::string("the first flush failed");
      }
      fs::permissions(file, c.file);
      fs::permissions(folder, c.folder);
      std::vector<std::string> said;
      int coins = 0;
      bool saves = true, flushed = true;
      {
        LogCapture log;
        auto store = KvStore::open(file);
        coins = store->getInt("TotalCoinsEarned");
        saves = store->saves();
        store->setInt("TotalCoinsEarned", 1);
        // || calls the second flush only when the first fails, so on the expected path both are
        // refused, and there must still be a single message.
        flushed = store->flush() || store->flush();
        said = log.problems();
      }
      // Permissions are restored after the store has closed, so that the next open and the removal
      // of the folder are not hindered.
      fs::permissions(folder, kFolder);
      fs::permissions(file, kFile);
      const int kept = KvStore::open(file)->getInt("TotalCoinsEarned");
      // A store that cannot save must say so and must not also promise that its changes wait for a
      // later flush.
      const bool plain = said.size() == 1 && said[0].find("will not be saved") != std::string::npos &&
                         said[0].find("kept for the next flush") == std::string::npos;
      return fmt::format("coins {}, saves {}, flushed {}, said once {}, kept {}", coins, saves, flushed,
                         plain, kept) +
             (plain ? "" : fmt::format(" ({})", fmt::join(said, " | ")));
    });
    EXPECT_EQ(seen, "coins 5555, saves false, flushed false, said once true, kept 5555");
  }
}

// --- A change of the coin wallet makes a flush due ---

TEST(KvStoreTest, AChangeOfAWatchedKeyMakesAFlushDueUntilOneSucceeds) {
  TempDir dir;
  auto store = KvStore::open(dir.path() / "profile.db");
  store->setInt("TotalCoinsEarned", 1000);
  // The key is watched from here on, after its first value was set.
  store->flushChangesOf("TotalCoinsEarned");
  // The steps run on one store and build on each other. When everything is deleted the coins have
  // already gone with an earlier flushed delete, so the watched key does not change and no flush
  // is due, although "Other" disappears.
  const struct {
    const char* step;
    void (*apply)(KvStore&);
    bool due;
  } steps[] = {
      {"another key", [](KvStore& s) { s.setInt("Other", 1); }, false},
      {"the same coins again", [](KvStore& s) { s.setInt("TotalCoinsEarned", 1000); }, false},
      {"new coins", [](KvStore& s) { s.setInt("TotalCoinsEarned", 1200); }, true},
      {"a flush", [](KvStore& s) { s.flush(); }, false},
      {"the coins deleted", [](KvStore& s) { s.deleteKey("TotalCoinsEarned"); }, true},
      {"a flush", [](KvStore& s) { s.flush(); }, false},
      {"everything deleted, coins absent", [](KvStore& s) { s.deleteAll(); }, false},
      {"coins again", [](KvStore& s) { s.setInt("TotalCoinsEarned", 5); }, true},
  };
  for (const auto& step : steps) {
    step.apply(*store);
    EXPECT_EQ(store->flushDue(), step.due) << step.step;
  }
  store->flush();
  EXPECT_EQ(reopen(store)->getInt("TotalCoinsEarned"), 5);
}

// --- A flush the disk refuses keeps the changes ---

// Each comes after the store opened: a file that cannot be written at the open makes a read-only store
// (KvStoreReadOnlyTest).
struct Refusal {
  const char* name;
  void (*refuse)(const fs::path& file);
  void (*allow)(const fs::path& file);  // none: the refusal lasts as long as the store's connection
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
  *out << refusal.name;
}

uintmax_t largestFile(const fs::path& file) {
  uintmax_t largest = 0;
  // These are the files SQLite keeps for a database with a write-ahead log. One that does not
  // exist sets the error code and is passed over.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(withSuffix(file, suffix), ec);
    if (!ec) largest = std::max(largest, size);
  }
  return largest;
}

// The limit applies to the total size of a file, not to what is added, so it is set 64 KiB above
// the largest one: a flush can begin to write but not finish a big change.
const Refusal kRefusals[] = {
    {"DiskFull", [](const fs::path& file) { limitFileSize(largestFile(file) + 64 * 1024); },
     [](const fs::path&) { limitFileSize(RLIM_INFINITY); }},
};

// Lifts the refusal at the end of the test even when an assertion stops it early.
class Refused {
 public:
  Refused(const Refusal& refusal, fs::path file) : refusal_(refusal), file_(std::move(file)) {
    refusal_.refuse(file_);
  }
  ~Refused() { lift(); }
  void lift() {
    // The flag makes a second call do nothing, so a test may lift the refusal itself and the
    // destructor will not do it again. `refusal_` is a reference, so the case must outlive this
    // object.
    if (active_ && refusal_.allow) refusal_.allow(file_);
    active_ = false;
  }

 private:
  const Refusal& refusal_;
  fs::path file_;
  bool active_ = true;
};

class KvStoreRefusedFlush : public ::testing::TestWithParam<Refusal> {};

TEST_P(KvStoreRefusedFlush, KeepsTheChangesAndTheFileAsItWas) {
  const Refusal& refusal = GetParam();
  TempDir dir;
  const fs::path file = dir.path() / "profile.db";
  {
    auto store = KvStore::open(file);
    store->setInt("TotalCoinsEarned", 1000);
    ASSERT_TRUE(store->flush());
  }
  auto store = KvStore::open(file);
  // Declared after the store, so it is destroyed first and the refusal is lifted before the store
  // closes. It is filled only once the store is open, as the refusal must not affect the opening.
  std::optional<Refused> refused;
  refused.emplace(refusal, file);

  // Far more than the refusal lets through, so a write would be cut off part of the way.
  store->setInt("TotalCoinsEarned", 1500);
  // A million bytes of text against a margin of 64 KiB.
  for (int i = 0; i < 1000; ++i) store->setString(ballKey(i), std::string(1000, 'b'));
  LogCapture log;
  EXPECT_FALSE(store->flush());
  EXPECT_FALSE(store->flush());
  EXPECT_EQ(log.problems().size(), 1u) << "a failing flush logs once";
  EXPECT_TRUE(store->hasUnflushedChanges());
  EXPECT_EQ(store->getInt("TotalCoinsEarned"), 1500);
  {
    // A second store on the same file sees what was committed: the coins as first flushed and none
    // of the thousand keys, although the first store still reads 1500 from memory.
    auto onDisk = KvStore::open(file);
    EXPECT_EQ(describe(onDisk->entries()), describe({{"TotalCoinsEarned", 1000}}));
  }

  if (!refusal.allow) return;
  refused->lift();
  // Nothing is set again: the flush must write the changes kept since the refused ones, which
  // makes 1000 ball keys and the coins, 1001 entries.
  ASSERT_TRUE(store->flush());
  EXPECT_FALSE(store->hasUnflushedChanges());
  store = reopen(store);
  EXPECT_EQ(store->getInt("TotalCoinsEarned"), 1500);
  EXPECT_EQ(store->getString(ballKey(999)), std::string(1000, 'b'));
  EXPECT_EQ(store->entries().size(), 1001u);
}

INSTANTIATE_TEST_SUITE_P(KvStore, KvStoreRefusedFlush, ::testing::ValuesIn(kRefusals),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace crease
