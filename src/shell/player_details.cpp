/*
 * Orders players by runs or wickets through one shared integer comparison.
 */
#include "shell/player_details.h"

namespace crease {

static int compareInts(int a, int b) {
  // Cannot overflow as a subtraction could; 50 against 30 runs arrives swapped as (30, 50) and
  // gives -1.
  return (a > b) - (a < b);
}

int Player_Details::CompareByRuns(const Player_Details& player1, const Player_Details& player2) {
  return compareInts(player2.BatsmanRuns, player1.BatsmanRuns);
}

int Player_Details::CompareByWickets(const Player_Details& player1, const Player_Details& player2) {
  return compareInts(player2.Wickets, player1.Wickets);
}

}  // namespace crease
