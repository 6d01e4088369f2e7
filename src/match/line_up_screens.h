#pragma once
// The line-up screens of a match, drawn over the frozen match: the opening pair before an innings, the
// next batsman after a wicket, the bowler of the next over. The player's side taps rows; the computer's
// side chooses at random and moves on by itself. The selection state lives in the game manager.

namespace crease {

class GameManager;
struct Player_Details;

class LineUpScreens {
 public:
  static void StartBatsmanSelectScreen(GameManager& gm);
  static void BatsmanSelectScreen(GameManager& gm);
  static void BowlerSelectScreen(GameManager& gm);
  // Whether the bowler may be chosen for the next over. When every bowler has reached the limit (more
  // overs than the limits allow), those with the fewest overs may bowl again, so an over is never left
  // without a bowler.
  static bool mayBowl(const GameManager& gm, const Player_Details& bowler);
};

}  // namespace crease
