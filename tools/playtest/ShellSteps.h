#pragma once

namespace glimmora {

class Playtest;

// The steps that know the game's scenes, buttons, labels and sound: "until scene", "press", "until text",
// "expect scene", "expect popularity", "expect hidden", "expect indicator", "expect sound" and "expect silence".
void AddShellSteps();

// Tells the monkey where the game's buttons are and when a switch runs.
void AddShellHooks(Playtest& test);

}  // namespace glimmora
