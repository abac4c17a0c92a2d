// Clothes and accessories. Trims have a vertex alpha of 0: they show their vertex colour alone and take no dye.
#pragma cull off
#include "shaders/lighting"

uniform sampler2D _MainTex;  // = white
uniform vec4 _Color;         // = 1 1 1 1
uniform float _Gloss;        // = 0

// The dye, applied as far as its alpha says, and the brightness of the cloth that takes exactly the dye's colour.
uniform vec4 _Discolor;  // = 1 1 1 0
uniform float _DyeTone;  // = 0.7

const float kLiningShade = 0.8;

// What is darker or lighter than the cloth stays so, which keeps the pattern.
vec3 Dyed(vec3 albedo) {
  float luma = dot(albedo, kLuma);
  float lighter = max(0.0, luma - _DyeTone) / max(1.0 - _DyeTone, 0.15);
  return mix(_Discolor.rgb * min(luma / _DyeTone, 1.0), vec3(1.0), lighter * 0.85);
}

vec4 Shade() {
  vec3 cloth = texture(_MainTex, vUv).rgb * _Color.rgb * vColor.rgb;
  vec3 albedo = mix(vColor.rgb, mix(cloth, Dyed(cloth), _Discolor.a), vColor.a);

  vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
  albedo *= gl_FrontFacing ? 1.0 : kLiningShade;
  return vec4(SoftLight(albedo, normal, kClothShadow) + _Gloss * 0.6 * Sheen(normal, 14.0), 1.0);
}
