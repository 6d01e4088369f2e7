#include "support/screen_check.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/gui.h"
#include "ui/image_textures.h"

namespace crease::testing {

bool spills(const GuiDrawItem& it) {
  if (!it.font) return false;
  const auto lines = it.font->layout(it.text, it.fontPixels, 0);
  for (const auto& line : lines) {
    const std::string ink = line.text.substr(0, line.text.find_last_not_of(' ') + 1);
    if (it.font->measure(ink, it.fontPixels) * it.textScaleX > it.rect.width * 1.25f + 1) return true;
  }
  return it.font->lineHeight(it.fontPixels) * static_cast<float>(lines.size()) > it.rect.height * 1.1f + 1;
}

std::unique_ptr<Display> galleryDisplay(int width, int height) {
  if (!std::getenv("CREASE_SCREENSHOT_DIR")) return nullptr;
  DisplayConfig config;
  config.mode = DisplayConfig::Mode::Offscreen;
  config.width = width;
  config.height = height;
  std::string error;
  auto display = Display::create(config, &error);
  if (!display) ADD_FAILURE() << "no offscreen display: " << error;
  return display;
}

int checkScreen(const std::string& name, int width, int height, Display* display) {
  const std::string where = name + " at " + std::to_string(width) + "x" + std::to_string(height);
  for (IMAGE_TYPE id : ImageTextures::missingPictures()) ADD_FAILURE() << where << ": no picture " << imageTypeName(id);
  int texts = 0;
  for (const auto& it : Gui::drawList().items) {
    if (it.kind != GuiDrawItem::Kind::Text) continue;
    ++texts;
    EXPECT_FALSE(spills(it)) << where << ": '" << it.text << "'";
  }
  if (display) {
    Renderer& r = display->renderer();
    r.beginFrame(display->size());
    r.renderGui(Gui::drawList());
    r.endFrame();
    display->present();
    r.screenshot(std::filesystem::path(std::getenv("CREASE_SCREENSHOT_DIR")) /
                 (name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png"));
  }
  return texts;
}

}  // namespace crease::testing
