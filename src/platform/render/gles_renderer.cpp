#include "platform/render/gles_renderer.h"

#include <stb/stb_image_write.h>

#include <spdlog/spdlog.h>

#include "platform/render/render_components.h"

namespace crease {

GlesRenderer::GlesRenderer() : gui_(textures_), scene_(textures_) {}

GlesRenderer::~GlesRenderer() = default;

void GlesRenderer::beginFrame(Vec2 screenPixels) {
  pixels_ = screenPixels;
  FrameTarget& f = frames_[drawing_];
  open_ = f.ensureSize(static_cast<int>(screenPixels.x), static_cast<int>(screenPixels.y));
  if (!open_) return;
  glBindFramebuffer(GL_FRAMEBUFFER, f.framebuffer());
  glViewport(0, 0, f.width(), f.height());
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlesRenderer::renderScene(Scene& scene) {
  if (!open_) return;
  glBindFramebuffer(GL_FRAMEBUFFER, frames_[drawing_].framebuffer());
  scene_.render(scene, pixels_, viewerCamera());
}

void GlesRenderer::renderGui(const GuiDrawList& list) {
  if (!open_) return;
  glBindFramebuffer(GL_FRAMEBUFFER, frames_[drawing_].framebuffer());
  gui_.draw(list, pixels_);
}

void GlesRenderer::endFrame() {
  if (!open_) return;
  open_ = false;
  finishedOnce_ = true;
  drawing_ = 1 - drawing_;
  pacer_.frameSubmitted();
}

void GlesRenderer::finish() {
  pacer_.drain();
  glFinish();  // and whatever was drawn since the last frame ended
}

void GlesRenderer::blitToWindow(int width, int height) {
  if (!finishedOnce_) return;
  const FrameTarget& f = frames_[1 - drawing_];
  glBindFramebuffer(GL_READ_FRAMEBUFFER, f.framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, f.width(), f.height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  gl::checkError("present");
}

bool GlesRenderer::screenshot(const std::filesystem::path& file) {
  if (!finishedOnce_) {
    spdlog::warn("screenshot {} not written: no frame has been finished yet", file.filename().string());
    return false;
  }
  const FrameTarget& f = frames_[1 - drawing_];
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
