#pragma once

namespace glimmora {

// The steps that know the red carpet and its photos: "expect stage clean", "expect saved photo".
void AddShowSteps();

}  // namespace glimmora
