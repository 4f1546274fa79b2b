/*
 * Holds the GLSL of the built-in shaders and the text put around every shader's source. A source
 * supplies Shade(), which returns a premultiplied colour, and may bring its own vertex stage in
 * front of a marker line. StagesOf splits it there and adds the shared declarations and a main()
 * that calls Shade().
 */
#include "engine/render/device/shaders.h"

namespace engine {
namespace {

constexpr std::string_view kFragmentMarker = "#fragment";

// The #version line must be the first of a stage, so the text starts right after the opening
// bracket. Uniforms that a shader leaves unused are dropped by the linker and cost no lookup.
constexpr std::string_view kCommon = R"(#version 300 es
precision highp float;
uniform mat4 uModel, uView, uProjection, uModelViewProjection;
uniform vec4 uViewport, uTint, uToLight, uLightColor, uAmbient, _Color, _MainTex_ST;
uniform float uTime;
)";

// The locations have to match the Attribute values in device.cpp. Red at half alpha leaves as
// (0.5, 0, 0, 0.5). The #line at the end makes the compiler count lines from the start of the
// shader's own text.
constexpr std::string_view kVertexHead = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld, vNormal;

void StandardVertex() {
  vec4 color = aColor * _Color * uTint;
  vColor = vec4(color.rgb * color.a, color.a);
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  vWorld = (uModel * vec4(aPosition, 1)).xyz;
  // The cofactors keep a normal upright under uneven scaling.
  mat3 m = mat3(uModel);
  vNormal = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * aNormal;
  gl_Position = uModelViewProjection * vec4(aPosition, 1);
}
#line 1
)";

// The last element of a projection is 1 when it is orthographic and 0 when it is a perspective. In
// Lighting, gloss sets both the size and the strength of the highlight: 0.5 gives an exponent of
// 68 at half strength, and 0 gives no highlight.
constexpr std::string_view kFragmentHead = R"(
uniform sampler2D _MainTex;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld, vNormal;
out vec4 oColor;

bool IsOrthographic() { return uProjection[3][3] == 1.0; }

// The bias holds on to the larger copy of the texture until it is shrunk to nearly a half, which keeps it crisp.
vec4 MainTexture(vec2 uv) { return texture(_MainTex, uv, -0.7); }

// Directions are unit vectors in view space.
vec3 Lighting(vec3 color, vec3 normal, vec3 toEye, float gloss) {
  vec3 toLight = mat3(uView) * uToLight.xyz;
  float facing = max(dot(normal, toLight), 0.0);
  float highlight = pow(max(dot(normal, normalize(toLight + toEye)), 0.0), 8.0 + 120.0 * gloss) * gloss;
  return color * (uAmbient.rgb + uLightColor.rgb * facing) + uLightColor.rgb * highlight;
}
#line 1
)";

// Both factors are premultiplied, and so is their product.
constexpr std::string_view kUnlit = "vec4 Shade() { return MainTexture(vUv) * vColor; }";

// In view space the eye is at the origin, so the way to it is the negated position. Gloss is
// scaled by alpha, because the highlight is added to a premultiplied colour and has to fade with
// the surface.
constexpr std::string_view kLit = R"(
uniform float _Gloss;

vec4 Shade() {
  vec4 surface = MainTexture(vUv) * vColor;
  vec3 toEye = IsOrthographic() ? vec3(0, 0, -1) : -normalize((uView * vec4(vWorld, 1)).xyz);
  return vec4(Lighting(surface.rgb, normalize(mat3(uView) * vNormal), toEye, _Gloss * surface.a), surface.a);
}
)";

// A polished sphere one unit across, traced on the "quad" mesh: two triangles, and an edge that is round and smooth at
// any size without multisampling. The texture is wrapped as on the "sphere" mesh.
constexpr std::string_view kBall = R"(
out vec3 vPoint;
flat out vec4 vSphere;
flat out float vPixelRadius;

void main() {
  StandardVertex();
  bool parallel = uProjection[3][3] == 1.0;
  vec3 center = (uView * uModel[3]).xyz;
  float radius = 0.5 * length(uModel[0].xyz);
  vPixelRadius = 0.5 * uViewport.w * uProjection[1][1] * radius / (parallel ? 1.0 : center.z);
  vSphere = vec4(center, radius);

  // The quad faces the eye and covers the outline, with a pixel to spare.
  vec3 away = parallel ? vec3(0, 0, 1) : normalize(center);
  vec3 right = normalize(cross(vec3(0, 1, 0), away));
  float spread = parallel ? 1.0 : inversesqrt(max(1.0 - radius * radius / dot(center, center), 0.01));
  float size = 2.0 * radius * (spread + 1.0 / max(vPixelRadius, 1.0));
  vPoint = center + (right * aPosition.x + cross(away, right) * aPosition.y) * size;
  gl_Position = uProjection * vec4(vPoint, 1);
}

#fragment
in vec3 vPoint;
flat in vec4 vSphere;
flat in float vPixelRadius;
uniform vec4 _Bounce;

