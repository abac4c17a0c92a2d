// The front camera's picture. Its flip leaves the slot turned over about x, so the rows are read the other way round
// to show it upright.
#pragma queue 1000
#pragma blend alpha
#pragma cull off
#pragma depth_write off
#pragma depth_test off
uniform sampler2D _MainTex;  // = white
uniform vec4 _Color;         // = 1 1 1 1

vec4 Shade() { return texture(_MainTex, vec2(vUv.x, 1.0 - vUv.y)) * _Color * vColor; }
