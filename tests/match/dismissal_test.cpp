// The walk-off after a dismissal: the duck for a batsman out without scoring (the striker, or the
// non-striker when he was the one run out), and the save that makes the next batsman the resume's start.

#include <gtest/gtest.h>

#include <ostream>

#include "match/match_checkpoint.h"
#include "match/match_phase_fixture.h"
#include "overlays/effects.h"
#include "players/batsman_script.h"

namespace crease {
namespace {

struct Walk {
  const char* what;
  int strikerRuns;
  bool strikerOut;
  int nonStrikerRuns;
  bool nonStrikerOut;
  bool duck;
};

void PrintTo(const Walk& c, std::ostream* os) {
  *os << c.what;
}

struct Dismissal : testing::MatchPhaseFixture, ::testing::WithParamInterface<Walk> {};

TEST_P(Dismissal, ADuckWalksOnlyForTheDismissedBatsmanWithoutARun) {
  const Walk& w = GetParam();
  gm->PlayerTeam = GetTeamInfo(0);
  gm->OpponentTeam = GetTeamInfo(2);
  auto* effects = scene->createObject("Effects")->addComponent<Effects>();
  auto* batsman = scene->createObject("Batsman")->addComponent<BatsmanScript>();
  startMatch(true);
  batsman->BatsmanObject = gm->PlayerTeam[0];
  batsman->RunnerObject = gm->PlayerTeam[1];
  gm->PlayerTeam[0]->BatsmanRuns = w.strikerRuns;
  gm->PlayerTeam[0]->isOut = w.strikerOut;
  gm->PlayerTeam[1]->BatsmanRuns = w.nonStrikerRuns;
  gm->PlayerTeam[1]->isOut = w.nonStrikerOut;
  match->WicketCount = 1;
  match->setCurrentInGameStateTo(INGAME_STATES::BATSMAN_EXIT_GROUND);
  EXPECT_EQ(effects->currentEffect == EFFECTS::DUCK_ANIMATION, w.duck);
  EXPECT_TRUE(match_checkpoint::complete(prefs(), "")) << "the ball ended with the wicket: saved";
}

INSTANTIATE_TEST_SUITE_P(Walks, Dismissal,
                         ::testing::Values(Walk{"StrikerForNought", 0, true, 12, false, true},
                                           Walk{"StrikerWithRuns", 7, true, 0, false, false},
                                           Walk{"NonStrikerRunOutForNought", 12, false, 0, true, true},
                                           Walk{"NonStrikerRunOutWithRuns", 0, false, 3, true, false}),
                         [](const auto& p) { return std::string(p.param.what); });

}  // namespace
}  // namespace crease
