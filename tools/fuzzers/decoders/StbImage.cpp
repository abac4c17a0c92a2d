// The picture decoder that the game takes from the system, built into the harnesses from the same source, so that the
// fuzzer sees which of its paths an input takes and the sanitizers watch it. The program's own copy wins over the
// shared library's.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
