#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/kvstore.h"

namespace {

namespace fs = std::filesystem;

// A store on a real file in a fresh temporary folder, holding a profile of the size a tournament leaves.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (fs::temp_directory_path() / "crease-kvstore-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    store_ = crease::KvStore::open(folder_.empty() ? fs::path() : folder_ / "profile.db");
    for (int i = 0; i < 500; ++i) store_->setInt(fmt::format("GroupTable{:02}", i), i);
    store_->flush();
  }
  ~BenchStore() {
    store_.reset();
    std::error_code ec;
    if (!folder_.empty()) fs::remove_all(folder_, ec);
  }
  crease::KvStore& operator*() { return *store_; }
  bool onDisk() const { return !folder_.empty(); }

 private:
  fs::path folder_;
  std::unique_ptr<crease::KvStore> store_;
};

// What the match saves after a ball: 100 keys of all three types, each with a new value.
void flushHundredChangedKeys(benchmark::State& state) {
  BenchStore store;
  if (!store.onDisk()) state.SkipWithError("no temporary folder");
  std::vector<std::string> keys;
  for (int i = 0; i < 100; ++i) keys.push_back(fmt::format("BallsTypeList.ToString(){}", i));
  int32_t ball = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++ball;
    for (int i = 0; i < 100; ++i) {
      if (i % 3 == 0) (*store).setInt(keys[i], ball + i);
      if (i % 3 == 1) (*store).setFloat(keys[i], static_cast<float>(ball) * 0.5f + static_cast<float>(i));
      if (i % 3 == 2) (*store).setString(keys[i], fmt::format("player {} faced ball {}", i, ball));
    }
    state.ResumeTiming();
    if (!(*store).flush()) state.SkipWithError("flush failed");
  }
}
BENCHMARK(flushHundredChangedKeys)->Unit(benchmark::kMillisecond);

void readOneKey(benchmark::State& state) {
  BenchStore store;
  for (auto _ : state) benchmark::DoNotOptimize((*store).getInt("GroupTable42"));
}
BENCHMARK(readOneKey);

}  // namespace
