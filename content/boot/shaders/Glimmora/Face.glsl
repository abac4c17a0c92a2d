// The face, in layers from the skin up. Only the skin takes the tone, so make-up shows on every tone.
#include "shaders/lighting"

uniform vec4 _Color;  // = 1 0.84 0.74 1

// Lips, blush and shading, which multiply the tone. Alpha falls below 1 where the skin shines.
uniform sampler2D _SkinTex;  // = white

// The two canvases, both premultiplied: make-up and blemishes, then foam, mask and water on top of everything.
uniform sampler2D _MainTex;     // = clear
uniform sampler2D _DetailTex1;  // = clear

// The slots of the brows and the face painting.
uniform sampler2D _BrowTex;   // = clear
uniform sampler2D _PaintTex;  // = clear

const vec3 kFlush = vec3(1.0, 0.72, 0.66);
const float kBrowDeepening = 0.7;

vec4 Shade() {
  vec4 skin = texture(_SkinTex, vUv);
  vec4 makeup = texture(_MainTex, vUv);
  vec4 painting = texture(_PaintTex, vUv);
  vec4 brow = texture(_BrowTex, vUv);
  vec4 detail = texture(_DetailTex1, vUv);

  // Lips and cheeks keep some light of their own, or they would vanish on deep tones.
  vec3 tone = max(_Color.rgb, mix(_Color.rgb, kFlush, skin.r - skin.g));
  vec3 albedo = skin.rgb * tone * (1.0 - makeup.a) + makeup.rgb;
  albedo = mix(albedo, vec3(1.0, 0.96, 0.95), (1.0 - skin.a) * (0.4 + 0.6 * _Color.g));
  albedo = mix(albedo, painting.rgb, painting.a);
  // The brows follow the tone, and deepen with it, or they would fade into deep skin.
  float depth = 1.0 - dot(_Color.rgb, kLuma);
  albedo = mix(albedo, brow.rgb * _Color.rgb * (1.0 - kBrowDeepening * depth), brow.a);
  albedo = albedo * (1.0 - detail.a) + detail.rgb;

  // Teeth and tongue have a vertex alpha of 0 and show their vertex colour alone. The skin's sheen stays off the
  // brows, where it would grey them.
  vec3 lit = SkinLight(albedo * vColor.rgb, normalize(vNormal));
  lit = mix(lit, SoftLight(albedo * vColor.rgb, normalize(vNormal), kSkinShadow), brow.a * (1.0 - detail.a));
  return vec4(mix(vColor.rgb, lit, vColor.a), 1.0);
}
