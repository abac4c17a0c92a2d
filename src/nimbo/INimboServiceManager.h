#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/ConcurrentEvent.h"
#include "engine/platform/Java.h"
#include "nimbo/NimboTypes.h"

namespace glimmora {

class INimboAppLifeCycleManager;
class INimboLocationManagerService;
class INimboRewardedAds;
class INimboBanners;
class INimboAnalytics;
class INimboAppsFlyer;
// No feature of this build offers these two; their getters answer null.
class INimboGameLevelData;
class INimboSplash;

// Every service of the bridge hears once that the native SDK has started.
class INimboService {
 public:
  virtual ~INimboService() = default;
  virtual void nimboStartedEvent() = 0;
};

using ResumeEvent = ConcurrentEvent<AppLifeCycleResumeState>;

// The bridge's root manager and the platform managers beneath it share this face. Texts that may be null are
// optional.
class INimboServiceManager {
 public:
  virtual ~INimboServiceManager() = default;

  // Nobody raises it: the game listens to the event hub's resume event instead.
  ResumeEvent onResumeEvent;

  // The platform managers take the configuration first; the root manager's own `Setup` takes the language first.
  virtual bool Setup(const std::optional<std::string>& configJson, const std::optional<std::string>& language) = 0;
  virtual INimboAppLifeCycleManager* GetAppLifecycleManager() = 0;
  virtual INimboLocationManagerService* GetLocationManagerService() = 0;
  virtual INimboGameLevelData* GetGameLevelDataService() = 0;
  virtual INimboRewardedAds* GetRewardedAdsService() = 0;
  virtual INimboSplash* GetSplashService() = 0;
  virtual INimboBanners* GetBannersService() = 0;
  virtual INimboAnalytics* GetAnalyticsService() = 0;
  virtual INimboAppsFlyer* GetAppsFlyerService() = 0;
  virtual INimboServiceManager* GetImplementation() = 0;
  virtual std::string GetStore() = 0;
  virtual std::optional<std::string> GetAppID() = 0;
  virtual std::optional<std::string> ConfigJson() = 0;
  virtual void SetLanguage(const std::string& language) = 0;
  virtual void ReportLevel(int level) = 0;
  virtual void AppIsReady() = 0;
  virtual bool OnBackPressed() = 0;
  virtual void SetSceneName(const std::string& sceneName) = 0;
  virtual bool NativeNimboStarted() = 0;
  // The SDK's class of static calls, or null.
  virtual JavaRef JavaClass() = 0;
};

}  // namespace glimmora
