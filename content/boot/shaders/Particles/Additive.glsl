// Particles that glow.
#pragma queue 3100
#pragma blend additive
#pragma cull off
#pragma depth_write off
#include "shaders/Unlit/Texture"
