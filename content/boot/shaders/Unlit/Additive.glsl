// A glow: the picture adds its light, from both sides.
#pragma queue 3000
#pragma blend additive
#pragma cull off
#pragma depth_write off
#include "shaders/Unlit/Texture"
