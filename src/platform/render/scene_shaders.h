#pragma once
// The GLSL of the 3D view. On a software rasteriser pixels are the budget, so everything that changes
// slowly over a surface (light, the material's colour, fog) is worked out per vertex and the pixel
// shaders do as little as the look allows: one texture read and a blend towards the fog colour, or
// nothing but the interpolated colour for surfaces without a picture, shadows included. Each kind of
// drawing is its own program, so no pixel pays for a branch it does not take.

namespace crease::shaders {

// Instanced: per-instance world and normal matrices and picture region. Built with one of the defines
// PLAIN (fog and colour per vertex, no picture), SHADOW (flattened onto the ground along the light, a
// plain dark colour) or SKY (on the far plane, unlit and unfogged), or none (a picture, fogged).
inline constexpr const char* kMeshVertex = R"(
uniform mat4 u_viewProj;
uniform vec3 u_cameraPos;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec4 u_tiling;  // scale, offset
uniform vec4 u_color;   // premultiplied
uniform bool u_lit;
uniform int u_fogMode;  // 0 off, 1 linear, 2 exponential
uniform vec2 u_fogParams;
uniform vec3 u_fogColor;
uniform vec3 u_shadowDir;
uniform float u_shadowAlpha;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 i_model0;
layout(location = 4) in vec4 i_model1;
layout(location = 5) in vec4 i_model2;
layout(location = 6) in vec4 i_model3;
layout(location = 7) in vec3 i_normal0;
layout(location = 8) in vec3 i_normal1;
layout(location = 9) in vec3 i_normal2;
layout(location = 10) in vec4 i_uvRect;  // the part of the picture the mesh's 0..1 covers
out vec2 v_uv;
out vec4 v_tint;   // the colour to multiply the picture by (PLAIN and SHADOW: the final colour)
out float v_keep;  // how much of the surface's own colour the fog leaves
out vec3 v_fog;    // opaque pictures and the sky: what the fog adds over the picture
float fogKeep(float d) {
  if (u_fogMode == 1) return clamp((u_fogParams.y - d) / (u_fogParams.y - u_fogParams.x), 0.0, 1.0);
  if (u_fogMode == 2) return exp(-u_fogParams.x * d);
  return 1.0;
}
void main() {
  vec4 world = mat4(i_model0, i_model1, i_model2, i_model3) * vec4(a_position, 1.0);
#ifdef SHADOW
  world.xyz -= u_shadowDir * (world.y / u_shadowDir.y);
  world.y = 0.05;
#endif
  vec3 n = normalize(mat3(i_normal0, i_normal1, i_normal2) * a_normal);
  vec3 light = u_lit ? u_ambient + u_lightColor * max(dot(n, u_lightDir), 0.0) : vec3(1.0);
  v_uv = (i_uvRect.xy + a_uv * i_uvRect.zw) * u_tiling.xy + u_tiling.zw;
#ifdef SKY
  v_keep = 1.0;
#else
  v_keep = fogKeep(distance(world.xyz, u_cameraPos));
#endif
  v_tint = vec4(u_color.rgb * light, u_color.a);
#if defined(SHADOW)
  v_tint = vec4(0.0, 0.0, 0.0, u_shadowAlpha * v_keep);
#elif defined(PLAIN)
  v_tint = vec4(mix(u_fogColor * v_tint.a, v_tint.rgb, v_keep), v_tint.a);
#elif !defined(BLENDED)
  // The fogged picture is picture * tint * keep + fog * (1 - keep): one multiply-add a pixel. The fog's
  // share follows the tint's alpha, not the picture's (opaque surfaces show no alpha).
  v_fog = u_fogColor * (v_tint.a * (1.0 - v_keep));
  v_tint.rgb *= v_keep;
#endif
  gl_Position = u_viewProj * world;
#ifdef SKY
  gl_Position.z = gl_Position.w;  // on the far plane: shaded only where nothing else was drawn
#endif
}
)";

// Plain surfaces and shadows: the vertex colour as it is.
inline constexpr const char* kPlainFragment = R"(
in vec4 v_tint;
out vec4 o_color;
void main() {
  o_color = v_tint;
}
)";

// Pictured surfaces and the sky; pictures and tints are premultiplied. Opaque ones fade towards the fog
// colour. With BLENDED, transparent ones do too and additive ones (glows) fade towards nothing and add
// no coverage: u_blendFog and u_blendAlpha are 1 for transparent, 0 for additive.
inline constexpr const char* kPictureFragment = R"(
uniform sampler2D u_texture;
uniform highp vec3 u_fogColor;  // shared with the vertex stage, so of its precision
uniform float u_blendFog;
uniform float u_blendAlpha;
in vec2 v_uv;
in vec4 v_tint;
#ifdef BLENDED
in float v_keep;
#else
in vec3 v_fog;
#endif
out vec4 o_color;
void main() {
  vec4 c = texture(u_texture, v_uv) * v_tint;
#ifdef BLENDED
  o_color = vec4(c.rgb * v_keep + u_fogColor * (c.a * (1.0 - v_keep) * u_blendFog), c.a * u_blendAlpha);
#else
  o_color = c + vec4(v_fog, 0.0);
#endif
}
)";

}  // namespace crease::shaders
