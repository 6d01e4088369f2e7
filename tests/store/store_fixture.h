#pragma once
// The menu scene of the screen tests with the store's advert facade and purchase integration added, the
// advert and purchase services reset, and helpers to open the store and let the services answer.

#include "match/in_game_controller.h"
#include "screens/menu_fixture.h"
#include "store/ad_manager_hub.h"
#include "store/in_app_integration.h"

namespace crease::testing {

// The match controller without its match start: it stays in the phase a test puts it in.
struct PhaseController : InGamecontroller {
  void start() override {}
};

// Stands in for the match display, which draws the premium activation screen over itself.
struct MatchDisplay : Component {
  void onGUI() override {
    ui::setGUIScale();
    if (Store* s = Store::SharedInstance()) s->PremiumPurchaseScreen();
  }
};

struct StoreFixture : MenuFixture {
  Store* shop = nullptr;

  void SetUp() override {
    Adverts::reset();
    InAppPurchases::reset();
    MenuFixture::SetUp();
    gm->gameObject().addComponent<AdManagerhub>();
    gm->gameObject().addComponent<InAppIntegration>();
    shop = Store::SharedInstance();
    ASSERT_NE(shop, nullptr);
    frame();
  }
  void TearDown() override {
    MenuFixture::TearDown();
    Adverts::reset();
    InAppPurchases::reset();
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
  // Frames in which the advert and purchase services run as the engine runs them.
  void serviceFrames(int n) {
    for (int i = 0; i < n; ++i) {
      frame();
      Adverts::tick(now);
      InAppPurchases::tick();
    }
  }
  // Until a simulated rewarded video has ended.
  void watchVideo() { serviceFrames(static_cast<int>(Adverts::kVideoSeconds * 60) + 10); }
  // A match in the given phase, with the player's side batting or bowling, and its display.
  InGamecontroller* matchIn(INGAME_STATES phase, bool playerBats, bool battingBowling = true) {
    GameObject* go = scene->createObject("InGamecontroller");
    auto* match = go->addComponent<PhaseController>();
    go->addComponent<MatchDisplay>();
    match->currentState = phase;
    InGamecontroller::setSharedInstance(match);
    prefs().setInt("isPlayerBatting", playerBats ? 1 : 0);
    prefs().setInt("isBattingBowling", battingBowling ? 1 : 0);
    return match;
  }
};

}  // namespace crease::testing
