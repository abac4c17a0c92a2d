// A picture that is blended by its alpha.
#pragma queue 3000
#pragma blend alpha
#pragma depth_write off
#include "shaders/Unlit/Texture"
