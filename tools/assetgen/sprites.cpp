#include <cmath>
#include <numbers>

#include "icons.h"
#include "jobs.h"
#include "shapes.h"

namespace crease::assetgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The loading spinner: 3 by 3 frames of 256 by 189; a cricket ball turning in a ring of dots whose
// bright head runs round one step per frame.
void paintLoading(Image& img, const Font&) {
  constexpr int kCols = 3, kFrames = 9;
  const float fw = static_cast<float>(img.width()) / kCols, fh = static_cast<float>(img.height()) / 3;
  for (int f = 0; f < kFrames; ++f) {
    const float ox = fw * static_cast<float>(f % kCols), oy = fh * static_cast<float>(f / kCols);
    const float cx = ox + fw / 2, cy = oy + fh / 2, ringR = fh * 0.38F;
    constexpr int kDots = 12;
    for (int d = 0; d < kDots; ++d) {
      // The bright head goes once round the ring over the nine frames.
      const float head = static_cast<float>(f) * static_cast<float>(kDots) / kFrames;
      float age = head - static_cast<float>(d);
      while (age < 0) age += kDots;
      const float fade = std::max(0.15F, 1.0F - age / 7.0F);
      const float a = static_cast<float>(d) / kDots * 2 * kPi - kPi / 2;
      const float r = fh * (0.04F + 0.035F * fade);
      paint(img, circle(cx + std::cos(a) * ringR, cy + std::sin(a) * ringR, r), Color{1.0F, 0.78F + 0.2F * fade, 0.25F + 0.5F * fade, fade});
    }
    drawBall(img, cx, cy, fh * 0.25F, static_cast<float>(f) * 40.0F);
  }
}

// The bowling length cursor seen from above: 5 by 5 frames of a target whose rings pulse outwards.
void paintBallCursor(Image& img, const Font&) {
  constexpr int kCols = 5, kFrames = 25;
  const float cell = static_cast<float>(img.width()) / kCols;
  for (int f = 0; f < kFrames; ++f) {
    const float ox = cell * static_cast<float>(f % kCols), oy = cell * static_cast<float>(f / kCols);
    const float cx = ox + cell / 2, cy = oy + cell / 2;
    const float t = static_cast<float>(f) / kFrames;
    const float pulse = 0.5F + 0.5F * std::sin(t * 2 * kPi);
    // An expanding wave that fades as it grows.
    const float wave = cell * (0.2F + 0.26F * t);
    paint(img, ring(cx, cy, wave, cell * 0.025F), Color{1, 0.95F, 0.6F, 0.9F * (1 - t)});
    paint(img, circle(cx, cy, cell * 0.3F), Color{1, 0.85F, 0.2F, 0.18F + 0.1F * pulse});
    paint(img, ring(cx, cy, cell * (0.27F + 0.02F * pulse), cell * 0.05F), hex(0xFFD23F));
    paint(img, ring(cx, cy, cell * 0.15F, cell * 0.04F), hex(0xFF3B3B));
    paint(img, circle(cx, cy, cell * (0.04F + 0.01F * pulse)), hex(0xFFFFFF));
    for (int k = 0; k < 4; ++k) {
      const float a = static_cast<float>(k) * kPi / 2;
      const Point p0{cx + std::cos(a) * cell * 0.33F, cy + std::sin(a) * cell * 0.33F};
      const Point p1{cx + std::cos(a) * cell * 0.44F, cy + std::sin(a) * cell * 0.44F};
      paint(img, capsule(p0, p1, cell * 0.022F), hex(0xFFFFFF, 0.95F));
    }
  }
}

}  // namespace

std::vector<PictureJob> spriteJobs() {
  return {{"TEXTURES/Sprites/Loading.png", 768, 567, paintLoading}, {"TEXTURES/Sprites/BallCursor.png", 640, 640, paintBallCursor}};
}

}  // namespace crease::assetgen
