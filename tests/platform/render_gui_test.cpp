#include <gtest/gtest.h>

#include <unistd.h>

#include <stb/stb_image.h>

#include <filesystem>

#include "platform/display.h"
#include "platform/font.h"
#include "platform/gui_draw_list.h"
#include "platform/resources.h"
#include "platform/texture.h"

namespace crease {
namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  const uint8_t* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

Picture readPng(const std::filesystem::path& file) {
  Picture p;
  int comp = 0;
  unsigned char* data = stbi_load(file.string().c_str(), &p.width, &p.height, &comp, 3);
  if (data) p.rgb.assign(data, data + static_cast<size_t>(p.width) * p.height * 3);
  stbi_image_free(data);
  return p;
}

// Pixels of a region brighter than the black background.
int litPixels(const Picture& p, const Rect& r) {
  int n = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
      const uint8_t* c = p.at(x, y);
      if (c[0] + c[1] + c[2] > 60) ++n;
    }
  return n;
}

GuiDrawItem pictureItem(const Rect& rect, const Rect& clip, std::shared_ptr<Texture> tex) {
  GuiDrawItem it;
  it.kind = GuiDrawItem::Kind::Texture;
  it.rect = rect;
  it.clip = clip;
  it.texture = std::move(tex);
  return it;
}

// A tiny GUI list drawn offscreen and written as a screenshot: the picture and the label show where
// they were placed, clipping hides what lies outside the clip, and rows are the right way up.
TEST(RenderGui, ScreenshotShowsPictureAndLabelWhereTheyWerePlaced) {
  DisplayConfig config;
  config.mode = DisplayConfig::Mode::Offscreen;
  config.width = 320;
  config.height = 200;
  std::string error;
  auto display = Display::create(config, &error);
  if (!display) GTEST_SKIP() << "no offscreen GLES context here: " << error;
  ASSERT_TRUE(display->renderer().drawsPixels());
  ASSERT_EQ(display->size(), Vec2(320, 200));

  Resources::setRoots({std::filesystem::path(CREASE_BINARY_DIR) / "assets"});
  auto font = Resources::load<Font>("FontSkin/DejaVuSans-Bold");
  ASSERT_TRUE(font) << "the label skin's font is generated into the build's assets";

  // Red on top, green below: a flipped screenshot would swap them.
  std::vector<uint8_t> px;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const bool top = y < 2;
      px.insert(px.end(), {static_cast<uint8_t>(top ? 255 : 0), static_cast<uint8_t>(top ? 0 : 255), 0, 255});
    }
  auto tex = Texture::fromPixels(4, 4, px);
  const Rect screen(0, 0, 320, 200);

  GuiDrawList list;
  list.items.push_back(pictureItem({20, 20, 80, 80}, screen, tex));
  // Clipped to its left half.
  list.items.push_back(pictureItem({200, 20, 80, 80}, {200, 20, 40, 80}, tex));
  GuiDrawItem marker;
  marker.kind = GuiDrawItem::Kind::Button;  // widgets are markers only: nothing drawn for them
  marker.rect = {0, 120, 320, 80};
  list.items.push_back(marker);
  GuiDrawItem label;
  label.kind = GuiDrawItem::Kind::Text;
  label.rect = {20, 130, 200, 50};
  label.clip = screen;
  label.text = "HELLO";
  label.font = font;
  label.fontPixels = 32;
  label.anchor = TextAnchor::MiddleCenter;
  list.items.push_back(label);

  Renderer& r = display->renderer();
  r.beginFrame(display->size());
  r.renderGui(list);
  r.endFrame();
  display->present();
  const auto file = std::filesystem::temp_directory_path() /
                    ("crease_render_gui_test-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(r.screenshot(file));
  const Picture shot = readPng(file);
  std::filesystem::remove(file);
  ASSERT_EQ(shot.width, 320);
  ASSERT_EQ(shot.height, 200);

  const uint8_t* top = shot.at(60, 30);
  const uint8_t* bottom = shot.at(60, 90);
  EXPECT_GT(top[0], 200);
  EXPECT_LT(top[1], 50);
  EXPECT_GT(bottom[1], 200);
  EXPECT_LT(bottom[0], 50);
  EXPECT_EQ(litPixels(shot, {120, 20, 60, 80}), 0) << "nothing between the pictures";
  EXPECT_GT(litPixels(shot, {202, 22, 36, 76}), 36 * 76 * 9 / 10) << "the clip's inside shows";
  EXPECT_EQ(litPixels(shot, {242, 20, 40, 80}), 0) << "the clip's outside stays background";

  // The label is centred in its rectangle: ink in the middle band, none at the rectangle's edges.
  const int ink = litPixels(shot, {20, 130, 200, 50});
  EXPECT_GT(ink, 300);
  EXPECT_EQ(litPixels(shot, {20, 130, 20, 50}), 0);
  EXPECT_EQ(litPixels(shot, {200, 130, 20, 50}), 0);
  EXPECT_EQ(litPixels(shot, {0, 185, 320, 15}), 0);
  Resources::clear();
}

}  // namespace
}  // namespace crease
