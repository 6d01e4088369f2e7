#pragma once
// The menu scene of the screen tests with the store's advert facade and purchase integration added, the
// advert and purchase services reset, and helpers to open the store and let the services answer.

#include "match/match_phase_fixture.h"
#include "store/ad_manager_hub.h"
#include "store/in_app_integration.h"

namespace crease::testing {

struct StoreFixture : MenuFixture {
  Store* shop = nullptr;

  void SetUp() override {
    MenuFixture::SetUp();
    gm->gameObject().addComponent<AdManagerhub>();
    gm->gameObject().addComponent<InAppIntegration>();
    shop = Store::SharedInstance();
    ASSERT_NE(shop, nullptr);
    frame();
  }

  void setWallet(int coins) {
    prefs().setInt("TotalCoinsEarned", coins);
    gm->TotalCoinsEarned = coins;
  }
  // The store as a player reaches it: the main menu's store button.
  void openStoreFromMainMenu() {
    go(GAME_STATE::MAIN_MENU);
    tapRect(380, 115, 290, 140);
  }
  // Until a simulated rewarded video has ended.
  void watchVideo() { frames(static_cast<int>(Adverts::kVideoSeconds * 60) + 10); }
  // A match in the given phase, with the player's side batting or bowling (the match display, GAME_STATE
  // INGAME, draws it).
  InGamecontroller* matchIn(INGAME_STATES phase, bool playerBats, bool battingBowling = true) {
    GameObject* go = scene->createObject("InGamecontroller");
    auto* match = go->addComponent<PhaseController>();
    match->currentState = phase;
    InGamecontroller::setSharedInstance(match);
    prefs().setInt("isPlayerBatting", playerBats ? 1 : 0);
    prefs().setInt("isBattingBowling", battingBowling ? 1 : 0);
    return match;
  }
};

}  // namespace crease::testing
