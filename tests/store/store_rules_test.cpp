// The store's rules: buying items and premium power-ups for coins, the match's lists, using items up, the
// coin packs and the rewarded video.

#include <gtest/gtest.h>

#include <algorithm>

#include "store/store_fixture.h"

namespace crease {
namespace {

using testing::StoreFixture;

// One row per item on sale. The key is the preference that holds 1 while the item is owned, and
// the list tells which of the match's two lists must receive it.
struct ItemCase {
  STORE item;
  const char* key;
  int price;
  int list;  // 0 batting, 1 bowling, -1 neither
};
// The keys do not follow the enumerators: FIRE_BALL is stored as "SUPERFAST BALL", while "FIRE
// BALL" belongs to SPEED_BALL. Saved profiles depend on these texts, so bringing them into line
// would lose what players own.
constexpr ItemCase kItems[] = {
    {STORE::SPRING_BAT, "SPRING BAT", 1500, 0},
    {STORE::VAMPIRE_BATSMAN, "VAMPIRE BATSMAN", 3500, 0},
    {STORE::BAT_MAD_UMPIRE, "MAD UMPIRE", 5000, 0},
    {STORE::JUMP_TO_SEMIFINAL, "WALKOVER TO SEMIs", 10000, -1},
    {STORE::FIRE_BALL, "SUPERFAST BALL", 1500, 1},
    {STORE::SPEED_BALL, "FIRE BALL", 3500, 1},
    {STORE::BALL_MAD_UMPIRE, "BOWLER REVIEW", 5000, 1},
};

// Plain membership test; duplicates go unnoticed here, which is why some tests compare the whole
// list instead.
bool listed(const std::vector<STORE>& list, STORE item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

struct StoreRules : StoreFixture {
  // The pop-up flags stay up until something clears them, so a test that buys repeatedly has to
  // lower them or it would read the previous result.
  void resetPopUps() {
    gm->store_popup_success = gm->store_popup_insufficient_coins = gm->store_popup_Not_Succesfull = false;
    shop->isNetworkCheck = false;
  }
};

TEST_F(StoreRules, BuyingAnItemTakesItsPriceSetsItsKeyAndListsItForTheMatch) {
  for (const ItemCase& c : kItems) {
    SCOPED_TRACE(c.key);
    resetPopUps();
    // Seven coins more than the price, so the remainder of 7 proves that exactly the price was
    // taken and that the wallet was not simply emptied.
    setWallet(c.price + 7);
    shop->PurchasePowerUp(c.item);
    EXPECT_TRUE(gm->store_popup_success);
    EXPECT_FALSE(gm->store_popup_insufficient_coins);
    EXPECT_EQ(prefs().getInt(c.key), 1);
    EXPECT_TRUE(shop->isUnLock(c.item));
    EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 7);
    EXPECT_EQ(gm->TotalCoinsEarned, 7);
    // Buying with coins must not look like a coin pack purchase; -1 means that no pack is
    // selected.
    EXPECT_EQ(shop->InApp_CoinsPack_Index, -1);
    EXPECT_EQ(shop->currentSelectedStore, c.item);
    // Comparing with the expected list checks absence as well: a batting item must stay out of the
    // bowling list, and the walkover to the semi-finals out of both.
    EXPECT_EQ(listed(shop->StoreBattingUnLockList, c.item), c.list == 0);
    EXPECT_EQ(listed(shop->StoreBowlingUnLockList, c.item), c.list == 1);
  }
  // Of the seven items bought, three went to each list and the walkover to neither, so nothing was
  // added twice.
  EXPECT_EQ(shop->StoreBattingUnLockList.size(), 3u);
  EXPECT_EQ(shop->StoreBowlingUnLockList.size(), 3u);
}

TEST_F(StoreRules, AWalletThatCannotPayShowsInsufficientCoinsAndChangesNothing) {
  for (const ItemCase& c : kItems) {
    SCOPED_TRACE(c.key);
    resetPopUps();
    // One coin short, the closest wallet that still has to be refused.
    setWallet(c.price - 1);
    shop->PurchasePowerUp(c.item);
    EXPECT_TRUE(gm->store_popup_insufficient_coins);
    EXPECT_FALSE(gm->store_popup_success);
    EXPECT_EQ(prefs().getInt(c.key), 0);
    // Reading the key gives 0 both for a stored 0 and for a missing key, so hasKey is needed to
    // show that the refusal left the store untouched.
    EXPECT_FALSE(prefs().hasKey(c.key)) << "nothing is written";
    EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), c.price - 1);
    EXPECT_EQ(gm->TotalCoinsEarned, c.price - 1);
  }
  EXPECT_TRUE(shop->StoreBattingUnLockList.empty());
  EXPECT_TRUE(shop->StoreBowlingUnLockList.empty());
}

