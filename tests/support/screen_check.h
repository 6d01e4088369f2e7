#pragma once
// Checks of one drawn screen shared by the screen galleries: every picture it asked for exists, no text
// spills out of its rectangle; and, when asked, a screenshot of it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/gui.h"
#include "platform/gui_draw_list.h"

namespace crease::testing {

// A line whose ink is wider than its rectangle by more than a quarter (several of the screens' centred
// texts are a little wider than their rectangles in this font and still sit well on their plates), or more
// lines than the rectangle's height holds (a tenth of slack).
bool spills(const GuiDrawItem& text);

// An offscreen display of that size when CREASE_SCREENSHOT_DIR is set (screenshots wanted), else null.
std::unique_ptr<Display> galleryDisplay(int width, int height);

// Fails the test for missing pictures and spilled texts of the last GUI pass, and writes
// CREASE_SCREENSHOT_DIR/<name>_<w>x<h>.png when a display is given. Returns the number of texts drawn.
int checkScreen(const std::string& name, int width, int height, Display* display);

// One screen of a gallery: how to bring it up on a fresh fixture.
template <class Fixture>
struct GalleryShot {
  const char* name;
  std::function<void(Fixture&)> show;
};

// Brings up every shot on a fresh fixture of the screen size and checks it (names get `prefix`).
// Fixture is a test fixture with screenWidth/screenHeight; it is driven by hand, outside gtest's runner.
template <class Fixture>
void walkGallery(const std::vector<GalleryShot<Fixture>>& shots, const std::string& prefix, int width,
                 int height) {
  struct Driven : Fixture {
    void TestBody() override {}
  };
  auto display = galleryDisplay(width, height);
  for (const auto& shot : shots) {
    Driven f;
    f.screenWidth = width;
    f.screenHeight = height;
    f.SetUp();
    shot.show(f);
    EXPECT_FALSE(Gui::drawList().items.empty()) << shot.name << " drew nothing";
    checkScreen(prefix + shot.name, width, height, display.get());
    f.TearDown();
  }
}

}  // namespace crease::testing
