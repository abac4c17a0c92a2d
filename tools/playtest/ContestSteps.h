#pragma once

namespace glimmora {

// The steps that play the award contest as a child would: "tap signs" taps the centre button whenever a good sign
// stands in the middle of the ring, "expect stars" and "expect verdict" read the results board.
void AddContestSteps();

}  // namespace glimmora
