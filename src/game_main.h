#pragma once
// The game's entry: registers its components with the engine, adds its part of the run report, and runs.

#include <nlohmann/json_fwd.hpp>

namespace crease {

int runGame(int argc, char** argv);
// Registers every game component type by its name (scene files refer to them).
void registerGameComponents();
// Every static of the engine and of the game back to its start-up state (a test's fresh start): clocks,
// input, GUI, routines, the module worlds, the services, the menu-level state, the widget layer, the
// picture cache, the run report's matches and the match's shared flags.
void resetGameStatics();
// The game's fields of the run report: game_state, ingame_state, coins, matches, what the last GUI
// pass showed (labels, pictures and buttons in virtual units), so a scripted run can see the screen, and
// sounds_started: how often each sound started ({"SOUNDS/MAIN_MENU": 1, ...}), and sounds_played: the
// latest starts with their time and volume ([{"t": 12.5, "sound": "SOUNDS/BALL_HIT", "volume": 0.1}]), so
// it can hear it.
void fillGameReport(nlohmann::json& report);

}  // namespace crease
