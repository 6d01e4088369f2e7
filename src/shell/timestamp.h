#pragma once
// The 64-bit serialised form of a date-time kept in the profile store: the tick count (100-nanosecond
// units since the start of year 1) in the low 62 bits and the kind (unspecified, universal, local) in the
// top two. The game writes universal times.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace crease {

using SystemTime = std::chrono::system_clock::time_point;

int64_t serialiseDateTime(SystemTime t);
SystemTime deserialiseDateTime(int64_t value);
// The decimal text of a signed 64-bit integer, or none when the text is not one.
std::optional<int64_t> parseInt64(const std::string& text);

}  // namespace crease
