#include "platform/render/gles_renderer.h"

#include <stb/stb_image_write.h>

#include <malloc.h>

#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/render/render_components.h"

namespace crease {

GlesRenderer::GlesRenderer() : gui_(textures_), scene_(textures_) {
  // The driver's copies of pictures (up to 13 MB each) come and go with the screens. By default the C
  // library raises its threshold for mapping a block on its own to the largest block freed, so later
  // copies land in the heap, which keeps what it grew to: resident memory climbs from screen to screen.
  // A fixed threshold keeps every large block in a mapping of its own, handed back when it is freed.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

GlesRenderer::~GlesRenderer() = default;

void GlesRenderer::beginFrame(Vec2 screenPixels) {
  frameStart_ = std::chrono::steady_clock::now();
  pixels_ = screenPixels;
  covered_ = false;
  viewPending_ = false;
  view_.planned = false;
  viewHidden_ = false;
  frameReused_ = false;
  frameHeld_ = false;
  overStillPart_ = false;
  sceneRendered_ = false;
  guiRendered_ = false;
  open_ = frame_.ensureSize(static_cast<int>(screenPixels.x), static_cast<int>(screenPixels.y));
}

void GlesRenderer::clearFrame() {
  clearTarget(frame_);
  covered_ = true;
}

void GlesRenderer::clearTarget(const FrameTarget& target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
  glViewport(0, 0, target.width(), target.height());
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

bool GlesRenderer::overStillPart(int width, int height) {
  // A view that does not change at all is kept whole in the view's own target instead.
  if (view_.unchanged || !scene_.stillPartRepeats() || width * height > kStillPartMaxPixels) return false;
  if (stillTarget_.width() != width || stillTarget_.height() != height) stillHeld_ = false;
  if (!stillTarget_.ensureSize(width, height)) {
    stillHeld_ = false;
    return false;
  }
  if (!stillHeld_) {
    clearTarget(stillTarget_);
    scene_.draw(SceneRenderer::Part::Still);
    stillHeld_ = true;
  }
  return true;
}

void GlesRenderer::drawSceneInto(const FrameTarget& target) {
  const int w = target.width(), h = target.height();
  overStillPart_ = overStillPart(w, h);
  if (overStillPart_) {
    framesWithoutStill_ = 0;
    // The same size and formats: a plain copy of colour, depth and stencil (the scissor is off; the
    // still part has no shadows, so its stencil is clear).
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stillTarget_.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer());
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    scene_.draw(SceneRenderer::Part::Moving);
  } else {
    clearTarget(target);
    scene_.draw();
  }
  glViewport(0, 0, frame_.width(), frame_.height());
}

void GlesRenderer::renderScene(Scene& scene) {
  sceneReused_ = false;
  if (!open_) return;
  sceneRendered_ = true;
  const float s = scale_.current();
  view_.width = std::max(1, static_cast<int>(std::lround(pixels_.x * s)));
  view_.height = std::max(1, static_cast<int>(std::lround(pixels_.y * s)));
  view_.unchanged =
      scene_.plan(scene, {static_cast<float>(view_.width), static_cast<float>(view_.height)}, viewerCamera());
  if (!scene_.stillPartRepeats()) stillHeld_ = false;
  // Drawn once the GUI pass is planned: a pass that covers the screen with an opaque picture hides it.
  view_.planned = true;
}

bool GlesRenderer::viewMoves() const {
  return view_.planned && !view_.unchanged && view_.width == frame_.width() &&
         view_.height == frame_.height();
}

bool GlesRenderer::drawView(bool hidden, bool kept, bool idle) {
  if (!view_.planned) return false;
  view_.planned = false;
  viewHidden_ = hidden;
  const int w = view_.width, h = view_.height;
  const bool full = w == frame_.width() && h == frame_.height();
  if (!view_.unchanged) sceneCached_ = false;
  const bool cached = sceneCached_ && sceneTarget_.width() == w && sceneTarget_.height() == h;
  // At full resolution a view that moves is drawn straight into the frame, and so is a still one that
  // its own target does not hold yet, the first time a frame is drawn over it (a menu's view in the
  // first frame after start): drawing it into its own target and copying that into the frame makes
  // the frame wait for the view's pixels before anything else. It goes into its own target in the
  // next frame kept whole with nothing else to do (in the background), or in the next one drawn.
  const bool straight = full && !kept && (!view_.unchanged || (!cached && !stillDrawnStraight_));
  const bool waits = !hidden && full && kept && !cached && !idle;
  stillDrawnStraight_ = straight && view_.unchanged;
  if (waits) {
    // Its own target is made while the frame waits anyway: the frame that draws into it only draws.
    sceneTarget_.ensureSize(w, h, frame_.depthBuffer());
    return false;
  }
  // A hidden view is not drawn; its own target goes after a while of that, as it does behind a view
  // drawn straight into the frame: memory is better spent on pictures.
  if (hidden || straight) {
    if (++framesWithoutTarget_ > kKeepViewTargetFrames) {
      sceneTarget_.release();
      sceneCached_ = false;
    }
    sceneRendered_ = !hidden;
    if (hidden) return false;
    drawSceneInto(frame_);
    covered_ = true;
    return true;
  }
  framesWithoutTarget_ = 0;
  // The view's own target borrows the frame's depth, unused while the view is drawn there, at any
  // size: a smaller target draws into the corner of it that it covers.
  if (!sceneTarget_.ensureSize(w, h, frame_.depthBuffer())) {
    sceneCached_ = false;
    if (kept) return false;
    if (full)
      drawSceneInto(frame_);
    else
      clearFrame();
    covered_ = true;
    return true;
  }
  const bool drawn = !cached;
  if (drawn) {
    drawSceneInto(sceneTarget_);
    sceneCached_ = true;
  } else {
    sceneReused_ = true;
  }
  if (kept) return drawn;
  viewPending_ = true;  // shown when the GUI pass knows whether the frame changed at all
  covered_ = true;      // every pixel of the frame, so it needs no clearing
  return drawn;
}

void GlesRenderer::showView() {
  if (!viewPending_) return;
  viewPending_ = false;
  const int w = sceneTarget_.width(), h = sceneTarget_.height();
  // Same size: a plain copy. Smaller: stretched over the frame reading the nearest texel. On a software
  // rasteriser a filtered stretch costs about as much as drawing the grass over the screen (a 70 % view
  // cost more than the full one at 1080p); the nearest texel saves 2 to 6 ms of it there, and at 50 %
  // it is a clean doubling of the view's pixels. The GUI is drawn over it at full resolution.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneTarget_.framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame_.framebuffer());
  glBlitFramebuffer(0, 0, w, h, 0, 0, frame_.width(), frame_.height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer());
  gl::checkError("3D view shown");
}

void GlesRenderer::renderGui(const GuiDrawList& list) {
  if (!open_) return;
  guiRendered_ = true;
  // Nothing has been drawn into the frame yet, so it still holds the last one, which can stand for
  // this one while the pass's new pictures go up: a screen change comes a frame or two later instead
  // of in one long frame. Not under a view that moves at full resolution (as in play): that view is
  // drawn whatever the pass wants. Never for more than a few frames in a row: a pass that wanted new
  // pictures every frame would otherwise never show.
  const bool frameHoldsLast = finishedOnce_ && !viewMoves() && frame_.width() == lastFrameSize_.x &&
                              frame_.height() == lastFrameSize_.y && framesHeld_ < kMaxFramesHeld;
  const GuiBatch::Planned planned = gui_.plan(list, pixels_, frameHoldsLast);
  // The frame holds the last one: the same view (or none) under the same GUI pass.
  const bool showsView = view_.planned && !planned.coversTarget;
  const bool viewSame = showsView ? view_.unchanged && lastHadScene_ : !lastHadScene_;
  const bool keep = frameHoldsLast && (planned.waiting || (planned.same && viewSame && lastComposed_));
  const bool viewDrawn = drawView(planned.coversTarget, keep, keep && !planned.waiting);
  if (keep) {
    covered_ = true;
    frameReused_ = true;
    frameHeld_ = planned.waiting;
    // A frame with nothing to draw warms the GUI pass's states up for the screens to come.
    if (!frameHeld_ && !viewDrawn && gui_.warmUp(kWarmUpMs))
      glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer());
    return;
  }
  showView();
  // Under a pass that covers every pixel the frame needs no clearing.
  if (!covered_ && !planned.coversTarget) clearFrame();
  glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer());
  gui_.draw();
  covered_ = true;
}

