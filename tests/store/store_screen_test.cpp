// The store screen driven by taps as a player would: tabs, buy buttons, pop-ups, free coins and the way
// back; and the premium activation screen over a match.

#include <gtest/gtest.h>

#include "store/store_fixture.h"

namespace crease {
namespace {

struct Point {
  float x, y;
};
// The middle of each widget a player taps.
constexpr Point kPremiumTab{205, 155}, kBattingTab{358, 155}, kBowlingTab{503, 155}, kCoinsTab{648, 155};
constexpr Point kBack{85, 586}, kFreeCoins{844, 578};
// Index 0 is the top row. The rows here are 72 apart, those of the bowling page 80, so the two
// tables can't be shared.
constexpr Point kBattingBuy[] = {{719, 240}, {719, 312}, {719, 384}};
constexpr Point kBowlingBuy[] = {{719, 240}, {719, 320}, {719, 400}};
// The rows run toss, ten runs, one over, one player. The tests rely on this order, and kActivate
// further down keeps it too.
constexpr Point kPremiumBuy[] = {{691, 239}, {691, 311}, {691, 383}, {691, 455}};
constexpr Point kCoinsBuy[] = {{725, 238}, {725, 310}, {725, 382}, {725, 452}};
// The double space after the full stop is part of the text looked up, so keep it.
constexpr const char* kNetworkText = "Network Not reachable.  Try after sometime";

struct StoreScreen : testing::StoreFixture {
  void tapAt(Point p) { tap(p.x, p.y); }
  // Counts exact name matches, so that a test can tell one locked or disabled row from several.
  int pictureCount(const std::string& name) {
    auto p = pictures();
    return static_cast<int>(std::count(p.begin(), p.end(), name));
  }
};

TEST_F(StoreScreen, TheMainMenuOpensTheStoreOnItsPremiumTabWithTheWallet) {
  // The balance must differ from the price of 1000: the coin counter is a label too, and with a
  // wallet of 1000 the count below would come to 5 instead of 4.
  setWallet(4321);
  openStoreFromMainMenu();
  ASSERT_EQ(state(), GAME_STATE::STORE);
  for (const char* p : {"WC_TEX_STORE_TEXT", "WC_TEX_COINS_HUD", "WC_TEX_STORE_COMMON_BG_PREMIUM",
                        "WC_BTN_STORE_PREMIUM_ACTIVE", "WC_BTN_STORE_COINS_NORMAL"})
    EXPECT_TRUE(showsPicture(p)) << p;
  EXPECT_TRUE(showsLabel("4321"));
  const auto texts = labels();
  // Counted rather than looked up, since a single row with its price would satisfy a lookup.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "1000"), 4) << "four premium prices";
  EXPECT_EQ(prefs().getInt("First_Store"), 1);
  tapAt(kBack);
  EXPECT_EQ(state(), GAME_STATE::MAIN_MENU);
}

TEST_F(StoreScreen, EachTabShowsItsPageAndStaysChosenBetweenVisits) {
  openStoreFromMainMenu();
  struct Case {
    Point tab;
    const char* page;
    // Some of the coin pack labels end in a space, which belongs to the text.
    std::vector<std::string> texts;
  } cases[] = {{kBattingTab, "WC_TEX_STORE_COMMON_BG_BATTING", {"1500", "3500", "5000"}},
               {kBowlingTab, "WC_TEX_STORE_COMMON_BG_BOWLING", {"1500", "3500", "5000"}},
               {kCoinsTab, "WC_TEX_STORE_COMMON_BG_COINS", {"1500 Coins ", "10000 Coins ", "BUY"}},
               {kPremiumTab, "WC_TEX_STORE_COMMON_BG_PREMIUM", {"1000"}}};
  // The store opens on the premium page, so that tab comes last in the table: tapping it then has
  // to switch back from another page.
  for (const Case& c : cases) {
    tapAt(c.tab);
    EXPECT_TRUE(showsPicture(c.page)) << c.page;
    for (const auto& t : c.texts) EXPECT_TRUE(showsLabel(t)) << c.page << ": " << t;
  }
  // Bowling is not the page a first visit opens on, so a store that reset its tab on opening would
  // fail the check after the second visit.
  tapAt(kBowlingTab);
  tapAt(kBack);
  openStoreFromMainMenu();
  EXPECT_TRUE(showsPicture("WC_TEX_STORE_COMMON_BG_BOWLING"));
}

TEST_F(StoreScreen, BuyingAPowerUpShowsSuccessThenTheLockAndTheBalance) {
  // 5000 - 3500 leaves 1500, the balance read from the prefs at the end.
  setWallet(5000);
  openStoreFromMainMenu();
  tapAt(kBowlingTab);
  tapAt(kBowlingBuy[1]);  // FIRE BALL, 3500
  EXPECT_TRUE(showsLabel("Purchase Successful."));
  EXPECT_TRUE(showsLabel("1500"));
  EXPECT_EQ(prefs().getInt("FIRE BALL"), 1);
  EXPECT_FALSE(showsPicture("WC_BTN_STORE_FREE_COINS_NORMAL")) << "hidden under the pop-up";
  // Under the pop-up nothing else reacts: not the tabs, not the way back.
  tapAt(kBattingTab);
  tapAt(kBack);
  EXPECT_EQ(state(), GAME_STATE::STORE);
  // Had the tap on the batting tab got through, this flag would no longer hold.
  EXPECT_TRUE(shop->Store_Bowling_Tab);
  tapButton("WC_BTN_OK_NORMAL");
  EXPECT_FALSE(showsLabel("Purchase Successful."));
  EXPECT_EQ(pictureCount("TEX_STORE_LOCK"), 1);
  tapAt(kBowlingBuy[1]);  // the lock covers it: nothing happens
  // Both flags matter: with 1500 left a second attempt at 3500 would be refused, and so would show
  // up as the insufficient coins pop-up and not as a success.
  EXPECT_FALSE(gm->store_popup_success || gm->store_popup_insufficient_coins);
  EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 1500);
}

TEST_F(StoreScreen, AWalletThatCannotPayGetsTheInsufficientCoinsPopUp) {
  // One coin short of the 1500 asked, the closest balance that must still be refused.
  setWallet(1499);
  openStoreFromMainMenu();
  tapAt(kBattingTab);
  tapAt(kBattingBuy[0]);  // SPRING BAT, 1500
  EXPECT_TRUE(showsLabel("Insufficient Coins"));
  EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 1499);
  EXPECT_EQ(prefs().getInt("SPRING BAT"), 0);
  // The back key closes the pop-up first, then leaves the store.
  back();
  // The key press takes effect in the next frame, so each back() needs a frame() before anything
  // is checked.
  frame();
  EXPECT_FALSE(showsLabel("Insufficient Coins"));
  EXPECT_EQ(state(), GAME_STATE::STORE);
  back();
  frame();
  EXPECT_EQ(state(), GAME_STATE::MAIN_MENU);
  // The press must be used up once the store has closed, not left set for the screen that follows.
  EXPECT_FALSE(ui::isBackKeyPressed);
}

