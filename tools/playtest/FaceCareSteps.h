#pragma once

namespace glimmora {

class GameMakeUpSceneManager;
class GameSpaSceneManager;

// The steps that work the spa and the make-up table as a player does: "tap tool", "tap item", "stroke", "shower",
// "place cucumbers", "grab", a finger held across steps, and the expectations on the tools, the hints and her pose.
void AddFaceCareSteps();

// The scene that plays when it is the spa, or the make-up table; null otherwise.
GameSpaSceneManager* CurrentSpa();
GameMakeUpSceneManager* CurrentMakeUp();

}  // namespace glimmora
