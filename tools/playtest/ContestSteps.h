#pragma once

namespace glimmora {

// The steps that play the award contest as a child would: "tap signs" taps the centre button whenever a good sign
// stands in the middle of the ring, "until board" plays on until the results board responds and fails when a score
// changes after the time is up, "expect stars", "expect verdict" and "expect ranking" read the board, "expect
// contestants standing" finds all three at ease in the contest's idle set, and "note
// outfit" and "expect outfit noted" compare what the heroine wears, and what shows of it, before and after.
void AddContestSteps();

}  // namespace glimmora
