#pragma once
// Draws a GUI pass: textured quads (nine-slice when bordered) and text, clipped, batched per texture.
// A pass is planned first (every vertex and which picture each batch reads) and drawn after, so a pass
// that is exactly the last one can be told apart before anything is drawn. What an opaque picture drawn
// later hides is left out of the plan (and its picture is not uploaded for it), and so is what lies
// under a solid part of a picture (see picture_solid_part.h), which is drawn as an opaque quad of its own.
// On a software rasteriser every pixel pays for the per-pixel work of its batch, so a batch is drawn
// with only what it needs: glyphs, tinted and plain pictures each have a program of their own, a
// picture's mip level is chosen once for its batch, and opaque pictures are drawn without blending.

#include <memory>
#include <vector>

#include "platform/gui_draw_list.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/gpu_textures.h"

namespace crease {

class GuiBatch {
 public:
  explicit GuiBatch(GpuTextures& textures);
  ~GuiBatch();  // call while the GL context is current
  GuiBatch(const GuiBatch&) = delete;
  GuiBatch& operator=(const GuiBatch&) = delete;

  // Pictures a pass may upload in one frame when it can wait for them (about 8 ms of uploading here).
  static constexpr size_t kUploadBytesPerFrame = size_t{8} << 20;
  struct Planned {
    bool same = false;          // exactly the last planned pass, over the same pictures
    bool waiting = false;       // pictures went up this frame or are still to go: better drawn next frame
    bool coversTarget = false;  // an opaque picture covers every pixel: nothing under the pass shows
  };
  // Plans the list's pass for a target of targetPixels (origin top-left), uploading the pictures it
  // needs (the mip levels its quads read, once room is made for them). A pass that may wait uploads at most kUploadBytesPerFrame (but always one picture) and
  // leaves the rest for the next frames.
  Planned plan(const GuiDrawList& list, Vec2 targetPixels, bool mayWait = false);
  // Draws the last plan in its order over what the bound framebuffer holds.
  void draw();
  int lastDrawCalls() const { return drawCalls_; }
  // For a frame that draws nothing else: draws the next of the pass's state combinations (program,
  // blending, sampler and the kinds of picture the rasteriser tells apart: size a power of two or not
  // either way, one level or more) once each, a pixel into a small target of the frame's formats, until
  // about `budgetMs` has gone. A software rasteriser compiles its code for a combination the first time
  // it is drawn, which otherwise lands in the frames of the first screen changes. True while some are
  // left. Leaves another framebuffer bound.
  bool warmUp(double budgetMs);

 private:
  struct Vertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
  };
  // Screen rectangle and texture coordinates (u0, v0) at its top-left to (u1, v1) at its bottom-right.
  struct Quad {
    Rect rect;
    float u0, v0, u1, v1;
  };
  // A quad clipped to its item's clip rectangle, before its picture is asked for: a picture's
  // (texture set) or a glyph's (page set).
  struct Pending {
    const Texture* texture = nullptr;
    GLuint page = 0;
    float x0, y0, x1, y1, u0, v0, u1, v1;
    uint8_t r, g, b, a;
    // A texel (of its level) to a pixel: the nearest texel is the one filtering would give.
    bool oneToOne = false;
    bool solid = false;  // opaque at every pixel it covers: what is drawn under it never shows
    uint8_t level = 0;   // the mip level a filtered picture reads
    uint16_t picture = 0;  // its picture in pictures_, once build() has listed them
  };
  // A picture a pass reads: how many levels (from the largest) its quads read, and whether it is drawn
  // this frame (it may wait for the frame's upload budget).
  struct Picture {
    const Texture* texture = nullptr;
    int levels = 0;
    bool now = true;
  };
  void drawTexture(const GuiDrawItem& item);
  void drawText(const GuiDrawItem& item);
  // `texels` is the size of the whole picture (or atlas page) the quad's coordinates are in.
  void addPending(const Texture* texture, GLuint page, glm::ivec2 texels, const Quad& q, const Rect& clip,
                  const Color& color);
  // Leaves out of every pending quad what solid ones after it cover; true when one covers the target.
  bool hideCovered();
  // Asks for the pictures of the quads that show (within the frame's upload budget) and lays them out
  // in vertices and batches.
  void build();
  // What a batch's pixels compute: a glyph's tint times its coverage, a picture times its tint, or a
  // picture as it stands (under a white, fully opaque tint).
  enum class Shading : uint8_t { Glyphs, TintedPicture, Picture };
  void addQuad(GLuint texture, Shading shading, const Pending& q);
  // The index buffer (bound with the vertex array) holds at least this many quads.
  void ensureIndices(size_t quads);
  // Sets what every batch draws with, for a target of `target` pixels.
  void beginDrawing(Vec2 target);
  struct WarmUp;
  // Quads in a row that read one picture the same way.
  struct Batch {
    GLuint texture = 0;
    Shading shading = Shading::Glyphs;
    bool nearest = false;
    bool opaque = false;  // drawn without blending
    uint8_t level = 0;
    size_t firstQuad = 0, quads = 0;
    bool operator==(const Batch&) const = default;
  };
  struct Program {
    GLuint name = 0;
    GLint screen = -1, level = -1;
  };

  GpuTextures& textures_;
  GlyphAtlases glyphs_;
  std::unique_ptr<WarmUp> warmUp_;
  int warmed_ = 0;       // combinations drawn by warmUp()
  Program programs_[3];  // by Shading
  bool ready_ = false;   // every program built
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLuint nearestSamplers_[2] = {0, 0};  // for glyph pages, for pictures
  std::vector<Pending> pending_;
  std::vector<Picture> pictures_;
  std::vector<Pending> scratch_[3];  // hideCovered's, kept between passes so that a pass allocates nothing
  std::vector<Vertex> vertices_, lastVertices_;
  std::vector<Batch> batches_, lastBatches_;
  Vec2 target_{0, 0}, lastTarget_{0, 0};
  uint64_t handedOut_ = 0;  // GL names of pictures handed out by the end of the last plan
  bool mayWait_ = false, waiting_ = false;
  int drawCalls_ = 0;
  size_t indexCapacity_ = 0;
};

}  // namespace crease