vec4 Shade() {
  vec3 ray = IsOrthographic() ? vec3(0, 0, 1) : normalize(vPoint);
  vec3 offset = (vPoint - vSphere.xyz) / vSphere.w;
  vec3 nearest = offset - ray * dot(offset, ray);
  float miss = length(nearest);
  float coverage = clamp((1.0 - miss) * vPixelRadius + 0.5, 0.0, 1.0);
  if (coverage == 0.0) discard;
  float facing = sqrt(max(1.0 - miss * miss, 0.0));
  vec3 normal = normalize(nearest - ray * facing);
  vec4 clip = uProjection * vec4(vSphere.xyz + normal * vSphere.w, 1);
  gl_FragDepth = 0.5 + 0.5 * clip.z / clip.w;

  vec3 world = normal * mat3(uView);
  vec3 local = normalize(world * mat3(uModel));
  vec2 uv = vec2(0.5 + atan(local.x, -local.z) / 6.2831853, acos(clamp(-local.y, -1.0, 1.0)) / 3.1415927);
  float texelsPerPixel = float(textureSize(_MainTex, 0).x) / (6.2831853 * vPixelRadius * sqrt(max(facing, 0.1)));
  vec3 paint = textureLod(_MainTex, uv, log2(texelsPerPixel) - 0.3).rgb * vColor.rgb;

  // Darker toward the rim, where it picks up the colour of what it lies on; a lamp and its glow are mirrored on top.
  vec3 toLight = mat3(uView) * uToLight.xyz;
  vec3 lamp = min(uLightColor.rgb, 1.0);
  // The lamp replaces a share of the ambient light, so that the ball looks round even when that is white.
  vec3 light = mix(uAmbient.rgb, vec3(1.3 * max(dot(normal, toLight), 0.0)), 0.36 * lamp) * (0.5 + 0.5 * facing);
  float rim = (1.0 - facing) * (1.0 - facing);
  float mirrored = max(dot(reflect(ray, normal), toLight), 0.0);
  float shine = 0.95 * smoothstep(0.94, 0.985, mirrored) + 0.22 * pow(mirrored, 5.0) + 0.3 * rim * max(world.y, 0.0);
  vec3 color = paint * light + _Bounce.rgb * rim * (0.6 - 0.4 * world.y);
  color = mix(color, vec3(vColor.a), shine * min(2.0 * lamp, 1.0));
  return vec4(color, vColor.a) * coverage;
}
)";

// Brightness is compared across both diagonals of a pixel, and "along" is at right angles to its
// slope. With dark on the left and bright on the right by 0.5, rising and falling are both 0.5 and
// along is (0, 1), so the blur runs up and down the edge. Below the threshold all four samples
// fall on one point, and as the weights add up to 1 the pixel stays as it was.
constexpr std::string_view kEdgeFilter = R"(
uniform float _Reach;

float Brightness(vec2 uv) { return dot(texture(_MainTex, uv).rgb, vec3(0.3, 0.59, 0.11)); }

vec4 Shade() {
  vec2 pixel = 1.0 / uViewport.zw;
  float rising = Brightness(vUv + 0.5 * pixel) - Brightness(vUv - 0.5 * pixel);
  float falling = Brightness(vUv + vec2(0.5, -0.5) * pixel) - Brightness(vUv - vec2(0.5, -0.5) * pixel);
  vec2 along = vec2(falling - rising, rising + falling);
  float contrast = length(along);
  vec2 reach = contrast < 0.08 ? vec2(0) : along / contrast * pixel * _Reach;
  vec3 inner = texture(_MainTex, vUv + reach / 3.0).rgb + texture(_MainTex, vUv - reach / 3.0).rgb;
  vec3 outer = texture(_MainTex, vUv + reach).rgb + texture(_MainTex, vUv - reach).rgb;
  return vec4(0.3 * inner + 0.2 * outer, 1);
}
)";

std::shared_ptr<Shader> Make(const char* name, std::string_view source) {
  return std::make_shared<Shader>(name, std::string(source));
}

}  // namespace

// The shaders are made once and shared from then on. Device caches programs by the shader's
// pointer, so a new object for each call would be compiled each time. An unknown name gives null.
std::shared_ptr<Shader> Shader::BuiltIn(std::string_view name) {
  static const std::array kShaders{Make("unlit", kUnlit), Make("lit", kLit), Make("ball", kBall)};
  const auto found = std::ranges::find(kShaders, name, &Shader::name);
  return found == kShaders.end() ? nullptr : *found;
}

std::shared_ptr<Shader> EdgeFilterShader() {
  static const std::shared_ptr<Shader> kShader = Make("edge filter", kEdgeFilter);
  return kShader;
}

ShaderStages StagesOf(const Shader& shader, bool cutOut) {
  std::string_view vertex = "void main() { StandardVertex(); }", fragment = shader.source;
  // Without a marker the whole source belongs to the fragment stage. With one, as in "ball", the
  // text before it must define its own main() and call StandardVertex if it wants the usual
  // outputs. The marker itself is cut out, as GLSL has no such directive.
  if (const size_t marker = fragment.find(kFragmentMarker); marker != std::string_view::npos) {
    vertex = fragment.substr(0, marker);
    fragment.remove_prefix(marker + kFragmentMarker.size());
  }
  // Doubled braces are fmt's way to write single ones; those inside the source are untouched,
  // since it is passed as an argument. The line break before main() keeps a comment on the
  // source's last line from swallowing it.
  return {fmt::format("{}{}{}\n", kCommon, kVertexHead, vertex),
          fmt::format("{}{}{}\nvoid main() {{ oColor = Shade(); {} }}\n", kCommon, kFragmentHead, fragment,
                      cutOut ? "if (oColor.a < 0.1) discard;" : "")};
}

}  // namespace engine