TEST_F(StoreRules, ExactlyThePriceBuysAndLeavesNothing) {
  // Both sides of the boundary: 1499 is refused and 1500 buys, so the price comparison has to
  // include equality.
  setWallet(1499);
  shop->PurchasePowerUp(STORE::SPRING_BAT);
  EXPECT_TRUE(gm->store_popup_insufficient_coins);
  resetPopUps();
  setWallet(1500);
  shop->PurchasePowerUp(STORE::SPRING_BAT);
  EXPECT_TRUE(gm->store_popup_success);
  EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 0);
}

TEST_F(StoreRules, AnOwnedItemIsNotSoldTwice) {
  setWallet(5000);
  shop->PurchasePowerUp(STORE::FIRE_BALL);
  // Lowered between the purchases, since the success flag of the first would otherwise hide what
  // the second did.
  resetPopUps();
  shop->PurchasePowerUp(STORE::FIRE_BALL);
  EXPECT_FALSE(gm->store_popup_success);
  EXPECT_FALSE(gm->store_popup_insufficient_coins);
  // 5000 - 1500 = 3500, charged once. The second attempt raises neither pop-up, although 3500
  // coins would have paid for it.
  EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 3500);
  EXPECT_EQ(shop->StoreBowlingUnLockList, std::vector<STORE>{STORE::FIRE_BALL});
}

TEST_F(StoreRules, AnItemUsedUpInAMatchCanBeBoughtAgain) {
  // Enough for exactly two purchases at 1500, so the empty wallet at the end shows that both were
  // charged.
  setWallet(3000);
  shop->PurchasePowerUp(STORE::SPRING_BAT);
  // What the match does when its button is pressed: lock it and take it off the list.
  shop->Lock(STORE::SPRING_BAT);
  // Ownership and the list are separate records. Removing the entry here lets the last check
  // expect just the one that the second purchase adds.
  std::erase(shop->StoreBattingUnLockList, STORE::SPRING_BAT);
  EXPECT_FALSE(shop->isUnLock(STORE::SPRING_BAT));
  EXPECT_EQ(prefs().getInt("SPRING BAT"), 0);
  shop->PurchasePowerUp(STORE::SPRING_BAT);
  EXPECT_TRUE(shop->isUnLock(STORE::SPRING_BAT));
  EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 0);
  EXPECT_EQ(shop->StoreBattingUnLockList, std::vector<STORE>{STORE::SPRING_BAT});
}

struct OwnedAtStart : StoreFixture {
  // The lists are filled when the store is created, so ownership has to be in the preferences
  // before the fixture builds the scene.
  void prepareProfile() override {
    for (const char* key : {"MAD UMPIRE", "SPRING BAT", "WALKOVER TO SEMIs", "BOWLER REVIEW"})
      prefs().setInt(key, 1);
    prefs().setInt("VAMPIRE BATSMAN", 2);  // only 1 means owned
    prefs().setInt("ADD_ONE_OVER", 1);
    prefs().setInt("ADD_TEN_RUNS", 1);
    prefs().setInt("Add_Ten_Runs_Activate", 1);
  }
};

TEST_F(OwnedAtStart, TheListsForTheMatchHoldWhatIsOwnedWhenTheStoreIsCreated) {
  // The keys above are written with the umpire first, yet the spring bat leads here: the list
  // follows the store's own item order and not the order of writing.
  EXPECT_EQ(shop->StoreBattingUnLockList, (std::vector<STORE>{STORE::SPRING_BAT, STORE::BAT_MAD_UMPIRE}));
  EXPECT_EQ(shop->StoreBowlingUnLockList, std::vector<STORE>{STORE::BALL_MAD_UMPIRE});
  EXPECT_TRUE(shop->isUnLock(STORE::JUMP_TO_SEMIFINAL));
  // A premium power-up bought in an earlier session waits to be activated; an activated one does not.
  EXPECT_TRUE(shop->isPremiumReady(PREMIUM_POWER_UP::ADD_ONE_OVER));
  EXPECT_FALSE(shop->isPremiumReady(PREMIUM_POWER_UP::ADD_TEN_RUNS));
  EXPECT_FALSE(shop->isPremiumReady(PREMIUM_POWER_UP::ADD_ONE_PLAYER_BAT));
}

