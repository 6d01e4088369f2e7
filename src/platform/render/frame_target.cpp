/*
 * Keeps a colour renderbuffer and a depth-stencil one behind a framebuffer, and copies the colour
 * out to memory. ensureSize is the way in: it rebuilds everything when the size or the borrowed
 * depth buffer changes, and a failed build ends in the same empty state as release. A borrowed
 * depth buffer is attached but stays its owner's to delete.
 */
#include "platform/render/frame_target.h"

#include <cstring>

#include <spdlog/spdlog.h>

namespace crease {

FrameTarget::~FrameTarget() {
  release();
}

void FrameTarget::release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (colour_) glDeleteRenderbuffers(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // sharedDepth_ is only forgotten, not deleted. The zeroed names make a second release harmless
  // and the next ensureSize build anew.
  fbo_ = colour_ = depth_ = sharedDepth_ = 0;
  width_ = height_ = 0;
}

bool FrameTarget::ensureSize(int width, int height, GLuint sharedDepth) {
  // Returns without binding anything, whereas a rebuild leaves the new framebuffer bound; callers
  // bind it themselves before drawing.
  if (fbo_ && width == width_ && height == height_ && sharedDepth == sharedDepth_) return true;
  release();
  // Unlike a refusal by GL, an empty size fails without a log line, and the old buffers are
  // already gone.
  if (width <= 0 || height <= 0) return false;
  glGenRenderbuffers(1, &colour_);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  sharedDepth_ = sharedDepth;
  if (!sharedDepth) {
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  }
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  // depthBuffer() picks the buffer made above or else the borrowed one, so sharedDepth_ has to be
  // set before this.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer());
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    spdlog::error("frame buffer of {}x{} is not usable (status 0x{:x})", width, height, status);
    release();
    return false;
  }
  width_ = width;
  height_ = height;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  return true;
}

std::vector<uint8_t> FrameTarget::readRgb() const {
  if (!fbo_) return {};
  const size_t w = static_cast<size_t>(width_), h = static_cast<size_t>(height_);
  std::vector<uint8_t> rgba(w * h * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  gl::checkError("read frame");
  // GL counts rows from the bottom.
  std::vector<uint8_t> rgb(w * h * 3);
  for (size_t y = 0; y < h; ++y) {
    // Flips the rows: with h = 3, output row 0 reads source row 2.
    const uint8_t* src = rgba.data() + (h - 1 - y) * w * 4;
    uint8_t* dst = rgb.data() + y * w * 3;
    for (size_t x = 0; x < w; ++x) std::memcpy(dst + x * 3, src + x * 4, 3);
  }
  return rgb;
}

}  // namespace crease
