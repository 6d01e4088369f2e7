#pragma once
// An offscreen framebuffer (colour and depth-stencil), and reading it back.

#include <cstdint>
#include <vector>

#include "platform/render/gl.h"

namespace crease {

class FrameTarget {
 public:
  ~FrameTarget();  // call while the GL context is current
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  FrameTarget() = default;

  // Makes the buffers this size (kept when already so); false (logged) when GL refuses. With
  // `sharedDepth`, that depth-stencil buffer (of this size or larger: drawing stays in the corner the
  // colour covers) is used instead of one of its own.
  bool ensureSize(int width, int height, GLuint sharedDepth = 0);

  GLuint framebuffer() const { return fbo_; }
  GLuint depthBuffer() const { return depth_ ? depth_ : sharedDepth_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // RGB pixels, rows from the top.
  std::vector<uint8_t> readRgb() const;
  // Lets the buffers go (ensureSize makes them again).
  void release();

 private:
  GLuint fbo_ = 0, colour_ = 0, depth_ = 0, sharedDepth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace crease