TEST_F(StoreRules, OutOfRangeItemsAreRefusedWithoutHarm) {
  setWallet(20000);
  // Items run from 0 to 6, so 7 is the first value past the end. For premium power-ups and coin
  // packs the valid range is 0 to 3, which makes 4 the first bad one.
  shop->PurchasePowerUp(static_cast<STORE>(7));
  shop->PurchasePowerUp(static_cast<STORE>(-1));
  shop->Lock(static_cast<STORE>(9));
  EXPECT_FALSE(shop->isUnLock(static_cast<STORE>(42)));
  shop->PurchasePremiumPowerUp(static_cast<PREMIUM_POWER_UP>(4));
  // Passed with the network available, so that the refusal can only come from the index and not
  // from the network check.
  shop->BuyCoinPack(4, true);
  shop->BuyCoinPack(-1, true);
  EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 20000);
  EXPECT_FALSE(gm->store_popup_success || gm->store_popup_insufficient_coins || shop->isNetworkCheck);
}

// --- premium power-ups ------------------------------------------------------------------------------------

struct PremiumCase {
  PREMIUM_POWER_UP p;
  const char* key;
  // Activation is kept apart from ownership: a power-up is ready while its key is 1 and it has not
  // been activated, and this key records the activation.
  const char* activateKey;
};
// Must stay in the order of the PREMIUM_POWER_UP values, because a test further down uses the
// enumerator as an index into this table.
constexpr PremiumCase kPremium[] = {
    {PREMIUM_POWER_UP::PLAYER_WIN_TOSS, "PLAYER_WIN_TOSS", "Player_Win_Toss_Activate"},
    {PREMIUM_POWER_UP::ADD_TEN_RUNS, "ADD_TEN_RUNS", "Add_Ten_Runs_Activate"},
    {PREMIUM_POWER_UP::ADD_ONE_OVER, "ADD_ONE_OVER", "Add_One_Over_Activate"},
    {PREMIUM_POWER_UP::ADD_ONE_PLAYER_BAT, "ADD_ONE_PLAYER_BAT", "Add_One_Player_Activate"},
};

TEST_F(StoreRules, APremiumPowerUpCosts1000AndIsReadyToActivate) {
  for (const PremiumCase& c : kPremium) {
    SCOPED_TRACE(c.key);
    resetPopUps();
    prefs().setInt(c.activateKey, 1);  // left over from an earlier one
    // The toss comes first in the table and raises this flag, so without the reset the three rows
    // after it would inherit it.
    shop->isActivate_PowerUp_Screen_BatBall = false;
    setWallet(1000);
    shop->PurchasePremiumPowerUp(c.p);
    EXPECT_TRUE(gm->store_popup_success);
    EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 0);
    EXPECT_EQ(gm->TotalCoinsEarned, 0);
    EXPECT_EQ(prefs().getInt(c.key), 1);
    EXPECT_TRUE(shop->isPremiumReady(c.p));
    EXPECT_TRUE(shop->isPremiumPowerUp);
    EXPECT_EQ(prefs().getInt("isPremiumPowerUp"), 1);
    // The toss one has no activation key to clear; it asks for the activation screen instead.
    const bool toss = c.p == PREMIUM_POWER_UP::PLAYER_WIN_TOSS;
    // For three of them the leftover 1 has to be cleared, or the new purchase would count as
    // activated already. The toss keeps its leftover and is ready all the same.
    EXPECT_EQ(prefs().getInt(c.activateKey), toss ? 1 : 0);
    EXPECT_EQ(shop->isActivate_PowerUp_Screen_BatBall, toss);
  }
  // Readiness adds up: buying one power-up must not take it away from those bought earlier in the
  // loop.
  EXPECT_TRUE(shop->isPowerUp_PlayerWinToss_ReadyToUse && shop->isPowerUp_AddTenRuns_Ready &&
              shop->isPowerUp_AddOneOver_Ready && shop->isPowerUp_AddOnePlayerToBat_Ready);
}

TEST_F(StoreRules, APremiumPowerUpTheWalletCannotPayChangesNothing) {
  for (const PremiumCase& c : kPremium) {
    resetPopUps();
    // One coin below the price of 1000 that all four share.
    setWallet(999);
    shop->PurchasePremiumPowerUp(c.p);
    EXPECT_TRUE(gm->store_popup_insufficient_coins) << c.key;
    EXPECT_FALSE(prefs().hasKey(c.key));
    EXPECT_FALSE(shop->isPremiumReady(c.p));
    EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 999);
  }
  // A refused purchase must not raise the general premium flag either, neither in memory nor in
  // the store.
  EXPECT_FALSE(shop->isPremiumPowerUp);
  EXPECT_FALSE(prefs().hasKey("isPremiumPowerUp"));
}

