/*
 * Sorts times into geometric buckets and answers percentiles by walking up the counts to the
 * wanted rank, so no sample is kept.
 */
#include "platform/duration_histogram.h"

#include <algorithm>
#include <cmath>

namespace crease {

int DurationHistogram::bucketOf(double ms) {
  if (!(ms >= kSmallestMs)) return 0;  // NaN too
  // 1 ms is 348.8 steps of 2% above 0.001 ms, so it lands in bucket 349.
  const double steps = std::log(ms / kSmallestMs) / std::log(kGrowth);
  return 1 + std::min(kBuckets, static_cast<int>(steps));
}

void DurationHistogram::add(double ms) {
  ++counts_[static_cast<size_t>(bucketOf(ms))];
  min_ = count_ == 0 ? ms : std::min(min_, ms);
  max_ = count_ == 0 ? ms : std::max(max_, ms);
  ++count_;
}

double DurationHistogram::percentile(double p) const {
  if (count_ == 0) return 0;
  // At most count_ - 1, so the walk below stops inside the array.
  const auto rank = static_cast<uint64_t>(std::clamp(p, 0.0, 1.0) * static_cast<double>(count_ - 1) + 0.5);
  uint64_t seen = 0;
  size_t bucket = 0;
  while (seen + counts_[bucket] <= rank) seen += counts_[bucket++];
  // The middle of the bucket (geometrically), never outside what was seen.
  const double middle = kSmallestMs * std::pow(kGrowth, static_cast<double>(bucket) - 0.5);
  return std::clamp(middle, min_, max_);
}

}  // namespace crease
