#include <spdlog/spdlog.h>

#include "platform/render.h"

namespace crease {

namespace {
// Headless without screenshots: the loop runs at full speed and nothing is drawn.
class NullRenderer final : public Renderer {
 public:
  void beginFrame(Vec2) override {}
  void renderScene(Scene&) override {}
  void renderGui(const GuiDrawList&) override {}
  void endFrame() override {}
  void finish() override {}
  bool screenshot(const std::filesystem::path& file) override {
    spdlog::warn("screenshot {} not written: nothing is rendered in this mode", file.filename().string());
    return false;
  }
  bool drawsPixels() const override { return false; }
};
}  // namespace

std::unique_ptr<Renderer> createNullRenderer() {
  return std::make_unique<NullRenderer>();
}

}  // namespace crease
