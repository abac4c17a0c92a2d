// Lashes, which fade while eye make-up is painted beneath them.
#pragma queue 2900
#pragma blend alpha
#pragma cull off
#pragma depth_write off

uniform sampler2D _MainTex;  // = white
uniform vec4 _Color;         // = 1 1 1 1
uniform float _Alpha;        // = 1

vec4 Shade() { return texture(_MainTex, vUv) * vColor * vec4(_Color.rgb, _Color.a * _Alpha); }
