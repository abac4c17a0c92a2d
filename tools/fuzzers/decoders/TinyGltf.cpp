// The glTF parser that the game takes from the system, built into the harnesses from the same source for the same
// reason as the picture decoder. Its pictures are decoded by the copy beside it.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE_WRITE
#include <stb_image.h>
#include <tiny_gltf.h>