void GlesRenderer::endFrame() {
  if (!open_) return;
  drawView(false, false, false);
  showView();
  if (!covered_) clearFrame();
  // A frame under a GUI pass, not held for its pictures, can be the next one's.
  lastComposed_ = guiRendered_ && !frameHeld_;
  // The still part's picture goes after a while unused, as the view's own target does.
  if (!overStillPart_ && ++framesWithoutStill_ > kKeepViewTargetFrames && stillTarget_.width() > 0) {
    stillTarget_.release();
    stillHeld_ = false;
  }
  lastHadScene_ = sceneRendered_;
  framesHeld_ = frameHeld_ ? framesHeld_ + 1 : 0;
  lastFrameSize_ = {frame_.width(), frame_.height()};
  open_ = false;
  finishedOnce_ = true;
  textures_.frameDone();
  pacer_.frameSubmitted();
}

void GlesRenderer::finish() {
  pacer_.drain();
  glFinish();  // and whatever was drawn since the last frame ended
}

void GlesRenderer::blitToWindow(int width, int height) {
  if (!finishedOnce_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, frame_.width(), frame_.height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  gl::checkError("present");
  // A software rasteriser draws the frame only as the window's buffers are swapped, after this: the
  // view's scale goes by the time until the frame is really drawn, which the swap's wait for the
  // display's refresh does not count in.
  glFinish();
  scale_.frameDrawn(
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart_).count());
}

bool GlesRenderer::screenshot(const std::filesystem::path& file) {
  if (!finishedOnce_ || open_) {
    spdlog::warn("screenshot {} not written: no frame has been finished yet", file.filename().string());
    return false;
  }
  const FrameTarget& f = frame_;
  const std::vector<uint8_t> rgb = f.readRgb();
  if (rgb.empty()) return false;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (!stbi_write_png(file.string().c_str(), f.width(), f.height(), 3, rgb.data(), f.width() * 3)) {
    spdlog::error("screenshot {} could not be written", file.string());
    return false;
  }
  return true;
}

std::unique_ptr<GlesRenderer> createGlesRenderer() {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version) {
    spdlog::error("no OpenGL ES context is current");
    return nullptr;
  }
  GLint major = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  if (major < 3) {
    spdlog::error("the renderer needs OpenGL ES 3.0; the context is {}", version);
    return nullptr;
  }
  spdlog::debug("renderer: {} on {}", version, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return std::make_unique<GlesRenderer>();
}

}  // namespace crease
