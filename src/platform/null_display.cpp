/*
 * Supplies a display with no window behind it: it reports no events, keeps the size it was created
 * with, and hands out the null renderer it owns, which lives as long as the display.
 */
#include "platform/display.h"

namespace crease {

namespace {
class NullDisplay final : public Display {
 public:
  NullDisplay(int w, int h) : size_(static_cast<float>(w), static_cast<float>(h)), renderer_(createNullRenderer()) {}
  DisplayEvents pollEvents() override { return {}; }
  Vec2 size() const override { return size_; }
  Renderer& renderer() override { return *renderer_; }
  void present() override {}

 private:
  Vec2 size_;
  std::unique_ptr<Renderer> renderer_;
};
}  // namespace

std::unique_ptr<Display> createNullDisplay(int width, int height) {
  return std::make_unique<NullDisplay>(width, height);
}

}  // namespace crease