TEST_F(StoreScreen, AfterAPremiumPurchaseTooFewCoinsLeadToTheCoinsTab) {
  // Pays for one row at 1000 and leaves 800, too little for a second.
  setWallet(1800);
  openStoreFromMainMenu();
  tapAt(kPremiumBuy[2]);  // ADD ONE OVER
  EXPECT_TRUE(showsLabel("Purchase Successful."));
  tapButton("WC_BTN_OK_NORMAL");
  EXPECT_EQ(pictureCount("TEX_STORE_LOCK"), 1);
  tapAt(kPremiumBuy[3]);  // 800 left
  EXPECT_TRUE(showsLabel("Insufficient Coins"));
  tapButton("WC_BTN_OK_NORMAL");
  // Closing this refusal with OK moves from the premium page to the one where coins are sold.
  EXPECT_TRUE(shop->Store_Buy_Coins_Tab);
  EXPECT_TRUE(showsPicture("WC_TEX_STORE_COMMON_BG_COINS"));
  EXPECT_EQ(prefs().getInt("isPremiumPowerUp"), 0);
  EXPECT_EQ(prefs().getInt("ADD_ONE_OVER"), 1);
  EXPECT_EQ(prefs().getInt("ADD_ONE_PLAYER_BAT"), 0);
}

