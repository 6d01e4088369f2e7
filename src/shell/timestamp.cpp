#include "shell/timestamp.h"

#include <charconv>

namespace crease {

namespace {
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
// Ticks from the start of year 1 to the start of 1970.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
constexpr int64_t kTickMask = (int64_t{1} << 62) - 1;
constexpr uint64_t kUniversalKind = uint64_t{1} << 62;
}  // namespace

int64_t serialiseDateTime(SystemTime t) {
  const int64_t ticks = std::chrono::duration_cast<Ticks>(t.time_since_epoch()).count() + kUnixEpochTicks;
  return static_cast<int64_t>(static_cast<uint64_t>(ticks & kTickMask) | kUniversalKind);
}

SystemTime deserialiseDateTime(int64_t value) {
  // A local time is stored as its universal tick count too, so the kind bits change nothing here.
  const int64_t ticks = value & kTickMask;
  return SystemTime(std::chrono::duration_cast<SystemTime::duration>(Ticks(ticks - kUnixEpochTicks)));
}

std::optional<int64_t> parseInt64(const std::string& text) {
  int64_t v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return v;
}

}  // namespace crease