TEST_F(StoreRules, PremiumPowerUpsActivateOnlyInTheirPhaseOfTheMatch) {
  struct Case {
    PREMIUM_POWER_UP p;
    INGAME_STATES phase;
    // The toss needs the ground view and a match with both batting and bowling. The other three
    // need the pitch view with the player batting, and the extra over works there in a
    // batting-only match too.
    bool playerBats, battingBowling, activates;
  } cases[] = {
      {PREMIUM_POWER_UP::PLAYER_WIN_TOSS, INGAME_STATES::SHOW_ENTIRE_GROUND_VIEW, false, true, true},
      {PREMIUM_POWER_UP::PLAYER_WIN_TOSS, INGAME_STATES::SHOW_ENTIRE_GROUND_VIEW, false, false, false},
      {PREMIUM_POWER_UP::PLAYER_WIN_TOSS, INGAME_STATES::SHOW_PITCH, true, true, false},
      {PREMIUM_POWER_UP::ADD_TEN_RUNS, INGAME_STATES::SHOW_PITCH, true, true, true},
      {PREMIUM_POWER_UP::ADD_TEN_RUNS, INGAME_STATES::SHOW_PITCH, false, true, false},
      {PREMIUM_POWER_UP::ADD_ONE_OVER, INGAME_STATES::READY_TO_PLAY, true, true, false},
      {PREMIUM_POWER_UP::ADD_ONE_OVER, INGAME_STATES::SHOW_PITCH, true, false, true},
      {PREMIUM_POWER_UP::ADD_ONE_PLAYER_BAT, INGAME_STATES::SHOW_ENTIRE_GROUND_VIEW, true, true, false},
      {PREMIUM_POWER_UP::ADD_ONE_PLAYER_BAT, INGAME_STATES::SHOW_PITCH, true, true, true},
  };
  for (const Case& c : cases) {
    const PremiumCase& pc = kPremium[static_cast<int>(c.p)];
    SCOPED_TRACE(std::string(pc.key) + " in " + std::string(enumName(c.phase)));
    // Several rows use the same power-up, and one still owned is not sold again. Using it up first
    // makes the purchase below go through for every row.
    shop->consumePremium(c.p);
    setWallet(1000);
    shop->PurchasePremiumPowerUp(c.p);
    InGamecontroller* match = matchIn(c.phase, c.playerBats, c.battingBowling);
    EXPECT_EQ(shop->canActivatePremium(c.p), c.activates);
    // Called even where canActivatePremium has just said no, because activation has to refuse by
    // itself and not rely on the caller having asked.
    shop->ActivatePremium(c.p);
    EXPECT_EQ(prefs().getInt(pc.activateKey), c.activates ? 1 : 0);
    // The purchase made it ready, so readiness must turn into activation when the phase fits and
    // remain when it does not.
    EXPECT_EQ(shop->isPremiumReady(c.p), !c.activates);
    EXPECT_EQ(shop->isPremiumActivated(c.p), c.activates);
    if (c.p == PREMIUM_POWER_UP::PLAYER_WIN_TOSS && c.activates) {
      EXPECT_EQ(match->currentState, INGAME_STATES::TOSS_SCREEN) << "on to the toss, which the player wins";
      // The toss is used up the moment it is activated: its key and the general premium flag are
      // cleared at once, and isPowerUp_PlayerWinToss alone carries the effect into the toss.
      EXPECT_EQ(prefs().getInt(pc.key), 0);
      EXPECT_EQ(prefs().getInt("isPremiumPowerUp"), 0);
      EXPECT_TRUE(shop->isPowerUp_PlayerWinToss);
    } else {
      EXPECT_EQ(match->currentState, c.phase);
      EXPECT_EQ(prefs().getInt(pc.key), 1) << "owned until the match has applied it";
    }
    // Each case creates its own controller, so the old one is removed and a frame run before the
    // next takes its place.
    scene->destroy(&match->gameObject());
    frame();
  }
}

