#pragma once

namespace glimmora {

// The steps of the spa and the make-up table: "tap tool", "tap item", "stroke", "shower", "place cucumbers", "grab",
// and the expectations on her face's paint, "expect pimples", "expect layer", "expect face" and "expect props".
void AddFaceCareSteps();

}  // namespace glimmora
