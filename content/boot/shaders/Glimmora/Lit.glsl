// Props and sets. `_Emission` is the share of the colour that shows whatever the light does.
#include "shaders/lighting"

uniform sampler2D _MainTex;  // = white
uniform vec4 _Color;         // = 1 1 1 1
uniform float _Gloss;        // = 0
uniform float _Emission;     // = 0

vec4 Shade() {
  vec3 albedo = (texture(_MainTex, vUv) * _Color * vColor).rgb;
  vec3 normal = normalize(vNormal);
  vec3 lit = SoftLight(albedo, normal, kClothShadow) + _Gloss * 0.6 * Sheen(normal, 14.0);
  return vec4(mix(lit, albedo, _Emission), 1.0);
}
