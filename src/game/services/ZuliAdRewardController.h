#pragma once

#include <functional>

#include "engine/core/ConcurrentEvent.h"
#include "engine/core/SceneObject.h"
#include "nimbo/NimboTypes.h"

namespace glimmora {

class INimboLocationManagerService;

// The game's one client of the publisher's SDK: it starts the bridge, shows the interstitials at session start and
// between scenes, opens the more-apps shelf, and keeps the game quiet while SDK content covers it.
class ZuliAdRewardController final : public Component {
 public:
  static constexpr char kSessionStartKey[] = "sessionStart";
  static constexpr char kInterstitialKey[] = "sceneTransitions";
  static constexpr char kMoreAppsKey[] = "moreApps";
  static constexpr char kObjectName[] = "ZuliAdRewardController";

  static Ref<ZuliAdRewardController> SharedController();

  void InitAdReward();
  // True when the location was ready and the SDK showed it.
  bool InterstitialShow(const std::string& location);
  bool AppShelfLocationIsReady(const std::string& location);
  void AppShelfShow(const std::string& location);

  // Set when the transition location closes or fails; the scene switch clears it and waits for it.
  bool mInterstitialEnd = false;
  bool IsAppShelfLocationSucceed = false;
  // Called when a transition interstitial closes; the main controller hands down what it does then.
  std::function<void()> onInterstitialClosed;

 protected:
  void OnDisable() override;

 private:
  void Subscribe();
  void OnNimboReady();
  void onNimboResumeEvent(AppLifeCycleResumeState state);
  void OnLocationLoaded(const std::string& location);
  void OnLocationFailed(const std::string& location, const std::string& message);
  void OnShown(const std::string& location);
  void OnClosed(const std::string& location);
  void OnShownFailed(const std::string& location);

  INimboLocationManagerService* _locationManager = nullptr;
  std::vector<Subscription> mSubscriptions;
};

}  // namespace glimmora
