#pragma once
// The GPU copies of Textures, uploaded on first use. When a Texture loaded from a file dies (a screen
// lets its pictures go), its copy waits in a pool under a byte budget, oldest out first, so the next
// screen that loads the same file gets it back without reading or uploading anything. So does the copy
// of a living Texture that nothing has drawn for a while (a screen's picture it shows only at times,
// such as a match's tutorial or its scoreboard between overs): the GPU holds what the screen draws.

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/render/gl.h"
#include "platform/texture.h"

namespace crease {

class GpuTextures {
 public:
  // Room for a screen's smaller pictures, not for the largest (the common background takes 13 MB):
  // memory is the other budget, and a screen change hides its uploads in frames that show the last one.
  static constexpr size_t kDefaultPoolBytes = size_t{12} << 20;
  // The pool gives way to live copies beyond this much: a screen that draws more than any menu (the
  // match's scoreboard over its 3D view) keeps less of the last screens' pictures, not more memory.
  // Beyond it, too, the last screen's copies go as soon as a frame has not drawn them.
  static constexpr size_t kDefaultLiveBytes = size_t{36} << 20;

  explicit GpuTextures(size_t poolBytes = kDefaultPoolBytes, size_t liveBytes = kDefaultLiveBytes);
  ~GpuTextures();  // frees what is left; call while the GL context is current
  GpuTextures(const GpuTextures&) = delete;
  GpuTextures& operator=(const GpuTextures&) = delete;

  // The GL name of the texture's copy (premultiplied alpha, mipmapped), uploaded on first use. A picture
  // that cannot be read gets one clear texel, so it is tried once. `levels` is how many mip levels, from
  // the largest, the caller reads (0: all): a copy for the largest alone holds only that, so a screen's
  // picture drawn about its own size takes three quarters of its whole chain; any other holds them all.
  // A copy asked for more levels than it holds is uploaded again with all of them, so a picture goes up
  // at most twice.
  //
  // `texels`: how an upload keeps them. Compact is for opaque pictures drawn in the 3D view: 16 bits a
  // texel (five of red and blue, six of green, dithered), half the memory, read a little more slowly;
  // lit, fogged and filtered in the view, the difference does not show. A picture with any clear texel, and any asked for Full, keeps
  // all 32. A copy serves either way once it is up.
  enum class Texels { Full, Compact };
  GLuint get(const Texture& texture, int levels = 0, Texels texels = Texels::Full);
  // The bytes get() would upload for the texture now: 0 when its copy is live or waits in the pool with
  // the levels asked for.
  size_t bytesToUpload(const Texture& texture, int levels = 0) const;
  // Before a pass uploads `bytes` of new copies, in the frame that would hold the most: the copies of
  // pictures from files that nothing asked for this frame (the last screen's) go first, least lately
  // drawn first, while the live copies with the new ones would be beyond the live allowance, and so does
  // what the pool has no room for then. A frame that must show a screen's pictures at once over the
  // moving 3D view (`handBackHeap`: the match's screens, where a run's memory peaks) leaves the pool
  // only what the live copies with the new ones leave of the allowance, and has the C library hand back
  // the heap it keeps free when it uploads kTrimBytes or more: 10 to 13 MB there, for 0.2 to 3 ms in a
  // frame that uploads that much anyway. Menus' screens, which may wait for their pictures, go without:
  // there a smaller pool made changes slower (the pictures of the screens walked back to go up again)
  // and handing back the heap made them 2 ms slower, for a peak no lower.
  void makeRoom(size_t bytes, bool handBackHeap);
  static constexpr size_t kTrimBytes = size_t{4} << 20;
  // After each frame: the copies of pictures loaded from files that no get() asked for in the last
  // kIdleFrames frames (in the last frame, while the live copies are beyond the allowance) go to the
  // pool, and the pool lets its oldest go down to its room. Until then it keeps what was let go in the
  // frame, so the next screen takes back what it shares with the last.
  void frameDone();
  // Counts as asked for this frame without handing the copy out: a 3D object out of the camera's sight
  // now is in it after the next cut, and its picture should not be uploaded again mid-play then.
  void keep(const Texture& texture) const { texture.gpuUsedFrame = frame_; }
  static constexpr uint64_t kIdleFrames = 15;

  struct Stats {
    size_t liveCount = 0, liveBytes = 0;      // copies of living Textures
    size_t pooledCount = 0, pooledBytes = 0;  // copies waiting for their file to be loaded again
    size_t uploads = 0, reuses = 0;           // since start
  };
  const Stats& stats() const { return stats_; }
  void setPoolBytes(size_t bytes);

 private:
  struct Copy {
    GLuint name = 0;
    size_t bytes = 0;
    int levels = 0;
    std::string file;                  // empty for a texture made in memory: never pooled
    const Texture* texture = nullptr;  // while live
  };
  static void onTextureDestroyed(const Texture& texture);
  void release(GLuint name);
  void pool(Copy copy);
  // A live copy goes to the pool; the texture has none until it is asked for again.
  std::unordered_map<GLuint, Copy>::iterator demote(std::unordered_map<GLuint, Copy>::iterator it);
  // Lets the oldest pooled copies go until the pool fits its room with `incoming` more live bytes: what
  // is left of it once the live copies are beyond the allowance, or `withinAllowance`, what they leave
  // of the allowance.
  void trimPool(size_t incoming = 0, bool withinAllowance = false);
  size_t poolRoom(size_t incoming = 0, bool withinAllowance = false) const;
  // Uploads the first `levels` levels (all of them when 0) into `copy`'s name, bytes and levels.
  void upload(const Texture& texture, int levels, bool compact, Copy& copy);

  uint64_t id_;
  size_t poolBytes_, liveBytesBeforeShrink_;
  uint64_t frame_ = 0;
  std::unordered_map<GLuint, Copy> live_;
  std::list<Copy> pool_;  // oldest first
  std::unordered_map<std::string, std::list<Copy>::iterator> pooledByFile_;
  Stats stats_;
};

}  // namespace crease
