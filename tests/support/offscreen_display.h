#pragma once
// An offscreen GLES display for the renderer's tests; nothing (with the reason in `error`) on a machine
// without one, where those tests skip.

#include <memory>
#include <string>

#include "platform/display.h"

namespace crease::testing {

inline std::unique_ptr<Display> openOffscreen(int width, int height, std::string* error) {
  DisplayConfig config;
  config.mode = DisplayConfig::Mode::Offscreen;
  config.width = width;
  config.height = height;
  return Display::create(config, error);
}

}  // namespace crease::testing
