// Lays the shadow texture, which was drawn from the same point of view, on the ground with a blurred edge.
uniform float _LandHeight;

void main() {
  StandardVertex();
  gl_Position = uProjection * uView * vec4(vWorld + vec3(0, _LandHeight, 0), 1);
}

#fragment
uniform sampler2D _OrthShadowTex;
uniform float _Softness;  // As a share of the picture's height.

vec4 Shade() {
  const float kTaps = 24.0, kGoldenAngle = 2.39996;
  vec2 uv = (gl_FragCoord.xy - uViewport.xy) / uViewport.zw;
  vec2 reach = _Softness * vec2(uViewport.w / uViewport.z, 1);
  float shadow = 0.0;
  for (float tap = 0.5; tap < kTaps; ++tap) {
    shadow += texture(_OrthShadowTex, uv + reach * sqrt(tap / kTaps) * vec2(cos(tap * kGoldenAngle), sin(tap * kGoldenAngle))).a;
  }
  return vec4(0, 0, 0, shadow / kTaps);
}
