/*
 * Tests the dispatcher that sits beside the game manager and runs each pass of the menu: it hands
 * the back key to the right owner, lays the exit pop-up and the loading overlay over the current
 * screen, and leaves delayed state changes to the scheduler. The back key is a shared flag that
 * whoever handles it clears, so a flag still set after a pass means the press was left for someone
 * else. Time scale is watched throughout, because opening the pop-up stops the game and closing it
 * starts it again.
 */
#include <gtest/gtest.h>

#include "screens/menu_fixture.h"
#include "shell/ui_manager.h"

namespace crease {
namespace {

using testing::MenuFixture;

struct UIManagerTest : MenuFixture {
  UIManager* dispatcher() { return gm->gameObject().getComponent<UIManager>(); }
  // Buttons of the last pass that would react to a tap.
  static int liveButtons() {
    int n = 0;
    // The draw list keeps the buttons of a covered screen too; the enabled flag is what separates
    // them from the ones on top.
    for (const auto& it : Gui::drawList().items)
      if (it.kind == GuiDrawItem::Kind::Button && it.enabled) ++n;
    return n;
  }
};

TEST_F(UIManagerTest, TheGameManagerBringsItsDispatcherAndASecondCopyDestroysItself) {
  ASSERT_NE(dispatcher(), nullptr);
  GameObject* copy = scene->createObject("GameManager");
  copy->addComponent<GameManager>();
  EXPECT_TRUE(copy->isPendingDestroy());
  EXPECT_EQ(GameManager::current(), gm);
}

// One back press in each state: what the pass leaves behind.
TEST_F(UIManagerTest, BackKeyRulesByState) {
  struct Case {
    GAME_STATE state;
    bool flagAfter;
    bool exitPopUp;
    float timeScale;
  } cases[] = {
      {GAME_STATE::MAIN_MENU, false, true, 0},            // the exit pop-up opens and time stops
      {GAME_STATE::SETTINGS, false, false, 1},            // ignored
      {GAME_STATE::HELP, false, false, 1},                // ignored
      {GAME_STATE::LOADING, false, false, 1},             // ignored
      {GAME_STATE::PAUSE_TO_MAIN_MENU, false, false, 1},  // its routine takes the key
      {GAME_STATE::INGAME, true, false, 0},               // left for the match, time stops
      {GAME_STATE::CREDITS, true, false, 0},              // nothing registered: left pending
      {GAME_STATE::SELECT_TEAM_TOUR, false, false, 1},    // the screen's back action takes it
  };
  for (const auto& c : cases) {
    // A case may leave time stopped, the pop-up open or the key pending, so everything is put back
    // first. Passing through the main menu also gives each case the same previous state.
    gm->setTimeScale(1);
    ui::isBackKeyPressed = false;
    dispatcher()->store_popup_exit = false;
    dispatcher()->backkeypresscount = 0;
    GameStateHandler::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    go(c.state);
    back();
    EXPECT_EQ(ui::isBackKeyPressed, c.flagAfter) << gameStateName(c.state);
    EXPECT_EQ(dispatcher()->store_popup_exit, c.exitPopUp) << gameStateName(c.state);
    EXPECT_EQ(Time::timeScale(), c.timeScale) << gameStateName(c.state);
    EXPECT_EQ(gm->TimeScale, c.timeScale) << gameStateName(c.state);
  }
}

TEST_F(UIManagerTest, ASecondBackPressClosesTheExitPopUp) {
  go(GAME_STATE::MAIN_MENU);
  back();
  ASSERT_TRUE(dispatcher()->store_popup_exit);
  EXPECT_TRUE(showsLabel("Do you want to exit from the game ? ") || showsPicture("WC_BTN_YES_NORMAL"));
  back();
  EXPECT_FALSE(dispatcher()->store_popup_exit);
  EXPECT_EQ(dispatcher()->backkeypresscount, 0);
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(UIManagerTest, TheMenuUnderTheExitPopUpDoesNotReactAndItsAnswersDo) {
  go(GAME_STATE::MAIN_MENU);
  back();
  // One more pass after the key press, so that the draw list counted below comes from a frame
  // drawn entirely with the pop-up open.
  frame();
  EXPECT_EQ(liveButtons(), 2) << "only YES and NO react";
  tapRect(90, 120, 270, 390);  // the tournament button underneath
  EXPECT_EQ(state(), GAME_STATE::MAIN_MENU);
  tapButton("WC_BTN_NO_NORMAL");
  EXPECT_FALSE(dispatcher()->store_popup_exit);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(Device::quitRequested());
  back();
  tapButton("WC_BTN_YES_NORMAL");
  EXPECT_TRUE(Device::quitRequested());
}

TEST_F(UIManagerTest, TheLoadingOverlayCoversWhateverTheScreenDrew) {
  go(GAME_STATE::HELP);
  gm->isLoading = true;
  frame();
  const auto p = pictures();
  ASSERT_GE(p.size(), 2u);
  // Pictures are listed in drawing order, so the last two lie over whatever the help screen drew.
  EXPECT_EQ(p[p.size() - 2], "WC_TEX_COMMON_BG");
  EXPECT_EQ(p.back(), "WC_TEX_LOADING_SCREEN");
}

TEST_F(UIManagerTest, DelayedSwitchWaitsInGameTimeAndRespectsTheCancelFlag) {
  go(GAME_STATE::MAIN_MENU);
  gm->setGameStateAfter(GAME_STATE::HELP, 1.0f);
  gm->setTimeScale(0);
  // At 60 frames a second this is two seconds of real time, twice the delay. Only the stopped game
  // clock holds the switch back, and the 65 frames below then carry it just past one second.
  frames(120);
  EXPECT_EQ(state(), GAME_STATE::MAIN_MENU) << "frozen at time scale 0";
  gm->setTimeScale(1);
  frames(65);
  EXPECT_EQ(state(), GAME_STATE::HELP);

  gm->setGameStateAfter(GAME_STATE::SETTINGS, 0.5f);
  // The flag is raised after the request, so it has to reach a switch that is already waiting.
  // Forty frames are about 0.67 seconds, enough for the 0.5 to run out.
  gm->stopAllCoroutine = true;
  frames(40);
  EXPECT_EQ(state(), GAME_STATE::HELP) << "cancelled";

  go(GAME_STATE::GAME_DECISION);
  gm->setGameStateAfter(GAME_STATE::SETTINGS, 0.5f);
  frames(40);
  EXPECT_EQ(state(), GAME_STATE::GAME_DECISION) << "the result screen is never left by a delayed switch";
}

TEST_F(UIManagerTest, DelayedSwitchToTheMainMenuLoadsTheMenuScene) {
  go(GAME_STATE::GAME_DECISION);
  gm->setGameStateAfter(GAME_STATE::MAIN_MENU, 0.1f);
  // Steps the clock and the scheduler by hand and stops as soon as a load is requested, because a
  // full frame could complete the load and hide isLoading. Ten steps are about 0.17 seconds,
  // enough for the delay of 0.1.
  for (int i = 0; i < 10 && !scene->isLoading(); ++i) {
    Time::beginFrame(1.0f / 60.0f);
    Scheduler::instance().tick();
  }
  EXPECT_TRUE(scene->isLoading());
  EXPECT_TRUE(gm->stopAllCoroutine);
  EXPECT_EQ(state(), GAME_STATE::GAME_DECISION);
}

}  // namespace
}  // namespace crease
