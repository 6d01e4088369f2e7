#pragma once
// The game's one seedable random source.

#include <cstdint>

namespace crease {

class Random {
 public:
  static void seed(uint64_t s);
  static uint64_t currentSeed();
  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int range(int minInclusive, int maxExclusive);
  // Uniform real in [minInclusive, maxInclusive].
  static float range(float minInclusive, float maxInclusive);
  // Uniform real in [0, 1].
  static float value();
};

}  // namespace crease
