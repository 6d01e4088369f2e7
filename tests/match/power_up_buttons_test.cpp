// The power-up buttons of the head-up display: the owned items in a row from the right, live only while
// the bowler runs in, one a delivery, and the row closes up at once when one is used.

#include <gtest/gtest.h>

#include "store/store_fixture.h"

namespace crease {
namespace {

struct PowerUpButtons : testing::StoreFixture {
  InGamecontroller* match = nullptr;
  void SetUp() override {
    StoreFixture::SetUp();
    for (STORE item : {STORE::SPRING_BAT, STORE::VAMPIRE_BATSMAN, STORE::BAT_MAD_UMPIRE}) {
      prefs().setInt(Store::StoreProducts[static_cast<size_t>(item)], 1);
      shop->StoreBattingUnLockList.push_back(item);
    }
    go(GAME_STATE::INGAME);
    match = matchIn(INGAME_STATES::START_BOWLING, true);
    match->isPlayerBatting = true;
    match->isDisplayHud = true;
    frame();
  }
  float xOf(const std::string& picture) {
    for (const auto& it : Gui::drawList().items)
      if (it.kind == GuiDrawItem::Kind::Button && it.normalPicture == "TEXTURES/" + picture)
        return ui::layout().toLayout(Vec2(it.rect.x, it.rect.y)).x;
    return -1;
  }
};

TEST_F(PowerUpButtons, OneIsUsedWhileTheBowlerRunsInAndTheRowClosesUp) {
  EXPECT_NEAR(xOf("BTN_SPRING_BAT_NORMAL"), 900, 0.5f);
  EXPECT_NEAR(xOf("BTN_VAMPIRE_BATSMAN_NORMAL"), 845, 0.5f);
  EXPECT_NEAR(xOf("BTN_BAT_MAD_UMPIRE_NORMAL"), 790, 0.5f);
  tapButton("BTN_VAMPIRE_BATSMAN_NORMAL");
  EXPECT_FALSE(match->use_Power_VampireBatsMan) << "not before the run-up";
  EXPECT_TRUE(shop->isUnLock(STORE::VAMPIRE_BATSMAN));

  match->isSelectPowerUp = true;  // the bowler runs in
  tapButton("BTN_VAMPIRE_BATSMAN_NORMAL");
  EXPECT_TRUE(match->use_Power_VampireBatsMan);
  EXPECT_FALSE(shop->isUnLock(STORE::VAMPIRE_BATSMAN)) << "used up";
  EXPECT_FALSE(match->isSelectPowerUp) << "one a delivery";
  EXPECT_NEAR(xOf("BTN_BAT_MAD_UMPIRE_NORMAL"), 845, 0.5f) << "the third moves up";
  EXPECT_LT(xOf("BTN_VAMPIRE_BATSMAN_NORMAL"), 0) << "gone from the row";
  tapButton("BTN_SPRING_BAT_NORMAL");
  EXPECT_FALSE(match->use_Power_SpringBat) << "not a second one on the same delivery";
}

}  // namespace
}  // namespace crease
