/*
 * Counts deliveries into overs and carries the score through to the end of an innings and of the
 * match. setOverDetails recounts the ball list and, when an over closes, normally calls
 * CheckGameStatus, which ends the first innings or passes the second on to CheckGameDecision. That
 * sets the result, pays for a win and leaves publishing and the end screens to hooks.
 */
#include "match/score_model.h"

#include <cmath>

#include "shell/player_details.h"

namespace crease {

void ScoreModel::setOverDetails() {
  OverExtras = 0;
  goodBallCnt = 0;
  Player_Details* bowler = currentBowler();
  // Set from totals and not added to, so repeated calls agree: 12 runs before the over, a team
  // score of 40 at its start and 47 now give 19.
  if (bowler) bowler->BowlerRuns = CurrentMatchRuns + bowlerRunsAtStartOfOver() - RunsAtStartOfOver;
  // Recounted from the start every time, so a second call for the same ball counts nothing twice.
  for (size_t i = 0; i < BallsTypeList.size(); ++i) {
    if (BallsTypeList[i] != BALL_TYPE::GOOD_BALL) {
      ++OverExtras;
      continue;
    }
    ++goodBallCnt;
    if (bowler) bowler->goodBallsThrown = goodBallCnt;
    if (goodBallCnt < 6 || inGameState() == INGAME_STATES::BOWLER_RETURN_BACK) continue;
    // The over is complete.
    ++NoOfOversDone;
    BallsTypeList.clear();
    NoOfBallsThrown = 0;
    goodBallCnt = 0;
    setOverChange();
    if (bowler) {
      if (RunsAtStartOfOver == CurrentMatchRuns) ++bowler->Maidens;
      bowler->goodBallsThrown = 0;
      bowler->OverCount += 1;
      // With a limit of 2, the bowler's second completed over brings OverCount to 2 and rules him
      // out.
      if (static_cast<int>(bowler->OverCount) == overLimit()) bowler->isBowlerAvailable = false;
    }
    markStrikeChange();
    if (NoOfOversDone < oversInInnings() && WicketCount < allOutWickets() && !isStrikerOut() &&
        (!inningChange || CurrentMatchRuns <= TargetRuns))
      askForNextBowler();
    if (inGameState() != INGAME_STATES::INNING_END) CheckGameStatus();
    showInterstitialAdvert();
    break;  // the list is empty now
  }
  // With no legal ball in the over the last rate stands, which also avoids dividing by zero before
  // the first ball. 45 runs after 7 overs and 3 balls give 45 / 45 * 6 = 6.
  if (goodBallCnt > 0)
    RunRate =
        static_cast<float>(CurrentMatchRuns) / static_cast<float>(NoOfOversDone * 6 + goodBallCnt) * 6.0f;
}

void ScoreModel::CheckGameStatus() {
  if (!inningChange) {
    if (NoOfOversDone == oversInInnings() || WicketCount >= allOutWickets()) {
      clearEffect();
      endInnings();
    }
    return;
  }
  if (NoOfOversDone == oversInInnings() || WicketCount >= allOutWickets() || CurrentMatchRuns >= TargetRuns)
    CheckGameDecision();
}

void ScoreModel::CheckGameDecision() {
  if (MatchEnd) return;
  MatchEnd = true;
  if (isPlayerBatting) {
    if (CurrentMatchRuns >= TargetRuns && NoOfOversDone <= oversInInnings() &&
        WicketCount <= allOutWickets()) {
      isPlayerTeamWin = true;
      calculateCoinsEarned();
    }
    if (CurrentMatchRuns < TargetRuns &&
        (NoOfOversDone >= oversInInnings() || WicketCount >= allOutWickets()))
      isPlayerTeamWin = false;
  } else if (CurrentMatchRuns < TargetRuns &&
             (NoOfOversDone == oversInInnings() || WicketCount >= allOutWickets())) {
    isPlayerTeamWin = true;
    calculateCoinsEarned();
  }
  // The tie test comes after the award: a player who bowled and tied keeps the coins of a win.
  if (CurrentMatchRuns == TargetRuns - 1) {
    // With a target of 151 the first side made 150, so a chase stopped on 150 is level.
    isPlayerTeamWin = false;
    isMatchDraw = true;
  } else {
    isMatchDraw = false;
  }
  publishResult();
  endMatch();
}

void ScoreModel::calculateCoinsEarned() {
  if (std::isnan(RunRate)) return;
  const int d = difficulty();
  if (d < 0 || d > 2) return;  // a stored difficulty outside the table awards nothing
  // Difficulty 1 at a rate of 8.2 gives band 1, index 4 and 175 coins; rates of exactly 5 and 10
  // stay in the lower band.
  const int band = RunRate <= 5 ? 0 : (RunRate <= 10 ? 1 : 2);
  const int coins = kCoinTable[3 * d + band];
  awardCoins(coins);
  CurrentCoinsEarned = coins;
}

void ScoreModel::CalculateRequiredRunRate() {
  runsRequireToWin = TargetRuns - CurrentMatchRuns;
  ballsRemaining = ballsLeft();
}

void ScoreModel::resetForSecondInnings() {
  extraOvers = extraWickets = 0;
  RunRate = 0;
  OverExtras = WicketCount = NoOfOversDone = TotalGameExtras = NoOfBallsThrown = goodBallCnt = 0;
  // Taken before CurrentMatchRuns is cleared below; the other way round the target would be 1.
  TargetRuns = CurrentMatchRuns + 1;
  BallsTypeList.clear();
  CurrentMatchRuns = 0;
}

void ScoreModel::resetScore() {
  extraOvers = extraWickets = 0;
  RunRate = 0;
  OverExtras = WicketCount = NoOfOversDone = TotalGameExtras = NoOfBallsThrown = goodBallCnt = 0;
  CurrentMatchRuns = TargetRuns = 0;
  BallsTypeList.clear();
}

}  // namespace crease
