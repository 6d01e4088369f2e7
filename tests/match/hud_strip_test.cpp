// The score strip's batsman lines: each batsman's balls faced stand clear of his runs, whatever the
// number of figures in either (the non-striker's balls column is one figure from his runs).

#include <gtest/gtest.h>

#include "match/match_phase_fixture.h"
#include "platform/gui.h"
#include "players/batsman_script.h"
#include "shell/teams.h"
#include "ui/ui.h"

namespace crease {
namespace {

struct HudStrip : testing::MatchPhaseFixture {
  // The layout rectangle of the first text drawn with this caption at or right of x (layout units).
  Rect textAt(const std::string& caption, float fromX) {
    for (const auto& it : Gui::drawList().items) {
      if (it.kind != GuiDrawItem::Kind::Text || it.text != caption) continue;
      const Vec2 corner = ui::layout().toLayout(Vec2(it.rect.x, it.rect.y));
      if (corner.x >= fromX) return {corner.x, corner.y, 0, 0};
    }
    return {-1, -1, 0, 0};
  }
};

TEST_F(HudStrip, BallsFacedStandClearOfTheRunsForEveryWidthOfScore) {
  gm->PlayerTeam = GetTeamInfo(0);
  gm->OpponentTeam = GetTeamInfo(2);
  auto* batsman = scene->createObject("Batsman")->addComponent<BatsmanScript>();
  startMatch(true);
  batsman->BatsmanObject = gm->PlayerTeam[0];
  batsman->RunnerObject = gm->PlayerTeam[1];
  match->isDisplayHud = true;
  struct Line {
    int runs, balls;
  };
  for (const Line line : {Line{4, 3}, Line{16, 11}, Line{116, 59}}) {
    for (const auto& p : {gm->PlayerTeam[0], gm->PlayerTeam[1]}) {
      p->BatsmanRuns = line.runs;
      p->BallsPlayed = line.balls;
    }
    frame();
    const std::string runs = std::to_string(line.runs), balls = std::to_string(line.balls);
    for (const float half : {0.f, 480.f}) {  // the striker's half of the strip, then the non-striker's
      const Rect r = textAt(runs, half), b = textAt(balls, half);
      ASSERT_GE(r.x, 0) << runs << " drawn";
      ASSERT_GE(b.x, 0) << balls << " drawn";
      EXPECT_GE(b.x, r.x + Gui::textSize(" " + runs, 19).x)
          << line.runs << " off " << line.balls << " from x " << half;
    }
  }
}

}  // namespace
}  // namespace crease
