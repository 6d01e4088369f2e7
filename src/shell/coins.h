#pragma once
// The coin wallet's arithmetic: gains stop at the cap instead of wrapping round, however many coins a
// bonus or a win brings; the cap is the most the coin counters of the screens show (seven digits).

#include <algorithm>
#include <cstdint>
#include <limits>

namespace crease {

constexpr int32_t kMaxCoins = 9'999'999;

// A balance already above the cap (an older or damaged profile) keeps what it has; spending works as usual.
constexpr int32_t addCoins(int32_t wallet, int64_t change) {
  const int64_t ceiling = std::max<int64_t>(kMaxCoins, wallet);
  return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(wallet) + change,
                                                  std::numeric_limits<int32_t>::min(), ceiling));
}

}  // namespace crease
