#include "platform/render/gpu_textures.h"

#include <malloc.h>

#include <algorithm>
#include <vector>

#include <spdlog/spdlog.h>

namespace crease {

namespace {
uint64_t g_nextId = 1;
// The levels a copy takes when `asked` are read (0: all): the largest alone or all of them. Those below
// the second add a twelfth of the largest; a copy holding only some would go up again whenever a draw
// read one more (a picture drawn smaller on the next screen).
int levelsFor(const Texture& texture, int asked) {
  const int all = TextureImage::levelCount(texture.width(), texture.height());
  return asked == 1 ? 1 : all;
}
// A band of RGBA texels as 16-bit 5-6-5, dithered by a 4x4 ordered pattern: rounding alone would band
// the smooth shades of grass and skin into steps of an eighth of a colour's range at most.
void toRgb565(const TextureBand& b, std::vector<uint16_t>& out) {
  static constexpr int kOrder[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  out.resize(static_cast<size_t>(b.width) * static_cast<size_t>(b.rows));
  for (int y = 0; y < b.rows; ++y) {
    const int* order = kOrder[(b.firstRow + y) & 3];
    const uint8_t* in = b.pixels + static_cast<size_t>(y) * static_cast<size_t>(b.width) * 4;
    uint16_t* row = out.data() + static_cast<size_t>(y) * static_cast<size_t>(b.width);
    for (int x = 0; x < b.width; ++x, in += 4) {
      // floor(v * top / 255 + (2k + 1) / 32), in integers.
      const int offset = (2 * order[x & 3] + 1) * 255;
      auto level = [offset](int v, int top) { return std::min(top, (v * top * 32 + offset) / (255 * 32)); };
      row[x] = static_cast<uint16_t>(level(in[0], 31) << 11 | level(in[1], 63) << 5 | level(in[2], 31));
    }
  }
}
// Which GpuTextures made which owner id; a texture whose owner is gone has nothing to free.
std::unordered_map<uint64_t, GpuTextures*>& owners() {
  static std::unordered_map<uint64_t, GpuTextures*> m;
  return m;
}
}  // namespace

GpuTextures::GpuTextures(size_t poolBytes, size_t liveBytes)
    : id_(g_nextId++), poolBytes_(poolBytes), liveBytesBeforeShrink_(liveBytes) {
  owners()[id_] = this;
  Texture::setReleaseHook(&GpuTextures::onTextureDestroyed);
}

GpuTextures::~GpuTextures() {
  owners().erase(id_);
  for (const auto& [name, copy] : live_) glDeleteTextures(1, &name);
  for (const Copy& c : pool_) glDeleteTextures(1, &c.name);
}

void GpuTextures::onTextureDestroyed(const Texture& texture) {
  auto it = owners().find(texture.gpuOwner);
  if (it != owners().end()) it->second->release(texture.gpuHandle);
  texture.gpuHandle = 0;
}

void GpuTextures::release(GLuint name) {
  auto it = live_.find(name);
  if (it == live_.end()) return;
  Copy copy = std::move(it->second);
  live_.erase(it);
  stats_.liveCount = live_.size();
  stats_.liveBytes -= copy.bytes;
  pool(std::move(copy));
}

void GpuTextures::pool(Copy copy) {
  copy.texture = nullptr;
  if (copy.file.empty() || pooledByFile_.count(copy.file)) {
    glDeleteTextures(1, &copy.name);
    return;
  }
  // Kept whatever the room until the frame is done or room is made: a screen that lets its pictures
  // go and the next one, made in the same frame, share some (the common background), and a copy let go
  // here would go up again at once while the driver still holds the old one for the frame in flight.
  stats_.pooledBytes += copy.bytes;
  pool_.push_back(std::move(copy));
  pooledByFile_[pool_.back().file] = std::prev(pool_.end());
  stats_.pooledCount = pool_.size();
}

size_t GpuTextures::poolRoom(size_t incoming, bool withinAllowance) const {
  const size_t live = stats_.liveBytes + incoming, allowed = liveBytesBeforeShrink_;
  if (withinAllowance) return live < allowed ? std::min(poolBytes_, allowed - live) : 0;
  const size_t over = live > allowed ? live - allowed : 0;
  return over < poolBytes_ ? poolBytes_ - over : 0;
}

void GpuTextures::trimPool(size_t incoming, bool withinAllowance) {
  while (stats_.pooledBytes > poolRoom(incoming, withinAllowance) && !pool_.empty()) {
    const Copy& oldest = pool_.front();
    glDeleteTextures(1, &oldest.name);
    stats_.pooledBytes -= oldest.bytes;
    pooledByFile_.erase(oldest.file);
    pool_.pop_front();
  }
  stats_.pooledCount = pool_.size();
}

void GpuTextures::setPoolBytes(size_t bytes) {
  poolBytes_ = bytes;
  trimPool();
}

void GpuTextures::frameDone() {
  ++frame_;
  // A screen changing over the match's view would otherwise hold the last screen's copies for a while
  // with the next one's, and the next scene's.
  const uint64_t idleFrames = stats_.liveBytes > liveBytesBeforeShrink_ ? 2 : kIdleFrames;
  for (auto it = live_.begin(); it != live_.end();) {
    Copy& copy = it->second;
    const Texture& t = *copy.texture;
    if (copy.file.empty() || t.gpuHandle != copy.name || t.gpuOwner != id_ ||
        t.gpuUsedFrame + idleFrames > frame_) {
      ++it;
      continue;
    }
    it = demote(it);
  }
  trimPool();
}

std::unordered_map<GLuint, GpuTextures::Copy>::iterator GpuTextures::demote(
    std::unordered_map<GLuint, Copy>::iterator it) {
  if (it == live_.end()) return it;
  it->second.texture->gpuHandle = 0;
  stats_.liveBytes -= it->second.bytes;
  Copy copy = std::move(it->second);
  it = live_.erase(it);
  stats_.liveCount = live_.size();
  pool(std::move(copy));
  return it;
}

size_t GpuTextures::bytesToUpload(const Texture& texture, int levels) const {
  int want = levelsFor(texture, levels);
  if (texture.gpuHandle && texture.gpuOwner == id_) {
    if (texture.gpuLevels >= want) return 0;
    want = TextureImage::levelCount(texture.width(), texture.height());
  } else if (auto pooled = pooledByFile_.find(texture.file().string());
             !texture.file().empty() && pooled != pooledByFile_.end() && pooled->second->levels >= want) {
    return 0;
  }
  return TextureImage::chainBytes(texture.width(), texture.height(), want);
}

void GpuTextures::makeRoom(size_t bytes, bool handBackHeap) {
  if (bytes == 0) return;
  std::vector<std::pair<uint64_t, GLuint>> idle;  // last asked for, name
  for (const auto& [name, copy] : live_)
    if (!copy.file.empty() && copy.texture->gpuUsedFrame < frame_)
      idle.emplace_back(copy.texture->gpuUsedFrame, name);
  std::sort(idle.begin(), idle.end());
  for (const auto& [usedFrame, name] : idle) {
    if (stats_.liveBytes + bytes <= liveBytesBeforeShrink_) break;
    demote(live_.find(name));
  }
  trimPool(bytes, handBackHeap);
  if (handBackHeap && bytes >= kTrimBytes) malloc_trim(0);
}

GLuint GpuTextures::get(const Texture& texture, int levels, Texels texels) {
  texture.gpuUsedFrame = frame_;
  int want = levelsFor(texture, levels);
  if (texture.gpuHandle && texture.gpuOwner == id_) {
    if (texture.gpuLevels >= want) return texture.gpuHandle;
    // Read at a level its copy lacks: the copy goes, and its picture comes back whole.
    const GLuint old = texture.gpuHandle;
    stats_.liveBytes -= live_[old].bytes;
    live_.erase(old);
    glDeleteTextures(1, &old);
    want = TextureImage::levelCount(texture.width(), texture.height());
  }
  Copy copy;
  copy.file = texture.file().string();
  if (auto pooled = pooledByFile_.find(copy.file); !copy.file.empty() && pooled != pooledByFile_.end()) {
    copy = std::move(*pooled->second);
    pool_.erase(pooled->second);
    pooledByFile_.erase(pooled);
    stats_.pooledBytes -= copy.bytes;
    stats_.pooledCount = pool_.size();
    if (copy.levels < want) {
      glDeleteTextures(1, &copy.name);
      copy.name = 0;
    } else {
      ++stats_.reuses;
    }
  }
  const bool uploaded = !copy.name;
  if (uploaded) {
    upload(texture, want, texels == Texels::Compact && texture.opaque(), copy);
    ++stats_.uploads;
  }
  texture.gpuHandle = copy.name;
  texture.gpuOwner = id_;
  texture.gpuLevels = copy.levels;
  copy.texture = &texture;
  stats_.liveBytes += copy.bytes;
  live_[copy.name] = std::move(copy);
  stats_.liveCount = live_.size();
  // A copy taken back from the pool adds nothing: only an upload makes the pool give way.
  if (uploaded) trimPool();
  return texture.gpuHandle;
}

void GpuTextures::upload(const Texture& texture, int levels, bool compact, Copy& copy) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Storage of the levels at once, then each level as it stands, band by band: nothing is filtered
  // here and no second copy of the picture is held.
  bool read = texture.width() > 0 && texture.height() > 0;
  if (read) {
    glTexStorage2D(GL_TEXTURE_2D, levels, compact ? GL_RGB565 : GL_RGBA8, texture.width(), texture.height());
    std::vector<uint16_t> band;
    read = texture.readBands([levels, compact, &band](const TextureBand& b) {
      if (b.level >= levels) return;
      if (!compact) {
        glTexSubImage2D(GL_TEXTURE_2D, b.level, 0, b.firstRow, b.width, b.rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        b.pixels);
        return;
      }
      toRgb565(b, band);
      glTexSubImage2D(GL_TEXTURE_2D, b.level, 0, b.firstRow, b.width, b.rows, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                      band.data());
    });
  }
  copy.levels = levels;
  copy.bytes = TextureImage::chainBytes(texture.width(), texture.height(), levels) / (compact ? 2 : 1);
  if (!read) {
    spdlog::warn("picture {} has no pixels; drawn clear", texture.path());
    glDeleteTextures(1, &name);
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    const uint8_t clear[4] = {0, 0, 0, 0};
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 1, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, clear);
    copy.bytes = 4;
    copy.levels = TextureImage::levelCount(texture.width(), texture.height());  // never asked for again
  }
  // The GUI draws with these (the 3D view binds a repeating sampler over them). Pictures are made for
  // screens twice the design size, so one mip level down is what a design-size screen shows; blending
  // two levels for every pixel costs more than it shows.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl::checkError("texture upload");
  copy.name = name;
}

}  // namespace crease
