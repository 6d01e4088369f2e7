#pragma once
// Draws a GUI pass: textured quads (nine-slice when bordered) and text, clipped, batched per texture.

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

  // Draws the list in its order over what the bound framebuffer holds (target pixels, origin top-left).
  void draw(const GuiDrawList& list, Vec2 targetPixels);
  int lastDrawCalls() const { return drawCalls_; }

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
  void drawTexture(const GuiDrawItem& item);
  void drawText(const GuiDrawItem& item);
  void addQuad(GLuint texture, bool alphaOnly, const Quad& q, const Rect& clip, const Color& color);
  void flush();

  GpuTextures& textures_;
  GlyphAtlases glyphs_;
  GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLint uScreen_ = -1, uAlphaOnly_ = -1;
  std::vector<Vertex> vertices_;
  GLuint batchTexture_ = 0;
  bool batchAlphaOnly_ = false;
  int drawCalls_ = 0;
  size_t indexCapacity_ = 0;
};

}  // namespace crease
