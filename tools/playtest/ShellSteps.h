#pragma once

namespace glimmora {

class Playtest;

// The steps that know the game's scenes and buttons: "until scene", "press", "expect scene", "expect popularity".
void AddShellSteps();

// Tells the monkey where the game's buttons are and when a switch runs.
void AddShellHooks(Playtest& test);

}  // namespace glimmora
