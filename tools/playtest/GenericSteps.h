#pragma once

namespace glimmora {

class Playtest;

// The steps that need nothing of the game's own types: waits, touches, the back key, dialogs, shots and reports.
void AddGenericSteps();

// Random touches and back keys for that long, from the seed. See `MonkeyHooks` for what it learns of the game. One
// that rushes taps buttons, the back key and the heroine in quick succession for the first seconds of each new scene
// and while panels move, where a scene is half in or half out.
void RunMonkey(Playtest& test, float seconds, bool rushes);

}  // namespace glimmora
