#pragma once
// The game's entry: registers its components with the engine and runs it.

namespace crease {

int runGame(int argc, char** argv);
// Registers every game component type by its name (scene files refer to them).
void registerGameComponents();

}  // namespace crease
