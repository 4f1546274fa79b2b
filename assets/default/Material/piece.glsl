// A lit surface that a script can darken, fade, and run a band of light along.
uniform float _Alpha, _Darken, _HighLightLenV, _HighLightDir;

vec4 Shade() {
  vec4 surface = MainTexture(vUv) * vColor;
  vec3 lit = Lighting(surface.rgb, normalize(mat3(uView) * vNormal), -normalize((uView * vec4(vWorld, 1)).xyz), 0.6);
  float band = step(mix(vUv.y, 1.0 - vUv.y, _HighLightDir), _HighLightLenV - 1e-4);
  return vec4(lit * _Darken + 0.3 * band, surface.a) * _Alpha;
}
