// Glasses: an opaque frame, which takes the dye, and lenses that are as clear as their vertex alpha says.
#pragma queue 3010
#pragma blend alpha
#pragma cull off
#pragma depth_write on
#include "shaders/lighting"

uniform vec4 _Discolor;  // = 1 1 1 0

vec4 Shade() {
  vec3 normal = normalize(vNormal);
  vec3 albedo = mix(vColor.rgb, _Discolor.rgb, _Discolor.a * vColor.a);
  return vec4(SoftLight(albedo, normal, kClothShadow) + 0.4 * vColor.a * Sheen(normal, 14.0), vColor.a);
}
