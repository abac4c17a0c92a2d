// Particles that cover what lies behind them.
#pragma queue 3100
#pragma blend alpha
#pragma cull off
#pragma depth_write off
#include "shaders/Unlit/Texture"
