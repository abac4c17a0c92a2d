#pragma once

#include <array>
#include <memory>

#include "nimbo/INimboServiceManager.h"
#include "nimbo/NimboUtils.h"
#include "nimbo/PlatformNimboServiceMgr.h"

namespace glimmora {

class INimboCrashTool;
class INimboExternalConfiguration;
class INimboAudience;
class INimboConsent;
class INimboSocial;
class INimboNativeCampaign;
class INimboSingular;

// Services that this build lacks; only their names are known.
class INimboCrossDevicePersistency : public INimboService {
 public:
  virtual void OnStoreChangeResponse(CDPResponse response) = 0;
};
class INimboRateUs : public INimboService {};
class INimboShare : public INimboService {};
class INimboGameLevelData : public INimboService {};
class INimboSplash : public INimboService {};

// The one way from the game to the publisher's SDK. It reads the configuration, runs the expansion-file gate, makes
// the feature services by their type names, starts the SDK and then hands the services out.
class NIMBOMgr final : public INimboServiceManager {
 public:
  // One slot for each service, in the order in which `Setup` makes them; the last two only when asked.
  enum class Slot {
    AppLifeCycle,
    CrossDevicePersistency,
    RateUs,
    Share,
    Social,
    Audience,
    ExternalConfiguration,
    Analytics,
    LocationManager,
    RewardedAds,
    GameLevelData,
    Splash,
    Banners,
    CrashTool,
    NativeCampaign,
    Singular,
    Consent,
    AppsFlyer,
    Count
  };
  using Constructor = std::function<std::shared_ptr<INimboService>(INimboServiceManager&)>;

  // Null on a platform that the bridge does not support, which is tried again at the next access.
  static NIMBOMgr* Instance();
  // The manager when one has been made, null otherwise; it never tries to make one.
  static NIMBOMgr* Existing();
  NIMBOMgr();
  ~NIMBOMgr() override;

  bool Setup(const std::optional<std::string>& language, const std::optional<std::string>& configJson) override;

  INimboAppLifeCycleManager* GetAppLifecycleManager() override;
  INimboLocationManagerService* GetLocationManagerService() override;
  INimboGameLevelData* GetGameLevelDataService() override;
  INimboRewardedAds* GetRewardedAdsService() override;
  INimboSplash* GetSplashService() override;
  INimboBanners* GetBannersService() override;
  INimboAnalytics* GetAnalyticsService() override;
  INimboAppsFlyer* GetAppsFlyerService() override;
  INimboCrashTool* GetCrashMonitoringToolService();
  INimboExternalConfiguration* GetExternalConfiguration();
  INimboAudience* GetAudience();
  INimboConsent* GetConsentService();
  INimboCrossDevicePersistency* GetCrossDevicePersistency();
  INimboRateUs* GetRateUs();
  INimboShare* GetShare();
  INimboSocial* GetSocial();
  INimboNativeCampaign* GetNativeCampaign();
  INimboSingular* GetSingular();

  void AppIsReady() override;
  bool OnBackPressed() override;
  INimboServiceManager* GetImplementation() override { return _impl.get(); }
  std::string GetStore() override;
  std::optional<std::string> GetAppID() override;
  std::optional<std::string> ConfigJson() override { return _configJson; }
  void SetLanguage(const std::string& language) override;
  void ReportLevel(int level) override;
  void SetSceneName(const std::string& sceneName) override;
  bool NativeNimboStarted() override { return _nativeNimboStarted; }
  JavaRef JavaClass() override { return nullptr; }

  bool IsSetup() const { return _nimboSetup; }
  bool DebugMode() const { return _debugMode; }
  const NimboLocalConfig* LocalConfig() const { return _nimboLocalConfig.get(); }
  static std::string BundleIdentifier() { return NimboUtils::BundleIdentifier(); }

  static bool isDebugMode(const std::optional<std::string>& configJson);
  // Switches off the features whose packages did not come with the game. Null for a text that is no object.
  static std::optional<std::string> preProcessConfigJsonAccordingToInstalledPkgs(
      const std::optional<std::string>& configJson);

  // The constructors by full type name; a test may replace one.
  static std::map<std::string, Constructor>& ServiceTypes();

 private:
  struct SlotInfo;
  static const SlotInfo& InfoOf(Slot slot);

  template <class T>
  T* Get(Slot slot);
  INimboService* Find(Slot slot);
  std::shared_ptr<INimboService> GettingServiceByReflection(const std::string& serviceName);
  bool RunObbDownloaderIfNeeded();
  void MakeServices();
  void LogNimboVersions();

  std::unique_ptr<PlatformNimboServiceMgr> _impl;
  std::array<std::shared_ptr<INimboService>, static_cast<size_t>(Slot::Count)> _services;
  std::vector<INimboService*> _registeredServices;
  std::optional<std::string> _configJson;
  bool _debugMode = false;
  bool _nimboSetup = false;
  bool _nativeNimboStarted = false;
  bool _silent = true;
  std::unique_ptr<NimboLocalConfig> _nimboLocalConfig;
};

}  // namespace glimmora
