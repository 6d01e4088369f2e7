// Every screen of the match, drawn at the design size and at two wide phone sizes (16:9 and 20:9): the
// head-up display in its phases, the toss, the tutorials, the line-ups, the pause menu, the score board and
// the innings break. Each picture it asks for exists, each text fits its place and no text runs under a
// button, and every button answers a press at its middle. With CREASE_SCREENSHOT_DIR set, each screen is also
// written there as a PNG (the GUI alone: the 3D view is in the real game's screenshots).

#include <gtest/gtest.h>

#include "match/match_phase_fixture.h"
#include "players/batsman_script.h"
#include "players/bowler_script.h"
#include "store/store.h"
#include "support/screen_check.h"

namespace crease {
namespace {

// A 3-over match between India (the player's side) and South Africa, a few overs in: the striker and
// the non-striker, the bowler, a wicket, some runs.
struct MatchGallery : testing::MatchPhaseFixture {
  BatsmanScript* batsman = nullptr;
  BowlerScript* bowler = nullptr;

  void SetUp() override {
    MatchPhaseFixture::SetUp();
    gm->gameObject().addComponent<Store>();
    gm->playerTeamIndex = 0;
    gm->opponentTeamIndex = 2;
    gm->PlayerTeam = GetTeamInfo(0);
    gm->OpponentTeam = GetTeamInfo(2);
    batsman = scene->createObject("Batsman")->addComponent<BatsmanScript>();
    bowler = scene->createObject("Bowler")->addComponent<BowlerScript>();
  }

  // The innings as it stands: the side batting, its score, and the figures of its players.
  void innings(bool playerBats, bool second) {
    startMatch(playerBats);
    Squad& bat = playerBats ? gm->PlayerTeam : gm->OpponentTeam;
    Squad& bowl = playerBats ? gm->OpponentTeam : gm->PlayerTeam;
    bat[0]->BatsmanRuns = 17;
    bat[0]->BallsPlayed = 12;
    bat[0]->isOut = true;
    bat[0]->isAvailable = false;
    bat[0]->outStatus = "c Venter b Mokoena";
    bat[1]->BatsmanRuns = 9;
    bat[1]->BallsPlayed = 7;
    bat[2]->BatsmanRuns = 4;
    bat[2]->BallsPlayed = 3;
    for (int i : {1, 2}) {
      bat[static_cast<size_t>(i)]->isAvailable = false;
      bat[static_cast<size_t>(i)]->outStatus = "Not out";
    }
    bowl[3]->OverCount = 1;
    bowl[3]->BowlerRuns = 14;
    bowl[3]->Wickets = 1;
    bowl[3]->isBowlerAvailable = false;
    bowl[5]->goodBallsThrown = 4;
    bowl[5]->BowlerRuns = 16;
    batsman->BatsmanObject = bat[1];
    batsman->RunnerObject = bat[2];
    bowler->BowlerObject = bowl[5];
    gm->BatsManIndex = 1;
    gm->RunnerIndex = 2;
    match->isPlayerBatting = playerBats;
    match->playerWinToss = true;
    match->CurrentMatchRuns = 30;
    match->WicketCount = 1;
    match->NoOfOversDone = 1;
    match->goodBallCnt = second ? 4 : 0;
    match->TotalGameExtras = 0;
    match->RunRate = 18;
    match->inningChange = second;
    match->TargetRuns = second ? 51 : 0;
  }
  void pitchView(bool playerBats, bool second) {
    innings(playerBats, second);
    match->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
    match->RunsAtStartOfOver = 30;  // after the pitch view's recount: the over as it stands
    frame();
  }
  void phase(INGAME_STATES s) {
    innings(true, false);
    match->setCurrentInGameStateTo(s);
    InGamecontroller::setSharedInstance(match);  // the ground view empties the cache; the stand-in stays
    frames(2);
  }
  void screen(GAME_STATE s, bool playerBats = true) {
    innings(playerBats, false);
    go(s);
    frame();
  }
};

using Shot = testing::GalleryShot<MatchGallery>;

const std::vector<Shot> kShots = {
    {"ground_view", [](auto& f) { f.phase(INGAME_STATES::SHOW_ENTIRE_GROUND_VIEW); }},
    {"toss", [](auto& f) { f.phase(INGAME_STATES::TOSS_SCREEN); }},
    {"toss_won",
     [](auto& f) {
       f.phase(INGAME_STATES::TOSS_RESULT);
       f.match->playerWinToss = true;
       f.frame();
     }},
    {"toss_lost",
     [](auto& f) {
       f.phase(INGAME_STATES::TOSS_RESULT);
       f.match->playerWinToss = false;
       f.match->opponentSelectToBat = true;
       f.frame();
     }},
    {"pitch_view_toss_line", [](auto& f) { f.pitchView(true, false); }},
    {"pitch_view_chase", [](auto& f) { f.pitchView(true, true); }},
    {"pitch_view_bowling",
     [](auto& f) {
       Store* shop = Store::SharedInstance();
       shop->StoreBowlingUnLockList = {STORE::FIRE_BALL, STORE::SPEED_BALL, STORE::BALL_MAD_UMPIRE};
       f.pitchView(false, false);
       f.match->goodBallCnt = 2;
       f.frame();
     }},
    {"run_up_loft",
     [](auto& f) {
       f.pitchView(true, false);
       f.match->setCurrentInGameStateTo(INGAME_STATES::START_BOWLING);
       f.match->showLaftButton = true;
       f.frame();
     }},
    {"batting_tutorial", [](auto& f) { f.phase(INGAME_STATES::TUTORIAL_BATTING); }},
    {"bowling_tutorial", [](auto& f) { f.phase(INGAME_STATES::TUTORIAL_BOWLING); }},
    {"opening_pair", [](auto& f) { f.screen(GAME_STATE::START_BATSMAN_SELECT_SCREEN); }},
    {"next_batsman", [](auto& f) { f.screen(GAME_STATE::BATSMAN_SELECT_SCREEN); }},
    {"next_batsman_computer", [](auto& f) { f.screen(GAME_STATE::BATSMAN_SELECT_SCREEN, false); }},
    {"bowler_choice", [](auto& f) { f.screen(GAME_STATE::BOWLER_SELECT_SCREEN, false); }},
    {"bowler_computer", [](auto& f) { f.screen(GAME_STATE::BOWLER_SELECT_SCREEN); }},
    {"pause_menu", [](auto& f) { f.screen(GAME_STATE::PAUSE_MENU); }},
    {"score_board_batting", [](auto& f) { f.screen(GAME_STATE::SCORE_BOARD); }},
    {"score_board_bowling",
     [](auto& f) {
       f.gm->battingScoreBoard = false;
       f.screen(GAME_STATE::SCORE_BOARD);
     }},
    {"innings_break", [](auto& f) { f.screen(GAME_STATE::INNINGS_END); }},
};

void walk(int width, int height) {
  testing::walkGallery(kShots, "match_", width, height);
}

TEST(MatchGallery, EveryMatchScreenHasItsPicturesAndItsTextsFitAtTheDesignSize) {
  walk(960, 640);
}
TEST(MatchGallery, EveryMatchScreenHasItsPicturesAndItsTextsFitOnAWidePhone) {
  walk(1920, 1080);
}
TEST(MatchGallery, EveryMatchScreenHasItsPicturesAndItsTextsFitOnAnExtraWidePhone) {
  walk(2400, 1080);
}

}  // namespace
}  // namespace crease
