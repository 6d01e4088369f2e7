/*
 * Checks a loading spinner that shows one cell of a sprite sheet by sliding the whole sheet behind
 * a clipping rectangle. Elapsed time picks the cell, the cell gives the offset, and onGUI draws
 * the sheet there.
 */
#include <gtest/gtest.h>

#include "screens/menu_fixture.h"
#include "ui/sprite_gui_loading.h"

namespace crease {
namespace {

struct SpinnerTest : ::testing::Test {
  std::unique_ptr<Scene> scene;
  SpriteGUILoading* spinner = nullptr;
  void SetUp() override {
    testing::resetGameStatics();
    scene = std::make_unique<Scene>();
    spinner = scene->createObject("Spinner")->addComponent<SpriteGUILoading>();
    // Three cells of 255 by 189 each way use 765 by 567 of this sheet; the last 3 columns of
    // pixels stay unused.
    spinner->spriteTexture = Texture::fromPixels(768, 567, std::vector<uint8_t>(768 * 567 * 4, 255));
    spinner->start();
  }
};

TEST_F(SpinnerTest, OneFrameOfTheSheetFillsTheDisplayRectangle) {
  EXPECT_EQ(spinner->DisplayCordSprite, Rect(352.5f, 285, 255, 189));
  EXPECT_FLOAT_EQ(spinner->width, 765);
  EXPECT_FLOAT_EQ(spinner->height, 567);
  EXPECT_EQ(spinner->totalcell, 9);
}

TEST_F(SpinnerTest, FramesAdvanceRowByRow) {
  // 0.25 x 50 = 12.5, cut to 12, and 12 modulo 9 is cell 3, the first of the second row.
  EXPECT_EQ(spinner->frameAt(0.25f), 3);
  EXPECT_EQ(spinner->offsetOf(3), Vec2(0, -189));
  EXPECT_EQ(spinner->offsetOf(4), Vec2(-255, -189));
  EXPECT_EQ(spinner->frameAt(0.0f), 0);
  EXPECT_EQ(spinner->frameAt(0.18f), 0) << "9 frames wrap: 0.18 x 50 = 9";
  for (int i = 0; i < 25; ++i) spinner->update();
  EXPECT_EQ(SpriteGUILoading::index, 3) << "a fixed step of 0.01 per frame";
  EXPECT_EQ(spinner->offset, Vec2(0, -189));
}

TEST_F(SpinnerTest, TheSheetIsDrawnClippedToTheFrameAboveTheMenus) {
  for (int i = 0; i < 25; ++i) spinner->update();
  Gui::beginPass({960, 640});
  spinner->onGUI();
  Gui::endPass();
  const GuiDrawItem* sheet = nullptr;
  for (const auto& it : Gui::drawList().items)
    if (it.kind == GuiDrawItem::Kind::Texture) sheet = &it;
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->depth, -50);
  // Moved up by one row, the sheet has its second row behind the clip.
  EXPECT_EQ(sheet->rect, Rect(352.5f, 285 - 189, 765, 567));
  EXPECT_EQ(sheet->clip, Rect(352.5f, 285, 255, 189));
  EXPECT_LT(sheet->clip.yMax(), 480) << "above the LOADING band";
}

}  // namespace
}  // namespace crease
