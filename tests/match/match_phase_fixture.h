#pragma once
// The menu scene's game manager with a match controller that skips its match start, so a test puts the
// match in the phase it wants; the match display (GAME_STATE INGAME) runs it in every GUI pass.

#include "match/in_game_controller.h"
#include "screens/menu_fixture.h"

namespace crease::testing {

struct PhaseController : InGamecontroller {
  void start() override {}
};

struct MatchPhaseFixture : MenuFixture {
  InGamecontroller* match = nullptr;

  // A 3-over match with the player's side batting (or bowling), its tutorials already seen.
  InGamecontroller* startMatch(bool playerBats) {
    prefs().setInt("isPlayerBatting", playerBats ? 1 : 0);
    prefs().setInt("TotalOversToPlay", 3);
    prefs().setInt("showBattingtutorial", -1);
    prefs().setInt("showBowlingTutorial", -1);
    match = scene->createObject("InGamecontroller")->addComponent<PhaseController>();
    InGamecontroller::setSharedInstance(match);
    match->Init();
    go(GAME_STATE::INGAME);
    return match;
  }
  // A finger down in this frame and up in the next, at a point of the 960 by 640 layout.
  void touch(float x, float y) {
    Input::queuePointerDown(toPixels(x, y));
    frame();
    Input::queuePointerUp(toPixels(x, y));
    frame();
  }
  // Frames until `seconds` of the clock have passed.
  void wait(float seconds) {
    const float until = Time::unscaledTime() + seconds - frameSeconds / 2;
    while (Time::unscaledTime() < until) frame();
  }
};

}  // namespace crease::testing