TEST_F(StoreRules, WithoutAMatchNothingActivatesAndAConsumedPowerUpCanBeBoughtAgain) {
  // Pays for two purchases at 1000. The attempt between them has to be refused, which leaves 1000
  // for the one after the power-up is used up.
  setWallet(2000);
  shop->PurchasePremiumPowerUp(PREMIUM_POWER_UP::ADD_ONE_PLAYER_BAT);
  // No controller exists yet, so this call must change nothing, and the power-up stays ready for
  // the same call once there is a match.
  shop->ActivatePremium(PREMIUM_POWER_UP::ADD_ONE_PLAYER_BAT);
  EXPECT_EQ(prefs().getInt("Add_One_Player_Activate"), 0);
  matchIn(INGAME_STATES::SHOW_PITCH, true);
  shop->ActivatePremium(PREMIUM_POWER_UP::ADD_ONE_PLAYER_BAT);
  EXPECT_EQ(prefs().getInt("Add_One_Player_Activate"), 1);
  shop->PurchasePremiumPowerUp(PREMIUM_POWER_UP::ADD_ONE_PLAYER_BAT);
  EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 1000) << "not sold again while it is still to be applied";
  // Clears ownership and activation together. Leaving either behind would block the next purchase
  // or make the new power-up look activated from the start.
  shop->consumePremium(PREMIUM_POWER_UP::ADD_ONE_PLAYER_BAT);
  EXPECT_EQ(prefs().getInt("Add_One_Player_Activate"), 0);
  EXPECT_EQ(prefs().getInt("ADD_ONE_PLAYER_BAT"), 0);
  shop->PurchasePremiumPowerUp(PREMIUM_POWER_UP::ADD_ONE_PLAYER_BAT);
  EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 0);
  EXPECT_TRUE(shop->isPremiumReady(PREMIUM_POWER_UP::ADD_ONE_PLAYER_BAT));
}

TEST_F(StoreRules, SwitchingToTheCoinsTabForgetsThePremiumPurchase) {
  setWallet(1000);
  shop->PurchasePremiumPowerUp(PREMIUM_POWER_UP::ADD_TEN_RUNS);
  // Moving to another item tab keeps the premium flag; it is the coins tab that clears it, in
  // memory and in the store alike.
  shop->setTab(STORE_TAB::BOWLING);
  EXPECT_TRUE(shop->isPremiumPowerUp);
  shop->setTab(STORE_TAB::COINS);
  EXPECT_FALSE(shop->isPremiumPowerUp);
  EXPECT_EQ(prefs().getInt("isPremiumPowerUp"), 0);
  // The tab flags exclude one another, so choosing one tab has to lower the other three.
  EXPECT_TRUE(shop->Store_Buy_Coins_Tab);
  EXPECT_FALSE(shop->Store_PremiumPurchase || shop->Store_Batting_Tab || shop->Store_Bowling_Tab);
}

// --- coin packs and rewarded videos ---------------------------------------------------------------------

TEST_F(StoreRules, WithoutNetworkACoinPackShowsTheNetworkPopUpAndRequestsNothing) {
  setWallet(100);
  shop->BuyCoinPack(2, false);
  EXPECT_TRUE(shop->isNetworkCheck);
  EXPECT_EQ(shop->InApp_CoinsPack_Index, -1);
  // A failed purchase answers within two frames in the test below, so three quiet frames show that
  // no request went out.
  frames(3);
  EXPECT_FALSE(gm->store_popup_Not_Succesfull) << "no purchase was requested";
  EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 100);
}

TEST_F(StoreRules, AFailedCoinPackPurchaseShowsTheFailurePopUpAndAddsNothing) {
  // Once the network pop-up is up, a buy goes ahead; so does one with network.
  go(GAME_STATE::STORE);
  for (bool network : {false, true}) {
    SCOPED_TRACE(network);
    resetPopUps();
    setWallet(100);
    // Covers the two ways past the network check: an offline buy with the pop-up already showing,
    // and an ordinary buy online.
    shop->isNetworkCheck = !network;
    shop->BuyCoinPack(3, network);
    // Packs are indexed from 0 while product ids count from 1, so index 3 asks for coinpack_4.
    EXPECT_EQ(shop->InApp_CoinsPack_Index, 3);
    EXPECT_EQ(InAppIntegration::SharedInstance()->currentProductID, "org.crease.cricket.coinpack_4");
    frames(2);
    EXPECT_TRUE(gm->store_popup_Not_Succesfull);
    EXPECT_FALSE(gm->store_popup_success);
    EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 100);
    EXPECT_EQ(gm->TotalCoinsEarned, 100);
    // Cleared on failure as well, so that no product is left looking as if its purchase were still
    // under way.
    EXPECT_TRUE(InAppIntegration::SharedInstance()->currentProductID.empty());
    // The flags are up by now, but the pop-up has to be drawn once before its labels can be found.
    // The network pop-up must be gone, or two would overlap.
    frame();
    EXPECT_TRUE(showsLabel("Purchase Not Success. The store cannot be reached.")) << "and why";
    EXPECT_FALSE(showsLabel("Network Not reachable. \nTry after sometime"));
  }
}

