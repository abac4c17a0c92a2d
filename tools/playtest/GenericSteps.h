#pragma once

namespace glimmora {

class Playtest;

// The steps that need nothing of the game's own types: waits, touches, the back key, dialogs, shots and reports.
void AddGenericSteps();

// Random touches and back keys for that long, from the seed. See `MonkeyHooks` for what it learns of the game.
void RunMonkey(Playtest& test, float seconds);

}  // namespace glimmora
