#pragma once
// Store: the items the player owns (kept in the profile store), the owned batting and bowling items a
// match offers as power-up buttons, the premium power-ups, and the store's screens and pop-ups.
//
// Premium power-ups, from purchase to use (the match applies them; see PREMIUM_POWER_UP):
//   bought in the store  -> its key 1, "ready", its activation key 0
//   activated in a match -> its activation key 1 (the toss one also stores 0 under its key)
//   applied by the match -> consumePremium(): key and activation key 0; it can be bought again.

#include <array>
#include <initializer_list>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "ui/image_type.h"

namespace crease {

class GameManager;

enum class STORE : int {
  SPRING_BAT = 0,
  VAMPIRE_BATSMAN = 1,
  BAT_MAD_UMPIRE = 2,
  JUMP_TO_SEMIFINAL = 3,
  FIRE_BALL = 4,
  SPEED_BALL = 5,
  BALL_MAD_UMPIRE = 6,
};
inline constexpr int kStoreItemCount = 7;

// The premium power-ups, in the order of the premium tab's rows. What the match does with each:
//  PLAYER_WIN_TOSS: activated on the ground view of a batting-and-bowling match, before the toss; the
//    activation moves the match to its toss screen and the player's side wins that toss (no draw), so
//    the player chooses to bat or bowl. The match consumes it when it shows the toss result.
//  ADD_TEN_RUNS: activated on a pitch view while the player's side bats; before the next ball the match
//    adds 10 to the innings' runs (`CurrentMatchRuns`) as extras (`TotalGameExtras`), so no batsman or
//    bowler figure changes, and consumes it.
//  ADD_ONE_OVER: activated on a pitch view while the player's side bats; that innings lasts one over
//    more than `TotalOversToPlay` (the balls-remaining count includes it; the other innings keeps the
//    usual length); when every bowler has reached the per-bowler limit, the one with the fewest overs
//    bowls it. Consumed at the end of that innings.
//  ADD_ONE_PLAYER_BAT: activated on a pitch view while the player's side bats; after the tenth wicket of
//    that innings one more squad member bats (the line-up screen adds him while "Add_One_Player_Activate"
//    is 1) and the innings ends at the eleventh wicket. Consumed at the end of that innings.
enum class PREMIUM_POWER_UP : int {
  PLAYER_WIN_TOSS = 0,
  ADD_TEN_RUNS = 1,
  ADD_ONE_OVER = 2,
  ADD_ONE_PLAYER_BAT = 3
};
inline constexpr int kPremiumCount = 4;

enum class STORE_TAB : int { PREMIUM = 0, BATTING = 1, BOWLING = 2, COINS = 3 };

class Store : public Component {
 public:
  static Store* SharedInstance();

  // --- price lists and keys -------------------------------------------------------------------------------
  // Item keys (also the items' names); those of FIRE_BALL and SPEED_BALL cross over on purpose.
  static constexpr std::array<const char*, kStoreItemCount> StoreProducts = {
      "SPRING BAT",     "VAMPIRE BATSMAN", "MAD UMPIRE",   "WALKOVER TO SEMIs",
      "SUPERFAST BALL", "FIRE BALL",       "BOWLER REVIEW"};
  // The price charged for items 0 to 6.
  static constexpr std::array<int, kStoreItemCount> StoreCoinsDetails = {1500, 3500, 5000, 10000,
                                                                         1500, 3500, 5000};
  // The prices shown: items 0 to 6, then the four premium power-ups. The first four are also the
  // coin-pack sizes.
  static constexpr std::array<int, 11> StoreCoinsBuyValue = {1500, 3500, 5000, 10000, 1500, 3500,
                                                             5000, 1000, 1000, 1000,  1000};
  static constexpr int kPremiumPriceIndex = 7;
  static constexpr std::array<const char*, kPremiumCount> PremiumKeys = {
      "PLAYER_WIN_TOSS", "ADD_TEN_RUNS", "ADD_ONE_OVER", "ADD_ONE_PLAYER_BAT"};
  static constexpr std::array<const char*, kPremiumCount> PremiumActivateKeys = {
      "Player_Win_Toss_Activate", "Add_Ten_Runs_Activate", "Add_One_Over_Activate",
      "Add_One_Player_Activate"};

  // --- items (store.cpp) -----------------------------------------------------------------------------------
  void awake() override;

