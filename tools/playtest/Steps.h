#pragma once

namespace glimmora {

// Makes every step that a script may use known to the runner.
void AddAllSteps();

}  // namespace glimmora
