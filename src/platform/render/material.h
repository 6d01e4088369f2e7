#pragma once
// How a surface looks: a main picture, a colour and a shader. Material files live under data/ as
// NAME.material.json: {"shader": "lit", "color": [r, g, b, a], "texture": "TEXTURES/...", "tiling": [u, v],
// "offset": [u, v], "below": [r, g, b, a], "belowFrom": degrees}; a mesh's texture coordinates (within
// its renderer's uvRect) become uv * tiling + offset. "below" and "belowFrom" are for skies: the one
// colour a sky's picture has under the horizon (default its colour), from that many degrees under it
// (default 7, for a glow that reaches a little below it). The sky's dome is drawn down to there, where
// stands and ground hide it anyway, and the view is cleared to that colour for the rest. "compact": true
// keeps an opaque picture at 16 bits a texel, dithered: for pictures that cover little of the view (the
// players' heads and kits), where half the memory is worth more than the rasteriser's slower reading of
// them (a match frame 3-8 % slower with every 3D picture so).

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/math.h"
#include "platform/resources.h"
#include "platform/texture.h"

namespace crease {

enum class ShaderKind {
  Lit,          // diffuse light from the sun plus ambient light, fogged
  Unlit,        // its picture and colour as they are, fogged
  Transparent,  // unlit, alpha-blended over what is behind
  Additive,     // unlit, added to what is behind (glows)
};

class Material : public Resource {
 public:
  static std::vector<std::string> extensions() { return {".material.json"}; }
  static std::shared_ptr<Material> loadFile(const std::filesystem::path& file);
  // From a material document (a file's contents or an inline entry); throws DataError naming the field.
  static std::shared_ptr<Material> fromJson(const nlohmann::json& j);
  // An inline material of scene data: identical entries share one material, as the copies of one
  // template do (and so draw together). Throws DataError.
  static std::shared_ptr<Material> sharedInline(const nlohmann::json& j);
  // A renderer's "material" field: a material file's resource path or an inline material; a missing
  // file is logged and gives nullptr. Throws DataError for a malformed field.
  static std::shared_ptr<Material> fromField(const nlohmann::json& field);
  std::shared_ptr<Material> clone() const;

  const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
  void setMainTexture(std::shared_ptr<Texture> t) { mainTexture_ = std::move(t); }
  // By resource path; a missing picture leaves the material without one (logged).
  void setMainTexture(const std::string& resourcePath);
  const Color& color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  ShaderKind shader() const { return shader_; }
  void setShader(ShaderKind s) { shader_ = s; }
  const Vec2& tiling() const { return tiling_; }
  void setTiling(Vec2 t) { tiling_ = t; }
  const Vec2& offset() const { return offset_; }
  const Color& below() const { return below_; }
  float belowFrom() const { return belowFrom_; }
  bool compact() const { return compact_; }
  void setOffset(Vec2 o) { offset_ = o; }
  bool isTransparent() const { return shader_ == ShaderKind::Transparent || shader_ == ShaderKind::Additive; }

 private:
  std::shared_ptr<Texture> mainTexture_;
  Color color_ = Color::white();
  ShaderKind shader_ = ShaderKind::Lit;
  Vec2 tiling_{1, 1};
  Vec2 offset_{0, 0};
  Color below_ = Color::white();
  float belowFrom_ = 7;
  bool compact_ = false;
};

}  // namespace crease
