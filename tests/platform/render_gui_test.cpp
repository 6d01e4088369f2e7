#include <gtest/gtest.h>

#include <unistd.h>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <filesystem>

#include "platform/display.h"
#include "platform/font.h"
#include "platform/gui_draw_list.h"
#include "platform/picture_solid_part.h"
#include "platform/resources.h"
#include "platform/texture.h"
#include "support/offscreen_display.h"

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
  std::string error;
  auto display = testing::openOffscreen(320, 200, &error);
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

// A panel's solid part is drawn as an opaque quad of its own and what lies under it is left out: the
// frame shows the same pixels as when the panel has no solid part, whatever is drawn under it.
TEST(RenderGui, APicturesSolidPartLeavesEveryPixelAsItWas) {
  std::string error;
  auto display = testing::openOffscreen(320, 200, &error);
  if (!display) GTEST_SKIP() << "no offscreen GLES context here: " << error;
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("crease_solid_gui_test-" + std::to_string(::getpid()));
  fs::create_directories(root / "TEXTURES");
  Resources::setRoots({root});

  // A see-through frame around an opaque inside whose every texel differs.
  constexpr int kW = 64, kH = 48, kFrame = 6;
  std::vector<uint8_t> panel;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const bool frame = x < kFrame || y < kFrame || x >= kW - kFrame || y >= kH - kFrame;
      panel.insert(panel.end(), {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 5), 128,
                                 static_cast<uint8_t>(frame ? 100 : 255)});
    }
  const fs::path png = root / "TEXTURES" / "Panel.png";
  ASSERT_TRUE(stbi_write_png(png.string().c_str(), kW, kH, 4, panel.data(), kW * 4));
  const auto part = findSolidPart(kW, kH, panel.data());
  ASSERT_TRUE(part);
  EXPECT_EQ(part->x0, kFrame);

  std::vector<uint8_t> under;  // opaque and half-clear stripes
  for (int i = 0; i < 8 * 8; ++i)
    under.insert(under.end(),
                 {200, 40, static_cast<uint8_t>(i * 4), static_cast<uint8_t>(i % 2 ? 255 : 128)});
  auto stripes = Texture::fromPixels(8, 8, under);
  const Rect screen(0, 0, 320, 200);
  auto shoot = [&](const char* name) {
    auto tex = Resources::load<Texture>("TEXTURES/Panel");
    GuiDrawList list;
    list.items.push_back(pictureItem(screen, screen, stripes));
    list.items.push_back(pictureItem({30.5f, 20.25f, 250, 150}, screen, tex));         // magnified
    list.items.push_back(pictureItem({100, 60, 120, 90}, {0, 0, 320, 140}, stripes));  // over the panel
    list.items.push_back(pictureItem({60, 40, 200, 120}, screen, tex));                // and over that
    Renderer& r = display->renderer();
    r.beginFrame(display->size());
    r.renderGui(list);
    r.endFrame();
    display->present();
    const fs::path file = root / (std::string(name) + ".png");
    EXPECT_TRUE(r.screenshot(file));
    Resources::clear();
    Resources::setRoots({root});
    return readPng(file);
  };
  ASSERT_TRUE(writeSolidPart(solidPartFile(png), part));
  const Picture withPart = shoot("with");
  fs::remove(solidPartFile(png));
  const Picture without = shoot("without");
  ASSERT_EQ(withPart.rgb.size(), without.rgb.size());
  ASSERT_FALSE(withPart.rgb.empty());
  int off = 0;
  for (size_t i = 0; i < withPart.rgb.size(); ++i)
    if (std::abs(withPart.rgb[i] - without.rgb[i]) > 1) ++off;
  EXPECT_EQ(off, 0);
  Resources::clear();
  std::error_code ec;
  fs::remove_all(root, ec);
}

}  // namespace
}  // namespace crease
