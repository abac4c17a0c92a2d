#pragma once

namespace glimmora {

// The steps that play the award contest as a child would: "tap signs" taps the centre button whenever a good sign
// stands in the middle of the ring, "until board" plays on until the results board responds and fails when a score
// changes after the time is up, and "expect stars", "expect verdict" and "expect ranking" read the board.
void AddContestSteps();

}  // namespace glimmora
