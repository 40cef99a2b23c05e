/*
 * Holds the GLSL text of the GL passes and hands it out as vertex and fragment pairs. Each source
 * is written for desktop GL with its version on the first line, which is what lets ForFlavour swap
 * that line for another flavour and SceneShader slip a define in behind it. The uniform names and
 * the attribute locations (0 position, then normal, uv or colour by program) are a contract with
 * the code that sets them: a name changed on one side has to change on the other.
 */
#include "engine/render/gl/GlShaderSource.h"

namespace engine::gl {

namespace {

// The world position goes along because the fragment shader needs it for lamp distances, fog and
// coordinates laid out in world space. The normal is not normalised here: blending between corners
// shortens it again, so that is done per pixel.
constexpr std::string_view kSceneVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform mat3 u_normalMatrix;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = u_normalMatrix * a_normal;
  v_uv = a_uv;
  gl_Position = u_viewProj * world;
}
)";

// Lights: position.w is the kind (0 point, 1 spot, 2 directional), colour.w one over the
// range squared, spot.xyz where it shines and spot.w the cosine of half its cone. The fall-off
// works on squared distances: one inverse square root a light instead of roots and divisions.
constexpr std::string_view kSceneFragment = R"(#version 330 core
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
out vec4 fragColor;
uniform vec4 u_color;
uniform vec3 u_emission;
uniform sampler2D u_mainTex;
uniform int u_hasTex;
uniform vec4 u_mainTexST;
uniform float u_worldUvScale;
uniform int u_flipV;
uniform int u_lit;
uniform float u_cutoff;
uniform float u_alphaScale;
uniform vec3 u_ambient;
uniform int u_lightCount;
uniform vec4 u_lightPos[8];
uniform vec4 u_lightColor[8];
uniform vec4 u_lightSpot[8];
uniform vec3 u_cameraPos;
uniform vec4 u_fog;
uniform vec3 u_fogColor;
uniform float u_exposure;

// Colours and pictures are stored as they look on screen; light is added in linear light.
vec3 ToLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
vec3 ToDisplay(vec3 c) { return pow(max(c, vec3(0.0)), vec3(1.0 / 2.2)); }

vec2 SurfaceUv(vec3 n) {
  if (u_worldUvScale <= 0.0) return v_uv;
  vec3 a = abs(n);
  vec2 p = (a.y > a.x && a.y > a.z) ? v_world.xz : ((a.x > a.z) ? v_world.zy : v_world.xy);
  return p / u_worldUvScale;
}

vec3 Lighting(vec3 n) {
  vec3 light = u_ambient;
  for (int i = 0; i < u_lightCount; ++i) {
    vec3 toLight = -u_lightSpot[i].xyz;
    float atten = 1.0;
    if (u_lightPos[i].w < 1.5) {
      vec3 d = u_lightPos[i].xyz - v_world;
      float dist2 = max(dot(d, d), 1e-8);
      toLight = d * inversesqrt(dist2);
      float r2 = dist2 * u_lightColor[i].w;
      float edge = clamp(1.0 - r2 * r2, 0.0, 1.0);
      atten = edge * edge / (1.0 + 25.0 * r2);
      if (u_lightPos[i].w > 0.5) {
        float c = dot(-toLight, u_lightSpot[i].xyz);
        atten *= smoothstep(u_lightSpot[i].w, mix(u_lightSpot[i].w, 1.0, 0.3), c);
      }
    }
    // A little wrap keeps the far side of a lamp's room from going flat black.
    float facing = clamp((dot(n, toLight) + 0.2) * (1.0 / 1.2), 0.0, 1.0);
    light += u_lightColor[i].rgb * atten * facing;
  }
  return light;
}

float FogFactor(float distance) {
  if (u_fog.x < 0.5) return 1.0;
  if (u_fog.x < 1.5) return clamp((u_fog.w - distance) / max(u_fog.w - u_fog.z, 0.0001), 0.0, 1.0);
  float d = u_fog.y * distance;
  if (u_fog.x < 2.5) return clamp(exp(-d), 0.0, 1.0);
  return clamp(exp(-d * d), 0.0, 1.0);
}

