#include "platform/random.h"

#include <random>

namespace crease {

namespace {
struct Source {
  std::mt19937_64 engine{0x5eed};
  uint64_t seed = 0x5eed;
};
Source& source() {
  static Source s;
  return s;
}
}  // namespace

void Random::seed(uint64_t s) {
  source().seed = s;
  source().engine.seed(s);
}

uint64_t Random::currentSeed() { return source().seed; }

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejection sampling keeps the draw uniform and the sequence the same on every platform.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do r = source().engine();
  while (r >= limit);
  return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::value() {
  // 24 random bits over [0, 2^24] so both ends can occur.
  const uint64_t r = source().engine() % ((1u << 24) + 1);
  return static_cast<float>(static_cast<double>(r) / static_cast<double>(1u << 24));
}

float Random::range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace crease
