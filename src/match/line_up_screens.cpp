/*
 * Draws three selection screens anew on each call and handles their taps in the same pass. On the
 * first call after selectBatsman or selectBowler is set, a screen picks a default where it can and
 * clears the flag; for the computer's side it also hands the choice over and schedules the change
 * of state. Later calls let the player's taps move the choice, which GameManager holds as a
 * PlayerId and a plate height. Continue sets the flag again for the next visit, hands over the
 * player's choice and changes the state through leaveFor().
 */
#include "match/line_up_screens.h"

#include <fmt/format.h>

#include <algorithm>

#include "match/in_game_controller.h"
#include "platform/random.h"
#include "players/batsman_script.h"
#include "players/bowler_script.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "shell/prefs.h"
#include "ui/menu_widgets.h"
#include "ui/ui.h"

namespace crease {

namespace {
using I = IMAGE_TYPE;

// Base height of row k, counted from 0: row 3 lies at 147 + 30 * 3 = 237. Lines, texts and tap
// areas are small offsets from it.
float rowY(int k) {
  return 147.0f + 30.0f * static_cast<float>(k);
}

bool playerBats() {
  return prefs().getInt("isPlayerBatting") != 0;
}

// Background, board, the listed side's flag and name strip, the footer and the continue button.
bool commonFrame(int team, float flagWidth, I nameSheet, int noMatchFooterSize) {
  ui::isBackKeyPressed = false;
  ui::FillScreen(I::WC_TEX_COMMON_BG);
  ui::DrawTexture(56, 87, 848, 429, I::WC_TEX_SCOREBOARD_BG);
  {
    const ui::Anchor left(UiEdge::Left);  // the side's flag and name in the top-left corner
    ui::DrawTexture(2, 12, flagWidth, 67, smallFlag(team));
    ui::BeginGroup(97, 37, 214, 24);
    // The sheet is shifted up inside the 24-high group until the team's own strip fills it. Team 3
    // gives -72, and a height of 192 has room for teams 0 to 7.
    ui::DrawTexture(0, -24.0f * static_cast<float>(team), 214, 192, nameSheet);
    ui::EndGroup();
  }
  if (const InGamecontroller* m = InGamecontroller::SharedInstance()) {
    ui::Label(99, 474, 400, 100, "EXTRAS : " + std::to_string(m->TotalGameExtras), 25, Color::white());
    ui::Label(402, 474, 400, 100, fmt::format("OVERS : {}.{}", m->NoOfOversDone, m->goodBallCnt), 25,
              Color::white());
    ui::Label(712, 474, 400, 100, "RUNS : " + std::to_string(m->CurrentMatchRuns), 25, Color::white());
  } else {
    ui::Label(99, 474, 400, 100, "EXTRAS : ", noMatchFooterSize, Color::white());
    ui::Label(402, 474, 400, 100, "OVERS : ", noMatchFooterSize, Color::white());
    ui::Label(712, 474, 400, 100, "RUNS : ", noMatchFooterSize, Color::white());
  }
  // The press is returned rather than acted on, so the screen can finish its rows and taps before
  // it leaves.
  return continueButton();
}

void batsmanHeaders() {
  ui::Label(275, 88, 181, 45, "BATSMAN", 30, Color::white());
  ui::Label(659, 88, 181, 45, "RUNS", 30, Color::white());
  ui::Label(774, 88, 181, 45, "BALLS", 30, Color::white());
  ui::DrawTexture(415, 40, 128, 16, I::WC_TEX_SCOREBOARD_BATTING_TEXT_BATTINGSCREEN);
}

// The rows of a screen: 30 apart, each with its tap area (offset from the row's base Y and height).
struct Rows {
  float tapTop, tapHeight;
};
// These match the rectangles the screens pass to rowTapped(): an opening row at 147 takes taps
// from 135 to 162. Change both together, or the text no longer sits in the middle of what can be
// tapped.
constexpr Rows kOpeningRows{-12, 27}, kNextBatsmanRows{-11, 31}, kBowlerRows{-9, 27};

// A text of row Y in one line, in the middle of the row's tap area. Drawn from the top of their places the
// texts sat on the line above, and at 24 a name in brackets is taller than a row: 22 at the most.
void rowText(const Rows& rows, float x, float y, float w, const std::string& text, int size) {
  ui::FittedLabel(x, y + rows.tapTop, w, rows.tapHeight, text, std::min(size, 22), Color::white(),
                  TextAnchor::MiddleLeft);
}

bool rowTapped(float x, float y, float w, float h) {
  return ui::Button(x, y, w, h, "", GuiStyle::none());
}

void setBatsmenAtCrease() {
  if (BatsmanScript* b = BatsmanScript::SharedInstance()) b->setBatsManDetailsObject();
}

void setBowler() {
  if (BowlerScript* b = BowlerScript::SharedInstance()) b->SetBowlerDetailsObject();
}

// Continue can be pressed while the delayed change from the screen's first call is still waiting,
// so the manager's routines are stopped before the state is set.
void leaveFor(GameManager& gm, GAME_STATE next) {
  gm.stopAllCoroutine = false;
  gm.stopAllRoutines();
  GameStateHandler::SetCurrent_State_TO(next);
}
}  // namespace

bool LineUpScreens::mayBowl(const GameManager& gm, const Player_Details& bowler) {
  if (bowler.BowlerBowlingType == BOWLER_TYPE::NONE) return false;
  if (bowler.isBowlerAvailable) return true;
  const Squad& squad = playerBats() ? gm.OpponentTeam : gm.PlayerTeam;
  float fewest = 1e9f;
  for (const auto& p : squad) {
    if (p->BowlerBowlingType == BOWLER_TYPE::NONE) continue;
    if (p->isBowlerAvailable) return false;  // someone may still bowl within his limit
    fewest = std::min(fewest, p->OverCount);
  }
  // Comparing floats exactly works because fewest is a copy of one of these same values. With
  // nobody available and overs of 4, 4 and 5, both bowlers on 4 get true and the one on 5 false.
  return bowler.OverCount == fewest;
}

void LineUpScreens::StartBatsmanSelectScreen(GameManager& gm) {
  const bool player = playerBats();
  const int team = player ? gm.playerTeamIndex : gm.opponentTeamIndex;
  const Squad& squad = player ? gm.PlayerTeam : gm.OpponentTeam;
  float& strikerPlate = gm.BatsMan_Selected_plate_y;
  float& runnerPlate = gm.Runner_Selected_plate_y;
  // The plates start 2 below the bases of rows 0 and 1 (147 and 177), to go with the indices 0 and
  // 1. The computer's pair is final at once and is handed over here; the player's waits for
  // continue, as taps may still change it.
  if (gm.selectBatsman) {
    gm.BatsManIndex = 0;
    gm.RunnerIndex = 1;
    strikerPlate = 149;
    runnerPlate = 179;
    gm.selectBatsman = false;
    if (!player) {
      setBatsmenAtCrease();
      gm.setGameStateAfter(GAME_STATE::INGAME, 1.2f);
    }
  }
  const bool goOn = commonFrame(team, player ? 88 : 73, I::WC_TEX_COUNTRY_NAME_LEFT_ALLIGN, 15);
  batsmanHeaders();
  ui::DrawTexture(70, strikerPlate - 10, 812, 27, I::WC_TEX_SCOREBOARD_PLAYER_SELECTED);
  ui::Label(445, strikerPlate - 14, 115, 30, "STRIKER", 21, Color::white(), TextAnchor::MiddleCenter);
  ui::DrawTexture(70, runnerPlate - 10, 812, 27, I::WC_TEX_SCOREBOARD_PLAYER_NONSTRIKER_SELECTED);
  ui::Label(427, runnerPlate - 14, 150, 30, "NON STRIKER", 21, Color::white(), TextAnchor::MiddleCenter);
  for (int k = 0; k < static_cast<int>(squad.size()); ++k) {
    const Player_Details& p = *squad[static_cast<size_t>(k)];
    const float y = rowY(k);
    ui::DrawTexture(68, y - 10, 817, 29, I::WC_TEX_SCOREBOARD_BATTING_LINES);
    rowText(kOpeningRows, 84, y, 296, p.Name + " (" + p.BatsmanTypeLabel + ")", 24);
    rowText(kOpeningRows, 707, y, 100, "0", 24);
    rowText(kOpeningRows, 821, y, 60, "0", 24);
    if (!player || !p.isAvailable || !rowTapped(70, y - 12, 812, 27)) continue;
    // selectOpener tells which end the next tap fills, and each accepted tap flips it. With it
    // true and the pair 0 and 1, a tap on player 3 makes him the striker, then one on player 5
    // makes him the runner. A tap on the man already at the other end is ignored, so nobody holds
    // both ends.
    if (gm.selectOpener && p.PlayerId != gm.RunnerIndex) {
      gm.BatsManIndex = p.PlayerId;
      strikerPlate = y;
      gm.selectOpener = false;
    } else if (!gm.selectOpener && p.PlayerId != gm.BatsManIndex) {
      gm.RunnerIndex = p.PlayerId;
      runnerPlate = y;
      gm.selectOpener = true;
    }
  }
  if (!goOn) return;
  // The next-batsman screen shares this flag, so setting it here also makes that screen choose
  // afresh when it opens.
  gm.selectBatsman = true;
  if (player) setBatsmenAtCrease();
  if (InGamecontroller* m = InGamecontroller::SharedInstance())
    m->setCurrentInGameStateTo(INGAME_STATES::BATSMAN_ENTERING_GROUND);
  leaveFor(gm, GAME_STATE::INGAME);
}

void LineUpScreens::BatsmanSelectScreen(GameManager& gm) {
  const bool player = playerBats();
  const int team = player ? gm.playerTeamIndex : gm.opponentTeamIndex;
  Squad& squad = player ? gm.PlayerTeam : gm.OpponentTeam;
  float& plate = gm.BatsMan_Selected_plate_y;
  if (gm.selectBatsman) {
    std::vector<std::shared_ptr<Player_Details>> available;
    for (const auto& p : squad)
      if (p->isAvailable) available.push_back(p);
    const InGamecontroller* m = InGamecontroller::SharedInstance();
    // Here a random member of the squad joins the list, even one who is not available. He is added
    // last and the player's side takes the front, so he is chosen only when nobody else is left.
    if (player && prefs().getInt("Add_One_Player_Activate") == 1 && m && m->WicketCount == 10)
      available.push_back(squad[static_cast<size_t>(Random::range(0, static_cast<int>(squad.size())))]);
    gm.selectBatsman = false;
    if (!available.empty()) {
      const auto& chosen =
          player ? available.front()
                 : available[static_cast<size_t>(Random::range(0, static_cast<int>(available.size())))];
      gm.BatsManIndex = chosen->PlayerId;
      // The PlayerId serves as the row number, so it has to equal the man's position in the squad:
      // player 4 gets 147 + 120 + 2 = 269.
      plate = rowY(chosen->PlayerId) + 2;
      if (!player) {
        setBatsmenAtCrease();
        gm.stopAllCoroutine = false;
        gm.setGameStateAfter(gm.OverChange ? GAME_STATE::BOWLER_SELECT_SCREEN : GAME_STATE::INGAME, 4);
      }
    }
  }
  const bool goOn = commonFrame(
      team, 88, player ? I::WC_TEX_COUNTRY_NAME_LEFT_ALLIGN : I::TEX_COUNTRY_NAME_LEFT_ALLIGN, 15);
  batsmanHeaders();
  ui::DrawTexture(70, plate - 10, 812, 27, I::WC_TEX_SCOREBOARD_PLAYER_SELECTED);
  for (int k = 0; k < static_cast<int>(squad.size()); ++k) {
    const Player_Details& p = *squad[static_cast<size_t>(k)];
    const float y = rowY(k);
    ui::DrawTexture(68, y - 10, 817, 29, I::WC_TEX_SCOREBOARD_BATTING_LINES);
    rowText(kNextBatsmanRows, 99, y, 296, p.Name + " (" + p.BatsmanTypeLabel + ")", 18);
    rowText(kNextBatsmanRows, 707, y, 100, std::to_string(p.BatsmanRuns), 18);
    rowText(kNextBatsmanRows, 812, y, 70, std::to_string(p.BallsPlayed), 18);
    if (!p.isAvailable) {
      ui::DrawTexture(68, y - 12, 815, 31, I::WC_TEX_SCOREBOARD_PLAYER_NOT_AVAILABLE);
      // The condition groups as (isOut or the computer's side). An unavailable man of the player's
      // side who is not out therefore reads "Not out", while the computer's men show outStatus
      // either way.
      rowText(kNextBatsmanRows, 425, y, 175, p.isOut || !player ? p.outStatus : "Not out", 18);
    } else if (player && rowTapped(68, y - 11, 815, 31)) {
      gm.BatsManIndex = p.PlayerId;
      plate = y;
    }
  }
  if (!goOn) return;
  gm.selectBatsman = true;
  if (player) setBatsmenAtCrease();
  if (InGamecontroller* m = InGamecontroller::SharedInstance())
    m->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
  leaveFor(gm, gm.OverChange ? GAME_STATE::BOWLER_SELECT_SCREEN : GAME_STATE::INGAME);
}

void LineUpScreens::BowlerSelectScreen(GameManager& gm) {
  const bool opponentBowls = playerBats();
  const int team = opponentBowls ? gm.opponentTeamIndex : gm.playerTeamIndex;
  const Squad& squad = opponentBowls ? gm.OpponentTeam : gm.PlayerTeam;
  // Those who do not bowl are left out, so a row number on this screen is a position in this list,
  // not a PlayerId. If the first bowler stands at position 5 of the squad, he is shown in row 0,
  // but BowlerIndex still receives his PlayerId. The pointers are borrowed from the squad and used
  // only within this call.
  std::vector<const Player_Details*> bowlers;
  for (const auto& p : squad)
    if (p->BowlerBowlingType != BOWLER_TYPE::NONE) bowlers.push_back(p.get());
  float& plate = gm.Bowler_Selected_plate_y;
  if (gm.selectBowler) {
    std::vector<int> allowed;
    for (int b = 0; b < static_cast<int>(bowlers.size()); ++b)
      if (mayBowl(gm, *bowlers[static_cast<size_t>(b)])) allowed.push_back(b);
    if (!allowed.empty()) {
      const int b = opponentBowls
                        ? allowed[static_cast<size_t>(Random::range(0, static_cast<int>(allowed.size())))]
                        : allowed.front();
      gm.BowlerIndex = bowlers[static_cast<size_t>(b)]->PlayerId;
      // The plate is drawn 4 above this value for the computer and 10 above for the player: in row
      // 0 at 147 - 2 - 4 = 141, or at 147 - 10 = 137.
      plate = rowY(b) - (opponentBowls ? 2 : 0);
    }
    gm.selectBowler = false;
    if (opponentBowls) {
      setBowler();
      gm.stopAllCoroutine = false;
      gm.setGameStateAfter(GAME_STATE::INGAME, 4);
    }
  }
  const bool goOn = commonFrame(team, opponentBowls ? 88 : 73, I::WC_TEX_COUNTRY_NAME_LEFT_ALLIGN, 20);
  ui::DrawTexture(68, plate - (opponentBowls ? 4 : 10), 812, 27, I::WC_TEX_SCOREBOARD_PLAYER_SELECTED);
  for (int k = 0; k < static_cast<int>(squad.size()); ++k)
    ui::DrawTexture(68, rowY(k) - 10, 817, 29, I::WC_TEX_SCOREBOARD_BOWLING_LINES);
  for (int b = 0; b < static_cast<int>(bowlers.size()); ++b) {
    const Player_Details& p = *bowlers[static_cast<size_t>(b)];
    const float y = rowY(b);
    rowText(kBowlerRows, 84, y, 311, p.Name + "  (" + p.BowlerBowlingTypeLabel + ")", 24);
    const float figures[] = {p.OverCount, static_cast<float>(p.Maidens), static_cast<float>(p.BowlerRuns),
                             static_cast<float>(p.Wickets)};
    const float xs[] = {478, 594, 709, 823};
    for (int i = 0; i < 4; ++i) rowText(kBowlerRows, xs[i], y, 60, fmt::format("{}", figures[i]), 24);
    // Asked again for each row on each call. A bowler who may not bowl is covered and gets no tap
    // area, so the player cannot pick him.
    if (!mayBowl(gm, p)) {
      ui::DrawTexture(68, y - 9, 813, 27, I::WC_TEX_SCOREBOARD_PLAYER_NOT_AVAILABLE);
    } else if (!opponentBowls && rowTapped(68, y - 9, 812, 27)) {
      gm.BowlerIndex = p.PlayerId;
      plate = y;
    }
  }
  ui::Label(454, 91, 228, 65, "OVERS", 20, Color::white());
  ui::Label(558, 91, 228, 65, "MAIDENS", 20, Color::white());
  ui::Label(690, 91, 228, 65, "RUNS", 20, Color::white());
  ui::Label(796, 91, 228, 65, "WICKET", 20, Color::white());
  if (!opponentBowls) ui::Label(85, 91, 228, 65, "SELECT BOWLER", 20, Color::white());
  ui::DrawTexture(415, 40, 128, 16, I::WC_TEX_SCOREBOARD_BOWLING_TEXT_BOWLERSCREEN);
  if (!goOn) return;
  gm.selectBowler = true;
  // The player's choice is taken for every over (not only the first), so each over has the bowler chosen.
  if (!opponentBowls) setBowler();
  leaveFor(gm, GAME_STATE::INGAME);
  if (InGamecontroller* m = InGamecontroller::SharedInstance())
    m->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
}

}  // namespace crease
