#pragma once
// The OpenGL ES 3.0 renderer: draws each frame into an offscreen frame (so the last finished frame
// can always be read back), the 3D view first, then the GUI.
//
// The 3D view goes through a target of its own when it is drawn below full resolution (the render
// scale; the GUI stays sharp) or when it has not changed since the last frame: then the last picture
// of it is shown again instead of being drawn again, as behind a menu. A frame whose view has not
// changed under exactly the last GUI pass is the last frame: nothing is drawn into it at all. So is a
// frame whose GUI pass is waiting for its pictures to go up, when it can be. A view that an opaque
// picture of the GUI covers whole is not drawn. A view that moves only in part (the camera holds while
// the ball and the players move) is a picture of its still part, kept in a target of its own with its
// depth, and the rest drawn over it.

#include <chrono>
#include <memory>

#include "platform/render.h"
#include "platform/render/frame_pacer.h"
#include "platform/render/frame_target.h"
#include "platform/render/gpu_textures.h"
#include "platform/render/gui_batch.h"
#include "platform/render/render_scale.h"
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

  // Window mode: copies the last finished frame into the window's framebuffer, before the swap, and
  // waits until it is drawn: the time the frame took steers an automatic render scale.
  void blitToWindow(int width, int height);
  void setRenderScale(RenderScale scale) { scale_ = std::move(scale); }
  const RenderScale& renderScale() const { return scale_; }
  int lastGuiDrawCalls() const { return gui_.lastDrawCalls(); }
  const SceneRenderer::Stats& lastSceneStats() const { return scene_.lastStats(); }
  // Whether the last frame's 3D view was the picture of an earlier one, shown again.
  bool lastSceneReused() const { return sceneReused_; }
  // Whether the last frame's 3D view was left undrawn, hidden by an opaque picture over the screen.
  bool lastViewHidden() const { return viewHidden_; }
  // Whether the last frame's 3D view was drawn over the kept picture of its still part.
  bool lastViewOverStillPart() const { return overStillPart_; }
  // Whether the last frame was the one before it, kept as it stood (also while pictures went up).
  bool lastFrameReused() const { return frameReused_; }
  // The next frame is drawn whole even when it is the last one (to measure what drawing it costs).
  void redrawNextFrame() { lastComposed_ = false; }
  const GpuTextures::Stats& textureStats() const { return textures_.stats(); }

 private:
  // Clears the whole frame (colour, depth, stencil).
  void clearFrame();
  // Binds a target and clears the whole of it.
  void clearTarget(const FrameTarget& target);
  // Fills a target (the frame, or the view's own) with the planned view: cleared and drawn, or from the
  // still part's picture with the rest drawn over it.
  void drawSceneInto(const FrameTarget& target);
  // Whether this frame's view is drawn over the still part's picture, which is then up to date.
  bool overStillPart(int width, int height);
  // Whether this frame's view moves at full resolution: drawn straight into the frame, not kept.
  bool viewMoves() const;
  // Draws this frame's planned view (into the frame, or into its own target to be shown), unless the
  // GUI pass hides it. In a frame `kept` as the last one it only goes into its own target, when it
  // must or when the frame is `idle` (not held for pictures going up). True when it drew anything.
  bool drawView(bool hidden, bool kept, bool idle);
  // Copies the view's own target into the frame, if this frame shows it and has not yet.
  void showView();

  GpuTextures textures_;
  GuiBatch gui_;
  SceneRenderer scene_;
  FrameTarget frame_;
  FrameTarget sceneTarget_;
  // The still part's picture: colour, depth and stencil, 8 bytes a pixel. Only for views of up to
  // this many pixels: at 1080p its 17 MB are more than the memory allowance can spare, and there a
  // full view is drawn in time with four threads anyway.
  static constexpr int kStillPartMaxPixels = 1280 * 720;
  FrameTarget stillTarget_;
  bool stillHeld_ = false;  // stillTarget_ holds the still part of the last plan
  int framesWithoutStill_ = 0;  // in a row, stillTarget_ unused
  bool overStillPart_ = false;
  FramePacer pacer_;
  RenderScale scale_;
  bool sceneCached_ = false;         // sceneTarget_ holds the picture of the last plan
  bool stillDrawnStraight_ = false;  // the last frame drew a still view straight into the frame
  static constexpr int kKeepViewTargetFrames = 30;
  int framesWithoutTarget_ = 0;  // in a row, the view drawn straight into the frame or hidden
  struct PlannedView {
    bool planned = false;  // this frame, not yet drawn
    bool unchanged = false;
    int width = 0, height = 0;
  } view_;
  bool sceneReused_ = false;
  bool viewHidden_ = false;
  bool covered_ = false;  // every pixel of the frame being drawn has been written (or is to be)
  bool viewPending_ = false;
  bool sceneRendered_ = false, guiRendered_ = false;  // in the frame being drawn
  bool frameReused_ = false;
  bool frameHeld_ = false;  // kept while the GUI pass's pictures go up
  static constexpr int kMaxFramesHeld = 4;
  // What a frame kept as it stood may spend warming the GUI pass's states up: a few of them (each a
  // fraction of a millisecond with the rasteriser's shader cache warm; without, one a frame, 15 to 25).
  static constexpr double kWarmUpMs = 2;
  int framesHeld_ = 0;  // in a row, up to the last finished frame
  // The last finished frame: made only of a view (or none) and a GUI pass; whether it showed a view.
  bool lastComposed_ = false, lastHadScene_ = false;
  glm::ivec2 lastFrameSize_{0, 0};
  bool open_ = false;
  bool finishedOnce_ = false;
  Vec2 pixels_{0, 0};
  std::chrono::steady_clock::time_point frameStart_;
};

// Needs a current GLES 3 context; the renderer must be destroyed while that context is still current.
std::unique_ptr<GlesRenderer> createGlesRenderer();

}  // namespace crease
