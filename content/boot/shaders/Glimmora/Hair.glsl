// Hair. Ribbons and clips have a vertex alpha of 0 and keep their vertex colour.
#pragma cull off
#include "shaders/lighting"

// Red is the shade of the strands; green shifts the highlight along them.
uniform sampler2D _MainTex;  // = white

// The natural colour, and the dye that replaces it as far as its alpha says.
uniform vec4 _Color;      // = 0.55 0.29 0.15 1
uniform vec4 _Graycolor;  // = 1 1 1 0

const vec3 kHairShadow = vec3(0.62, 0.52, 0.56);

vec4 Shade() {
  vec3 normal = normalize(vNormal);
  vec2 strand = texture(_MainTex, vUv).rg;
  vec3 tone = mix(_Color.rgb, _Graycolor.rgb, _Graycolor.a);

  // Shade deepens the colour as well as darkening it, which keeps fair hair golden.
  float shade = strand.r * vColor.r;
  vec3 hair = tone * mix(tone * 0.55 + 0.1, vec3(1.08), shade);

  float band = max(0.0, 1.0 - abs(dot(normal, uCameraUp) - 0.42 + (strand.g - 0.5) * 0.35) * 4.5);
  float shine = band * band * shade * shade * max(0.0, dot(normal, KeyLight()));
  hair += (tone * 0.3 + vec3(0.2, 0.17, 0.14)) * shine;

  return vec4(SoftLight(mix(vColor.rgb, hair, vColor.a), normal, kHairShadow), 1.0);
}
