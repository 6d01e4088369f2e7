#pragma once
// What the engine loop asks of a renderer; the GLES renderer draws, the null renderer draws nothing.

#include <filesystem>
#include <memory>

#include "platform/gui_draw_list.h"
#include "platform/math.h"

namespace crease {

class Scene;

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void beginFrame(Vec2 screenPixels) = 0;
  // The 3D view of every enabled camera of the scene.
  virtual void renderScene(Scene& scene) = 0;
  // The GUI pass's pictures and texts, over the 3D view.
  virtual void renderGui(const GuiDrawList& list) = 0;
  // Hands the frame to the rasteriser; returns once the frame before it is drawn, so the loop never
  // runs more than one frame ahead.
  virtual void endFrame() = 0;
  // Waits until everything drawn so far is on its target.
  virtual void finish() = 0;
  // Writes the last finished frame as a PNG; false (logged) when it cannot.
  virtual bool screenshot(const std::filesystem::path& file) = 0;
  virtual bool drawsPixels() const = 0;
};

std::unique_ptr<Renderer> createNullRenderer();

}  // namespace crease
