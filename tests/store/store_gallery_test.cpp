// Every store tab, pop-up and the premium activation screen, at the design size and on two wide phones:
// each picture asked for exists and each text stays inside its rectangle. With CREASE_SCREENSHOT_DIR set,
// each one is also rendered offscreen and written there as store_<name>_<W>x<H>.png, to be looked at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/display.h"
#include "platform/font.h"
#include "store/store_fixture.h"
#include "support/screen_check.h"

namespace crease {
namespace {

using testing::StoreFixture;

using Shot = testing::GalleryShot<StoreFixture>;

// Enters the store from the main menu, so the store remembers that as the state it came from; a
// shot that needs another way in has to make the steps itself. The closing frame draws the chosen
// tab.
void storeOn(StoreFixture& f, STORE_TAB tab) {
  f.go(GAME_STATE::MAIN_MENU);
  f.go(GAME_STATE::STORE);
  f.shop->setTab(tab);
  f.frame();
}

// Marks items as owned by writing 1 to their keys, without a purchase, so neither the wallet nor
// the pop-ups change.
void owning(StoreFixture& f, std::initializer_list<const char*> keys) {
  for (const char* k : keys) f.prefs().setInt(k, 1);
}

// Each entry pairs the name used in the picture's file name with the steps that bring the screen
// up. The steps must leave the wanted screen drawn.
const std::vector<Shot> kShots = {
    {"premium", [](auto& f) { storeOn(f, STORE_TAB::PREMIUM); }},
    {"premium_owned_from_pause",
     [](auto& f) {
       owning(f, {"ADD_TEN_RUNS", "ADD_ONE_PLAYER_BAT"});
       f.go(GAME_STATE::PAUSE_MENU);
       f.go(GAME_STATE::STORE);
       f.shop->setTab(STORE_TAB::PREMIUM);
       f.frame();
     }},
    {"batting", [](auto& f) { storeOn(f, STORE_TAB::BATTING); }},
    {"batting_owned",
     [](auto& f) {
       owning(f, {"SPRING BAT", "MAD UMPIRE"});
       storeOn(f, STORE_TAB::BATTING);
     }},
    {"bowling_owned",
     [](auto& f) {
       owning(f, {"FIRE BALL"});
       storeOn(f, STORE_TAB::BOWLING);
     }},
    {"coins", [](auto& f) { storeOn(f, STORE_TAB::COINS); }},
    {"popup_success",
     [](auto& f) {
       // Raised before storeOn, because the frame at the end of that helper is the one that has to
       // show the pop-up.
       f.gm->store_popup_success = true;
       storeOn(f, STORE_TAB::BATTING);
     }},
    {"popup_insufficient",
     [](auto& f) {
       f.gm->store_popup_insufficient_coins = true;
       storeOn(f, STORE_TAB::BOWLING);
     }},
    {"popup_not_success",
     [](auto& f) {
       f.gm->store_popup_Not_Succesfull = true;
       storeOn(f, STORE_TAB::COINS);
     }},
    {"popup_network",
     [](auto& f) {
       f.shop->isNetworkCheck = true;
       storeOn(f, STORE_TAB::COINS);
     }},
    {"video_playing",
     [](auto& f) {
       storeOn(f, STORE_TAB::COINS);
       f.tapButton("WC_BTN_STORE_FREE_COINS_NORMAL");
       // One and a half seconds into the video. This has to stay shorter than
       // Adverts::kVideoSeconds, or the shot would show the store after the video instead.
       f.frames(90);
     }},
    {"activation_pitch",
     [](auto& f) {
       f.setWallet(5000);
       // Three power-ups at 1000 each leave 2000 of the 5000 coins, so none of the purchases is
       // refused.
       for (auto p : {PREMIUM_POWER_UP::ADD_TEN_RUNS, PREMIUM_POWER_UP::ADD_ONE_PLAYER_BAT,
                      PREMIUM_POWER_UP::PLAYER_WIN_TOSS})
         f.shop->PurchasePremiumPowerUp(p);
       f.go(GAME_STATE::INGAME);
       // The match has to exist in its phase before the offer, since which power-ups can be
       // activated depends on the phase and on who bats.
       f.matchIn(INGAME_STATES::SHOW_PITCH, true);
       f.shop->offerPremiumPowerUps();
       f.frame();
     }},
    {"activation_ground_view",
     [](auto& f) {
       f.setWallet(5000);
       f.shop->PurchasePremiumPowerUp(PREMIUM_POWER_UP::PLAYER_WIN_TOSS);
       f.go(GAME_STATE::INGAME);
       f.matchIn(INGAME_STATES::SHOW_ENTIRE_GROUND_VIEW, false);
       f.shop->offerPremiumPowerUps();
       f.frame();
     }},
};

// The sizes passed in below have the shapes 3:2, 16:9 and 20:9, so a text that fits its rectangle
// at the design size is tried again where scaling differs.
void walk(int width, int height) {
  testing::walkGallery(kShots, "store_", width, height);
}

TEST(StoreGallery, EveryStoreScreenHasItsPicturesAndItsTextsFitAtTheDesignSize) {
  walk(960, 640);
}
TEST(StoreGallery, EveryStoreScreenHasItsPicturesAndItsTextsFitOnAWidePhone) {
  walk(1920, 1080);
}
TEST(StoreGallery, EveryStoreScreenHasItsPicturesAndItsTextsFitOnAnExtraWidePhone) {
  walk(2400, 1080);
}

}  // namespace
}  // namespace crease
