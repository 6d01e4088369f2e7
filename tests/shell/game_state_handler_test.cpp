/*
 * Exercises the static switchboard that maps each menu state to a routine and remembers the
 * current and previous state. A switch has side effects besides the new state: it empties the
 * texture cache, and for two line-up states it first moves a running match into its matching
 * phase. RecordingController stands in for the match and notes the menu state at that moment,
 * which is how the order of the two changes becomes visible.
 */
#include <gtest/gtest.h>

#include "match/in_game_controller.h"
#include "screens/menu_fixture.h"

namespace crease {
namespace {

struct GameStateHandlerTest : ::testing::Test {
  // Registrations and states are static and outlive a test. Since the first registration for a
  // state wins, one left by an earlier test would otherwise block the routine registered here.
  void SetUp() override { testing::resetGameStatics(); }
};

TEST_F(GameStateHandlerTest, FirstRegistrationWins) {
  int ran = 0;
  GameStateHandler::RegisterStates(GAME_STATE::MAIN_MENU, [&] { ran = 1; });
  GameStateHandler::RegisterStates(GAME_STATE::MAIN_MENU, [&] { ran = 2; });
  GameStateHandler::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  GameStateHandler::currentRoutine()();
  EXPECT_EQ(ran, 1);
}

TEST_F(GameStateHandlerTest, SwitchKeepsThePreviousStateAndAStateWithoutRoutineRunsNothing) {
  GameStateHandler::RegisterStates(GAME_STATE::MAIN_MENU, [] {});
  EXPECT_EQ(GameStateHandler::currentState(), GAME_STATE::DAILY_BONUS);
  GameStateHandler::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  GameStateHandler::SetCurrent_State_TO(GAME_STATE::CREDITS);
  EXPECT_EQ(GameStateHandler::previousState(), GAME_STATE::MAIN_MENU);
  EXPECT_EQ(GameStateHandler::currentState(), GAME_STATE::CREDITS);
  EXPECT_FALSE(GameStateHandler::currentRoutine());
}

// Records the menu-level state at the moment the match is switched.
struct RecordingController : InGamecontroller {
  GAME_STATE menuStateAtSwitch = GAME_STATE::PLAY_MODE;
  int switches = 0;
  void setCurrentInGameStateTo(INGAME_STATES s) override {
    // Read before the base class acts. If the handler changed its own state first, this would hold
    // the line-up state instead of INGAME.
    menuStateAtSwitch = GameStateHandler::currentState();
    ++switches;
    InGamecontroller::setCurrentInGameStateTo(s);
  }
};

TEST_F(GameStateHandlerTest, LineUpStatesSwitchTheMatchFirstWhenAMatchIsOn) {
  struct Case {
    GAME_STATE target;
    int switches;
    INGAME_STATES matchState;
  } cases[] = {
      {GAME_STATE::BATSMAN_SELECT_SCREEN, 1, INGAME_STATES::BATSMAN_SELECT_SCREEN},
      {GAME_STATE::BOWLER_SELECT_SCREEN, 1, INGAME_STATES::BOWLER_SELECT_SCREEN},
      {GAME_STATE::START_BATSMAN_SELECT_SCREEN, 0, INGAME_STATES::SHOW_PITCH},
      {GAME_STATE::PAUSE_MENU, 0, INGAME_STATES::SHOW_PITCH},
  };
  for (const auto& c : cases) {
    // The framework runs SetUp once per test, so each case calls it again to start from clean
    // statics before it builds its own scene and match.
    SetUp();
    Scene scene;
    auto* match = scene.createObject("Match")->addComponent<RecordingController>();
    match->currentState = INGAME_STATES::SHOW_PITCH;
    InGamecontroller::setSharedInstance(match);
    GameStateHandler::SetCurrent_State_TO(GAME_STATE::INGAME);
    GameStateHandler::SetCurrent_State_TO(c.target);
    EXPECT_EQ(match->switches, c.switches) << gameStateName(c.target);
    EXPECT_EQ(match->currentState, c.matchState) << gameStateName(c.target);
    // With no switch the recorder still holds its initial PLAY_MODE, so the order can be checked
    // only for the cases that reach the match.
    if (c.switches) {
      EXPECT_EQ(match->menuStateAtSwitch, GAME_STATE::INGAME) << "the match goes first";
    }
    EXPECT_EQ(GameStateHandler::previousState(), GAME_STATE::INGAME);
  }
}

TEST_F(GameStateHandlerTest, WithoutAMatchTheLineUpSwitchOnlyChangesTheMenuState) {
  Scene scene;  // no match controller in it
  GameStateHandler::SetCurrent_State_TO(GAME_STATE::BATSMAN_SELECT_SCREEN);
  EXPECT_EQ(GameStateHandler::currentState(), GAME_STATE::BATSMAN_SELECT_SCREEN);
  EXPECT_EQ(InGamecontroller::SharedInstance(), nullptr);
}

TEST_F(GameStateHandlerTest, EverySwitchEmptiesTheTextureCache) {
  // Loading a picture first gives the cache something to lose; if loading failed, the count of 0
  // at the end would prove nothing.
  ASSERT_TRUE(ImageTextures::getTexture(IMAGE_TYPE::WC_TEX_COMMON_BG)) << "the build's pictures are missing";
  ImageTextures::getTexture(IMAGE_TYPE::WC_BTN_BACK_NORMAL);
  GameStateHandler::SetCurrent_State_TO(GAME_STATE::HELP);
  EXPECT_EQ(ImageTextures::cachedCount(), 0u);
}

}  // namespace
}  // namespace crease
