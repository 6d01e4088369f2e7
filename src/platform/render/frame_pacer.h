#pragma once
// Keeps the loop at most one frame ahead of the rasteriser. A software rasteriser queues whole frames
// when nothing waits for it (memory grows, then the loop stalls); a fence at the end of every frame,
// waited for at the end of the next, lets one frame be drawn while the next one is prepared.

#include "platform/render/gl.h"

namespace crease {

class FramePacer {
 public:
  FramePacer() = default;
  ~FramePacer();  // call while the GL context is current
  FramePacer(const FramePacer&) = delete;
  FramePacer& operator=(const FramePacer&) = delete;

  // After a frame's last command: hands the frame over and waits until the one before it is drawn.
  void frameSubmitted();
  // Waits until every frame handed over is drawn.
  void drain();

 private:
  GLsync pending_ = nullptr;
};

}  // namespace crease
