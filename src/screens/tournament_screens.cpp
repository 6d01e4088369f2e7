// The tournament's screens: the team choice, the points table of the player's group, the match-up where
// the match length and difficulty are chosen and the match starts, and the continue-with-the-same-team
// pop-up.

#include <string>

#include "platform/engine.h"
#include "platform/gui.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "shell/prefs.h"
#include "store/store.h"
#include "ui/menu_widgets.h"
#include "ui/pop_up.h"
#include "ui/ui.h"

namespace crease {

namespace {
using I = IMAGE_TYPE;
using S = GAME_STATE;
// False as well when there is no store. launchTournamentMatch locks the item again, so one unlock
// does not last beyond the next tournament match launched.
bool jumpToSemiFinalOwned() {
  const Store* s = Store::SharedInstance();
  return s && s->isUnLock(STORE::JUMP_TO_SEMIFINAL);
}

// The three keys are written together so that exactly one mode is on; a mode left over from an
// ordinary match would otherwise carry into the tournament.
void storeModeKeys() {
  prefs().setInt("isBattingOnly", 0);
  prefs().setInt("isBowlingOnly", 0);
  prefs().setInt("isBattingBowling", 1);
}

// One team name out of the sheet of eight name strips of 24 units, in team order.
void nameStrip(float x, float y, int team) {
  // The group is one strip high and clips the 192-unit sheet, which is shifted up by the strips
  // before the wanted one: team 2 draws the sheet at -48, so only the strip from 48 to 72 shows.
  ui::BeginGroup(x, y, 214, 24);
  ui::DrawTexture(0, -24.0f * static_cast<float>(team), 214, 192,
                  I::WC_TEX_COUNTRY_NAME_LEFT_ALLIGN_POINTTABLE);
  ui::EndGroup();
}
}  // namespace

void GameManager::SelectTeamTour() {
  cornerTitle(5, 10, 280, 50, I::WC_TEX_TOURNAMENT_MYTEAM);
  ui::DrawTexture(348, 112, 272, 32, I::WC_TEX_TOUR_SELECTTEAM_TEXT);
  ui::DrawTexture(185, 154, 590, 395, I::WC_TEX_COMMON_FRAME_BG);
  // The index is used below to pick a flag and to read TEAMS, so a value out of range falls back
  // to team 0 before either.
  if (TournamentplayerTeamIndex < 0 || TournamentplayerTeamIndex >= kTeamCount) TournamentplayerTeamIndex = 0;
  ui::DrawTexture(284, 183, 388, 292, smallFlag(TournamentplayerTeamIndex));
  ui::Label(275, 352, 388, 292, TEAMS.empty() ? "" : TEAMS[static_cast<size_t>(TournamentplayerTeamIndex)],
            38, Color::white(), TextAnchor::MiddleCenter);
  // Adding kTeamCount before the remainder keeps the result from going negative: with eight teams,
  // stepping left from 0 gives (0 + 8 - 1) % 8 = 7, where a plain -1 % 8 would stay -1.
  if (ui::Button(236, 310, 48, 52, I::WC_BTN_BLACK_LEFTARROW_NORMAL, I::WC_BTN_BLACK_LEFTARROW_ACTIVE))
    TournamentplayerTeamIndex = (TournamentplayerTeamIndex + kTeamCount - 1) % kTeamCount;
  if (ui::Button(676, 310, 48, 52, I::WC_BTN_BLACK_RIGHTARROW_NORMAL, I::WC_BTN_BLACK_RIGHTARROW_ACTIVE))
    TournamentplayerTeamIndex = (TournamentplayerTeamIndex + 1) % kTeamCount;
  if (backButton() || ui::isBackKeyPressed) {
    // Cleared here so that the same key press does not also act on the screen that comes next.
    ui::isBackKeyPressed = false;
    isPlayingTournament = false;
    resetTournament();
    GameStateHandler::SetCurrent_State_TO(S::MAIN_MENU);
  }
  if (continueButton()) {
    // The order matters. The reset zeroes the stored round and wins, the jump then raises both to
    // 3, and setTournamentParameters reads the round back to find the opponent. A reset after the
    // jump would undo it. The reset also stores team 0, but it leaves the chosen index in memory,
    // and setTournamentParameters stores that again.
    resetTournament();
    isPlayingTournament = true;
    S next = S::GROUP_POINTS_TABLE;
    if (jumpToSemiFinalOwned()) {
      setJumpToSemiFinal_From_Menu();
      next = S::TOUR_TEAMS_MATCH;
    }
    setTournamentParameters();
    GameStateHandler::SetCurrent_State_TO(next);
  }
}

void GameManager::GroupsPointTable() {
  cornerTitle(5, 10, 280, 50, I::WC_TEX_GROUPSTANDING_TEXT);
  ui::DrawTexture(55, 120, 844, 386, I::WC_TEX_TOURNAMENT_GROUP);
  ui::DrawTexture(386, 136, 137, 22, isPlayerInGroupA ? I::WC_TEX_GROUP_A_TEXT : I::WC_TEX_GROUP_B_TEXT);
  // The highlight follows the player's position in the group, one row being y1 = 72 high: position
  // 2 puts it at 207 + 144 = 351.
  ui::DrawTexture(73, 207.0f + static_cast<float>(y1 * playerTeamGroupIndex), 347, 67,
                  I::WC_TEX_GROUPSTANDING_SELECTION);
  if (isPlayerInGroupA) {
    for (int k = 0; k < 4; ++k) nameStrip(95, 231.0f + static_cast<float>(y1 * k), k);
  } else {
    // Team 4 is the first row of group B, so the offset takes its number into account: 72 * 4 - 53
    // = 235, and team 7 lands at 451. Names are placed by team number but the numbers and the
    // highlight by group position, so the rows agree only while each group lists its teams in team
    // order.
    for (int t = 4; t < 8; ++t) nameStrip(95, static_cast<float>(y1 * t - 53), t);
  }
  // Each number centred in its cell of the table picture (cells of 92 by 51 at 117 and 72 apart).
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      ui::Label(434.0f + 117.0f * static_cast<float>(j), 212.0f + 72.0f * static_cast<float>(i), 92, 51,
                std::to_string(GroupTable[static_cast<size_t>(i)][static_cast<size_t>(j)]), 36,
                Color::white(), TextAnchor::MiddleCenter);
  // Copied before the pop-up runs, because an answer clears the flag. With the copy, the two
  // buttons stay hidden for the rest of that pass and cannot take the same tap.
  const bool popUp = Tournament_PopUp_Flag;
  if (popUp) Tournament_PopUp();
  // The pop-up hides the two buttons, but a back key still leaves the screen.
  if ((!popUp && backButton()) || ui::isBackKeyPressed) {
    ui::isBackKeyPressed = false;
    isPlayingTournament = false;
    // The key is 1 once a tournament match has been launched, and 0 after a reset. A tournament
    // under way therefore goes back to the main menu, and one not yet begun returns to the team
    // choice.
    if (prefs().getInt("ShowTournamentTeamSelectScreen") != 0)
      loadMainMenuScene(S::MAIN_MENU);
    else
      GameStateHandler::SetCurrent_State_TO(S::SELECT_TEAM_TOUR);
  }
  if (!popUp && continueButton()) {
    prepareTournamentSides();
    GameStateHandler::SetCurrent_State_TO(S::TOUR_TEAMS_MATCH);
  }
}

void GameManager::Tour_Teams_Match() {
  // Under the pop-up the screen shows but does not react, so a tap on the pop-up reaches only the pop-up.
  if (Tournament_PopUp_Flag) Gui::setEnabled(false);
  ui::FillScreen(I::WC_TEX_COMMON_BG);
  ui::DrawTexture(70, 109, 830, 236, I::WC_TEX_SELECT_TEAM_BG);
  ui::DrawTexture(70, 350, 826, 204, I::WC_TEX_SELECT_TEAM_OTHERSELCTION_BG);
  const bool groupRound = playerTournamentRoundIndex <= 2;
  if (groupRound)
    cornerTitle(5, 10, 240, 50, I::WC_TEX_GROUPSTANDING_GROUP_MATCH_TEXT);
  else
    ui::DrawTexture(0, 10, 960, 77,
                    playerTournamentRoundIndex == 3 ? I::WC_TEX_GROUPSTANDING_SEMIFINAL_MATCH_TEXT
                                                    : I::WC_TEX_GROUPSTANDING_FINAL_MATCH_TEXT);
  ui::DrawTexture(182, 120, 209, 237, largeFlag(TournamentplayerTeamIndex));
  ui::DrawTexture(590, 120, 209, 237, largeFlag(TournamentOppenentTeamIndex));
  ui::DrawTexture(126, 405, 256, 128, I::WC_TEX_OTHERSELECT_GROUND_1);

  // The tap area starts at x, the picture at pictureX; they differ for the left column of match
  // lengths.
  struct Choice {
    float x, y, pictureX;
    IMAGE_TYPE active, normal;
  };
  // The entries follow the order of GameManager::overs, since the position tapped becomes
  // OverIndex: entry 2 is the 10-over picture and overs[2] is 10.
  static constexpr Choice kOvers[4] = {{460, 405, 480, I::WC_BTN_OVERS_3_ACTIVE, I::WC_BTN_OVERS_3_NORMAL},
                                       {555, 405, 555, I::WC_BTN_OVERS_5_ACTIVE, I::WC_BTN_OVERS_5_NORMAL},
                                       {460, 475, 480, I::WC_BTN_OVERS_10_ACTIVE, I::WC_BTN_OVERS_10_NORMAL},
                                       {555, 475, 555, I::WC_BTN_OVERS_20_ACTIVE, I::WC_BTN_OVERS_20_NORMAL}};
  // The buttons are invisible and run before the pictures are drawn, so a tap already shows in the
  // same pass.
  for (int k = 0; k < 4; ++k)
    if (ui::Button(kOvers[k].x, kOvers[k].y, 70, 70, "", GuiStyle::none())) OverIndex = k;
  // overs has six lengths but only four are offered here; with OverIndex at 4 or 5 no length
  // picture is drawn until the player taps one.
  if (OverIndex >= 0 && OverIndex <= 3)
    for (int k = 0; k < 4; ++k)
      ui::DrawTexture(kOvers[k].pictureX, kOvers[k].y, 50, 50,
                      k == OverIndex ? kOvers[k].active : kOvers[k].normal);

  static constexpr Choice kLevels[3] = {
      {700, 407, 700, I::WC_BTN_OVERS_EASY_ACTIVE, I::WC_BTN_OVERS_EASY_NORMAL},
      {700, 452, 700, I::WC_BTN_OVERS_MEDIUM_ACTIVE, I::WC_BTN_OVERS_MEDIUM_NORMAL},
      {700, 497, 700, I::WC_BTN_OVERS_HARD_ACTIVE, I::WC_BTN_OVERS_HARD_NORMAL}};
  for (int k = 0; k < 3; ++k)
    if (ui::Button(kLevels[k].x, kLevels[k].y, 144, 47, "", GuiStyle::none())) DifficultyIndex = k;
  for (int k = 0; k < 3; ++k)
    ui::DrawTexture(kLevels[k].x, kLevels[k].y, 124, 37,
                    k == DifficultyIndex ? kLevels[k].active : kLevels[k].normal);

  if (backButton() || ui::isBackKeyPressed) {
    ui::isBackKeyPressed = false;
    isPlayingTournament = false;
    // Reads the round from the profile again, so the choice of destination below goes by the
    // stored round.
    setTournamentParameters();
    if (playerTournamentRoundIndex <= 2)
      GameStateHandler::SetCurrent_State_TO(S::GROUP_POINTS_TABLE);
    else
      loadMainMenuScene(S::MAIN_MENU);
  }
  if (continueButton()) launchTournamentMatch();
  if (Tournament_PopUp_Flag) {
    // The pop-up's own buttons need input switched on again, and so does whatever is drawn after
    // this screen.
    Gui::setEnabled(true);
    Tournament_PopUp();
  }
}

// Needs both tournament team indices set beforehand, which setTournamentParameters does. The
// squads are fetched anew, so nothing from an earlier match stays in them.
void GameManager::prepareTournamentSides() {
  isPlayingTournament = true;
  storeModeKeys();
  playerTeamIndex = TournamentplayerTeamIndex;
  opponentTeamIndex = TournamentOppenentTeamIndex;
  PlayerTeam = GetTeamInfo(playerTeamIndex);
  OpponentTeam = GetTeamInfo(opponentTeamIndex);
}

void GameManager::launchTournamentMatch() {
  // Repeated here because the match-up can be reached without passing the points table's continue,
  // as after a jump to the semi-final. The squads use the opponent already found; the call below
  // finds the same one, since the group fixtures are fixed and a knock-out draw is kept in the
  // profile.
  prepareTournamentSides();
  setTournamentParameters();
  // A length this screen does not offer falls back to the first: OverIndex 2 gives 10 overs and an
  // OverLimit of 3, while 5 gives 3 overs and a limit of 1.
  const size_t length = OverIndex >= 0 && OverIndex <= 3 ? static_cast<size_t>(OverIndex) : 0;
  prefs().setInt("TotalOversToPlay", overs[length]);
  OverLimit = OversLimit[length];
  prefs().setInt("DifficultyIndex", DifficultyIndex);
  prefs().setInt("ShowTournamentTeamSelectScreen", 1);
  prefs().setInt("isBattingBowling", 1);
  // The jump is used up at the launch and not when it is applied, so a player who backs out of the
  // match-up still has it.
  if (Store* s = Store::SharedInstance()) s->Lock(STORE::JUMP_TO_SEMIFINAL);
  // A new match, even after one that was resumed earlier in this session (only the resume sets the flag).
  IngameFlag = false;
  GameStateHandler::SetCurrent_State_TO(S::INGAME);
  LoadLevel("InGame");
  if (prefs().getInt("First_Match_Start") == 0) prefs().setInt("First_Match_Start", 1);
}

void GameManager::Tournament_PopUp() {
  const PopUp p;
  p.message("Do you want to continue with same team?", 36);
  if (p.button(0, 2, I::WC_BTN_YES_NORMAL, I::WC_BTN_YES_ACTIVE, PopUp::kYesNoSize)) {
    isPlayingTournament = true;
    prefs().setInt("ShowTournamentTeamSelectScreen", 1);
    Tournament_PopUp_Flag = false;
    // Must come before the state is chosen, as it reloads the round: a stored round of 3 leads
    // straight to the match-up, a round of 1 to the points table.
    setTournamentParameters();
    GameStateHandler::SetCurrent_State_TO(playerTournamentRoundIndex > 2 ? S::TOUR_TEAMS_MATCH
                                                                         : S::GROUP_POINTS_TABLE);
  }
  if (p.button(1, 2, I::WC_BTN_NO_NORMAL, I::WC_BTN_NO_ACTIVE, PopUp::kYesNoSize)) {
    isPlayingTournament = true;
    // The old standing is not cleared here; both ways out of the team choice, back and continue,
    // reset the tournament.
    prefs().setInt("ShowTournamentTeamSelectScreen", 0);
    Tournament_PopUp_Flag = false;
    GameStateHandler::SetCurrent_State_TO(S::SELECT_TEAM_TOUR);
  }
}

}  // namespace crease
