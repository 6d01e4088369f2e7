#pragma once
// The ears of the scene: the master volume and the pause that every source follows unless it ignores them.

namespace crease {

class AudioListener {
 public:
  // Master volume, 0..1 (clamped); multiplies every source that does not ignore the listener's volume.
  static float volume();
  static void setVolume(float v);
  // While paused, every source that does not ignore the listener's pause holds its place; such a source
  // still counts as playing.
  static bool pause();
  static void setPause(bool paused);
};

}  // namespace crease
