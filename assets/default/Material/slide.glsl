// Two pictures side by side, of which "_Border" is the seam.
uniform sampler2D _CurTex, _SlideTex;
uniform float _Border;

vec4 Shade() {
  vec4 left = texture(_SlideTex, vUv + vec2(1.0 - _Border, 0)), right = texture(_CurTex, vUv - vec2(_Border, 0));
  return (vUv.x < _Border ? left : right) * vColor;
}
