#include "game/shell/GameAdPlacements.h"

#include "engine/core/World.h"

namespace glimmora {

namespace {

struct PlacementState {
  bool interstitialEnd = false;
};

}  // namespace

void GameAdPlacements::InitAdReward() {}

bool GameAdPlacements::InterstitialShow(const std::string& /*location*/) { return false; }

bool& GameAdPlacements::InterstitialEnd() { return Shared<PlacementState>().interstitialEnd; }

bool GameAdPlacements::IsAppShelfLocationSucceed() { return false; }

bool GameAdPlacements::AppShelfLocationIsReady(const std::string& /*location*/) { return false; }

void GameAdPlacements::AppShelfShow(const std::string& /*location*/) {}

}  // namespace glimmora
