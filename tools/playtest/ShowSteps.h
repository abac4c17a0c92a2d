#pragma once

namespace glimmora {

// The steps that know the red carpet: "expect stage clean".
void AddShowSteps();

}  // namespace glimmora
