#pragma once

namespace glimmora {

// The steps of the spa and the make-up table: "tap tool", "stroke", "shower", "place cucumbers", "grab", and the
// expectations on her face's paint, "expect pimples", "expect layer" and "expect face".
void AddFaceCareSteps();

}  // namespace glimmora