void main() {
  vec3 n = normalize(v_normal);
  vec2 uv = SurfaceUv(n) * u_mainTexST.xy + u_mainTexST.zw;
  if (u_flipV != 0) uv.y = 1.0 - uv.y;
  vec4 base = vec4(ToLinear(u_color.rgb), u_color.a);
  if (u_hasTex != 0) {
    vec4 picture = texture(u_mainTex, uv);
    base *= vec4(ToLinear(picture.rgb), picture.a);
  }
#ifdef CUTOUT
  if (base.a < u_cutoff) discard;
#endif
  vec3 rgb = base.rgb;
  if (u_lit != 0) rgb *= Lighting(n);
  rgb += u_emission;
  rgb = mix(u_fogColor, rgb, FogFactor(distance(v_world, u_cameraPos)));
  fragColor = vec4(ToDisplay(rgb * u_exposure), base.a * u_alphaScale);
}
)";

// The corners are already in -1 to 1. With z and w both 1 the depth comes out as 1, the farthest
// value, so drawn geometry hides the sky.
constexpr std::string_view kSkyVertex = R"(#version 330 core
layout(location = 0) in vec2 a_position;
out vec2 v_ndc;
void main() {
  v_ndc = a_position;
  gl_Position = vec4(a_position, 1.0, 1.0);
}
)";

// Takes each pixel back to the near and far planes and uses the line between them as the view
// direction, so no camera position is needed. The square root makes the colour turn quickly near
// the horizon: at a height of 0.25 it is already halfway to the zenith. About three in a thousand
// direction cells above the horizon hold a star, fading in between heights 0.05 and 0.4. Any fog
// mode hides the horizon fully and is gone at 0.35 above or below it. The colours are written as
// they come, without the scene's conversion from linear light.
constexpr std::string_view kSkyFragment = R"(#version 330 core
in vec2 v_ndc;
out vec4 fragColor;
uniform mat4 u_inverseViewProj;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform float u_stars;
uniform vec4 u_fog;
uniform vec3 u_fogColor;

float Hash(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

void main() {
  vec4 near = u_inverseViewProj * vec4(v_ndc, -1.0, 1.0);
  vec4 far = u_inverseViewProj * vec4(v_ndc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
  vec3 rgb = dir.y >= 0.0 ? mix(u_horizon, u_zenith, sqrt(dir.y)) : mix(u_horizon, u_ground, sqrt(-dir.y));
  if (dir.y > 0.05 && u_stars > 0.0) {
    vec3 cell = floor(dir * 180.0);
    float star = step(0.997, Hash(cell));
    rgb += vec3(star * u_stars * smoothstep(0.05, 0.4, dir.y));
  }
  if (u_fog.x > 0.5) rgb = mix(rgb, u_fogColor, 1.0 - smoothstep(0.0, 0.35, abs(dir.y)));
  fragColor = vec4(rgb, 1.0);
}
)";

// Pixels count from the top left, so y is turned over: on an 800 by 600 view (0, 0) goes to (-1,
// 1) and (400, 300) to (0, 0). u_screen must be the size of the viewport, and neither side may be
// 0.
constexpr std::string_view kScreenVertex = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position.x / u_screen.x * 2.0 - 1.0, 1.0 - a_position.y / u_screen.y * 2.0, 0.0, 1.0);
}
)";

// Without a texture the quad is its plain colour; with one the two are multiplied as stored, so
// tints act on display values rather than on linear light.
constexpr std::string_view kScreenFragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
uniform sampler2D u_texture;
uniform int u_hasTex;
void main() {
  vec4 c = v_color;
  if (u_hasTex != 0) c *= texture(u_texture, v_uv);
  fragColor = c;
}
)";

