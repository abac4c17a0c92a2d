#pragma once

#include <string>

namespace glimmora {

// At the start of the next frame, replaces every object that is not kept by those of the resource "levels/NAME".
// Of several requests in one frame the last holds.
void LoadLevel(std::string name);
// The level at that place in the resource "levels/order".
void LoadLevel(int index);

const std::string& LoadedLevelName();

}  // namespace glimmora
