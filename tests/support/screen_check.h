#pragma once
// Checks of one drawn screen shared by the screen galleries: every picture it asked for exists, no text
// spills out of its rectangle or runs under a button, every button answers a press at its middle; and,
// when asked, a screenshot of it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/gui.h"
#include "platform/gui_draw_list.h"
#include "platform/input.h"

namespace crease::testing {

// A line whose ink is wider than its rectangle by more than a quarter (several of the screens' centred
// texts are a little wider than their rectangles in this font and still sit well on their plates), or more
// lines than the rectangle's height holds (a tenth of slack).
bool spills(const GuiDrawItem& text);

// Where a text item's glyphs are drawn: one box per line, in screen pixels (laid out as the renderer does).
std::vector<Rect> textInk(const GuiDrawItem& text);

// Texts of a pass that run partly under a button or toggle of the same layer, as "'text' under <picture>".
// A full-screen picture (a background, or the dimming under a pop-up) starts a new layer: what lies
// under a pop-up is not compared with the pop-up. A text wholly inside a button is its caption.
std::vector<std::string> textsUnderWidgets(const GuiDrawList& list, Vec2 screen);

bool isLiveWidget(const GuiDrawItem& it);

// Presses the middle of every live button and toggle of the last pass, one at a time, and fails the test
// for each that does not show itself held in the next pass (another widget took the press, or it is not
// hit where it is drawn). Each press is released off the screen, so nothing fires.
template <class Fixture>
void checkButtonsAnswerAtTheirMiddle(Fixture& f, const std::string& where) {
  std::vector<GuiDrawItem> widgets;
  for (const auto& it : Gui::drawList().items)
    if (isLiveWidget(it)) widgets.push_back(it);
  for (const GuiDrawItem& w : widgets) {
    Input::queuePointerDown(Vec2(w.rect.x + w.rect.width / 2, w.rect.y + w.rect.height / 2));
    f.frame();
    bool held = false;
    for (const auto& it : Gui::drawList().items) held |= it.controlId == w.controlId && it.pressed;
    EXPECT_TRUE(held) << where << ": a press at the middle of "
                      << (w.normalPicture.empty() ? w.text : w.normalPicture) << " does not reach it";
    Input::queuePointerUp(Vec2(-100, -100));
    f.frame();
  }
}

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
    checkButtonsAnswerAtTheirMiddle(
        f, prefix + shot.name + " at " + std::to_string(width) + "x" + std::to_string(height));
    f.TearDown();
  }
}

}  // namespace crease::testing
