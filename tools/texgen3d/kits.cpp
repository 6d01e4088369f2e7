#include <algorithm>
#include <cmath>

#include "painters.h"

namespace crease::texgen3d {

namespace {

constexpr int S = 256;
// Rows where the bands of a kit picture end (see painters.h).
constexpr int kChestEnd = S * 3 / 8, kWaistEnd = S / 2, kSleeveEnd = S * 5 / 8;
// And of a props picture.
constexpr int kPadsEnd = S / 2;

// Cloth: soft folds running down and a fine weave.
void folds(Image& img, uint32_t seed, float depth) {
  for (int y = 0; y < S; ++y)
    for (int x = 0; x < S; ++x) {
      const float fold = 1 - depth +
                         depth * std::sin(static_cast<float>(x) / S * 6.2832f * 3 +
                                          fbm(seed, x / 20.0f, y / 20.0f, S / 20, 2) * 3);
      img.set(x, y, img.get(x, y) * (fold * (0.97f + 0.06f * hash01(seed + 6, x, y))));
    }
}

// A V across the middle of the picture with its point at row `tip`, opening towards row `end`.
void vee(Image& img, float tip, float end, float thickness, Rgb c) {
  for (int y = static_cast<int>(std::min(tip, end)); y < static_cast<int>(std::max(tip, end)); ++y)
    for (int x = 0; x < S; ++x) {
      const float along = std::abs(static_cast<float>(y) - tip) * 1.2f;
      const float d = std::abs(std::abs(static_cast<float>(x) - S / 2.0f) - along);
      img.blend(x, y, c, std::clamp(thickness - d, 0.0f, 1.0f));
    }
}

}  // namespace

const std::vector<TeamColours>& teams() {
  static const std::vector<TeamColours> list = {
      {"INDIA", hex(0x1f5fc9), hex(0xff8a1c), hex(0x0b2a66), hex(0x1a4ea8), hex(0x0b2a66)},
      {"PAKISTAN", hex(0x0b6b2f), hex(0x8fd16a), hex(0xffffff), hex(0x0a5a28), hex(0x0b5a27)},
      {"SOUTH AFRICA", hex(0x006b3c), hex(0xffc72c), hex(0x004526), hex(0x005a33), hex(0x004526)},
      {"SRI LANKA", hex(0x0d1f6e), hex(0xffd21f), hex(0x2a5bd7), hex(0x0d1f6e), hex(0x0a1850)},
      {"NEW ZEALAND", hex(0x141416), hex(0xb9bcc2), hex(0x3a3d44), hex(0x141416), hex(0x141416)},
      {"ENGLAND", hex(0x5aa6ee), hex(0x0c1f5c), hex(0xd4233b), hex(0x0c1f5c), hex(0x0c1f5c)},
      {"AUSTRALIA", hex(0xffcf1c), hex(0x00683f), hex(0x0a3d25), hex(0xe9b814), hex(0x0a5a35)},
      {"BANGLADESH", hex(0x006a4e), hex(0xe3242b), hex(0x00412f), hex(0x005a42), hex(0x00412f)},
  };
  return list;
}

Image paintKit(const TeamColours& t) {
  Image img(S, S, t.main);
  // Chest, round the body: collar and a line under it, the chevron at the front, piping down the sides.
  img.fillRect(0, 0, S, 9, t.trim);
  img.fillRect(0, 9, S, 14, t.accent);
  vee(img, 26, 80, 5.5f, t.trim);
  for (float u : {0.25f, 0.75f}) img.fillRect(u * S - 3, 0, u * S + 3, kWaistEnd, t.trim);
  // Waist: the hem at the bottom.
  img.fillRect(0, kWaistEnd - 7, S, kWaistEnd, t.trim);
  // Sleeves, round the arm: an accent line above a cuff at the elbow.
  img.fillRect(0, kSleeveEnd - 12, S, kSleeveEnd - 9, t.accent);
  img.fillRect(0, kSleeveEnd - 9, S, kSleeveEnd - 2, t.trim);
  // Trousers, round the leg: a stripe down each side.
  img.fillRect(0, kSleeveEnd, S, S, t.trousers);
  for (float u : {0.25f, 0.75f}) img.fillRect(u * S - 4, kSleeveEnd, u * S + 4, S, t.trim);
  folds(img, 61, 0.07f);
  return img;
}

Image paintProps(const TeamColours& t) {
  const Rgb white = hex(0xf1f1ec);
  Image img(S, S, white);
  // Pads and gloves: white with shaded ribs down them, straps and edges in the team's colour.
  for (int x = 10; x < S; x += 30)
    img.fillRect(static_cast<float>(x), 0, static_cast<float>(x + 4), kPadsEnd, hex(0xc9c9c2));
  for (float y : {24.0f, 64.0f, 104.0f}) img.fillRect(0, y, S, y + 10, t.main);
  for (float x : {0.0f, S - 8.0f}) img.fillRect(x, 0, x + 8, kPadsEnd, t.main);
  // Helmet (or cap), round the head from the crown down: the shell with a ridge from front to back,
  // a badge above the peak and a rim.
  const float top = kPadsEnd, height = S - kPadsEnd;
  img.fillRect(0, top, S, S, t.helmet);
  for (float u : {0.0f, 0.5f, 1.0f}) img.fillRect(u * S - 2, top, u * S + 2, top + height * 0.45f, t.trim);
  img.fillRect(0, top + height * 0.47f, S, top + height * 0.52f, t.trim);
  img.fillEllipse(S * 0.5f, top + height * 0.3f, 11, 8, t.trim);
  img.fillEllipse(S * 0.5f, top + height * 0.3f, 6, 4, t.main);
  img.grain(71, 0.08f, 16);
  return img;
}

Image paintUmpire() {
  const Rgb coat = hex(0xf3f3ef), shade = hex(0xd2d2cb), button = hex(0x555555);
  Image img(S, S, coat);
  // Chest: lapels meeting at the first button; buttons down the front.
  vee(img, 40, 6, 3, shade);
  for (float y : {44.0f, 76.0f, 108.0f}) img.fillEllipse(S / 2.0f, y, 3, 3, button);
  // Waist: pocket flaps either side of the buttons, on the front of the round coat.
  for (float u : {0.37f, 0.63f}) img.fillRect(u * S - 14, kChestEnd + 6, u * S + 14, kChestEnd + 9, shade);
  // Sleeves: a turned-back cuff.
  img.fillRect(0, kSleeveEnd - 8, S, kSleeveEnd - 5, shade);
  // Dark trousers.
  img.fillRect(0, kSleeveEnd, S, S, hex(0x1d2230));
  folds(img, 73, 0.06f);
  return img;
}

}  // namespace crease::texgen3d
