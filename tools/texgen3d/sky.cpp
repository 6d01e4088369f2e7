#include <algorithm>
#include <cmath>

#include "painters.h"

namespace crease::texgen3d {

namespace {
// Height above the horizon of a row of a whole sphere h rows high: 1 straight up, 0 at the horizon,
// negative below it.
float elevation(int y, int h) {
  return 1 - 2 * (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
}
// The rows painted of a sphere h rows high: from straight up to an eighth of the way down below the
// horizon. The dome is drawn to about 7 degrees below it and the view is cleared to the sky's colour
// under that, so the rest would never show; the sky's material stretches these rows over the dome's
// 9/16 (its tiling).
int rowsPainted(int h) { return h * 9 / 16; }
}  // namespace

Image paintSunnySky() {
  constexpr int W = 1024, H = 512;
  Image img(W, rowsPainted(H));
  const Rgb zenith = hex(0x2f6fc4), horizon = hex(0xa8c7e8), haze = hex(0xb4c8dc);
  for (int y = 0; y < rowsPainted(H); ++y) {
    const float e = elevation(y, H);
    for (int x = 0; x < W; ++x) {
      Rgb c = e > 0 ? mix(horizon, zenith, std::pow(e, 0.55f)) : haze;
      if (e > 0.02f) {
        // Fair-weather clouds, thicker towards the horizon where they are seen edge-on.
        const float squash = 1 + 3 * (1 - e);
        const float n = fbm(31, x / 64.0f, y * squash / 64.0f, W / 64, 5);
        const float cover = std::clamp((n - 0.52f) * 5, 0.0f, 1.0f) * std::clamp(e * 6, 0.0f, 1.0f);
        const float lit = 0.85f + 0.15f * fbm(37, x / 24.0f, y / 24.0f, W / 24, 2);
        c = mix(c, Rgb{lit, lit, lit * 1.02f}, cover * 0.9f);
      }
      img.set(x, y, c);
    }
  }
  return img;
}

Image paintStarrySky() {
  constexpr int W = 2048, H = 1024;
  Image img(W, rowsPainted(H));
  const Rgb zenith = hex(0x03061a), horizon = hex(0x1b2140), glow = hex(0x3b3348);
  for (int y = 0; y < rowsPainted(H); ++y) {
    const float e = elevation(y, H);
    for (int x = 0; x < W; ++x) {
      Rgb c = e > 0 ? mix(horizon, zenith, std::pow(e, 0.5f)) : horizon * 0.8f;
      // The glow of the city and the floodlights low on the horizon.
      c = mix(c, glow, std::clamp(1 - std::abs(e) * 8, 0.0f, 1.0f) * 0.6f);
      img.set(x, y, c);
    }
  }
  // Stars: a bright core and a soft halo, so they stay visible when the dome is magnified.
  for (int i = 0; i < 5000; ++i) {
    const float x = hash01(41, i) * W, y = hash01(43, i) * H * 0.5f;
    const float e = elevation(static_cast<int>(y), H);
    if (hash01(47, i) > e * 1.5f + 0.2f) continue;  // fewer in the glow near the horizon
    const float b = 0.55f + 0.45f * std::pow(hash01(53, i), 2.0f);
    const Rgb tint = mix(Rgb{0.8f, 0.85f, 1.0f}, Rgb{1.0f, 0.93f, 0.8f}, hash01(59, i));
    const float size = 0.6f + 0.5f * b;
    img.fillEllipse(x, y, size * 1.6f, size * 1.6f, tint, b * 0.25f);
    img.fillEllipse(x, y, size, size, tint, b);
  }
  return img;
}

}  // namespace crease::texgen3d
