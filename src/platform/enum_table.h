#pragma once
// One table of names per enumeration. An enumeration is written once as a list X(NAME, value); the
// macro makes the enum class and its table, and enumName / enumFromName / enumCount read the table:
//
//   #define CREASE_BALL_TYPE(X) X(GOOD_BALL, 0) X(NO_BALL, 1) X(WIDE_BALL, 2)
//   CREASE_ENUM(BALL_TYPE, CREASE_BALL_TYPE)
//
// Values may have gaps (a state list whose later values name clip slots); the table keeps value order.

#include <array>
#include <optional>
#include <string_view>

namespace crease {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

template <class E>
struct EnumTable;  // specialised by CREASE_ENUM

// The enumerator's name ("GOOD_BALL"); empty for a value outside the enumeration.
template <class E>
constexpr std::string_view enumName(E value) {
  for (const auto& e : EnumTable<E>::entries)
    if (e.value == value) return e.name;
  return {};
}

// The enumerator of that name, or none.
template <class E>
constexpr std::optional<E> enumFromName(std::string_view name) {
  for (const auto& e : EnumTable<E>::entries)
    if (e.name == name) return e.value;
  return std::nullopt;
}

// How many enumerators the enumeration has.
template <class E>
constexpr int enumCount() {
  return static_cast<int>(EnumTable<E>::entries.size());
}

// Whether the integer is one of the enumeration's values (data read back from the store).
template <class E>
constexpr bool isEnumValue(int value) {
  for (const auto& e : EnumTable<E>::entries)
    if (static_cast<int>(e.value) == value) return true;
  return false;
}

#define CREASE_ENUM_VALUE_(name, value) name = (value),
#define CREASE_ENUM_ENTRY_(name, value) EnumEntry<Enum>{Enum::name, #name},
#define CREASE_ENUM_COUNT_(name, value) +1

#define CREASE_ENUM(Type, LIST)                                                          \
  enum class Type : int { LIST(CREASE_ENUM_VALUE_) };                                    \
  template <>                                                                            \
  struct EnumTable<Type> {                                                               \
    using Enum = Type;                                                                   \
    static constexpr std::array<EnumEntry<Type>, 0 LIST(CREASE_ENUM_COUNT_)> entries = { \
        {LIST(CREASE_ENUM_ENTRY_)}};                                                     \
  };

}  // namespace crease
