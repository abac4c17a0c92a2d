// The body. Her base layer has a vertex alpha of 0 and shows its vertex colour, whatever the skin tone.
#include "shaders/lighting"

uniform vec4 _Color;  // = 1 0.84 0.74 1

vec4 Shade() { return vec4(SkinLight(vColor.rgb * mix(vec3(1.0), _Color.rgb, vColor.a), normalize(vNormal)), 1.0); }
