// The result screen after a match: the result picture, the margin, the coins, and the skip that moves the
// tournament on (points table, semi-final, final) or ends it.

#include <string>

#include "platform/engine.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "shell/prefs.h"
#include "store/store.h"
#include "ui/pop_up.h"
#include "ui/ui.h"

namespace crease {

namespace {
using I = IMAGE_TYPE;
using S = GAME_STATE;
// The side batting last wins by the wickets it has left and loses by the runs it fell short; for
// the side batting first it is the other way round. Won batting last with 4 wickets down gives
// "... By 6 Wickets"; lost batting last with targetRuns 150 and runs 140 gives "... BY 10 Runs".
std::string marginText(bool won, bool battedLast, int targetRuns, int runs, int wickets) {
  const std::string byWickets = std::to_string(10 - wickets) + " Wickets";
  const std::string byRuns = std::to_string(targetRuns - runs) + " Runs";
  if (won) return "... By " + (battedLast ? byWickets : byRuns);
  return battedLast ? "... BY " + byRuns : "... By " + byWickets;
}
bool skipButton() {
  const ui::Anchor left(UiEdge::Left);
  return ui::Button(15, 551, 125, 60, I::WC_BTN_SKIP_NORMAL, I::WC_BTN_SKIP_ACTIVE);
}
}  // namespace

void GameManager::GameDecision() {
  // The back key does nothing here; the player is told so instead of being left guessing.
  if (ui::isBackKeyPressed) isbackkey = true;
  // The press is used up here, while isbackkey keeps the pop-up showing on later calls until
  // backKeyPopUp() clears it.
  ui::isBackKeyPressed = false;
  // The match is over, so its save is no longer an unfinished match to offer.
  prefs().setInt(DataPrefix + "isShowGameSaveDataPopup", 0);
  ui::FillScreen(I::WC_TEX_COMMON_BG);
  ui::DrawTexture(158, 23, 643, 587,
                  isMatchDraw ? I::WC_TEX_MATCH_TIE : (isPlayerTeamWin ? I::WC_TEX_WIN : I::WC_TEX_LOSE));
  // Rounds above 3 are the final, which shows its result without a margin, as a drawn match does.
  const bool final = isPlayingTournament && playerTournamentRoundIndex > 3;
  if (!isMatchDraw && !final)
    ui::Label(325, 565, 300, 55,
              marginText(isPlayerTeamWin, isPlayerBatting, TargetRuns, CurrentMatchRuns, WicketCount), 30,
              Color::white(), TextAnchor::LowerCenter);
  {
    const ui::Anchor left(UiEdge::Left);
    ui::Label(60, 22, 350, 75, "TOTAL COINS : " + std::to_string(TotalCoinsEarned), 20, Color::white(),
              TextAnchor::UpperLeft);
  }
  {
    const ui::Anchor right(UiEdge::Right);
    ui::Label(695, 22, 350, 75, "COINS EARNED : " + std::to_string(CurrentCoinsEarned), 20, Color::white(),
              TextAnchor::UpperLeft);
  }
  // Both pop-ups return before skipButton(), so the match cannot be skipped while one of them is
  // showing.
  if (isbackkey) {
    backKeyPopUp();
    return;
  }
  if (TournamentLoseFlag) {
    Tournament_Lose_PopUp();
    return;
  }
  if (skipButton()) {
    if (!isBattingBowling) {
      if (isBattingOnly || isBowlingOnly) loadMainMenuScene(S::MAIN_MENU);
    } else if (!isPlayingTournament) {
      loadMainMenuScene(S::MAIN_MENU);
    } else {
      // The unlocked jump takes the place of counting the win. The round is read only afterwards,
      // so the branches below act on whatever index this step leaves.
      const Store* shop = Store::SharedInstance();
      if (shop && shop->isUnLock(STORE::JUMP_TO_SEMIFINAL) && playerTournamentRoundIndex <= 2)
        setJumpToSemiFinal_from_MatchEnd();
      else if (isPlayerTeamWin)
        updateTournamentWinCount();
      const int round = playerTournamentRoundIndex;
      // Rounds 0 and 1 lead on whatever the result. Round 2 needs a win count of at least 2, round
      // 3 needs this match won; otherwise the tournament is lost. Any later round ends it, won or
      // lost.
      if (round <= 1) {
        setGroupTablePoints();
        updateTournamentRoundIndex();
        setTournamentParameters();
        GameStateHandler::SetCurrent_State_TO(S::GROUP_POINTS_TABLE);
      } else if ((round == 2 && playerTournamentWinCount >= 2) || (round == 3 && isPlayerTeamWin)) {
        updateTournamentRoundIndex();
        setTournamentParameters();
        GameStateHandler::SetCurrent_State_TO(S::TOUR_TEAMS_MATCH);
      } else if (round <= 3) {
        TournamentLoseFlag = true;
      } else {
        TournamentLoseFlag = false;
        resetTournament();
        loadMainMenuScene(S::MAIN_MENU);
      }
    }
  }
  // Shows the pop-up in the same call that set the flag; later calls reach it through the early
  // return above.
  if (TournamentLoseFlag) Tournament_Lose_PopUp();
}

void GameManager::Tournament_Lose_PopUp() {
  const PopUp p;
  p.message("You are not qualified for next round", 36);
  if (p.button(0, 1, I::WC_BTN_OK_NORMAL, I::WC_BTN_OK_ACTIVE, PopUp::kOkSize)) {
    ui::isBackKeyPressed = false;
    TournamentLoseFlag = false;
    resetTournament();
    loadMainMenuScene(S::MAIN_MENU);
  }
}

}  // namespace crease
