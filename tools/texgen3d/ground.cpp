/*
 * Paints the textures of the ground and its surroundings, one independent function per surface.
 * Each starts from a base colour or computes every pixel, then lays details over it, so later
 * steps cover earlier ones. Seeds are fixed constants, and repeated patterns mostly use steps that
 * divide the image size so that they meet at the edges.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "painters.h"

namespace crease::texgen3d {

Image paintGrass() {
  constexpr int S = 512, kClump = 8;  // clumps of blades, a whole number of them across the tile
  Image img(S, S);
  const Rgb light = hex(0x68a743), dark = hex(0x4f8634);
  // The distance from the centre column picks the stripe: under 112 pixels is dark, over 128 is
  // light, with a blend between. Both side edges are light, so the stripes join up when the tile
  // repeats.
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      // Two stripes with a soft edge where the mower turned.
      const float t =
          std::clamp((std::abs(static_cast<float>(x) - 255.5f) - 120.0f) / 16.0f + 0.5f, 0.0f, 1.0f);
      const float clumps =
          fbm(11, static_cast<float>(x) / kClump, static_cast<float>(y) / kClump, S / kClump, 2, S / kClump);
      const float blades = hash01(7, x, y) * 0.5f + clumps * 0.5f;
      img.set(x, y, mix(dark, light, t) * (0.9f + 0.2f * blades));
    }
  img.grain(3, 0.18f, 64);
  return img;
}

Image paintPitch() {
  constexpr int W = 256, H = 2048;
  constexpr float kWidth = 10, kLength = 66;
  Image img(W, H);
  // col and row turn scene units into pixels, with x from -5 to 5 left to right and z from 33 at
  // the top to -33 at the bottom. For example, col(0) is 128 and row(0) is 1024. The loop below
  // does the inverse for each pixel's centre.
  auto col = [](float x) { return (x + kWidth / 2) / kWidth * W; };
  auto row = [](float z) { return (kLength / 2 - z) / kLength * H; };
  const Rgb straw = hex(0xc9b27a), worn = hex(0xa98d5a), grass = hex(0x7e9a4a);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const float sx = (static_cast<float>(x) + 0.5f) / W * kWidth - kWidth / 2;
      const float sz = kLength / 2 - (static_cast<float>(y) + 0.5f) / H * kLength;
      // Grass creeps in at the edges of the strip; the ends by the creases are worn by the bowlers.
      const float edge = std::clamp((std::abs(sx) - 3.6f) / 1.2f, 0.0f, 1.0f);
      // Wear is strongest on the centre line at 27.5 units from the middle, and fades out over 5
      // units lengthwise and 2.5 across. At sx 1.25 and sz 30 it is 0.5 * 0.5 = 0.25.
      const float wear = std::clamp(1 - std::abs(std::abs(sz) - 27.5f) / 5.0f, 0.0f, 1.0f) *
                         std::clamp(1 - std::abs(sx) / 2.5f, 0.0f, 1.0f);
      const float n = fbm(21, x / 10.0f, y / 10.0f, W / 10, 3);
      Rgb c = mix(straw, grass, edge * (0.7f + 0.3f * n));
      c = mix(c, worn, wear * (0.5f + 0.5f * n));
      img.set(x, y, c * (0.92f + 0.16f * hash01(5, x, y)));
    }
  const Rgb white = hex(0xf4f4ee);
  // Half the thickness of a marking, since it is applied on both sides. The axes have different
  // scales, so it is about 3.1 pixels along the length but 2.6 across the width.
  const float line = 0.1f;  // scene units
  for (float end : {1.0f, -1.0f}) {
    // Multiplying by `end` mirrors the markings: the popping crease lies at 25.9 or -25.9, always
    // nearer the middle than the bowling crease.
    const float bowling = 29.5f * end, popping = (29.5f - 3.6f) * end;
    // Bowling crease between the return creases, popping crease right across.
    img.fillRect(col(-3.9f), row(bowling) - line / kLength * H, col(3.9f), row(bowling) + line / kLength * H,
                 white);
    img.fillRect(0, row(popping) - line / kLength * H, W, row(popping) + line / kLength * H, white);
    for (float side : {-3.9f, 3.9f}) {
      const float z0 = popping, z1 = (29.5f + 2.4f) * end;
      // Rows grow as z falls, so z1 is the upper edge at one end and the lower edge at the other;
      // min and max put them in order for both.
      img.fillRect(col(side) - line / kWidth * W, std::min(row(z0), row(z1)), col(side) + line / kWidth * W,
                   std::max(row(z0), row(z1)), white);
    }
  }
  return img;
}

// The sine darkens the top and bottom edges to 0.75 and leaves the middle at full brightness,
// which makes the flat strip look round. It multiplies pixels already there, so the bands must be
// painted first.
Image paintRope() {
  Image img(256, 32, hex(0xf2f2f0));
  for (int x = 0; x < 256; x += 64)
    img.fillRect(static_cast<float>(x), 0, static_cast<float>(x + 32), 32, hex(0x1d4fa0));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 256; ++x)
      img.set(x, y, img.get(x, y) * (0.75f + 0.25f * std::sin(static_cast<float>(y) / 31 * 3.14159f)));
  return img;
}

Image paintBoards(const TextPainter& text, int variant) {
  struct Ad {
    const char* words;
    uint32_t back, ink;
  };
  static const std::array<std::array<Ad, 4>, 3> sets = {{
      {{{"CREASE COLA", 0xc8102e, 0xffffff},
        {"SIXER MOBILE", 0x0b2f6b, 0xffd100},
        {"GULLY BANK", 0xffffff, 0x006a4e},
        {"YORKER TV", 0x111111, 0xff6a00}}},
      {{{"BOUNDARY AIR", 0x0077c8, 0xffffff},
        {"SPINWELL", 0xffd100, 0x111111},
        {"PITCH PERFECT", 0x6d2077, 0xffffff},
        {"OVERTHROW TYRES", 0xe4002b, 0xffffff}}},
      {{{"DEEP POINT", 0x00843d, 0xffffff},
        {"MAIDEN OVER", 0xffffff, 0xc8102e},
        {"STUMPED!", 0x1b1b1b, 0x7fd13b},
        {"LONG ON JUICE", 0xff8200, 0x0b2f6b}}},
  }};
  constexpr int W = 2048, H = 128;
  Image img(W, H);
  const auto& ads = sets[static_cast<size_t>(variant) % sets.size()];
  for (int i = 0; i < 4; ++i) {
    const float x0 = static_cast<float>(i * W / 4);
    img.fillRect(x0, 0, x0 + W / 4.0f, H, hex(ads[static_cast<size_t>(i)].back));
    img.fillRect(x0, 0, x0 + 4, H, hex(0x222222));
    const float size = 84;
    const float w = text.measure(ads[static_cast<size_t>(i)].words, size);
    // Text is only ever shrunk, to leave 20 pixels free on either side of its 512-pixel panel: a
    // width of 590 gives 472 / 590 = 0.8. The inner max avoids dividing by zero for empty text.
    const float fit = std::min(1.0f, (W / 4.0f - 40) / std::max(1.0f, w));
    text.draw(img, ads[static_cast<size_t>(i)].words, x0 + (W / 4.0f - w * fit) / 2, H / 2.0f + 30 * fit,
              size * fit, hex(ads[static_cast<size_t>(i)].ink));
  }
  img.fillRect(0, 0, W, 6, hex(0x333333));
  img.fillRect(0, H - 6, W, H, hex(0x333333));
  return img;
}

Image paintFacade(Rgb wall, Rgb trim, bool brick) {
  Image img(512, 128, wall);
  if (brick) {
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 512; ++x) {
        // Odd courses shift by half a brick, so their joints fall at x = 8, 24 and so on. Hashing
        // the brick's column and course, not the pixel, gives each brick a single shade.
        const int courseY = y / 8, off = (courseY % 2) * 8;
        const bool mortar = y % 8 == 0 || (x + off) % 16 == 0;
        img.set(x, y, mortar ? hex(0xbdb3a3) : wall * (0.85f + 0.3f * hash01(9, (x + off) / 16, courseY)));
      }
  }
  // The trim and the entrances come after the bricks because the brick loop overwrites every
  // pixel.
  img.fillRect(0, 0, 512, 14, trim);
  // Entrances along the wall.
  for (int x = 40; x < 512; x += 128)
    img.fillRect(static_cast<float>(x), 60, static_cast<float>(x + 40), 128, hex(0x2a2a2e));
  img.grain(13, 0.15f, 32);
  return img;
}

Image paintRoof(Rgb colour) {
  Image img(256, 256, colour);
  // Eight ribs, 32 pixels apart, fill the 256 exactly, so the spacing carries on across repeated
  // tiles.
  for (int x = 0; x < 256; x += 32)
    img.fillRect(static_cast<float>(x), 0, static_cast<float>(x + 3), 256, colour * 0.7f);
  img.grain(17, 0.12f, 32);
  return img;
}

Image paintFloodlight() {
  Image img(256, 128, hex(0x2b2d33));
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 8; ++i) {
      // Lamps sit at the centres of 32-pixel cells, 8 by 4 of them filling the panel; a radius of
      // 14 leaves a dark gap between neighbours.
      const float cx = 16 + static_cast<float>(i) * 32, cy = 16 + static_cast<float>(j) * 32;
      img.fillEllipse(cx, cy, 14, 14, hex(0xfff6d8));
      img.fillEllipse(cx, cy, 8, 8, hex(0xffffff));
    }
  return img;
}

Image paintConcrete() {
  Image img(256, 256, hex(0x9c9a94));
  img.grain(19, 0.25f, 24);
  return img;
}

}  // namespace crease::texgen3d
