// Presses an object flat onto the ground. Only the faces that then point up are drawn, so no part is darkened twice.
uniform vec4 _Offset;  // How far the shadow leans, in x and z, for each unit of height.
uniform float _LandHeight, _ScaleX, _ScaleZ;

void main() {
  StandardVertex();
  vec2 middle = uModel[3].xz;
  vec2 place = middle + (vWorld.xz - middle) * vec2(_ScaleX, _ScaleZ) + _Offset.xz * max(vWorld.y - _LandHeight, 0.0);
  gl_Position = uProjection * uView * vec4(place.x, _LandHeight, place.y, 1);
}

#fragment
uniform float _Alpha;

vec4 Shade() { return vec4(0, 0, 0, _Alpha); }
