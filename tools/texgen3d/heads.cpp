#include <algorithm>
#include <array>
#include <cmath>

#include "painters.h"

namespace crease::texgen3d {

namespace {

constexpr float kPi = 3.14159265f;

// Where on the head a texel of a sphere's picture lies: yaw round from the nose (+ to the figure's right,
// +x), pitch up from the level of the eyes' centre line, both in radians.
struct OnHead {
  float yaw, pitch;
};

OnHead onHead(float u, float v) {
  const float theta = u * 2 * kPi, phi = v * kPi;
  const float x = std::sin(phi) * std::sin(theta), y = std::cos(phi), z = -std::sin(phi) * std::cos(theta);
  return {std::atan2(x, z), std::asin(std::clamp(y, -1.0f, 1.0f))};
}

// 1 inside an ellipse about (cy, cp) with half sizes (ry, rp), fading to 0 over `soft` of its radius.
float ellipse(OnHead h, float cy, float cp, float ry, float rp, float soft = 0.15f) {
  const float dy = (h.yaw - cy) / ry, dp = (h.pitch - cp) / rp;
  const float d = std::sqrt(dy * dy + dp * dp);
  return std::clamp((1 - d) / soft, 0.0f, 1.0f);
}

float smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

struct HairStyle {
  Rgb colour;
  float frontLine;  // pitch of the hairline over the forehead
  float parting;    // yaw of a side parting, 0 for none
  bool beard, stubble, moustache;
};

// How much of the texel is hair: a hairline high on the forehead, lower at the temples, down to the
// ears at the sides and to the nape at the back.
float hairCover(OnHead h, const HairStyle& s) {
  const float side = std::abs(h.yaw);
  float line;
  if (side < 0.9f)
    line = s.frontLine - (s.frontLine - 0.42f) * smooth(0.0f, 0.9f, side);
  else if (side < 1.7f)
    line = 0.42f - 0.34f * smooth(0.9f, 1.5f, side);  // over the ears
  else
    line = 0.08f - 0.62f * smooth(1.7f, 2.6f, side);  // the nape
  return smooth(line - 0.03f, line + 0.03f, h.pitch);
}

Rgb paintTexel(OnHead h, Rgb skin, const HairStyle& s, uint32_t seed, int x, int y) {
  // Skin, a little warmer on the cheeks and the lips, shaded in the sockets and under the nose.
  Rgb c = skin * (0.97f + 0.06f * hash01(seed, x, y));
  const Rgb warm = mix(skin, hex(0xc0504a), 0.25f);
  for (float side : {-1.0f, 1.0f})
    c = mix(c, warm, 0.5f * ellipse(h, side * 0.5f, -0.22f, 0.28f, 0.2f, 0.8f));
  const Rgb shade = skin * 0.72f;
  const Rgb dark = skin * 0.35f;
  for (float side : {-1.0f, 1.0f}) {
    c = mix(c, shade, 0.55f * ellipse(h, side * 0.33f, 0.09f, 0.24f, 0.13f, 0.7f));    // eye sockets
    c = mix(c, dark, 0.8f * ellipse(h, side * 0.055f, -0.21f, 0.035f, 0.025f, 0.5f));  // nostrils
  }
  c = mix(c, shade, 0.4f * ellipse(h, 0, -0.27f, 0.14f, 0.05f, 0.8f));  // the shadow under the nose

  // Facial hair sits on the skin, under the features drawn next.
  const Rgb stubbleColour = mix(skin, s.colour, 0.45f);
  if (s.beard || s.stubble) {
    const float side = std::abs(h.yaw);
    const float jaw = smooth(-0.05f, -0.3f, h.pitch) * smooth(1.6f, 1.2f, side);
    const float chinOrJaw = jaw * std::max(smooth(0.3f, 0.65f, side), smooth(-0.4f, -0.6f, h.pitch));
    const float cover = s.beard ? chinOrJaw : chinOrJaw * 0.6f;
    const float strands = 0.75f + 0.5f * hash01(seed + 1, x, y);
    c = mix(c, s.beard ? s.colour * strands : stubbleColour, std::clamp(cover, 0.0f, 1.0f));
  }
  if (s.moustache || s.beard) c = mix(c, s.colour, ellipse(h, 0, -0.31f, 0.2f, 0.045f, 0.4f));

  // The mouth: lips a little darker and redder than the skin, parted by a dark line.
  const Rgb lip = mix(skin * 0.78f, hex(0xa8403c), 0.45f);
  c = mix(c, lip, ellipse(h, 0, -0.4f, 0.2f, 0.062f, 0.35f));
  c = mix(c, dark * 0.5f, ellipse(h, 0, -0.392f, 0.19f, 0.011f, 0.6f));

  // The eyes: white, a brown iris with its pupil and a glint, the upper lid's dark line, then the brows.
  for (float side : {-1.0f, 1.0f}) {
    const float eye = ellipse(h, side * 0.33f, 0.09f, 0.15f, 0.062f, 0.25f);
    if (eye > 0) {
      Rgb e = hex(0xf3efe8);
      const float iris = ellipse(h, side * 0.32f, 0.088f, 0.064f, 0.062f, 0.2f);
      e = mix(e, hex(0x5a3a22), iris);
      e = mix(e, hex(0x120c08), ellipse(h, side * 0.32f, 0.088f, 0.03f, 0.03f, 0.3f));
      e = mix(e, hex(0xffffff), ellipse(h, side * 0.31f + 0.015f, 0.105f, 0.012f, 0.012f, 0.5f));
      c = mix(c, e, eye);
    }
    c = mix(c, hex(0x1a120c), ellipse(h, side * 0.33f, 0.148f, 0.155f, 0.011f, 0.5f));  // the upper lid
    // A brow arches from over the nose to the outer corner.
    const float along = (side * h.yaw - 0.14f) / 0.36f;
    if (along > 0 && along < 1) {
      const float arch = 0.23f + 0.05f * std::sin(along * kPi) - 0.02f * along;
      const float thick = 0.03f * (1 - 0.5f * along);
      c = mix(c, s.colour * 0.85f, smooth(thick, thick * 0.4f, std::abs(h.pitch - arch)));
    }
  }

  // Hair over the top, combed back, with the parting as a thin line of skin.
  const float cover = hairCover(h, s);
  if (cover > 0) {
    const float strand = 0.82f + 0.3f * hash01(seed + 2, x / 2, y) * hash01(seed + 3, x, y / 3);
    Rgb hair = s.colour * strand;
    if (s.parting != 0) hair = mix(hair, skin * 0.9f, ellipse(h, s.parting, 0.9f, 0.025f, 0.45f, 0.6f));
    c = mix(c, hair, cover);
  }
  return c;
}

}  // namespace

Image paintHeads() {
  constexpr int T = kHeadTile;
  Image img(T * kHeadColumns, T * kHeadRows);
  // The columns: four skin tones, fair to dark.
  static const std::array<uint32_t, kHeadColumns> skins = {0xeec1a0, 0xd39a70, 0xa86c45, 0x6b4329};
  // The rows: four heads of hair with their faces.
  static const std::array<HairStyle, kHeadRows> styles = {{
      {hex(0x17120e), 0.62f, 0.0f, false, false, false},  // short and black, clean-shaven
      {hex(0x4a2f1c), 0.6f, -0.35f, false, true, false},  // brown with a side parting, stubble
      {hex(0x0f0c0a), 0.6f, 0.0f, true, false, true},     // black with a trimmed beard
      {hex(0x8e877e), 0.78f, 0.0f, false, false, true},   // greying and receding, a moustache
  }};
  for (int row = 0; row < kHeadRows; ++row)
    for (int col = 0; col < kHeadColumns; ++col) {
      const Rgb skin = hex(skins[static_cast<size_t>(col)]);
      const HairStyle& style = styles[static_cast<size_t>(row)];
      const uint32_t seed = static_cast<uint32_t>(900 + row * 10 + col);
      for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
          const float u = (static_cast<float>(x) + 0.5f) / T, v = (static_cast<float>(y) + 0.5f) / T;
          Rgb c;
          // Plain strips at the poles: the hair at the crown, the skin under the chin (where the neck hides
          // it). The figures' ears, noses, necks, arms and hands show the skin strip, bare heads' hair
          // volume the hair strip.
          if (v < kHeadHairStrip)
            c = style.colour;
          else if (v > 1 - kHeadSkinStrip)
            c = skin;
          else
            c = paintTexel(onHead(u, v), skin, style, seed, x, y);
          img.set(col * T + x, row * T + y, c);
        }
    }
  return img;
}

}  // namespace crease::texgen3d