  // Owned while the integer under the item's key is 1.
  bool isUnLock(STORE storeId) const;
  // Buys the item for coins: nothing when owned; the insufficient-coins pop-up when the wallet cannot pay;
  // otherwise the price is taken, the key set, the item listed for the match and the success pop-up set.
  void UnLock(STORE storeId);
  // Stores 0 under the item's key: used up.
  void Lock(STORE storeId);
  // The store's buy button: remembers the item, marks no coin pack, then UnLock. No page sells the
  // walkover (JUMP_TO_SEMIFINAL): the store sells power-ups for matches, not a way round them.
  void PurchasePowerUp(STORE storeId);

  // --- premium power-ups (store.cpp) ----------------------------------------------------------------------
  bool isPremiumOwned(PREMIUM_POWER_UP p) const;
  bool isPremiumReady(PREMIUM_POWER_UP p) const;
  bool isPremiumActivated(PREMIUM_POWER_UP p) const;
  // The premium tab's buy button: 1000 coins, or the insufficient-coins pop-up.
  void PurchasePremiumPowerUp(PREMIUM_POWER_UP p);
  // Whether the activation screen may activate it now: it is ready, and the match shows the whole ground
  // before the toss of a batting-and-bowling match (toss) or the pitch while the player's side bats.
  bool canActivatePremium(PREMIUM_POWER_UP p) const;
  // The activation screen's button; refused (logged) when canActivatePremium is false.
  void ActivatePremium(PREMIUM_POWER_UP p);
  // The match has applied the power-up: its keys return to 0, so it can be bought again.
  void consumePremium(PREMIUM_POWER_UP p);
  // The match offers the activation screen (on its ground view and its pitch views): it shows when a ready
  // power-up can be activated now.
  void offerPremiumPowerUps();

  // --- coin packs (store.cpp) -----------------------------------------------------------------------------
  // The coins tab's buy button for pack k (0 to 3): without network access (and no network pop-up already
  // up) only the network pop-up; otherwise the pack's purchase is requested.
  void BuyCoinPack(int k, bool networkReachable);

  // --- screens (store_screen.cpp, premium_screen.cpp) -----------------------------------------------------
  // GAME_STATE.STORE.
  void storeScreen();
  // GAME_STATE.POPUP_CONFIRMATION: the store's pending pop-up on its own; back to the previous state
  // when none is left.
  void popUpConfirmation();
  // GAME_STATE.POPUP_SUCCESS: "Purchase Successful." on its own; OK goes back to the previous state.
  void popUpSuccess();
  // The premium activation screen, drawn by the match over its display while it is showing.
  void PremiumPurchaseScreen();
  bool isPremiumScreenShowing() const { return isActivate_PowerUp_Screen_BatBall; }

  void setTab(STORE_TAB tab);
  STORE_TAB currentTab() const;
  // A success, insufficient-coins, purchase-failure or network pop-up is up.
  bool isPopUpShowing() const;

  // --- state ---------------------------------------------------------------------------------------------
  // Owned items a match offers: batting items 0 to 2, bowling items 4 to 6.
  std::vector<STORE> StoreBattingUnLockList;
  std::vector<STORE> StoreBowlingUnLockList;
  // Exactly one tab flag is set; kept between visits.
  bool Store_PremiumPurchase = true;
  bool Store_Batting_Tab = false;
  bool Store_Bowling_Tab = false;
  bool Store_Buy_Coins_Tab = false;
  STORE currentSelectedStore = STORE::SPRING_BAT;
  // -1 for an item purchase, 0 to 3 for a coin pack.
  int InApp_CoinsPack_Index = -1;
  bool isNetworkCheck = false;
  // A premium power-up has been bought since the store last switched to the coins tab; also stored.
  bool isPremiumPowerUp = false;
  bool isPowerUp_PlayerWinToss_ReadyToUse = false;
  bool isPowerUp_AddTenRuns_Ready = false;
  bool isPowerUp_AddOneOver_Ready = false;
  bool isPowerUp_AddOnePlayerToBat_Ready = false;
  // Activated in the current match (the match reads them with the activation keys).
  bool isPowerUp_PlayerWinToss = false;
  bool isPowerUp_AddTenRuns = false;
  bool isPowerUp_AddOneOver = false;
  bool isPowerUp_AddOnePlayerToBat = false;
  // The premium activation screen is showing.
  bool isActivate_PowerUp_Screen_BatBall = false;

 private:
  bool& readyField(PREMIUM_POWER_UP p);
  bool& activatedField(PREMIUM_POWER_UP p);
  struct ItemRow {
    STORE item;
    float y;
  };
  void drawPopUps(GameManager& gm);
  void drawTabs();
  void drawPremiumTab(bool popUpUp);
  void drawItemTab(IMAGE_TYPE background, std::initializer_list<ItemRow> rows, bool popUpUp);
  void drawCoinsTab(bool popUpUp);
  static inline Ref<Store> shared_;
};

}  // namespace crease
