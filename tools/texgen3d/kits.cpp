#include <algorithm>
#include <cmath>

#include "painters.h"

namespace crease::texgen3d {

const std::vector<TeamColours>& teams() {
  static const std::vector<TeamColours> list = {
      {"INDIA", hex(0x1f5fc9), hex(0xff8a1c), hex(0x0b2a66)},
      {"PAKISTAN", hex(0x0b6b2f), hex(0x8fd16a), hex(0xffffff)},
      {"SOUTH AFRICA", hex(0x006b3c), hex(0xffc72c), hex(0x004526)},
      {"SRI LANKA", hex(0x0d1f6e), hex(0xffd21f), hex(0x2a5bd7)},
      {"NEW ZEALAND", hex(0x141416), hex(0xb9bcc2), hex(0x3a3d44)},
      {"ENGLAND", hex(0x5aa6ee), hex(0x0c1f5c), hex(0xd4233b)},
      {"AUSTRALIA", hex(0xffcf1c), hex(0x00683f), hex(0x0a3d25)},
      {"BANGLADESH", hex(0x006a4e), hex(0xe3242b), hex(0x00412f)},
  };
  return list;
}

// Round parts map u round the body with the front at u = 0.5, and v from top to bottom.
Image paintKit(const TeamColours& t) {
  constexpr int S = 256;
  Image img(S, S, t.main);
  img.fillRect(0, 0, S, 14, t.trim);  // collar and cuffs
  img.fillRect(0, 14, S, 18, t.accent);
  img.fillRect(0, S - 14, S, S, t.trim);                                            // hem
  for (float u : {0.25f, 0.75f}) img.fillRect(u * S - 9, 0, u * S + 9, S, t.trim);  // side panels
  for (float u : {0.25f, 0.75f}) img.fillRect(u * S - 3, 0, u * S + 3, S, t.accent);
  // A chevron across the chest.
  for (int y = 36; y < 92; ++y)
    for (int x = 60; x < 196; ++x) {
      const float d = std::abs(std::abs(static_cast<float>(x) - 128) - static_cast<float>(y - 36) * 1.2f);
      img.blend(x, y, t.trim, std::clamp(5.5f - d, 0.0f, 1.0f));
    }
  // Folds and the weave.
  for (int y = 0; y < S; ++y)
    for (int x = 0; x < S; ++x) {
      const float fold = 0.93f + 0.07f * std::sin(static_cast<float>(x) / S * 6.2832f * 3 +
                                                  fbm(61, x / 20.0f, y / 20.0f, S / 20, 2) * 3);
      img.set(x, y, img.get(x, y) * (fold * (0.97f + 0.06f * hash01(67, x, y))));
    }
  return img;
}

Image paintProps(const TeamColours& t) {
  constexpr int S = 256;
  Image img(S, S, t.main);
  // Pad ribs and gloves' finger rolls: light stripes down the part.
  for (int x = 8; x < S; x += 32)
    img.fillRect(static_cast<float>(x), 0, static_cast<float>(x + 12), S, mix(t.main, Rgb{1, 1, 1}, 0.55f));
  for (int y = 0; y < S; y += 64)
    img.fillRect(0, static_cast<float>(y + 40), S, static_cast<float>(y + 50), t.trim);  // straps
  img.fillRect(0, 0, S, 10, t.accent);
  img.grain(71, 0.1f, 16);
  return img;
}

Image paintUmpire() {
  constexpr int S = 256;
  const int waist = S * 56 / 100;
  Image img(S, S, hex(0xf3f3ef));
  img.fillRect(0, 0, S, 12, hex(0xd8d8d2));  // collar
  img.fillRect(0, static_cast<float>(waist), S, S, hex(0x1d2230));
  for (int y = 24; y < waist; y += 34)
    img.fillEllipse(S / 2.0f, static_cast<float>(y), 3, 3, hex(0x555555));  // buttons
  for (int y = 0; y < S; ++y)
    for (int x = 0; x < S; ++x) {
      const float fold = 0.94f + 0.06f * std::sin(static_cast<float>(x) / S * 6.2832f * 4 +
                                                  fbm(73, x / 18.0f, y / 18.0f, S / 18, 2) * 3);
      img.set(x, y, img.get(x, y) * fold);
    }
  return img;
}

}  // namespace crease::texgen3d
