#pragma once

namespace glimmora {

class Playtest;

// The steps that know the game's scenes, buttons and labels: "until scene", "press", "until text", "expect scene",
// "expect popularity", "expect hidden", "expect indicator", and "restart", which closes the game and starts it again in
// the same home.
void AddShellSteps();

// Tells the monkey where the game's buttons are and when a switch runs.
void AddShellHooks(Playtest& test);

}  // namespace glimmora
