/*
 * Forwards the shell's advert calls to the shared controller and adds the pause that follows a
 * closed transition advert.
 */
#include "game/shell/GameAdPlacements.h"

#include "engine/core/World.h"
#include "game/services/ZuliAdRewardController.h"
#include "game/shell/GameData.h"

namespace glimmora {
namespace {

constexpr float kInterstitialPauseSeconds = 60;

// The controller is made on demand, so even a plain query through here can create it.
ZuliAdRewardController& Placements() { return *ZuliAdRewardController::SharedController(); }

}  // namespace

// The callback is set first, so a close reported during the setup is not missed. A close at 200 s
// stores 260 as the finish time.
void GameAdPlacements::InitAdReward() {
  // A closed transition advert keeps the next one away for a while.
  Placements().onInterstitialClosed = [] {
    GameData::SharedData().mInterstitialsFinishedTime = TimeSinceStart() + kInterstitialPauseSeconds;
  };
  Placements().InitAdReward();
}

bool GameAdPlacements::InterstitialShow(const std::string& location) { return Placements().InterstitialShow(location); }

// Returns the controller's own flag by reference, so the scene switch can clear it before it
// waits.
bool& GameAdPlacements::InterstitialEnd() { return Placements().mInterstitialEnd; }

bool GameAdPlacements::IsAppShelfLocationSucceed() { return Placements().IsAppShelfLocationSucceed; }

bool GameAdPlacements::AppShelfLocationIsReady(const std::string& location) {
  return Placements().AppShelfLocationIsReady(location);
}

void GameAdPlacements::AppShelfShow(const std::string& location) { Placements().AppShelfShow(location); }

}  // namespace glimmora
