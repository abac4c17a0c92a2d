#pragma once

namespace glimmora {

// The steps that look at Zuli's outfit and looks: "expect worn", "expect dyed", "expect sparkles", "remember look",
// "expect look".
void AddDressSteps();

}  // namespace glimmora
