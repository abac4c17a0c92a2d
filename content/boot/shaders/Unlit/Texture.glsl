// An opaque picture, tinted and unlit. Most of the plain shaders are this one with other pragmas.
#pragma alpha picture
uniform sampler2D _MainTex;  // = white
uniform vec4 _Color;         // = 1 1 1 1

vec4 Shade() { return texture(_MainTex, vUv) * _Color * vColor; }
