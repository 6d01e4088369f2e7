#pragma once
// The window (or offscreen surface) with its renderer, and the events it reports each frame.

#include <memory>
#include <optional>
#include <string>

#include "platform/math.h"
#include "platform/render.h"

namespace crease {

struct DisplayConfig {
  enum class Mode { Window, Offscreen, None } mode = Mode::Window;
  int width = 960;
  int height = 640;
  std::string title = "Crease";
  // The share of the resolution the 3D view is drawn at (0.25..1). Unset: chosen from the measured
  // frame times in a window (to keep up with the display's refresh), full resolution offscreen.
  std::optional<float> renderScale;
};

struct DisplayEvents {
  bool quit = false;
  bool paused = false;   // the application went to the background in this frame
  bool resumed = false;  // and came back
};

class Display {
 public:
  virtual ~Display() = default;
  // Window: an SDL window with a GLES 3.0 context. Offscreen: SDL's offscreen driver with EGL, drawing
  // at the configured size. None: no SDL at all and a null renderer. nullptr with `error` set on failure.
  static std::unique_ptr<Display> create(const DisplayConfig& config, std::string* error);
  // Shows a message the player must see before the game ends (a desktop dialog); does nothing where
  // there is no desktop.
  static void alert(const std::string& title, const std::string& message);

  // Feeds pointer, key and text events into Input.
  virtual DisplayEvents pollEvents() = 0;
  virtual Vec2 size() const = 0;
  virtual Renderer& renderer() = 0;
  virtual void present() = 0;
};

// A display that draws nothing and reports no events (headless runs, tests).
std::unique_ptr<Display> createNullDisplay(int width, int height);

}  // namespace crease
