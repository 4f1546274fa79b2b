// The last pass of the blurred copy: opaque, and a little darker, so that the window stands out.
vec4 Shade() { return vec4(texture(_MainTex, vUv).rgb * 0.72, 1); }
