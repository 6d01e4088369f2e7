/*
 * Feeds known sets of samples to a DurationHistogram and compares its percentiles with those of
 * the sorted samples.
 */
#include "platform/duration_histogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace crease {
namespace {

// Percentiles from the histogram against those of the sorted samples, for shapes frame times take.
TEST(DurationHistogram, PercentilesAreWithinTwoPercentOfTheExactOnes) {
  const struct {
    const char* shape;
    int count;
    std::function<double(int)> sample;
  } cases[] = {
      {"one value", 1, [](int) { return 4.2; }},
      {"steady frames", 10000, [](int) { return 16.6; }},
      {"an even spread", 1000, [](int i) { return 0.5 + i * 0.1; }},
      {"rare long stalls", 1000, [](int i) { return i % 50 == 0 ? 250.0 : 1.0; }},
      {"below a microsecond", 100, [](int i) { return i * 1e-6; }},
      {"beyond the largest bucket", 10, [](int i) { return 2e5 + i; }},
  };
  for (const auto& c : cases) {
    DurationHistogram histogram;
    std::vector<double> all;
    for (int i = 0; i < c.count; ++i) {
      histogram.add(c.sample(i));
      all.push_back(c.sample(i));
    }
    std::sort(all.begin(), all.end());
    for (const double p : {0.0, 0.5, 0.99, 1.0}) {
      // Nearest rank: of 1000 samples, p 0.99 gives 989.01 + 0.5, index 989. With a stall in every
      // 50, the top 20 samples are stalls, so that index must read 250.
      const double exact = all[static_cast<size_t>(p * static_cast<double>(all.size() - 1) + 0.5)];
      // The fixed floor is for samples at or near zero, where 2% would leave almost no room.
      const double tolerance = std::max(0.02 * exact, 0.001);
      EXPECT_NEAR(histogram.percentile(p), exact, tolerance) << c.shape << ", p" << p * 100;
    }
  }
  EXPECT_EQ(DurationHistogram().percentile(0.5), 0.0) << "no samples";
}

}  // namespace
}  // namespace crease
