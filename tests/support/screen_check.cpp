/*
 * Checks a finished GUI pass from its list of draw items, measuring text with the font instead of
 * looking at pixels. checkScreen reports missing pictures, then asks spills about each text, then
 * textsUnderWidgets, which compares the glyph boxes from textInk with the widget rectangles of the
 * same layer. Findings are non-fatal gtest failures, so one call reports them all. The pass must
 * have run beforehand, because the items are read from Gui::drawList(). Rendering happens only
 * when a display is given, for the screenshot.
 */
#include "support/screen_check.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/font.h"
#include "platform/gui.h"
#include "support/offscreen_display.h"
#include "ui/image_textures.h"

namespace crease::testing {

bool spills(const GuiDrawItem& it) {
  if (!it.font) return false;
  const auto lines = it.font->layout(it.text, it.fontPixels, 0);
  for (const auto& line : lines) {
    // Trailing spaces leave no ink, so they don't count. For a line of spaces alone
    // find_last_not_of gives npos, and npos + 1 wraps to 0: an empty string.
    const std::string ink = line.text.substr(0, line.text.find_last_not_of(' ') + 1);
    // A rectangle 100 wide lets a line reach 126 pixels.
    if (it.font->measure(ink, it.fontPixels) * it.textScaleX > it.rect.width * 1.25f + 1) return true;
  }
  return it.font->lineHeight(it.fontPixels) * static_cast<float>(lines.size()) > it.rect.height * 1.1f + 1;
}

std::vector<Rect> textInk(const GuiDrawItem& it) {
  std::vector<Rect> out;
  if (!it.font || it.text.empty() || it.fontPixels <= 0) return out;
  const Font& font = *it.font;
  const float px = std::max(1.0f, std::round(it.fontPixels));
  // Glyphs are measured at a whole pixel size and scaled back: 20.4 gives px 20 and sy 1.02.
  const float sy = it.fontPixels / px, sx = sy * (it.textScaleX > 0 ? it.textScaleX : 1.0f);
  const auto lines = font.layout(it.text, px, 0);
  const float lineHeight = font.lineHeight(px) * sy;
  // The anchor counts row by row in threes: 5 is column 2, row 1, so right-aligned and vertically
  // centred.
  const int column = static_cast<int>(it.anchor) % 3, row = static_cast<int>(it.anchor) / 3;
  const float block = lineHeight * static_cast<float>(lines.size());
  const float top = row == 0   ? it.rect.y
                    : row == 1 ? it.rect.y + (it.rect.height - block) / 2
                               : it.rect.yMax() - block;
  for (size_t li = 0; li < lines.size(); ++li) {
    const float width = font.measure(lines[li].text, px) * sx;
    float pen = column == 0   ? it.rect.x
                : column == 1 ? it.rect.x + (it.rect.width - width) / 2
                              : it.rect.xMax() - width;
    const float baseline = std::round(top + font.ascent(px) * sy + lineHeight * static_cast<float>(li));
    const auto cps = Font::decodeUtf8(lines[li].text);
    // The box starts inside out; a line without visible glyphs leaves it so and is dropped below,
    // so there can be fewer boxes than lines.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (size_t i = 0; i < cps.size(); ++i) {
      const Font::GlyphBitmap g = font.rasterize(cps[i], px);
      if (g.width > 0 && g.height > 0) {
        x0 = std::min(x0, pen + static_cast<float>(g.xoff) * sx);
        y0 = std::min(y0, baseline + static_cast<float>(g.yoff) * sy);
        x1 = std::max(x1, pen + static_cast<float>(g.xoff + g.width) * sx);
        y1 = std::max(y1, baseline + static_cast<float>(g.yoff + g.height) * sy);
      }
      pen += font.advance(cps[i], px) * sx;
      if (i + 1 < cps.size()) pen += font.kerning(cps[i], cps[i + 1], px) * sx;
    }
    if (x1 > x0) out.emplace_back(x0, y0, x1 - x0, y1 - y0);
  }
  return out;
}

namespace {
bool isWidget(const GuiDrawItem& it) {
  using K = GuiDrawItem::Kind;
  return it.kind == K::Button || it.kind == K::Toggle || it.kind == K::RepeatButton;
}
}  // namespace

