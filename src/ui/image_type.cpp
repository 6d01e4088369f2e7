/*
 * Expands the picture lists first as +1 per entry, to check the hand-written counts at compile
 * time, then as strings, to build the name table that imageTypeName indexes by value.
 */
#include "ui/image_type.h"

#include <array>

namespace crease {

namespace {
#define CREASE_IMAGE_COUNT(name) +1
static_assert(0 CREASE_IMAGE_TYPES(CREASE_IMAGE_COUNT) == kCatalogueImageCount);
static_assert(0 CREASE_IMAGE_TYPES(CREASE_IMAGE_COUNT)
                  CREASE_GAME_IMAGE_TYPES(CREASE_IMAGE_COUNT) == kImageTypeCount);
#undef CREASE_IMAGE_COUNT

constexpr std::array<std::string_view, kImageTypeCount> kNames = {
#define CREASE_IMAGE_NAME(name) #name,
    CREASE_IMAGE_TYPES(CREASE_IMAGE_NAME) CREASE_GAME_IMAGE_TYPES(CREASE_IMAGE_NAME)
#undef CREASE_IMAGE_NAME
};
}  // namespace

std::string_view imageTypeName(IMAGE_TYPE id) {
  const int v = static_cast<int>(id);
  // The range test is needed because an id can be cast from any int.
  return v >= 0 && v < kImageTypeCount ? kNames[static_cast<size_t>(v)] : std::string_view{};
}

}  // namespace crease
