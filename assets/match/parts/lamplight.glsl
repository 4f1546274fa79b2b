// A carpet under a table's lamp: the table's shadow, a pool of light round it, and darkness beyond.
uniform vec4 _Table;  // The shadow's middle and half its size, in x and z.

vec4 Shade() {
  vec2 place = (vWorld.xz - _Table.xy) / _Table.w;
  float outside = length(max(abs(place) - _Table.zw / _Table.w + 0.1, 0.0)) - 0.1;
  float lit = 0.3 + 0.7 * smoothstep(-0.04, 0.13, outside);
  float pool = 1.35 / (1.0 + 0.11 * dot(place, place));
  const vec3 night = vec3(6, 14, 24) / 255.0;
  return vec4(mix(night, texture(_MainTex, place * 4.0).rgb, pool) * lit, 1);
}
