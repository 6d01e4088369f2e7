/*
 * Finds the largest opaque block that grows out of a picture's middle and keeps it in a small text
 * file beside the picture. The search starts from one texel and pushes the four sides outward in
 * turn. Writer and reader share one format, four numbers or an empty file, so a picture without
 * such a block comes back as nullopt.
 */
#include "platform/picture_solid_part.h"

#include <fstream>

namespace crease {

std::optional<SolidPart> findSolidPart(int width, int height, const uint8_t* rgba) {
  if (width <= 0 || height <= 0 || !rgba) return std::nullopt;
  auto opaque = [&](int x, int y) { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3] == 255; };
  auto rowOpaque = [&](int y, int x0, int x1) {
    for (int x = x0; x < x1; ++x)
      if (!opaque(x, y)) return false;
    return true;
  };
  auto columnOpaque = [&](int x, int y0, int y1) {
    for (int y = y0; y < y1; ++y)
      if (!opaque(x, y)) return false;
    return true;
  };
  // Starts as the single middle texel, ends excluded: a 100x60 picture begins at {50, 30, 51, 31}.
  SolidPart p{width / 2, height / 2, width / 2 + 1, height / 2 + 1};
  if (!opaque(p.x0, p.y0)) return std::nullopt;
  // A side at a time, so the rectangle keeps to the middle rather than running along one edge.
  for (bool grew = true; grew;) {
    grew = false;
    // Only the new row is tested, over the present width; the rows already inside are known to be
    // opaque.
    if (p.y0 > 0 && rowOpaque(p.y0 - 1, p.x0, p.x1)) --p.y0, grew = true;
    if (p.y1 < height && rowOpaque(p.y1, p.x0, p.x1)) ++p.y1, grew = true;
    if (p.x0 > 0 && columnOpaque(p.x0 - 1, p.y0, p.y1)) --p.x0, grew = true;
    if (p.x1 < width && columnOpaque(p.x1, p.y0, p.y1)) ++p.x1, grew = true;
  }
  if (p.x1 - p.x0 < kMinSolidSide || p.y1 - p.y0 < kMinSolidSide) return std::nullopt;
  return p;
}

std::filesystem::path solidPartFile(const std::filesystem::path& picture) {
  std::filesystem::path f = picture;
  f.replace_extension(".solid");
  return f;
}

bool writeSolidPart(const std::filesystem::path& file, const std::optional<SolidPart>& part) {
  std::ofstream out(file, std::ios::trunc);
  // Without a part the file is still truncated to empty, which readSolidPart turns back into
  // nullopt.
  if (part) out << part->x0 << ' ' << part->y0 << ' ' << part->x1 << ' ' << part->y1 << '\n';
  return static_cast<bool>(out);
}

std::optional<SolidPart> readSolidPart(const std::filesystem::path& file, int width, int height) {
  std::ifstream in(file);
  SolidPart p;
  if (!(in >> p.x0 >> p.y0 >> p.x1 >> p.y1)) return std::nullopt;
  if (p.x0 < 0 || p.y0 < 0 || p.x1 > width || p.y1 > height || p.x1 - p.x0 < 1 || p.y1 - p.y0 < 1)
    return std::nullopt;
  return p;
}

}  // namespace crease
