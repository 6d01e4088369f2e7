// What the match counts in GUI passes takes the same time on a 60 Hz and a 120 Hz display (and headless,
// which runs at 60): the pitch view's wait before a tap plays the ball, and the duck's walk.

#include <gtest/gtest.h>

#include "match/match_phase_fixture.h"
#include "overlays/effects.h"

namespace crease {
namespace {

struct PassTiming : testing::MatchPhaseFixture, ::testing::WithParamInterface<int> {
  void SetUp() override {
    frameSeconds = 1.0f / static_cast<float>(GetParam());
    MatchPhaseFixture::SetUp();
    startMatch(true);
  }
};

TEST_P(PassTiming, TheFirstTenPassesOfThePitchViewIgnoreTapToPlay) {
  struct Case {
    float after;  // seconds after the pitch view came up
    bool plays;
  };
  for (const Case& c : {Case{0.1f, false}, Case{0.3f, true}}) {
    SCOPED_TRACE(c.after);
    wait(1);  // the last case's tap is long over (no double tap)
    match->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
    wait(c.after - frameSeconds);  // the tap ends (the finger lifts) at `after`
    touch(870, 515);
    EXPECT_EQ(match->currentState != INGAME_STATES::SHOW_PITCH, c.plays);
  }
}

TEST_P(PassTiming, TheDuckCrossesTheScreenInTheSameTime) {
  auto* effects = scene->createObject("Effects")->addComponent<Effects>();
  frame();
  match->currentState = INGAME_STATES::BATSMAN_EXIT_GROUND;  // the duck walks while the batsman does
  effects->DisplayEffect(EFFECTS::DUCK_ANIMATION);
  wait(2);
  EXPECT_NEAR(effects->duck_X, 240, 2) << "2 units a pass, 60 passes a second";
}

INSTANTIATE_TEST_SUITE_P(Displays, PassTiming, ::testing::Values(60, 120),
                         [](const auto& p) { return std::to_string(p.param) + "Hz"; });

}  // namespace
}  // namespace crease
