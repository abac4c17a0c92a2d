// Widgets and the overlay, which cover whatever was drawn before them.
#pragma queue 3000
#pragma blend alpha
#pragma cull off
#pragma depth_write off
#pragma depth_test off
#include "shaders/Unlit/Texture"
