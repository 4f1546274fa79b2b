// One direction of a Gaussian blur; `offsets` is the step between samples.
uniform vec4 offsets;

vec4 Shade() {
  const float kWeights[5] = float[](0.2042, 0.1802, 0.1238, 0.0663, 0.0276);
  vec4 sum = texture(_MainTex, vUv) * kWeights[0];
  for (int i = 1; i < 5; ++i) {
    vec2 reach = offsets.xy * 2.0 * float(i);
    sum += (texture(_MainTex, vUv + reach) + texture(_MainTex, vUv - reach)) * kWeights[i];
  }
  return sum;
}
