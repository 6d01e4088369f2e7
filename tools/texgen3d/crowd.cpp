/*
 * Paints a stand as a grid of seats, working down the image row by row and drawing back to front
 * within each row. What happens at a seat comes from hashes of its column and row, with a
 * different seed offset for each trait so that shirt, skin and posture vary independently.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "painters.h"

namespace crease::texgen3d {

// Rows of seats, each row a step: the riser in shadow, then the seats, with seated people in front.
Image paintCrowd(const StandLook& look) {
  // Rows come out 512 / 24 = 21 pixels high, so they cover 504 pixels and the bottom 8 keep the
  // step colour.
  constexpr int W = 1024, H = 512, kRows = 24, kRowH = H / kRows, kSeatW = 24;
  Image img(W, H, look.step);
  static const std::array<uint32_t, 12> shirts = {0xe23b3b, 0x2f6fde, 0xf2d43a, 0xffffff, 0x2da44e, 0xf28c28,
                                                  0x8a3fd1, 0x1c1c1c, 0xf06292, 0x00a3a3, 0xb0b0b0, 0x7a4a2a};
  static const std::array<uint32_t, 5> skins = {0xf1c9a5, 0xd9a47c, 0xb57b53, 0x8d5a3b, 0x5c3a24};
  for (int r = 0; r < kRows; ++r) {
    const float top = static_cast<float>(r * kRowH);
    img.fillRect(0, top, W, top + 3, look.step * 0.55f);                  // riser shadow
    img.fillRect(0, top + 3, W, top + kRowH - 2, look.seat);              // seat backs
    img.fillRect(0, top + kRowH - 2, W, top + kRowH, look.step * 1.15f);  // the step's lit edge
    for (int s = 0; s < W / kSeatW; ++s) {
      const float cx = static_cast<float>(s * kSeatW) + kSeatW / 2.0f + (hash01(look.seed, s, r) - 0.5f) * 6;
      img.fillRect(cx - 9, top + 5, cx + 9, top + 7, look.seat * 1.25f);  // seat top highlight
      if (hash01(look.seed + 1, s, r) > look.occupancy) continue;
      // The modulo keeps the index inside the array should the hash be exactly 1.
      const Rgb shirt =
          mix(hex(shirts[static_cast<size_t>(hash01(look.seed + 2, s, r) * shirts.size()) % shirts.size()]),
              look.shirtTint, 0.35f);
      const Rgb skin =
          hex(skins[static_cast<size_t>(hash01(look.seed + 3, s, r) * skins.size()) % skins.size()]);
      // A standing head reaches up to top + 7 - 4 - 4 = top - 1, into the row above, which is
      // already painted and so cannot cover it.
      const float standing = hash01(look.seed + 4, s, r) > 0.85f ? -4.0f : 0.0f;
      img.fillEllipse(cx, top + 15 + standing, 8, 6, shirt);  // shoulders and body
      img.fillEllipse(cx, top + 7 + standing, 4, 4, skin);    // head
      if (hash01(look.seed + 5, s, r) > 0.93f)
        img.fillRect(cx + 5, top + 1 + standing, cx + 8, top + 9, shirt * 1.2f);
    }
  }
  img.grain(look.seed + 9, 0.12f, 16);
  return img;
}

}  // namespace crease::texgen3d
