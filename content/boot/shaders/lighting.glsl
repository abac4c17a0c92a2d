// The game's one studio light: a soft key above and beside the camera, with a rim. It follows the camera.

const vec3 kLuma = vec3(0.299, 0.587, 0.114);
const vec3 kSkinShadow = vec3(0.84, 0.66, 0.64);
const vec3 kClothShadow = vec3(0.70, 0.63, 0.76);
const vec3 kRimColor = vec3(1.0, 0.93, 0.95);

// The direction toward the key light.
vec3 KeyLight() { return uCameraUp * 0.42 - uCameraRight * 0.32 - uCameraForward * 0.85; }

// Lights a colour. The light wraps around the form, and the far side sinks to `shadow`, never to black.
vec3 SoftLight(vec3 albedo, vec3 normal, vec3 shadow) {
  float light = smoothstep(-0.25, 1.0, dot(normal, KeyLight()));
  float edge = 1.0 - abs(dot(normal, uCameraForward));
  float rim = edge * edge * edge * 0.3;
  vec3 lit = albedo * mix(shadow, vec3(1.0), light);
  return mix(lit, kRimColor * (0.35 + 0.65 * albedo), rim);
}

// The key light's reflection, from 0 to 1. A greater `tightness` makes it smaller.
float Sheen(vec3 normal, float tightness) {
  float facing = dot(normal, normalize(KeyLight() - uCameraForward));
  float spot = max(0.0, 1.0 - (1.0 - facing) * tightness);
  return spot * spot;
}

// Face and body share this, so that they meet without a seam. The sheen gives form to deep tones.
vec3 SkinLight(vec3 albedo, vec3 normal) {
  return SoftLight(albedo, normal, kSkinShadow) + (1.0 - albedo) * vec3(0.13, 0.09, 0.07) * Sheen(normal, 5.0);
}
