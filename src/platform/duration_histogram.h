#pragma once
// Frame times for the run report in a fixed amount of memory, however long the session: counts in
// buckets 2% wide from 1 microsecond to 100 seconds, so a percentile is within 2% of the exact one.

#include <array>
#include <cstdint>

namespace crease {

class DurationHistogram {
 public:
  void add(double ms);
  // The time below which a share p (0 to 1) of the samples lie, as sorting them all would give it
  // (the sample at rank p * (count - 1), rounded); 0 when there are none.
  double percentile(double p) const;
  uint64_t count() const { return count_; }

 private:
  static constexpr double kSmallestMs = 0.001;
  static constexpr double kGrowth = 1.02;
  static constexpr int kBuckets = 931;  // kSmallestMs * kGrowth^931 is just over 100 s
  static int bucketOf(double ms);

  // Bucket 0 holds everything below the smallest time, the last one everything above the largest.
  std::array<uint64_t, kBuckets + 2> counts_{};
  uint64_t count_ = 0;
  double min_ = 0, max_ = 0;
};

}  // namespace crease
