#include "platform/render/gui_batch.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

#include <spdlog/spdlog.h>

#include "platform/render/frame_target.h"

namespace crease {

namespace {

// Pictures are uploaded with premultiplied alpha; the tint is premultiplied here, so the blend is
// (ONE, ONE_MINUS_SRC_ALPHA) for both pictures and glyphs.
const char* kVertex = R"(
uniform vec2 u_screen;
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = vec4(a_color.rgb * a_color.a, a_color.a);
  gl_Position = vec4(a_pos.x / u_screen.x * 2.0 - 1.0, 1.0 - a_pos.y / u_screen.y * 2.0, 0.0, 1.0);
}
)";
const char* kFragmentHead = R"(
uniform sampler2D u_texture;
uniform float u_level;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
)";
// By Shading. A picture reads the level its batch was given (the one the sampler's nearest-mipmap
// filter would pick for these quads), so no pixel works out a level of detail of its own.
const char* const kFragmentMain[] = {
    "void main() { o_color = v_color * texture(u_texture, v_uv).r; }\n",
    "void main() { o_color = v_color * textureLod(u_texture, v_uv, u_level); }\n",
    "void main() { o_color = textureLod(u_texture, v_uv, u_level); }\n",
};

// The level GL_LINEAR_MIPMAP_NEAREST reads for `texelsPerPixel` (its scale factor rho): level 0 up to
// a level of detail of one half (filtered the same whether magnified or minified), then the nearest.
uint8_t mipLevel(float texelsPerPixel) {
  if (!(texelsPerPixel > std::sqrt(2.0f))) return 0;
  const float lod = std::log2(texelsPerPixel);
  return static_cast<uint8_t>(std::min(15.0f, std::ceil(lod + 0.5f) - 1.0f));
}

uint8_t toByte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// What warmUp() draws with: a small target and a picture of each kind, with their copies.
struct GuiBatch::WarmUp {
  static constexpr int kKinds = 8;
  FrameTarget target;
  // Sides of two texels or three: each a power of two or not; each size with one level and with all.
  std::vector<std::shared_ptr<Texture>> pictures;
  GLuint copies[kKinds] = {};
  GLuint page = 0;  // a glyph page's kind
  explicit WarmUp(GpuTextures& textures) {
    for (int kind = 0; kind < kKinds; ++kind) {
      const int w = 2 + (kind & 1), h = 2 + ((kind >> 1) & 1);
      pictures.push_back(Texture::fromPixels(w, h, std::vector<uint8_t>(size_t(w) * h * 4, 255)));
      copies[kind] = textures.get(*pictures.back(), kind < 4 ? 1 : 0);
    }
    page = GlyphAtlases::newPage(4);
  }
  ~WarmUp() { glDeleteTextures(1, &page); }
};

