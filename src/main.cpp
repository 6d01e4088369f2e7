/*
 * Marks the process start before runGame, whose result becomes the exit code.
 */
#include "game_main.h"
#include "platform/engine.h"

int main(int argc, char** argv) {
  crease::Engine::markProcessStart();
  return crease::runGame(argc, argv);
}
