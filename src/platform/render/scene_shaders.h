#pragma once
// The GLSL of the 3D view: one program for lit, unlit, blended and shadow drawing, switched by uniforms.

namespace crease::shaders {

// Instanced: per-instance world and normal matrices and picture region. Lighting is per vertex (cheap on
// a software GPU). In shadow mode the mesh is flattened onto the ground along the light.
inline constexpr const char* kMeshVertex = R"(
uniform mat4 u_viewProj;
uniform vec3 u_cameraPos;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec4 u_tiling;  // scale, offset
uniform bool u_lit;
uniform bool u_shadow;
uniform vec3 u_shadowDir;
uniform bool u_sky;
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
out vec3 v_light;
out float v_distance;
void main() {
  vec4 world = mat4(i_model0, i_model1, i_model2, i_model3) * vec4(a_position, 1.0);
  if (u_shadow) {
    world.xyz -= u_shadowDir * (world.y / u_shadowDir.y);
    world.y = 0.05;
  }
  vec3 n = normalize(mat3(i_normal0, i_normal1, i_normal2) * a_normal);
  v_light = u_lit ? u_ambient + u_lightColor * max(dot(n, u_lightDir), 0.0) : vec3(1.0);
  v_uv = (i_uvRect.xy + a_uv * i_uvRect.zw) * u_tiling.xy + u_tiling.zw;
  v_distance = distance(world.xyz, u_cameraPos);
  gl_Position = u_viewProj * world;
  // The sky sits on the far plane, so it is shaded only where nothing else was drawn.
  if (u_sky) gl_Position.z = gl_Position.w;
}
)";

// Pictures and the colour are premultiplied; fog fades towards its colour (additive: towards nothing).
inline constexpr const char* kMeshFragment = R"(
uniform sampler2D u_texture;
uniform vec4 u_color;
uniform int u_fogMode;
uniform vec3 u_fogColor;
uniform vec2 u_fogParams;
uniform bool u_shadow;
uniform float u_shadowAlpha;
uniform bool u_additive;
in vec2 v_uv;
in vec3 v_light;
in float v_distance;
out vec4 o_color;
void main() {
  float keep = 1.0;
  if (u_fogMode == 1) keep = clamp((u_fogParams.y - v_distance) / (u_fogParams.y - u_fogParams.x), 0.0, 1.0);
  else if (u_fogMode == 2) keep = exp(-u_fogParams.x * v_distance);
  if (u_shadow) {
    o_color = vec4(0.0, 0.0, 0.0, u_shadowAlpha * keep);
    return;
  }
  vec4 c = texture(u_texture, v_uv) * u_color;
  c.rgb *= v_light;
  if (u_additive) {
    o_color = vec4(c.rgb * keep, 0.0);
    return;
  }
  o_color = vec4(mix(u_fogColor * c.a, c.rgb, keep), c.a);
}
)";

}  // namespace crease::shaders