GuiBatch::GuiBatch(GpuTextures& textures) : textures_(textures) {
  ready_ = true;
  for (size_t i = 0; i < std::size(programs_); ++i) {
    Program& p = programs_[i];
    p.name = gl::buildProgram("gui", kVertex, std::string(kFragmentHead) + kFragmentMain[i]);
    if (!p.name) {
      ready_ = false;
      continue;
    }
    p.screen = glGetUniformLocation(p.name, "u_screen");
    p.level = glGetUniformLocation(p.name, "u_level");
    glUseProgram(p.name);
    glUniform1i(glGetUniformLocation(p.name, "u_texture"), 0);
  }
  // Glyph pages have one level; pictures are read at their batch's level.
  glGenSamplers(2, nearestSamplers_);
  const GLint minFilters[2] = {GL_NEAREST, GL_NEAREST_MIPMAP_NEAREST};
  for (int i = 0; i < 2; ++i) {
    glSamplerParameteri(nearestSamplers_[i], GL_TEXTURE_MIN_FILTER, minFilters[i]);
    glSamplerParameteri(nearestSamplers_[i], GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSamplers_[i], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(nearestSamplers_[i], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, r)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBindVertexArray(0);
  // Its pictures go up now, with the first screen's: later they would count as a change of the pass.
  if (ready_) warmUp_ = std::make_unique<WarmUp>(textures_);
}

GuiBatch::~GuiBatch() {
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteSamplers(2, nearestSamplers_);
  for (const Program& p : programs_)
    if (p.name) glDeleteProgram(p.name);
}

GuiBatch::Planned GuiBatch::plan(const GuiDrawList& list, Vec2 targetPixels, bool mayWait) {
  mayWait_ = mayWait;
  waiting_ = false;
  std::swap(vertices_, lastVertices_);
  std::swap(batches_, lastBatches_);
  lastTarget_ = target_;
  vertices_.clear();
  batches_.clear();
  target_ = targetPixels;
  // A GL name freed and given to another picture since the last plan could leave the same quads.
  auto handedOut = [this] { return textures_.stats().uploads + textures_.stats().reuses; };
  const uint64_t handedBefore = handedOut();
  pending_.clear();
  bool coversTarget = false;
  if (ready_ && targetPixels.x > 0 && targetPixels.y > 0) {
    glyphs_.trim();
    for (const GuiDrawItem& item : list.items) {
      if (item.kind == GuiDrawItem::Kind::Texture)
        drawTexture(item);
      else if (item.kind == GuiDrawItem::Kind::Text)
        drawText(item);
      // The other kinds mark widgets for tests and the test player; their looks are Texture items.
    }
    coversTarget = hideCovered();
    build();
  }
  // New glyphs go into free room of an atlas page: quads drawn before read what they read before.
  const uint64_t handed = handedOut();
  const bool same =
      handed == handedBefore && handedBefore == handedOut_ && target_ == lastTarget_ &&
      batches_ == lastBatches_ && vertices_.size() == lastVertices_.size() &&
      (vertices_.empty() ||  // an empty vector's data() may be null, which memcmp must not be given
       std::memcmp(vertices_.data(), lastVertices_.data(), vertices_.size() * sizeof(Vertex)) == 0);
  handedOut_ = handed;
  return {same, waiting_, coversTarget};
}

namespace {

// A part of a pending quad, with its texture coordinates where they were.
template <class Q>
Q cutOf(const Q& q, float x0, float y0, float x1, float y1) {
  Q r = q;
  auto u = [&](float x) { return q.u0 + (q.u1 - q.u0) * (x - q.x0) / (q.x1 - q.x0); };
  auto v = [&](float y) { return q.v0 + (q.v1 - q.v0) * (y - q.y0) / (q.y1 - q.y0); };
  r.x0 = x0, r.y0 = y0, r.x1 = x1, r.y1 = y1;
  r.u0 = u(x0), r.v0 = v(y0), r.u1 = u(x1), r.v1 = v(y1);
  return r;
}

// What of `q` lies outside the rectangle (up to four bands: above, below, left and right of it).
template <class Q>
void addOutside(const Q& q, float x0, float y0, float x1, float y1, std::vector<Q>& out) {
  const float top = std::max(q.y0, y0), bottom = std::min(q.y1, y1);
  if (y0 > q.y0) out.push_back(cutOf(q, q.x0, q.y0, q.x1, y0));
  if (y1 < q.y1) out.push_back(cutOf(q, q.x0, y1, q.x1, q.y1));
  if (x0 > q.x0) out.push_back(cutOf(q, q.x0, top, x0, bottom));
  if (x1 < q.x1) out.push_back(cutOf(q, x1, top, q.x1, bottom));
}

// Smaller overlaps are drawn twice: cutting them would make more quads than it saves pixels.
constexpr float kMinCutPixels = 32 * 32;

}  // namespace

bool GuiBatch::hideCovered() {
  // Walked from the last quad drawn back: what a solid quad drawn later covers never shows.
  struct Cover {
    float x0, y0, x1, y1;
  };
  std::vector<Cover> covers;
  // kept: last drawn first
  std::vector<Pending>& kept = scratch_[0];
  std::vector<Pending>& parts = scratch_[1];
  std::vector<Pending>& cut = scratch_[2];
  kept.clear();
  bool coversTarget = false;
  for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
    const Pending& q = *it;
    parts.assign(1, q);
    for (const Cover& c : covers) {
      cut.clear();
      for (const Pending& p : parts) {
        const float w = std::min(p.x1, c.x1) - std::max(p.x0, c.x0),
                    h = std::min(p.y1, c.y1) - std::max(p.y0, c.y0);
        const bool inside = c.x0 <= p.x0 && c.y0 <= p.y0 && c.x1 >= p.x1 && c.y1 >= p.y1;
        if (inside) continue;
        if (w <= 0 || h <= 0 || w * h < kMinCutPixels)
          cut.push_back(p);
        else
          addOutside(p, c.x0, c.y0, c.x1, c.y1, cut);
      }
      std::swap(parts, cut);
      if (parts.empty()) break;
    }
    kept.insert(kept.end(), parts.begin(), parts.end());
    if (parts.empty() || !q.solid) continue;
    // Whole, with what later quads cover of it: still every pixel of its rectangle is opaque.
    covers.push_back({q.x0, q.y0, q.x1, q.y1});
    coversTarget = coversTarget || (q.x0 <= 0 && q.y0 <= 0 && q.x1 >= target_.x && q.y1 >= target_.y);
  }
  std::reverse(kept.begin(), kept.end());
  std::swap(pending_, kept);
  return coversTarget;
}

void GuiBatch::build() {
  // The pictures the pass reads, each with the levels its quads read, and which of them go up now:
  // all, or those within the frame's budget when the pass may wait. Room is made before any goes up.
  pictures_.clear();
  for (Pending& q : pending_) {
    if (!q.texture) continue;
    auto it = std::find_if(pictures_.begin(), pictures_.end(),
                           [&](const Picture& p) { return p.texture == q.texture; });
    if (it == pictures_.end()) it = pictures_.insert(pictures_.end(), {q.texture, 0, true});
    it->levels = std::max(it->levels, q.level + 1);
    q.picture = static_cast<uint16_t>(it - pictures_.begin());
  }
  // Those live or waiting in the pool are taken first, so that making room for the others cannot let
  // them go.
  size_t uploading = 0;
  for (Picture& p : pictures_) {
    const size_t bytes = textures_.bytesToUpload(*p.texture, p.levels);
    if (bytes == 0) {
      textures_.get(*p.texture, p.levels);
      continue;
    }
    if (mayWait_) {
      waiting_ = true;
      if (uploading > 0 && uploading + bytes > kUploadBytesPerFrame) {
        p.now = false;
        continue;
      }
    }
    uploading += bytes;
  }
  textures_.makeRoom(uploading, !mayWait_);
  for (const Pending& q : pending_) {
    if (!q.texture) {
      addQuad(q.page, Shading::Glyphs, q);
      continue;
    }
    const Picture& p = pictures_[q.picture];
    if (!p.now) continue;
    const bool plain = q.r == 255 && q.g == 255 && q.b == 255 && q.a == 255;
    addQuad(textures_.get(*q.texture, p.levels), plain ? Shading::Picture : Shading::TintedPicture, q);
  }
}

void GuiBatch::beginDrawing(Vec2 target) {
  glViewport(0, 0, static_cast<GLsizei>(target.x), static_cast<GLsizei>(target.y));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Program& p : programs_) {
    glUseProgram(p.name);
    glUniform2f(p.screen, target.x, target.y);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
}

void GuiBatch::ensureIndices(size_t quads) {
  if (quads * 6 <= indexCapacity_) return;
  indexCapacity_ = std::max<size_t>(quads * 6, 6 * 1024);
  std::vector<uint32_t> idx(indexCapacity_);
  for (size_t i = 0; i < indexCapacity_ / 6; ++i) {
    const auto base = static_cast<uint32_t>(i * 4);
    const uint32_t pattern[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    std::copy(pattern, pattern + 6, idx.begin() + static_cast<std::ptrdiff_t>(i * 6));
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(),
               GL_STATIC_DRAW);
}

void GuiBatch::draw() {
  drawCalls_ = 0;
  if (!ready_ || vertices_.empty()) return;
  beginDrawing(target_);
  ensureIndices(vertices_.size() / 4);
  // The whole pass's vertices go up at once.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  GLuint program = 0;
  for (size_t i = 0; i < batches_.size(); ++i) {
    const Batch& b = batches_[i];
    const Program& p = programs_[static_cast<size_t>(b.shading)];
    if (p.name != program) glUseProgram(program = p.name);
    if (i == 0 || b.opaque != batches_[i - 1].opaque) {
      if (b.opaque)
        glDisable(GL_BLEND);
      else
        glEnable(GL_BLEND);
    }
    glUniform1f(p.level, static_cast<float>(b.level));
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glBindSampler(0, b.nearest ? nearestSamplers_[b.shading == Shading::Glyphs ? 0 : 1] : 0);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.quads * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(b.firstQuad * 6 * sizeof(uint32_t)));
    ++drawCalls_;
  }
  glBindVertexArray(0);
  glBindSampler(0, 0);
  glEnable(GL_BLEND);
  glDepthMask(GL_TRUE);
  gl::checkError("gui pass");
}

bool GuiBatch::warmUp(double budgetMs) {
  // Glyphs (blended, filtered or not), then plain and tinted pictures: each kind of picture opaque or
  // blended, filtered or read at its nearest texel.
  constexpr int kGlyphs = 2, kKinds = WarmUp::kKinds, kCombinations = kGlyphs + 2 * kKinds * 4;
  if (!warmUp_) return false;
  const auto start = std::chrono::steady_clock::now();
  if (!warmUp_->target.ensureSize(8, 8)) {
    warmUp_.reset();
    return false;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, warmUp_->target.framebuffer());
  beginDrawing({8, 8});
  ensureIndices(1);
  const Vertex quad[4] = {{0, 0, 0, 0, 255, 255, 255, 255},
                          {1, 0, 1, 0, 255, 255, 255, 255},
                          {1, 1, 1, 1, 255, 255, 255, 255},
                          {0, 1, 0, 1, 255, 255, 255, 255}};
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
  do {
    const int i = warmed_++;
    Shading shading = Shading::Glyphs;
    bool nearest = i == 1, opaque = false;
    GLuint texture = warmUp_->page;
    if (i >= kGlyphs) {
      const int c = (i - kGlyphs) % (kKinds * 4), kind = c / 4;
      shading = i - kGlyphs < kKinds * 4 ? Shading::Picture : Shading::TintedPicture;
      opaque = c & 1;
      nearest = c & 2;
      texture = warmUp_->copies[kind];
    }
    const Program& p = programs_[static_cast<size_t>(shading)];
    glUseProgram(p.name);
    if (opaque)
      glDisable(GL_BLEND);
    else
      glEnable(GL_BLEND);
    glUniform1f(p.level, 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(0, nearest ? nearestSamplers_[shading == Shading::Glyphs ? 0 : 1] : 0);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
  } while (warmed_ < kCombinations &&
           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() <
               budgetMs);
  glBindVertexArray(0);
  glBindSampler(0, 0);
  glEnable(GL_BLEND);
  glDepthMask(GL_TRUE);
  gl::checkError("gui warm-up");
  if (warmed_ < kCombinations) return true;
  warmUp_.reset();
  return false;
}

void GuiBatch::drawTexture(const GuiDrawItem& item) {
  if (!item.texture || item.rect.width <= 0 || item.rect.height <= 0) return;
  const Texture& tex = *item.texture;
  const Rect& r = item.rect;
  const RectOffset& b = item.border;
  if (b.left <= 0 && b.right <= 0 && b.top <= 0 && b.bottom <= 0) {
    addPending(&tex, 0, {tex.width(), tex.height()}, {r, 0, 0, 1, 1}, item.clip, item.color);
    return;
  }
  // Nine-slice: corners keep their picture size under the GUI matrix (shrunk together when the
  // rectangle is smaller), edges stretch one way, the middle both.
  const float tw = static_cast<float>(std::max(1, tex.width())),
              th = static_cast<float>(std::max(1, tex.height()));
  float l = b.left * item.borderScale.x, rt = b.right * item.borderScale.x;
  float t = b.top * item.borderScale.y, bt = b.bottom * item.borderScale.y;
  if (l + rt > r.width) {
    const float k = r.width / (l + rt);
    l *= k;
    rt *= k;
  }
  if (t + bt > r.height) {
    const float k = r.height / (t + bt);
    t *= k;
    bt *= k;
  }
  const float xs[4] = {r.x, r.x + l, r.xMax() - rt, r.xMax()};
  const float ys[4] = {r.y, r.y + t, r.yMax() - bt, r.yMax()};
  const float us[4] = {0, b.left / tw, 1 - b.right / tw, 1};
  const float vs[4] = {0, b.top / th, 1 - b.bottom / th, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const Rect cell(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
      if (cell.width <= 0 || cell.height <= 0) continue;
      addPending(&tex, 0, {tex.width(), tex.height()}, {cell, us[i], vs[j], us[i + 1], vs[j + 1]}, item.clip,
                 item.color);
    }
}

void GuiBatch::drawText(const GuiDrawItem& item) {
  if (!item.font || item.text.empty() || item.fontPixels <= 0) return;
  const Font& font = *item.font;
  // Glyphs are rasterized at whole pixel sizes; the layout keeps the exact size the GUI measured with.
  const int px = std::clamp(static_cast<int>(std::lround(item.fontPixels)), 1, 512);
  const float sy = item.fontPixels / static_cast<float>(px);
  const float sx = sy * (item.textScaleX > 0 ? item.textScaleX : 1.0f);
  const float pxf = static_cast<float>(px);

  std::vector<std::vector<uint32_t>> lines;
  for (size_t start = 0;;) {
    const size_t nl = item.text.find('\n', start);
    lines.push_back(Font::decodeUtf8(
        std::string_view(item.text).substr(start, nl == std::string::npos ? nl : nl - start)));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  const float lineHeight = font.lineHeight(pxf) * sy;
  const float ascent = font.ascent(pxf) * sy;
  const int anchor = static_cast<int>(item.anchor);
  const int column = anchor % 3, row = anchor / 3;
  const Rect& r = item.rect;
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  float top = r.y;
  if (row == 1) top = r.y + (r.height - blockHeight) * 0.5f;
  if (row == 2) top = r.yMax() - blockHeight;

  for (size_t li = 0; li < lines.size(); ++li) {
    const auto& cps = lines[li];
    float width = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
      width += glyphs_.glyph(item.font, px, cps[i]).advance;
      if (i + 1 < cps.size()) width += font.kerning(cps[i], cps[i + 1], pxf);
    }
    width *= sx;
    float pen = r.x;
    if (column == 1) pen = r.x + (r.width - width) * 0.5f;
    if (column == 2) pen = r.xMax() - width;
    // Whole-pixel baselines keep the glyphs sharp.
    const float baseline = std::round(top + ascent + lineHeight * static_cast<float>(li));
    for (size_t i = 0; i < cps.size(); ++i) {
      const AtlasGlyph& g = glyphs_.glyph(item.font, px, cps[i]);
      if (g.page) {
        const Rect q(pen + static_cast<float>(g.xoff) * sx, baseline + static_cast<float>(g.yoff) * sy,
                     static_cast<float>(g.width) * sx, static_cast<float>(g.height) * sy);
        addPending(nullptr, g.page, {GlyphAtlases::kPageSize, GlyphAtlases::kPageSize},
                   {q, g.u0, g.v0, g.u1, g.v1}, item.clip, item.color);
      }
      pen += g.advance * sx;
      if (i + 1 < cps.size()) pen += font.kerning(cps[i], cps[i + 1], pxf) * sx;
    }
  }
}

void GuiBatch::addPending(const Texture* texture, GLuint page, glm::ivec2 texels, const Quad& q,
                          const Rect& clip, const Color& color) {
  // Clipping on the CPU keeps one batch across items with different clip rectangles.
  const float x0 = std::max(q.rect.x, clip.x), y0 = std::max(q.rect.y, clip.y);
  const float x1 = std::min(q.rect.xMax(), clip.xMax()), y1 = std::min(q.rect.yMax(), clip.yMax());
  if (x1 <= x0 || y1 <= y0 || color.a <= 0) return;
  auto u = [&](float x) { return q.u0 + (q.u1 - q.u0) * (x - q.rect.x) / q.rect.width; };
  auto v = [&](float y) { return q.v0 + (q.v1 - q.v0) * (y - q.rect.y) / q.rect.height; };
  // One to one when, over the part that shows, the texels and the pixels drift apart by less than half
  // a pixel either way.
  auto oneToOne = [](float pixels, float texelSpan, float shown) {
    return texelSpan > 0 && std::abs(pixels / texelSpan - 1) * shown < 0.5f;
  };
  const float spanU = std::abs(q.u1 - q.u0), spanV = std::abs(q.v1 - q.v0);
  // Glyph pages have no mip levels; a picture is read from the level its filter would pick, where it may
  // be one to one too (a picture of twice the screen's size on the screen).
  const uint8_t level = texture ? mipLevel(std::max(spanU * static_cast<float>(texels.x) / q.rect.width,
                                                    spanV * static_cast<float>(texels.y) / q.rect.height))
                                : 0;
  const bool exact =
      oneToOne(q.rect.width, spanU * static_cast<float>(std::max(1, texels.x >> level)), x1 - x0) &&
      oneToOne(q.rect.height, spanV * static_cast<float>(std::max(1, texels.y >> level)), y1 - y0);
  Pending whole{texture,
                page,
                x0,
                y0,
                x1,
                y1,
                u(x0),
                v(y0),
                u(x1),
                v(y1),
                toByte(color.r),
                toByte(color.g),
                toByte(color.b),
                toByte(color.a),
                exact};
  whole.solid = texture && texture->opaque() && whole.a == 255;
  whole.level = level;
  const SolidPart* part =
      texture && !whole.solid && whole.a == 255 && texture->solidPart() ? &*texture->solidPart() : nullptr;
  if (!part || q.u1 <= q.u0 || q.v1 <= q.v0) {
    pending_.push_back(whole);
    return;
  }
  // The solid part on the screen, kept clear of its edge by what filtering at this level reads beyond
  // a texel, and to whole pixels.
  const float margin = static_cast<float>(2 << level);
  auto screenX = [&](float texel) {
    return q.rect.x + (texel / static_cast<float>(texels.x) - q.u0) / (q.u1 - q.u0) * q.rect.width;
  };
  auto screenY = [&](float texel) {
    return q.rect.y + (texel / static_cast<float>(texels.y) - q.v0) / (q.v1 - q.v0) * q.rect.height;
  };
  const float sx0 = std::max(x0, std::ceil(screenX(static_cast<float>(part->x0) + margin)));
  const float sy0 = std::max(y0, std::ceil(screenY(static_cast<float>(part->y0) + margin)));
  const float sx1 = std::min(x1, std::floor(screenX(static_cast<float>(part->x1) - margin)));
  const float sy1 = std::min(y1, std::floor(screenY(static_cast<float>(part->y1) - margin)));
  if ((sx1 - sx0) * (sy1 - sy0) < kMinCutPixels || sx1 <= sx0 || sy1 <= sy0) {
    pending_.push_back(whole);
    return;
  }
  addOutside(whole, sx0, sy0, sx1, sy1, pending_);
  Pending inside = cutOf(whole, sx0, sy0, sx1, sy1);
  inside.solid = true;
  pending_.push_back(inside);
}

void GuiBatch::addQuad(GLuint texture, Shading shading, const Pending& q) {
  const Batch key{texture, shading, q.oneToOne, q.solid, q.level, vertices_.size() / 4, 0};
  if (batches_.empty() || batches_.back().texture != key.texture || batches_.back().shading != key.shading ||
      batches_.back().nearest != key.nearest || batches_.back().opaque != key.opaque ||
      batches_.back().level != key.level)
    batches_.push_back(key);
  ++batches_.back().quads;
  vertices_.push_back({q.x0, q.y0, q.u0, q.v0, q.r, q.g, q.b, q.a});
  vertices_.push_back({q.x1, q.y0, q.u1, q.v0, q.r, q.g, q.b, q.a});
  vertices_.push_back({q.x1, q.y1, q.u1, q.v1, q.r, q.g, q.b, q.a});
  vertices_.push_back({q.x0, q.y1, q.u0, q.v1, q.r, q.g, q.b, q.a});
}

}  // namespace crease