// The highlighted mesh again, every corner pushed out from the mesh's centre across the screen
// by `u_width` of the screen's height: drawn behind the mesh, only its rim shows.
constexpr std::string_view kOutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform float u_width;
uniform float u_aspect;
void main() {
  vec4 clip = u_viewProj * u_model * vec4(a_position, 1.0);
  vec4 centre = u_viewProj * u_model * vec4(0.0, 0.0, 0.0, 1.0);
  vec2 away = clip.xy / clip.w - centre.xy / centre.w;
  vec2 push = away / max(length(away), 0.0001);
  push.x /= u_aspect;
  clip.xy += push * u_width * 2.0 * clip.w;
  gl_Position = clip;
}
)";

// Rims take no light, fog or exposure, so a highlight keeps its colour in a dark room.
constexpr std::string_view kOutlineFragment = R"(#version 330 core
out vec4 fragColor;
uniform vec4 u_color;
void main() { fragColor = u_color; }
)";

// A picture on the view itself, over everything a camera drew: `u_rect` is its centre and half
// size in the screen's -1 to 1. The cutout takes the blood away where it lies thinner than it
// (the picture's alpha is the thickness), so a splat dries from its edges.
constexpr std::string_view kOnViewVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
uniform vec4 u_rect;
out vec2 v_uv;
void main() {
  v_uv = a_uv;
  gl_Position = vec4(u_rect.xy + a_position.xy * 2.0 * u_rect.zw, 0.0, 1.0);
}
)";

// The edge is softened over 0.08 of alpha: with a cutout of 0.5, an alpha of 0.5 is gone, 0.54 is
// half there and 0.58 is whole. At a cutout of 1 nothing is left. Without a texture the alpha
// counts as 1, so the whole rectangle is filled until the cutout nears 1.
constexpr std::string_view kOnViewFragment = R"(#version 330 core
in vec2 v_uv;
out vec4 fragColor;
uniform sampler2D u_mainTex;
uniform int u_hasTex;
uniform int u_flipV;
uniform vec4 u_color;
uniform float u_cutout;
uniform float u_light;
void main() {
  vec2 uv = v_uv;
  if (u_flipV != 0) uv.y = 1.0 - uv.y;
  vec4 picture = u_hasTex != 0 ? texture(u_mainTex, uv) : vec4(1.0);
  float left = smoothstep(u_cutout, u_cutout + 0.08, picture.a);
  fragColor = vec4(picture.rgb * u_color.rgb * u_light, left * u_color.a);
}
)";

}  // namespace

// Replaces the first line, whatever it says, and keeps the rest. A source must therefore begin
// with its version line: anything else on that line is lost, and a text without a line break comes
// back as the header alone.
std::string ForFlavour(std::string_view source, GlslFlavour flavour) {
  const size_t lineEnd = source.find('\n');
  const std::string_view body = lineEnd == std::string_view::npos ? std::string_view{} : source.substr(lineEnd + 1);
  // ES has no default float precision in fragment shaders, so one has to be declared before the
  // first float. It follows the version line, which must come first.
  const std::string_view header = flavour == GlslFlavour::Es300
                                      ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                      : "#version 330 core\n";
  return std::string(header) + std::string(body);
}

// Both variants share the vertex shader and differ only in whether the CUTOUT block, with its
// discard, is compiled in.
ShaderSource SceneShader(SceneVariant variant) {
  if (variant == SceneVariant::Opaque) return {kSceneVertex, kSceneFragment};
  // The define goes after the version line, which must stay first.
  static const std::string cutout = [] {
    // Built on the first call and kept until the program ends, so views of the text stay valid.
    std::string text(kSceneFragment);
    // Just past the first line break is the start of the second line, so the define survives when
    // ForFlavour replaces the first.
    text.insert(text.find('\n') + 1, "#define CUTOUT\n");
    return text;
  }();
  return {kSceneVertex, cutout};
}
ShaderSource SkyShader() { return {kSkyVertex, kSkyFragment}; }
ShaderSource ScreenShader() { return {kScreenVertex, kScreenFragment}; }
ShaderSource OutlineShader() { return {kOutlineVertex, kOutlineFragment}; }
ShaderSource OnViewShader() { return {kOnViewVertex, kOnViewFragment}; }

}  // namespace engine::gl
