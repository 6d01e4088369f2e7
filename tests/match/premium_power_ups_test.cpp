// The premium power-ups in the match: offered on the pitch view while the player's side bats, applied
// before the next ball, and spent once applied (the ten runs at once, the extra over and batsman with the
// innings they lengthen).

#include <gtest/gtest.h>

#include "store/store_fixture.h"

namespace crease {
namespace {

using P = PREMIUM_POWER_UP;

// Buys power-ups through the shop, brings a match to the pitch view and taps the activation
// screen, then checks the score, the shop's ownership flags and the saved preferences. match stays
// null until a test makes it: pitchViewWith() does so and must come before activate() or close(),
// while the chase and toss tests take the same steps by hand because they need other starting
// values. The tests then drive the rules by writing match fields and entering states, with no ball
// bowled.
struct PremiumInMatch : testing::StoreFixture {
  InGamecontroller* match = nullptr;

  // The pitch view of a 3-over match in which the player's side bats, with these power-ups bought.
  void pitchViewWith(std::initializer_list<P> bought) {
    // The wallet is refilled before each purchase, so the price of one power-up cannot leave too
    // little for the next.
    for (P p : bought) {
      setWallet(1000);
      shop->PurchasePremiumPowerUp(p);
    }
    // Cleared after the purchase, so that an offer seen later was raised by the match and is not
    // left over from the shop.
    shop->isActivate_PowerUp_Screen_BatBall = false;
    go(GAME_STATE::INGAME);
    match = matchIn(INGAME_STATES::NONE, true);
    match->TotalOversToPlay = 3;
    match->isPlayerBatting = true;
    match->CurrentMatchRuns = 20;
    // The over has yielded 20 - 18 = 2 runs so far; the ten-runs test relies on this difference
    // staying the same.
    match->RunsAtStartOfOver = 18;
    // Entered last, once the overs, the side and the score are in place; the frame after it draws
    // the offer the tests look for.
    match->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
    frame();
  }
  bool offered() { return showsLabel("PREMIUM PURCHASE"); }
  // The activation screen's row of that power-up (its invisible button over the ACTIVATE strip).
  void activate(P p) { tap(725, 218 + 84 * static_cast<float>(p)); }
  void close() { tap(828, 86); }
};

TEST_F(PremiumInMatch, TenRunsAreAddedOnceAsExtrasWithoutChargingTheBowler) {
  pitchViewWith({P::ADD_TEN_RUNS});
  ASSERT_TRUE(offered()) << "the pitch view offers it";
  activate(P::ADD_TEN_RUNS);
  EXPECT_EQ(match->CurrentMatchRuns, 30);
  EXPECT_EQ(match->TotalGameExtras, 10);
  EXPECT_EQ(match->RunsAtStartOfOver, 28) << "the over's start moves with them: no runs for the bowler";
  EXPECT_FALSE(shop->isPremiumOwned(P::ADD_TEN_RUNS)) << "spent";
  EXPECT_EQ(prefs().getInt("Add_Ten_Runs_Activate"), 0);
  // Further frames give the match the chance to apply the power-up again, which would take the
  // total to 40.
  frames(10);
  EXPECT_EQ(match->CurrentMatchRuns, 30) << "once";
  EXPECT_EQ(prefs().getInt("CurrentMatchRunsSET"), 30) << "and saved";
}

TEST_F(PremiumInMatch, TenRunsThatReachTheTargetWinTheChase) {
  setWallet(1000);
  shop->PurchasePremiumPowerUp(P::ADD_TEN_RUNS);
  shop->isActivate_PowerUp_Screen_BatBall = false;
  go(GAME_STATE::INGAME);
  match = matchIn(INGAME_STATES::NONE, true);
  match->TotalOversToPlay = 3;
  match->isPlayerBatting = true;
  match->inningChange = true;
  // The side is eight short, so 20 + 10 = 30 passes the target and the win has to be noticed as
  // the runs are added.
  match->TargetRuns = 28;
  match->CurrentMatchRuns = 20;
  // No ball has been bowled to produce a run rate, so the chase is given one.
  match->RunRate = 6;
  match->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
  frame();
  activate(P::ADD_TEN_RUNS);
  EXPECT_EQ(state(), GAME_STATE::GAME_DECISION);
  EXPECT_TRUE(gm->isPlayerTeamWin);
}

TEST_F(PremiumInMatch, TheExtraOverAndBatsmanLastTheInningsAndAreSpentAtItsEnd) {
  pitchViewWith({P::ADD_ONE_OVER, P::ADD_ONE_PLAYER_BAT});
  activate(P::ADD_ONE_OVER);
  activate(P::ADD_ONE_PLAYER_BAT);
  // Each limit grows by one: 3 + 1 overs, 10 + 1 wickets, and 4 * 6 = 24 balls with none bowled
  // yet.
  EXPECT_EQ(match->oversInInnings(), 4);
  EXPECT_EQ(match->allOutWickets(), 11);
  EXPECT_EQ(match->ballsLeft(), 24);
  match->NoOfOversDone = 3;
  match->CheckGameStatus();
  EXPECT_EQ(state(), GAME_STATE::INGAME) << "three overs are not the innings any more";
  EXPECT_TRUE(shop->isPremiumActivated(P::ADD_ONE_OVER)) << "still at work";
  match->NoOfOversDone = 4;
  match->CheckGameStatus();
  EXPECT_EQ(state(), GAME_STATE::INNINGS_END);
  EXPECT_FALSE(shop->isPremiumOwned(P::ADD_ONE_OVER));
  EXPECT_FALSE(shop->isPremiumOwned(P::ADD_ONE_PLAYER_BAT));
  EXPECT_EQ(prefs().getInt("Add_One_Player_Activate"), 0);
}

TEST_F(PremiumInMatch, ClosedItComesBackOnlyForAPowerUpItDidNotOffer) {
  pitchViewWith({P::ADD_ONE_OVER});
  ASSERT_TRUE(offered());
  close();
  EXPECT_FALSE(offered());
  match->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);  // the next ball
  frame();
  EXPECT_FALSE(offered()) << "not at every ball";
  setWallet(1000);
  shop->PurchasePremiumPowerUp(P::ADD_TEN_RUNS);  // bought in the pause menu's store
  shop->isActivate_PowerUp_Screen_BatBall = false;
  match->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
  frame();
  EXPECT_TRUE(offered());
  back();
  EXPECT_FALSE(offered()) << "the back key closes it";
  EXPECT_EQ(state(), GAME_STATE::INGAME) << "and does not pause the match beneath";
}

TEST_F(PremiumInMatch, TheWonTossWinsOneTossAndIsSpentThere) {
  setWallet(1000);
  shop->PurchasePremiumPowerUp(P::PLAYER_WIN_TOSS);
  go(GAME_STATE::INGAME);
  match = matchIn(INGAME_STATES::SHOW_ENTIRE_GROUND_VIEW, false);
  match->TotalOversToPlay = 3;
  // The test never sets the toss screen itself, so the state asserted next has to come from this
  // activation.
  shop->ActivatePremium(P::PLAYER_WIN_TOSS);
  ASSERT_EQ(match->currentState, INGAME_STATES::TOSS_SCREEN);
  match->setCurrentInGameStateTo(INGAME_STATES::TOSS_RESULT);
  EXPECT_TRUE(match->playerWinToss);
  EXPECT_FALSE(shop->isPremiumActivated(P::PLAYER_WIN_TOSS)) << "spent";
  // If the toss is even, forty wins in a row come about once in 2^40 runs, so a count still at 0
  // means that the win is still being forced.
  int lost = 0;
  for (int i = 0; i < 40; ++i) {
    match->setCurrentInGameStateTo(INGAME_STATES::TOSS_RESULT);
    lost += match->playerWinToss ? 0 : 1;
  }
  EXPECT_GT(lost, 0) << "the tosses after it are drawn again";
}

}  // namespace
}  // namespace crease
