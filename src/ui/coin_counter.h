#pragma once
// CoinCounter: the coin plate of the menus, in the top-right corner. When coins are paid in (the daily
// bonus, a rewarded video, a coin pack) the counter counts up to the new balance and shows "+200" beside
// it for a moment, so the player sees the coins arrive. The match's display can draw the same counter.

#include <string>

namespace crease {

class CoinCounter {
 public:
  static constexpr float kCountSeconds = 1.0f;  // the count-up
  static constexpr float kShowSeconds = 2.2f;   // how long "+N" stays

  // Draws the plate at (710, y, 247, 61) with the balance, kept to the right edge; `coins` is the balance
  // as stored now.
  static void draw(float y, int coins);
  // `coins` have just been paid in (the balance already holds them).
  static void coinsArrived(int coins);

  // What the counter shows for a stored balance at this moment, and the "+N" beside it (empty when
  // nothing is arriving).
  static int shownBalance(int coins);
  static std::string arrivingText();
  static void reset();

 private:
  // The share of the arrival still to count, 1 at the start down to 0; negative once it is over.
  static float remaining();
};

}  // namespace crease
