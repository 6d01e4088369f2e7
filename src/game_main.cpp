#include "game_main.h"

#include "platform/engine.h"

namespace crease {

void registerGameComponents() {}

int runGame(int argc, char** argv) {
  RunOptions options;
  if (auto code = parseOptions(argc, argv, options)) return *code;
  GameDefinition game;
  game.firstScene = "MainMenu";
  game.registerComponents = registerGameComponents;
  Engine engine(std::move(options), std::move(game));
  return engine.run();
}

}  // namespace crease
