#pragma once
// ScoreModel: the runs, wickets, deliveries, overs, extras, target and result of the match in progress, and
// the rules that count an over, end an innings and decide the match. The match controller is one (it
// derives from it) and fills in the hooks through which the rules reach the rest of the match; tests drive
// the rules through a small subclass.

#include <vector>

#include "match/ingame_states.h"
#include "platform/enum_table.h"

namespace crease {

struct Player_Details;

#define CREASE_BALL_TYPE(X) \
  X(GOOD_BALL, 0)           \
  X(NO_BALL, 1)             \
  X(WIDE_BALL, 2)
CREASE_ENUM(BALL_TYPE, CREASE_BALL_TYPE)

class ScoreModel {
 public:
  // Coins for a win, by 3 x difficulty + run-rate band (run rate up to 5, up to 10, above 10).
  static constexpr int kCoinTable[9] = {75, 100, 125, 150, 175, 200, 300, 350, 400};

  virtual ~ScoreModel() = default;

  // Recounts the current over from BallsTypeList and closes it after its sixth legal delivery (never while
  // the ball is still being returned, BOWLER_RETURN_BACK); safe to call again for the same ball.
  void setOverDetails();
  // Ends the innings or the match when its overs, wickets or target say so.
  void CheckGameStatus();
  // Decides the result, once per match (MatchEnd guards it), awards the coins of a win, hands the result
  // to the menu side and ends the match.
  void CheckGameDecision();
  // The coins of a win by difficulty and the run rate at the decision; nothing when RunRate is not a number.
  void calculateCoinsEarned();
  void CalculateRequiredRunRate();
  // The figures of a fresh innings (steps 3 and 4 of the innings change): the target is the first innings'
  // total plus one.
  void resetForSecondInnings();
  // The figures of a fresh match.
  void resetScore();
  // Legal deliveries still to come in the innings.
  int ballsLeft() const { return (oversInInnings() - NoOfOversDone) * 6 - goodBallCnt; }
  // The innings' length and the wicket that ends it: TotalOversToPlay and 10, plus what the batting
  // side's premium power-ups add (one over more, one batsman more).
  int oversInInnings() const { return TotalOversToPlay + extraOvers; }
  int allOutWickets() const { return 10 + extraWickets; }
  // Its overs are done, it is all out, or (second innings) the target is reached.
  bool inningsOver() const {
    return NoOfOversDone >= oversInInnings() || WicketCount >= allOutWickets() ||
           (inningChange && CurrentMatchRuns >= TargetRuns);
  }

  // --- the score (fields of the innings in progress) ---
  int TotalOversToPlay = 0;
  int NoOfOversDone = 0;
  int NoOfBallsThrown = 0;
  std::vector<BALL_TYPE> BallsTypeList;
  int goodBallCnt = 0;
  int OverExtras = 0;
  int TotalGameExtras = 0;
  int CurrentMatchRuns = 0;
  int WicketCount = 0;
  int TargetRuns = 0;
  int RunsAtStartOfOver = 0;
  float RunRate = 0;
  int runsRequireToWin = 0;
  int ballsRemaining = 0;
  bool inningChange = false;
  bool MatchEnd = false;
  bool isFreeHit = false;
  bool isResetFreeHitFlag = false;
  bool isPlayerTeamWin = false;
  bool isMatchDraw = false;
  int CurrentCoinsEarned = 0;
  int TotalWicketCount = 0;
  int TournamentWicketCount = 0;
  // The player's side bats in this innings.
  bool isPlayerBatting = false;
  // What the batting side's premium power-ups add to this innings (0 or 1 each; saved with the score).
  int extraOvers = 0;
  int extraWickets = 0;

 protected:
  // --- hooks: how the rules reach the rest of the match (the controller implements them) ---
  virtual INGAME_STATES inGameState() const { return INGAME_STATES::NONE; }
  // The current bowler's record, or none.
  virtual Player_Details* currentBowler() { return nullptr; }
  virtual int bowlerRunsAtStartOfOver() const { return 0; }
  virtual int overLimit() const { return 0; }
  virtual bool isStrikerOut() const { return false; }
  // The batsmen swap ends at the over's end.
  virtual void markStrikeChange() {}
  virtual void setOverChange() {}
  // Between overs: the next bowler is chosen (menu-level and in-match bowler screens).
  virtual void askForNextBowler() {}
  virtual void showInterstitialAdvert() {}
  virtual void clearEffect() {}
  // The innings break (menu-level INNINGS_END, in-match INNING_END).
  virtual void endInnings() {}
  virtual int difficulty() const { return 0; }
  virtual void awardCoins(int /*coins*/) {}
  // Copies the result to the menu side before the result screens.
  virtual void publishResult() {}
  // The result screens (menu-level GAME_DECISION, in-match MATCH_END).
  virtual void endMatch() {}
};

}  // namespace crease
