#pragma once

namespace glimmora {

// The steps that read the paint of the spa and the make-up table: "expect pimples", "expect layer", "expect face",
// and the holders of a paint item's texture, "hold texture", "release texture" and "expect texture".
void AddFacePaintSteps();

}  // namespace glimmora
