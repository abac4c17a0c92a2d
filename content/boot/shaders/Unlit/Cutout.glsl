// A picture with hard edges where its alpha falls below the cutoff, seen from both sides.
#pragma queue 2450
#pragma cull off

uniform sampler2D _MainTex;  // = white
uniform vec4 _Color;         // = 1 1 1 1
uniform float _Cutoff;       // = 0.5

vec4 Shade() {
  vec4 color = texture(_MainTex, vUv) * _Color * vColor;
  if (color.a < _Cutoff) discard;
  return color;
}
