// A widget behind the whole scene.
#pragma queue 1000
#pragma blend alpha
#pragma cull off
#pragma depth_write off
#pragma depth_test off
#include "shaders/Unlit/Texture"
