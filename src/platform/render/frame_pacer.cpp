#include "platform/render/frame_pacer.h"

namespace crease {

namespace {
void waitFor(GLsync& fence) {
  if (!fence) return;
  constexpr GLuint64 kSecond = 1000000000;
  // The first wait flushes; a frame that takes longer than a second is still waited for.
  GLbitfield flags = GL_SYNC_FLUSH_COMMANDS_BIT;
  while (glClientWaitSync(fence, flags, kSecond) == GL_TIMEOUT_EXPIRED) flags = 0;
  glDeleteSync(fence);
  fence = nullptr;
}
}  // namespace

FramePacer::~FramePacer() {
  if (pending_) glDeleteSync(pending_);
}

void FramePacer::frameSubmitted() {
  GLsync done = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  waitFor(pending_);
  pending_ = done;
}

void FramePacer::drain() {
  waitFor(pending_);
}

}  // namespace crease