TEST_F(StoreScreen, ThePauseMenuStoreSellsNoTossButTheOtherPremiumPowerUps) {
  setWallet(3000);
  // Enough for three rows at 1000, so the toss is not withheld for lack of coins.
  openStoreFromMainMenu();
  EXPECT_FALSE(showsPicture("WC_TEX_PREMIUM_PURCHASE_DISABLE_STRIP"));
  tapAt(kBack);
  // The state the store is entered from decides whether the toss is for sale and where the way
  // back leads, so the pause menu has to come directly before it.
  go(GAME_STATE::PAUSE_MENU);
  go(GAME_STATE::STORE);
  EXPECT_EQ(pictureCount("WC_TEX_PREMIUM_PURCHASE_DISABLE_STRIP"), 1);
  tapAt(kPremiumBuy[0]);
  EXPECT_FALSE(gm->store_popup_success || gm->store_popup_insufficient_coins);
  EXPECT_EQ(prefs().getInt("PLAYER_WIN_TOSS"), 0);
  EXPECT_TRUE(showsLabel("The toss of this match is over. Buy it from the main menu, before a match."))
      << "the disabled row says why";
  // The explanation is a pop-up as well, and has to be closed before the next row reacts to a tap.
  tapButton("WC_BTN_OK_NORMAL");
  tapAt(kPremiumBuy[1]);
  EXPECT_TRUE(showsLabel("Purchase Successful."));
  EXPECT_EQ(prefs().getInt("ADD_TEN_RUNS"), 1);
  tapButton("WC_BTN_OK_NORMAL");
  tapAt(kBack);
  EXPECT_EQ(state(), GAME_STATE::PAUSE_MENU);
}

TEST_F(StoreScreen, ACoinPackWithoutNetworkShowsTheNetworkPopUp) {
  setWallet(50);
  openStoreFromMainMenu();
  tapAt(kCoinsTab);
  tapAt(kCoinsBuy[1]);
  EXPECT_TRUE(showsLabel(kNetworkText));
  EXPECT_TRUE(showsPicture("WC_TEX_COMMON_FRAME_BG"));
  EXPECT_TRUE(showsPicture("WC_TEX_TRANSPERANCY")) << "dimmed beneath, as under every pop-up";
  tapAt(kCoinsBuy[1]);  // under the pop-up: no purchase
  // A few frames pass before the flag is read, so that a result arriving shortly after the tap
  // would be noticed too.
  frames(3);
  EXPECT_FALSE(gm->store_popup_Not_Succesfull);
  tapButton("WC_BTN_OK_NORMAL");
  EXPECT_FALSE(showsLabel(kNetworkText));
  EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 50);
}

TEST_F(StoreScreen, TheFreeCoinsButtonPaysAVideoWatchedToTheEnd) {
  setWallet(700);
  openStoreFromMainMenu();
  tapAt(kFreeCoins);
  EXPECT_TRUE(Adverts::isVideoPlaying());
  // One second, at the 60 frames per second that the wait for the counter below also assumes.
  frames(60);
  EXPECT_TRUE(showsLabel("ADVERT PLAYING")) << "the video shows it is playing";
  EXPECT_TRUE(showsPicture("TEX_PROGRESS_FILL"));
  tapAt(kBack);
  EXPECT_EQ(state(), GAME_STATE::STORE) << "the store waits under the video";
  watchVideo();
  // 700 + 200. The prefs hold the full sum as soon as the video is over, while the counter still
  // shows the gain.
  EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 900);
  EXPECT_FALSE(showsLabel("ADVERT PLAYING"));
  EXPECT_TRUE(showsLabel("+200")) << "the coins arrive on the counter";
  // Waits out the time for which the counter shows the gain; after it the plain balance is back.
  frames(static_cast<int>(CoinCounter::kShowSeconds * 60));
  EXPECT_TRUE(showsLabel("900"));
  tapAt(kBack);
  EXPECT_TRUE(showsLabel("900")) << "the main menu shows the new balance";
}

TEST_F(StoreScreen, TheStoreAsksForAnInterstitialWhenOpenedFromTheMainMenu) {
  // The count belongs to the class and not to this fixture, so only the difference is compared.
  const int before = Adverts::interstitialsShown();
  openStoreFromMainMenu();
  EXPECT_EQ(Adverts::interstitialsShown(), before + 1);
}