TEST_F(StoreRules, ACompletedCoinPackPurchaseAddsThePackThroughTheWallet) {
  const int packs[] = {1500, 3500, 5000, 10000};
  for (size_t k = 0; k < 4; ++k) {
    setWallet(10);
    gm->Total_Runs = 0;
    // The store's answer is delivered by calling the completion callback directly, since a real
    // purchase cannot succeed in the test. The callback finds the amount from the product id:
    // index 2 adds 5000, so 10 becomes 5010.
    InAppIntegration::onPurchaseDone(InAppIntegration::SharedInstance(), InAppIntegration::IN_App_Ids()[k],
                                     true, "");
    EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 10 + packs[k]);
    EXPECT_EQ(gm->TotalCoinsEarned, 10 + packs[k]);
    EXPECT_TRUE(gm->store_popup_success);
    // Holds the coins of the latest pack alone, not the wallet's total.
    EXPECT_EQ(InAppIntegration::SharedInstance()->totalcoinsEarned, packs[k]);
  }
  // A purchase the store confirms after the integration is gone is still paid.
  setWallet(0);
  // The callback gets its instance as an argument and has to work without one, so the payment must
  // go through the wallet and not through the integration's own fields.
  InAppIntegration::onPurchaseDone(nullptr, InAppIntegration::IN_App_Ids()[0], true, "");
  EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 1500);
}

TEST_F(StoreRules, TheProductIdsAreTheApplicationIdAndThePackNumber) {
  const auto& ids = InAppIntegration::IN_App_Ids();
  EXPECT_EQ(ids[0], std::string(InAppIntegration::kApplicationId) + ".coinpack_1");
  EXPECT_EQ(ids[3], std::string(InAppIntegration::kApplicationId) + ".coinpack_4");
  // An id of another application returns 0 and leaves no current product behind.
  EXPECT_EQ(InAppIntegration::SharedInstance()->PurchaseInAppProduct("org.other.game.coinpack_1"), 0);
  EXPECT_TRUE(InAppIntegration::SharedInstance()->currentProductID.empty()) << "unknown ids are refused";
}

TEST_F(StoreRules, ACompletedRewardedVideoPays200OnceThroughTheWallet) {
  setWallet(1000);
  // A marker: the wallet's update copies this field into Initial_coin, so finding 77 there later
  // shows that the reward took the wallet's path and was not just written to the coin key.
  gm->Total_Coins = 77;
  AdManagerhub::ShowRewardedFuelVideoAd();
  AdManagerhub::ShowStandardVideoAd();  // while one plays, no second one
  // Half a second in, while the video is still running.
  frames(30);
  EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 1000) << "nothing before the video ends";
  watchVideo();
  EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 1200);
  EXPECT_EQ(gm->TotalCoinsEarned, 1200);
  EXPECT_EQ(prefs().getInt("Initial_coin"), 77) << "the wallet's own bookkeeping ran";
  // Waits out another full video. Had the second request been queued instead of dropped, its 200
  // coins would arrive in this time.
  watchVideo();
  EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 1200);
}

TEST_F(StoreRules, TheAdvertFacadeShowsTheBannerAndKeepsTheFirstInstance) {
  EXPECT_TRUE(Adverts::isBannerShowing());
  AdManagerhub* first = AdManagerhub::instance();
  ASSERT_NE(first, nullptr);
  // A second facade in the scene must not take over, since static calls such as HideBanner go on
  // working through the first.
  scene->createObject("Another")->addComponent<AdManagerhub>();
  frame();
  EXPECT_EQ(AdManagerhub::instance(), first);
  AdManagerhub::HideBanner();
  EXPECT_FALSE(Adverts::isBannerShowing());
  // The counter may already stand above zero, so the check looks at the difference and not at a
  // fixed number.
  const int before = Adverts::interstitialsShown();
  AdManagerhub::shownormalad();
  EXPECT_EQ(Adverts::interstitialsShown(), before + 1);
}

}  // namespace
}  // namespace crease
