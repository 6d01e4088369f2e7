#pragma once
// A scene drawn for real, offscreen, and read back: the fixture of the renderer's tests.

#include <gtest/gtest.h>

#include <unistd.h>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/device.h"
#include "platform/display.h"
#include "platform/render/render_components.h"
#include "platform/render/render_settings.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_data.h"

// Colours read back print as numbers in failure messages.
namespace glm {
inline void PrintTo(const ivec3& c, std::ostream* os) {
  *os << "(" << c.x << ", " << c.y << ", " << c.z << ")";
}
}  // namespace glm

namespace crease::testing {

struct SceneFixture : ::testing::Test {
  Scene scene;
  // One folder per test process: ctest runs the tests side by side.
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("crease_render_test-" + std::to_string(::getpid()));
  void SetUp() override {
    registerRenderComponents();
    std::filesystem::create_directories(root / "Materials");
    std::filesystem::create_directories(root / "TEXTURES");
    Resources::setRoots({root});
  }
  void TearDown() override {
    scene.clear();
    Resources::clear();
    RenderSettings::reset();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    Screen::setSize(960, 640);
  }
  void writePng(const std::string& name, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> rgb(4 * 4 * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = r, rgb[i + 1] = g, rgb[i + 2] = b;
    stbi_write_png((root / "TEXTURES" / (name + ".png")).string().c_str(), 4, 4, 3, rgb.data(), 12);
  }
  void write(const std::string& file, const std::string& text) { std::ofstream(root / file) << text; }
  // A picture of two halves: `top` over `bottom`.
  void writeHalvesPng(const std::string& name, glm::u8vec3 top, glm::u8vec3 bottom) {
    std::vector<uint8_t> rgb;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const glm::u8vec3 c = y < 4 ? top : bottom;
        rgb.insert(rgb.end(), {c.r, c.g, c.b});
      }
    stbi_write_png((root / "TEXTURES" / (name + ".png")).string().c_str(), 8, 8, 3, rgb.data(), 24);
  }

  // Drawing for real, offscreen: open() says whether this machine has a GLES context.
  std::unique_ptr<Display> display;
  std::string displayError;
  bool open(int width, int height, std::optional<float> renderScale = {}) {
    DisplayConfig config;
    config.mode = DisplayConfig::Mode::Offscreen;
    config.width = width;
    config.height = height;
    config.renderScale = renderScale;
    display = Display::create(config, &displayError);
    Screen::setSize(width, height);
    return display != nullptr;
  }
  // One frame of the scene (and of a GUI pass over it), read back; pixels are addressed like the screen
  // (from the bottom-left).
  struct Shot {
    std::vector<uint8_t> rgb;
    int width = 0, height = 0;
    glm::ivec3 at(float x, float y) const {
      const int px = std::clamp(static_cast<int>(x), 0, width - 1);
      const int py = std::clamp(height - 1 - static_cast<int>(y), 0, height - 1);
      const uint8_t* p = rgb.data() + (static_cast<size_t>(py) * width + px) * 3;
      return {p[0], p[1], p[2]};
    }
    glm::ivec3 at(const Vec3& screen) const { return at(screen.x, screen.y); }
  };
  Shot shoot(const GuiDrawList& gui = {}) {
    Renderer& r = display->renderer();
    r.beginFrame(display->size());
    r.renderScene(scene);
    r.renderGui(gui);
    r.endFrame();
    const std::filesystem::path file = root / "shot.png";
    Shot shot;
    if (!r.screenshot(file)) return shot;
    int comp = 0;
    unsigned char* px = stbi_load(file.string().c_str(), &shot.width, &shot.height, &comp, 3);
    if (!px) return shot;
    shot.rgb.assign(px, px + static_cast<size_t>(shot.width) * shot.height * 3);
    stbi_image_free(px);
    return shot;
  }
};

}  // namespace crease::testing
