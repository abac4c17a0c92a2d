// The back camera's picture, which its flip leaves facing the player: shown as it comes.
#pragma queue 1000
#pragma blend alpha
#pragma cull off
#pragma depth_write off
#pragma depth_test off
#include "shaders/Unlit/Texture"
