#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "canvas.h"

namespace crease::assetgen {

// A TrueType font read from a file; rendering is read-only, so one font serves every thread.
class Font {
 public:
  struct LineMetrics {
    float advance = 0;                                   // pen advance of the whole line
    float inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;  // ink box, relative to pen and baseline
  };

  bool load(const std::string& path);
  [[nodiscard]] LineMetrics measure(std::string_view line, float em) const;
  // Adds the coverage of the line to the mask, pen at (x, baseline).
  void render(Mask& m, std::string_view line, float em, float x, float baseline) const;

 private:
  std::vector<unsigned char> data_;
  std::vector<unsigned char> info_;  // stbtt_fontinfo, kept opaque to spare the header
  [[nodiscard]] float scale(float em) const;
};

enum class Align { Left, Center, Right };

struct TextOptions {
  float maxEm = 100;          // largest em size in pixels; the text shrinks below it to fit the box
  Align align = Align::Center;
  float lineSpacing = 1.2F;   // line pitch in ems for texts with several lines ('\n')
};

// Coverage of a text fitted into a box (ink centred vertically) and where its ink ended up.
struct TextBlock {
  Mask mask;
  Rect ink;
  float em = 0;
};

TextBlock layoutText(const Font& font, int width, int height, std::string_view text, const Rect& box,
                     const TextOptions& options);
// Breaks a paragraph into lines no wider than maxWidth at the given em size.
std::vector<std::string> wrapText(const Font& font, std::string_view text, float em, float maxWidth);

}  // namespace crease::assetgen