bool isLiveWidget(const GuiDrawItem& it) {
  return isWidget(it) && it.enabled && it.rect.width > 0 && it.rect.height > 0;
}

namespace {
bool overlaps(const Rect& a, const Rect& b) {
  // Strict comparisons: rectangles that only share an edge do not overlap.
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}
bool inside(const Rect& a, const Rect& outer) {
  return a.x >= outer.x && a.y >= outer.y && a.xMax() <= outer.xMax() && a.yMax() <= outer.yMax();
}
bool coversScreen(const GuiDrawItem& it, Vec2 screen) {
  return it.kind == GuiDrawItem::Kind::Texture && it.rect.x <= 0.5f && it.rect.y <= 0.5f &&
         it.rect.xMax() >= screen.x - 0.5f && it.rect.yMax() >= screen.y - 0.5f;
}
}  // namespace

std::vector<std::string> textsUnderWidgets(const GuiDrawList& list, Vec2 screen) {
  std::vector<int> layerOf;
  int layer = 0;
  for (const auto& it : list.items) {
    // Counted before the push, so the covering picture belongs to the layer it opens. Background,
    // text, dimming, button get 1, 1, 2, 2, and that text is never compared with that button.
    if (coversScreen(it, screen)) ++layer;
    layerOf.push_back(layer);
  }
  std::vector<std::string> faults;
  for (size_t t = 0; t < list.items.size(); ++t) {
    const GuiDrawItem& text = list.items[t];
    if (text.kind != GuiDrawItem::Kind::Text) continue;
    const auto ink = textInk(text);
    for (size_t w = 0; w < list.items.size(); ++w) {
      const GuiDrawItem& widget = list.items[w];
      // isWidget, not isLiveWidget: a disabled button still counts as covering text.
      if (!isWidget(widget) || layerOf[w] != layerOf[t]) continue;
      // A caption needs every line inside. With one line in the button and the next below it,
      // touches is true and caption false: a fault. Text without ink touches nothing.
      bool touches = false, caption = true;
      for (const Rect& box : ink) {
        touches |= overlaps(box, widget.rect);
        caption &= inside(box, widget.rect);
      }
      if (touches && !caption)
        faults.push_back("'" + text.text + "' under " +
                         (widget.normalPicture.empty() ? "a hit area" : widget.normalPicture));
    }
  }
  return faults;
}

std::unique_ptr<Display> galleryDisplay(int width, int height) {
  if (!std::getenv("CREASE_SCREENSHOT_DIR")) return nullptr;
  std::string error;
  auto display = openOffscreen(width, height, &error);
  // Screenshots were asked for, so failing to open a display fails the test; the caller still gets
  // null and can run the other checks.
  if (!display) ADD_FAILURE() << "no offscreen display: " << error;
  return display;
}

int checkScreen(const std::string& name, int width, int height, Display* display) {
  const std::string where = name + " at " + std::to_string(width) + "x" + std::to_string(height);
  for (IMAGE_TYPE id : ImageTextures::missingPictures())
    ADD_FAILURE() << where << ": no picture " << imageTypeName(id);
  int texts = 0;
  for (const auto& it : Gui::drawList().items) {
    if (it.kind != GuiDrawItem::Kind::Text) continue;
    ++texts;
    EXPECT_FALSE(spills(it)) << where << ": '" << it.text << "'";
  }
  for (const std::string& fault :
       textsUnderWidgets(Gui::drawList(), Vec2(static_cast<float>(width), static_cast<float>(height))))
    ADD_FAILURE() << where << ": " << fault;
  if (display) {
    // A few frames: the renderer shows the last screen again while a new one's pictures go up (for at
    // most four frames), and one frame alone had shot the screen before.
    Renderer& r = display->renderer();
    // Six frames outlast the four for which the old screen may be repeated.
    for (int frame = 0; frame < 6; ++frame) {
      r.beginFrame(display->size());
      r.renderGui(Gui::drawList());
      r.endFrame();
      display->present();
    }
    // The folder is read from the environment again, so a display may be passed only while
    // CREASE_SCREENSHOT_DIR is set, as galleryDisplay ensures.
    r.screenshot(std::filesystem::path(std::getenv("CREASE_SCREENSHOT_DIR")) /
                 (name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png"));
  }
  return texts;
}

}  // namespace crease::testing