TEST_F(StoreScreen, ThePopUpStatesShowTheStoresPopUpOnTheirOwn) {
  // The pop-up states return to the state they were entered from, so the main menu is set first
  // each time.
  go(GAME_STATE::MAIN_MENU);
  go(GAME_STATE::POPUP_SUCCESS);
  frame();
  EXPECT_TRUE(showsLabel("Purchase Successful."));
  tapButton("WC_BTN_OK_NORMAL");
  EXPECT_EQ(state(), GAME_STATE::MAIN_MENU);
  // Set by hand before the state is entered, in place of a purchase that was refused.
  gm->store_popup_insufficient_coins = true;
  go(GAME_STATE::POPUP_CONFIRMATION);
  frame();
  EXPECT_TRUE(showsLabel("Insufficient Coins"));
  tapButton("WC_BTN_OK_NORMAL");
  EXPECT_EQ(state(), GAME_STATE::MAIN_MENU);
}

// --- the premium activation screen over a match -----------------------------------------------------------

constexpr Point kActivate[] = {{725, 218}, {725, 302}, {725, 386}, {725, 470}};
constexpr Point kClose{828, 86};

TEST_F(StoreScreen, TheActivationScreenActivatesWhatIsReadyForThisPhase) {
  setWallet(3000);
  // Three purchases at 1000 use up the 3000 exactly. The fourth power-up stays unbought, for the
  // "Buy it in the store first." case.
  for (auto p :
       {PREMIUM_POWER_UP::PLAYER_WIN_TOSS, PREMIUM_POWER_UP::ADD_TEN_RUNS, PREMIUM_POWER_UP::ADD_ONE_OVER})
    shop->PurchasePremiumPowerUp(p);
  // Cleared before the match starts, so that the screen can only come from the offer made below.
  shop->isActivate_PowerUp_Screen_BatBall = false;
  go(GAME_STATE::INGAME);
  InGamecontroller* match = matchIn(INGAME_STATES::SHOW_PITCH, true);
  frame();
  EXPECT_FALSE(showsLabel("PREMIUM PURCHASE")) << "shown only when the match offers it";
  shop->offerPremiumPowerUps();
  frame();
  EXPECT_TRUE(showsLabel("PREMIUM PURCHASE"));
  // Three are owned, but the toss can't be used in this phase, which leaves two active rows.
  EXPECT_EQ(pictureCount("WC_TEX_PREMIUM_PURCHASE_ACTIVE_STRIP"), 2) << "ten runs and one over";
  // A greyed row says why instead of nothing.
  tapAt(kActivate[0]);
  EXPECT_TRUE(showsLabel("Winning the toss works before the toss of a full match."));
  tapButton("WC_BTN_OK_NORMAL");
  tapAt(kActivate[3]);
  EXPECT_TRUE(showsLabel("Buy it in the store first."));
  tapButton("WC_BTN_OK_NORMAL");
  EXPECT_EQ(prefs().getInt("Player_Win_Toss_Activate"), 0);
  EXPECT_EQ(prefs().getInt("Add_One_Player_Activate"), 0);
  tapAt(kActivate[1]);
  EXPECT_EQ(prefs().getInt("Add_Ten_Runs_Activate"), 1);
  EXPECT_TRUE(shop->isPowerUp_AddTenRuns);
  // The screen stays open after an activation as long as another owned power-up can still be used.
  EXPECT_TRUE(showsLabel("PREMIUM PURCHASE")) << "one over is still to choose";
  tapAt(kClose);
  EXPECT_FALSE(showsLabel("PREMIUM PURCHASE"));
  // Closing the screen activates nothing: one over stays owned and unused.
  EXPECT_EQ(prefs().getInt("Add_One_Over_Activate"), 0);
  // On the ground view it offers the toss, and activating it goes on to the toss.
  match->currentState = INGAME_STATES::SHOW_ENTIRE_GROUND_VIEW;
  shop->offerPremiumPowerUps();
  frame();
  // One over is still owned and not activated, yet only the toss counts here: the phase of the
  // match decides which rows are active.
  EXPECT_EQ(pictureCount("WC_TEX_PREMIUM_PURCHASE_ACTIVE_STRIP"), 1);
  tapAt(kActivate[0]);
  EXPECT_EQ(match->currentState, INGAME_STATES::TOSS_SCREEN);
  EXPECT_EQ(prefs().getInt("Player_Win_Toss_Activate"), 1);
  EXPECT_FALSE(showsLabel("PREMIUM PURCHASE")) << "nothing else is usable on the toss screen";
}

}  // namespace
}  // namespace crease
