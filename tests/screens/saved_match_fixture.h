#pragma once
// The menu scene on a profile that holds an unfinished match as the match's save writes it, so the
// main menu offers to resume it at start.

#include <chrono>
#include <string>

#include "match/match_checkpoint.h"
#include "screens/menu_fixture.h"

namespace crease::testing {

// A save that the match would have written: every player record complete (the last opponent's
// record cut short when shortRecord is set).
struct SavedMatchFixture : MenuFixture {
  void prepareProfile() override {
    prefs().setInt("FirstLaunch", 1);
    prefs().setInt("FirstTime", 1);
    prefs().setInt("GameFirstStart", 2);
    GameManager::WriteTimestamp("quorvelTimer", SecureClock::now() + std::chrono::hours(3));
    prefs().setInt("isShowGameSaveDataPopup", 1);
    prefs().setInt("CurrentMatchRunsSET", 40);
    prefs().setInt("isBattingBowlingSET", 1);
    prefs().setInt("isPlayerBattingSET", 1);
    const std::string record =
        "RH_BATSMAN-0-0-0-0-0-0-0-False-True-Name-Not out-RH--True-NONE-No-0-0-0-0-0-0-0-0-True";
    for (int n = 0; n < 11; ++n) {
      prefs().setString("player" + std::to_string(n), record);
      prefs().setString("opponent" + std::to_string(n), n == 10 && shortRecord ? "RH_BATSMAN-1" : record);
    }
    match_checkpoint::take(prefs(), "");  // as the match does after every ball
  }
  bool shortRecord = false;
};

}  // namespace crease::testing
