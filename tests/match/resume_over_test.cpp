// A match resumed in the middle of an over keeps the over's start, so the bowler's runs and a maiden
// count the balls he bowled before the break too.

#include <gtest/gtest.h>

#include "match/in_game_controller.h"
#include "players/bowler_script.h"
#include "screens/menu_fixture.h"

namespace crease {
namespace {

using ResumeOver = testing::MenuFixture;

// The real controller (its resume empties the cache a stand-in would be kept in), past its match start.
TEST_F(ResumeOver, TheOversStartComesBackWithTheBowler) {
  prefs().setInt("isPlayerBatting", 1);
  prefs().setInt("TotalOversToPlay", 3);
  gm->PlayerTeam = GetTeamInfo(0);
  gm->OpponentTeam = GetTeamInfo(2);
  auto* bowler = scene->createObject("Bowler")->addComponent<BowlerScript>();
  auto* match = scene->createObject("InGamecontroller")->addComponent<InGamecontroller>();
  frame();
  gm->BowlerIndex = 5;
  gm->OpponentTeam[5]->BowlerRuns = 9;  // 5 before this over, 4 in it so far
  match->CurrentMatchRuns = 24;         // 20 when the over began
  match->BallsTypeList = {BALL_TYPE::GOOD_BALL, BALL_TYPE::GOOD_BALL, BALL_TYPE::GOOD_BALL};
  match->resumedOverStart = InGamecontroller::OverStart{20, 5};
  match->setCurrentInGameStateTo(INGAME_STATES::SAVEDATA_GAMEMODE);
  EXPECT_EQ(match->RunsAtStartOfOver, 20);
  EXPECT_EQ(bowler->bowlerRunsAtStartOfOver, 5);
  EXPECT_EQ(gm->OpponentTeam[5]->BowlerRuns, 9) << "his runs as they were";
  for (int i = 0; i < 3; ++i) match->BallsTypeList.push_back(BALL_TYPE::GOOD_BALL);
  match->setOverDetails();
  EXPECT_EQ(match->NoOfOversDone, 1);
  EXPECT_EQ(gm->OpponentTeam[5]->Maidens, 0) << "4 runs came off the over";
}

}  // namespace
}  // namespace crease
