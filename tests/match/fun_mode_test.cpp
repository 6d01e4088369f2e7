// Fun mode, the practice variant the match scene's data can switch on: its pitch view starts playing on a
// press that misses the controls, and a switch to the current state does nothing. Off (as the game ships),
// none of it happens.

#include <gtest/gtest.h>

#include <ostream>

#include "match/match_phase_fixture.h"

namespace crease {
namespace {

struct PressCase {
  const char* what;
  bool fun;
  float x, y;
  bool startsFunPlay, startsDelivery;
};

void PrintTo(const PressCase& c, std::ostream* os) {
  *os << c.what;
}

struct FunMode : testing::MatchPhaseFixture, ::testing::WithParamInterface<PressCase> {
  void pitchView(bool fun) {
    gm->isFunMode = fun;
    startMatch(true);
    match->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
    wait(0.5f);  // past the first passes that ignore taps
  }
};

TEST_P(FunMode, APressThatMissesTheControlsStartsPlayingOnlyInFunMode) {
  const PressCase& c = GetParam();
  pitchView(c.fun);
  touch(c.x, c.y);
  EXPECT_EQ(match->isStartPlayingFunMode, c.startsFunPlay);
  EXPECT_EQ(match->currentState != INGAME_STATES::SHOW_PITCH, c.startsDelivery);
  if (c.startsFunPlay) {
    EXPECT_FALSE(showsPicture("WC_TEX_TAP_TO_PLAY")) << "the striker starts each ball from now on";
  }
}

INSTANTIATE_TEST_SUITE_P(Presses, FunMode,
                         ::testing::Values(PressCase{"FunOnThePitch", true, 480, 400, true, false},
                                           PressCase{"FunOnTapToPlay", true, 870, 515, true, false},
                                           PressCase{"FunOnTheCoinsCorner", true, 50, 50, false, false},
                                           PressCase{"FunOnTheSideToggle", true, 230, 330, false, false},
                                           PressCase{"OffOnThePitch", false, 480, 400, false, false},
                                           PressCase{"OffOnTapToPlay", false, 870, 515, false, true}),
                         [](const auto& p) { return std::string(p.param.what); });

struct FunModeSwitch : testing::MatchPhaseFixture, ::testing::WithParamInterface<bool> {};

TEST_P(FunModeSwitch, ASwitchToTheCurrentStateRunsItsEntryAgainOnlyWhenFunModeIsOff) {
  gm->isFunMode = GetParam();
  startMatch(true);
  match->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
  match->waittoTap = 5;
  match->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
  EXPECT_EQ(match->waittoTap, GetParam() ? 5 : 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, FunModeSwitch, ::testing::Bool(),
                         [](const auto& p) { return std::string(p.param ? "Fun" : "Off"); });

}  // namespace
}  // namespace crease
