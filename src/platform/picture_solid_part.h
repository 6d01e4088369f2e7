#pragma once
// The solid part of a picture that is not opaque all over: a rectangle of it in which every texel is
// fully opaque (a panel's inside within its rounded, shadowed frame). Drawn over other pictures, that
// part hides them, so the GUI pass leaves out what lies under it. The packer finds it and writes it
// beside the picture as NAME.solid (four whole texel numbers, or nothing when it has none).

#include <cstdint>
#include <filesystem>
#include <optional>

namespace crease {

struct SolidPart {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // texels of the full-size picture, ends excluded; rows from the top
};

// Grown from the picture's middle while every texel taken in is opaque; nothing when the middle is not
// opaque or the part would be smaller than kMinSide on a side. `rgba` is straight RGBA8, rows from the top.
std::optional<SolidPart> findSolidPart(int width, int height, const uint8_t* rgba);
inline constexpr int kMinSolidSide = 32;

std::filesystem::path solidPartFile(const std::filesystem::path& picture);
bool writeSolidPart(const std::filesystem::path& file, const std::optional<SolidPart>& part);
// Nothing when the file is missing, empty or not a rectangle inside a picture of this size.
std::optional<SolidPart> readSolidPart(const std::filesystem::path& file, int width, int height);

}  // namespace crease
