#pragma once
// Player_Details: one player of a squad in a match, with his batting hand, bowling type and match figures.

#include <memory>
#include <string>
#include <vector>

#include "platform/enum_table.h"

namespace crease {

#define CREASE_BATSMAN_TYPE(X) \
  X(RH_BATSMAN, 0)             \
  X(LH_BATSMAN, 1)
CREASE_ENUM(BATSMAN_TYPE, CREASE_BATSMAN_TYPE)

#define CREASE_BOWLER_TYPE(X) \
  X(FAST_BOWLER, 0)           \
  X(MEDIUM_FAST_BOWLER, 1)    \
  X(SPIN_BOWLER, 2)           \
  X(ALL_ROUNDER, 3)           \
  X(NONE, 4)
CREASE_ENUM(BOWLER_TYPE, CREASE_BOWLER_TYPE)

struct Player_Details {
  BATSMAN_TYPE batsManType = BATSMAN_TYPE::RH_BATSMAN;
  int PlayerId = 0;
  int BatsmanRuns = 0;
  int Centuries = 0;
  int Half_Centuries = 0;
  int Fours = 0;
  int Sixes = 0;
  int BallsPlayed = 0;
  bool isOut = false;
  bool isAvailable = true;
  std::string Name;
  std::string outStatus;
  std::string BatsmanTypeLabel;
  std::string Run_Rate;
  bool isRightHanded_Batsman = true;
  BOWLER_TYPE BowlerBowlingType = BOWLER_TYPE::NONE;
  std::string BowlerBowlingTypeLabel;
  int Wickets = 0;
  int Maidens = 0;
  int BowlerExtras = 0;
  int BowlerRuns = 0;
  int goodBallsThrown = 0;
  float Overs = 0;
  float Bowler_average = 0;
  float OverCount = 0;
  bool isBowlerAvailable = true;

  // Overs bowled as shown: completed overs plus a tenth per legal ball of the unfinished over.
  float oversShown() const { return OverCount + static_cast<float>(goodBallsThrown) * 0.1f; }

  // Negative when player1 comes first: sorting with these orders by runs (or wickets), highest first.
  static int CompareByRuns(const Player_Details& player1, const Player_Details& player2);
  static int CompareByWickets(const Player_Details& player1, const Player_Details& player2);
};

// A squad of a match in batting order; the index equals PlayerId. Screens that snapshot a squad hold the
// same records, so figures stay current.
using Squad = std::vector<std::shared_ptr<Player_Details>>;

}  // namespace crease
