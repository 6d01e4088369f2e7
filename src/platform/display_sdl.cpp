#include "platform/display.h"

namespace crease {

std::unique_ptr<Display> Display::create(const DisplayConfig& config, std::string* error) {
  if (config.mode == DisplayConfig::Mode::None) return createNullDisplay(config.width, config.height);
  if (error) *error = "no window backend in this build: start the game with --headless";
  return nullptr;
}

}  // namespace crease
