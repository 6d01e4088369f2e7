#pragma once
// The OpenGL ES 3.0 renderer: draws each frame into an offscreen frame (so the last finished frame
// can always be read back), the 3D view first, then the GUI.

#include <memory>

#include "platform/render.h"
#include "platform/render/frame_pacer.h"
#include "platform/render/frame_target.h"
#include "platform/render/gpu_textures.h"
#include "platform/render/gui_batch.h"
#include "platform/render/scene_renderer.h"

namespace crease {

class GlesRenderer final : public Renderer {
 public:
  GlesRenderer();
  ~GlesRenderer() override;

  void beginFrame(Vec2 screenPixels) override;
  void renderScene(Scene& scene) override;
  void renderGui(const GuiDrawList& list) override;
  void endFrame() override;
  void finish() override;
  bool screenshot(const std::filesystem::path& file) override;
  bool drawsPixels() const override { return true; }

  // Window mode: copies the last finished frame into the window's framebuffer, before the swap.
  void blitToWindow(int width, int height);
  int lastGuiDrawCalls() const { return gui_.lastDrawCalls(); }
  const SceneRenderer::Stats& lastSceneStats() const { return scene_.lastStats(); }

 private:
  GpuTextures textures_;
  GuiBatch gui_;
  SceneRenderer scene_;
  FrameTarget frames_[2];
  FramePacer pacer_;
  int drawing_ = 0;  // the frame being drawn; the other one holds the last finished frame
  bool open_ = false;
  bool finishedOnce_ = false;
  Vec2 pixels_{0, 0};
};

// Needs a current GLES 3 context; the renderer must be destroyed while that context is still current.
std::unique_ptr<GlesRenderer> createGlesRenderer();

}  // namespace crease
