/*
 * Draws the match display, pause menu, score board and innings break, one pass per call: a button
 * is drawn and its press handled in the same call, usually by setting a new game state. The
 * screens meet in the game manager, which holds the time scale, the score board's page and the
 * lists of players. Those lists are filled on a screen's first pass and emptied on leaving, so the
 * next visit builds them anew. A screen that acts on the back key also clears it, so that the same
 * press is not handled twice.
 */
#include "match/match_screens.h"

#include <fmt/format.h>

#include <algorithm>

#include "audio/my_sound_manager.h"
#include "match/in_game_controller.h"
#include "platform/gui.h"
#include "platform/time.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "shell/prefs.h"
#include "shell/teams.h"
#include "store/ad_manager_hub.h"
#include "ui/menu_widgets.h"
#include "ui/ui.h"

namespace crease {

namespace {
using I = IMAGE_TYPE;

float rowY(int k) {
  return 147.0f + 30.0f * static_cast<float>(k);
}
// An index outside the table gives the static empty name, so the returned reference stays valid
// for the caller in either case.
const std::string& teamName(int index) {
  static const std::string none;
  const auto& teams = teamTables().TEAMS;
  return index >= 0 && index < static_cast<int>(teams.size()) ? teams[static_cast<size_t>(index)] : none;
}
void white(float x, float y, float w, float h, const std::string& text, int size) {
  ui::Label(x, y, w, h, text, size, Color::white());
}
// A band of the layout drawn across the whole width of the screen (wider than the layout on a wide one).
void acrossTheScreen(float y, float height, IMAGE_TYPE picture) {
  // The layout is 960 wide with spare room on both sides: a room of 100 gives a band from -100
  // that is 1160 wide.
  const float room = ui::layout().edgeRoom;
  ui::DrawTexture(-room, y, 960 + 2 * room, height, picture);
}
// The score board's button to its other page, in the bottom-right corner.
bool pageButton(IMAGE_TYPE normal, IMAGE_TYPE active) {
  // The anchor works until the end of its scope, so it must be a named object that outlives the
  // button's drawing.
  const ui::Anchor right(UiEdge::Right);
  return ui::Button(765, 572, 164, 55, normal, active);
}
// A text of the score board's row Y, in the middle of the row's lines (Y to Y + 29): drawn from the top
// of their places at 24 the texts sat on the line above.
void rowText(float x, float y, float w, const std::string& text) {
  ui::FittedLabel(x, y, w, 29, text, 22, Color::white(), TextAnchor::MiddleLeft);
}
bool pauseButton() {
  const ui::Anchor right(UiEdge::Right);
  return ui::Button(893, 10, 61, 60, I::WC_BTN_PAUSE_NORMAL, I::WC_BTN_PAUSE_ACTIVE);
}
}  // namespace

void MatchScreens::InGame(GameManager& gm) {
  InGamecontroller* match = InGamecontroller::SharedInstance();
  // Under the premium activation screen the match shows but does not react; the back key is the screen's.
  const bool premium = match && match->premiumScreenShowing();
  // The press is remembered before it is cleared: the pause check and the match's update must not
  // see it, while the premium screen gets it back at the end.
  const bool heldBack = ui::isBackKeyPressed && premium;
  if (premium) {
    Gui::setEnabled(false);
    ui::isBackKeyPressed = false;
  }
  // The button is asked before the key, so it is drawn also on the pass where the key is pressed.
  // With the display hidden, neither of them pauses.
  if (match && match->isDisplayHud && (pauseButton() || ui::isBackKeyPressed)) {
    AdManagerhub::shownormalad();
    gm.setTimeScale(0);
    GameStateHandler::SetCurrent_State_TO(GAME_STATE::PAUSE_MENU);
    ui::isBackKeyPressed = false;
    // Leaves before UpdateState, so the match does not move on in the pass that paused it.
    return;
  }
  if (!match) return;
  if (Time::timeScale() == 0) Time::setTimeScale(1);  // the recorded scale is left as it was
  match->UpdateState();
  if (premium) {
    // The held press is returned just before the premium screen is drawn, the one place in this
    // method meant to answer it.
    ui::isBackKeyPressed = heldBack;
    match->drawPremiumScreen();
  }
}

void MatchScreens::PauseMenu(GameManager& gm) {
  // Repeated on every pass, so the match is also frozen after a return from the score board or
  // another screen opened from here.
  gm.setTimeScale(0);
  MySoundManager* sound = MySoundManager::SharedInstance();
  if (sound) sound->PauseSound();
  ui::DimScreen();  // the frozen match beneath, dimmed so the menu reads
  cornerTitle(5, 10, 200, 40, I::WC_TEX_PAUSE_TEXT);
  ui::DrawTexture(188, 90, 584, 473, I::WC_TEX_PAUSE_BG_POP_UP);
  if (sound) {
    const ui::Anchor right(UiEdge::Right);
    const bool on =
        ui::ToggleButton(885, 20, 71, 72, I::WC_BTN_SOUND_OFF, I::WC_BTN_SOUND_ON, sound->soundON);
    // The toggle returns the state the player wants; comparing it with the present one calls
    // setSoundMode on a change and not on every pass.
    if (on != sound->soundON) sound->setSoundMode(on);
  }
  // The result is carried out of the block so that the left anchor covers this button alone and
  // the menu's buttons keep their places in the middle.
  bool settings = false;
  {
    const ui::Anchor left(UiEdge::Left);
    settings = ui::Button(5, 525, 140, 71, I::WC_BTN_SETTINGS_NORMAL, I::WC_BTN_SETTINGS_ACTIVE);
  }
  if (settings) GameStateHandler::SetCurrent_State_TO(GAME_STATE::SETTINGS);
  if (ui::Button(370, 140, 210, 50, I::WC_BTN_PAUSE_RESUME_NORMAL, I::WC_BTN_PAUSE_RESUME_ACTIVE) ||
      ui::isBackKeyPressed) {
    ui::isBackKeyPressed = false;
    if (Time::timeScale() == 0) gm.setTimeScale(1);
    GameStateHandler::SetCurrent_State_TO(GAME_STATE::INGAME);
    if (sound) sound->ResumeSound();
    if (InGamecontroller* m = InGamecontroller::SharedInstance())
      MySoundManager::playSound(SOUND_CLIP::INGAME_CROWD_MUSIC, &m->gameObject(), true);
    // Ends the pass, so no button further down can replace the INGAME state just set. The buttons
    // below do not return: the rest of the menu is still drawn after a press.
    return;
  }
  if (ui::Button(370, 210, 210, 50, I::WC_BTN_PAUSE_HELP_NORMAL, I::WC_BTN_PAUSE_HELP_ACTIVE))
    GameStateHandler::SetCurrent_State_TO(GAME_STATE::HELP);
  if (ui::Button(370, 280, 210, 50, I::WC_BTN_PAUSE_SCOREBOARD_NORMAL, I::WC_BTN_PAUSE_SCOREBOARD_ACTIVE)) {
    AdManagerhub::shownormalad();
    GameStateHandler::SetCurrent_State_TO(GAME_STATE::SCORE_BOARD);
  }
  if (ui::Button(370, 350, 210, 50, I::WC_BTN_PAUSE_STORE_NORMAL, I::WC_BTN_PAUSE_STORE_ACTIVE)) {
    // Cleared before the store opens, so that a message left from an earlier visit does not show
    // again.
    gm.store_popup_success = gm.store_popup_insufficient_coins = gm.store_popup_Not_Succesfull = false;
    GameStateHandler::SetCurrent_State_TO(GAME_STATE::STORE);
  }
  if (ui::Button(370, 420, 210, 50, I::WC_BTN_PAUSE_MAIN_MENU_NORMAL, I::WC_BTN_PAUSE_MAIN_MENU_ACTIVE)) {
    AdManagerhub::shownormalad();
    GameStateHandler::SetCurrent_State_TO(GAME_STATE::PAUSE_TO_MAIN_MENU);
  }
  if (ui::Button(370, 492, 210, 50, I::WC_BTN_PAUSE_FREE_COINS_NORMAL, I::WC_BTN_PAUSE_FREE_COINS_ACTIVE))
    AdManagerhub::ShowRewardedFuelVideoAd();
}

void MatchScreens::ScoreBoard(GameManager& gm) {
  const InGamecontroller* m = InGamecontroller::SharedInstance();
  const bool playerBats = m && m->isPlayerBatting;
  // The sides are chosen on the first pass and kept until the board is left. The lists hold
  // pointers to the same players as the squads, so the figures shown are the current ones.
  if (gm.TempBattingTeam.empty()) {
    gm.TempBattingTeam = playerBats ? gm.PlayerTeam : gm.OpponentTeam;
    gm.TempBowlingTeam = playerBats ? gm.OpponentTeam : gm.PlayerTeam;
  }
  ui::DimScreen();
  cornerTitle(5, 10, 260, 51, I::WC_TEX_SCOREBOARD_TEXT);
  ui::DrawTexture(56, 87, 848, 429, I::WC_TEX_SCOREBOARD_BG_NEW);
  const bool batting = gm.battingScoreBoard;
  // The player's flag belongs to the batting page when his side bats and to the bowling page when
  // it bowls, that is, whenever the two flags are equal; otherwise the opponent's is shown.
  const int team = (batting == playerBats) ? gm.playerTeamIndex : gm.opponentTeamIndex;
  ui::DrawTexture(10, 66, 106, 60, smallFlag(team));
  ui::Label(118, 88, 300, 30, teamName(team), 25, Color::white(), TextAnchor::MiddleLeft);
  const Squad& squad = batting ? gm.TempBattingTeam : gm.TempBowlingTeam;
  if (batting) {
    ui::DrawTexture(765, 95, 118, 20, I::WC_TEX_SCOREBOARD_BATTING_TEXT);
    white(83, 117, 181, 45, "PLAYER", 21);
    white(685, 117, 181, 45, "RUNS", 21);
    white(799, 117, 181, 45, "BALLS", 21);
    // The panel has room for eleven rows, so players beyond the eleventh are not drawn.
    for (int k = 0; k < static_cast<int>(squad.size()) && k < 11; ++k) {
      const Player_Details& p = *squad[static_cast<size_t>(k)];
      const float y = rowY(k);
      ui::DrawTexture(67, y, 828, 29, I::WC_TEX_SCOREBOARD_BATTING_LINES);
      rowText(83, y, 330, p.Name);
      rowText(419, y, 280, p.outStatus);
      rowText(714, y, 110, std::to_string(p.BatsmanRuns));
      rowText(834, y, 60, std::to_string(p.BallsPlayed));
    }
    if (pageButton(I::WC_BTN_ACHIEVEMENT_BOWLING_NORMAL, I::WC_BTN_ACHIEVEMENT_BOWLING_ACTIVE))
      gm.battingScoreBoard = false;
  } else {
    ui::DrawTexture(765, 95, 118, 20, I::WC_TEX_SCOREBOARD_BOWLING_TEXT);
    white(83, 117, 181, 45, "PLAYER", 21);
    const float heads[] = {481, 599, 716, 829};
    const char* names[] = {"O", "M", "R", "W"};
    for (int i = 0; i < 4; ++i) white(heads[i], 117, 181, 45, names[i], 21);
    for (int k = 0; k < static_cast<int>(squad.size()) && k < 11; ++k) {
      const Player_Details& p = *squad[static_cast<size_t>(k)];
      const float y = rowY(k);
      ui::DrawTexture(67, y, 828, 29, I::WC_TEX_SCOREBOARD_BOWLING_LINES);
      rowText(82, y, 390, p.Name);
      rowText(483, y, 110, fmt::format("{}", p.oversShown()));
      rowText(601, y, 110, std::to_string(p.Maidens));
      rowText(717, y, 110, std::to_string(p.BowlerRuns));
      rowText(832, y, 60, std::to_string(p.Wickets));
    }
    if (pageButton(I::WC_BTN_ACHIEVEMENT_BATTING_NORMAL, I::WC_BTN_ACHIEVEMENT_BATTING_ACTIVE)) {
      AdManagerhub::shownormalad();
      gm.battingScoreBoard = true;
    }
  }
  // Emptying both lists makes the next visit choose the sides again; after an innings change the
  // old choice would put them on the wrong pages.
  if (backButton() || ui::isBackKeyPressed) {
    ui::isBackKeyPressed = false;
    gm.TempBattingTeam.clear();
    gm.TempBowlingTeam.clear();
    GameStateHandler::SetCurrent_State_TO(GAME_STATE::PAUSE_MENU);
  }
  // The tables and the way back work without a match; the totals need one. Three overs and two
  // good balls of five read 3.2(5).
  if (!m) return;
  white(95, 476, 400, 100, "EXTRAS : " + std::to_string(m->TotalGameExtras), 20);
  white(487, 476, 400, 100,
        fmt::format("OVERS : {}.{}({})", m->NoOfOversDone, m->goodBallCnt, m->TotalOversToPlay), 20);
  white(746, 471, 400, 100, fmt::format("{}/{}", m->CurrentMatchRuns, m->WicketCount), 28);
}

void MatchScreens::InningsEnd(GameManager& gm) {
  // A back press is dropped here: the screen is left by its continue button.
  ui::isBackKeyPressed = false;
  InGamecontroller* m = InGamecontroller::SharedInstance();
  const bool playerBatted = prefs().getInt("isPlayerBatting") == 1;
  ui::FillScreen(I::WC_TEX_COMMON_BG);
  {
    const ui::Anchor left(UiEdge::Left);  // the two sides in the top-left corner
    ui::DrawTexture(0, 21, 347, 93, I::WC_TEX_ENDINNINGS_TOP_BAR);
    ui::DrawTexture(14, 39, 88, 67, smallFlag(gm.playerTeamIndex));
    white(146, 43, 50, 62, "vs", 30);
    ui::DrawTexture(213, 40, 88, 67, smallFlag(gm.opponentTeamIndex));
  }
  acrossTheScreen(114, 424, I::WC_TEX_SCOREBOARD_BG);
  acrossTheScreen(114, 42, I::WC_TEX_SCOREBOARD_HEADER_BG);
  // The title and the match line are longer in this font than their places: the title takes the room to
  // its right, the match line a smaller size on its band.
  white(350, 110, 330, 112, "END OF INNINGS", 29);
  {
    const ui::Anchor left(UiEdge::Left);  // the match's ribbon comes in from the left edge
    ui::DrawTexture(0, 166, 604, 57, I::WC_TEX_SCOREBOARD_TEAM_BG);
    if (m)
      ui::FittedLabel(30, 174, 570, 74,
                      std::to_string(m->TotalOversToPlay) + " Overs Match At Dudi'z Uzi - Devada Raduvev", 23,
                      Color::white());
  }
  if (m) {
    const std::string& batting = teamName(playerBatted ? gm.playerTeamIndex : gm.opponentTeamIndex);
    white(86, 241, 650, 35,
          fmt::format("  {}  {}/{} of  {}.{}  overs", batting, m->CurrentMatchRuns, m->WicketCount,
                      m->NoOfOversDone, m->goodBallCnt),
          22);
    // The rate is taken over the match's full overs, not those bowled: 45 runs in a five-over
    // match show 9.0. The lower bound of 1 prevents a division by zero.
    const float overs = static_cast<float>(std::max(1, m->TotalOversToPlay));
    white(100, 286, 400, 35, fmt::format("R/R :  {:.1f}", static_cast<float>(m->CurrentMatchRuns) / overs),
          18);
  }
  white(363, 298, 100, 35, "R(B)", 18);
  white(762, 289, 100, 35, "W", 18);
  // Sorted once and kept until the continue button empties the lists.
  if (gm.playerSortedBattingTeamList.empty() && gm.playerSortedBowlingTeamList.empty()) {
    const Squad& bat = playerBatted ? gm.PlayerTeam : gm.OpponentTeam;
    const Squad& bowl = playerBatted ? gm.OpponentTeam : gm.PlayerTeam;
    // A copy is sorted, so the squad keeps its own order. The stable sort leaves equal scores in
    // batting order: 30, 12, 30 becomes first, third, second.
    gm.playerSortedBattingTeamList = bat;
    std::stable_sort(gm.playerSortedBattingTeamList.begin(), gm.playerSortedBattingTeamList.end(),
                     [](const auto& a, const auto& b) { return a->BatsmanRuns > b->BatsmanRuns; });
    // Players without a bowling type are left out, so the list can be shorter than the squad.
    for (const auto& p : bowl)
      if (p->BowlerBowlingType != BOWLER_TYPE::NONE) gm.playerSortedBowlingTeamList.push_back(p);
    std::stable_sort(gm.playerSortedBowlingTeamList.begin(), gm.playerSortedBowlingTeamList.end(),
                     [](const auto& a, const auto& b) { return a->Wickets > b->Wickets; });
  }
  // Places up to EndGroup count from the group's corner: the strip at 390, 34 lies at 491, 360 on
  // the layout.
  ui::BeginGroup(101, 326, 750, 220);
  for (float x : {0.0f, 390.0f})
    for (float y : {0.0f, 34.0f, 69.0f}) ui::DrawTexture(x, y, 344, 29, I::WC_TEX_ENDINNGS_PLAYER_STRIP);
  // The three best of each list are shown; a list with fewer leaves its remaining strips blank.
  for (int i = 0; i < 3; ++i) {
    const float y = 33.0f * static_cast<float>(i);
    if (i < static_cast<int>(gm.playerSortedBattingTeamList.size())) {
      const Player_Details& p = *gm.playerSortedBattingTeamList[static_cast<size_t>(i)];
      white(18, y, 200, 35, p.Name, 18);
      white(265, y, 150, 35, fmt::format("{}({})", p.BatsmanRuns, p.BallsPlayed), 18);
    }
    if (i < static_cast<int>(gm.playerSortedBowlingTeamList.size())) {
      const Player_Details& p = *gm.playerSortedBowlingTeamList[static_cast<size_t>(i)];
      white(415, y, 200, 35, p.Name, 18);
      white(665, y, 150, 35, std::to_string(p.Wickets), 18);
    }
  }
  ui::EndGroup();
  if (m) {
    const std::string& chasing = teamName(playerBatted ? gm.opponentTeamIndex : gm.playerTeamIndex);
    // One run more than the first innings wins: after 45 the other side needs 46, which over five
    // overs is a required rate of 9.2.
    white(102, 442, 400, 35, chasing + " Need " + std::to_string(m->CurrentMatchRuns + 1) + " Runs to Win",
          20);
    const float overs = static_cast<float>(std::max(1, m->TotalOversToPlay));
    white(101, 477, 400, 35,
          fmt::format("Required R/R : {:.1f}", static_cast<float>(m->CurrentMatchRuns + 1) / overs), 18);
  }
  if (continueButton()) {
    // The lists are emptied before the innings changes, or the next innings break would show this
    // one's players.
    gm.playerSortedBattingTeamList.clear();
    gm.playerSortedBowlingTeamList.clear();
    if (m) m->SetInningEndVariables();
  }
}

}  // namespace crease
