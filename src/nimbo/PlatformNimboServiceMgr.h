#pragma once

#include "nimbo/INimboServiceManager.h"

namespace glimmora {

// What the three platform managers share: each getter asks the root manager again, so that a feature that holds only
// the platform manager reaches the same services as everybody else.
class PlatformNimboServiceMgr : public INimboServiceManager {
 public:
  explicit PlatformNimboServiceMgr(INimboServiceManager& root) : mRoot(root) {}

  INimboAppLifeCycleManager* GetAppLifecycleManager() override { return mRoot.GetAppLifecycleManager(); }
  INimboLocationManagerService* GetLocationManagerService() override { return mRoot.GetLocationManagerService(); }
  INimboGameLevelData* GetGameLevelDataService() override { return mRoot.GetGameLevelDataService(); }
  INimboRewardedAds* GetRewardedAdsService() override { return mRoot.GetRewardedAdsService(); }
  INimboSplash* GetSplashService() override { return mRoot.GetSplashService(); }
  INimboBanners* GetBannersService() override { return mRoot.GetBannersService(); }
  INimboAnalytics* GetAnalyticsService() override { return mRoot.GetAnalyticsService(); }
  INimboAppsFlyer* GetAppsFlyerService() override { return nullptr; }
  INimboServiceManager* GetImplementation() override { return this; }
  std::optional<std::string> ConfigJson() override { return mRoot.ConfigJson(); }
  bool NativeNimboStarted() override { return mRoot.NativeNimboStarted(); }
  std::optional<std::string> GetAppID() override { return std::nullopt; }
  void SetLanguage(const std::string& /*language*/) override {}
  void ReportLevel(int /*level*/) override {}
  void SetSceneName(const std::string& /*sceneName*/) override {}
  void AppIsReady() override {}
  bool OnBackPressed() override { return false; }
  JavaRef JavaClass() override { return nullptr; }

  // The life-cycle service's resume state, and its pause.
  virtual AppLifeCycleResumeState OnResume();
  virtual void OnPaused();

 protected:
  INimboServiceManager& Root() { return mRoot; }

 private:
  INimboServiceManager& mRoot;
};

// Starts the SDK through its Java classes and keeps its service-manager object, from which the Android features fetch
// theirs.
class AndroidNimboServiceMgr final : public PlatformNimboServiceMgr {
 public:
  static constexpr char kServiceManagerClass[] = "com.wendle.nimbokit.core.ServiceManager";

  using PlatformNimboServiceMgr::PlatformNimboServiceMgr;

  // A Java failure of the two static calls reaches the caller.
  bool Setup(const std::optional<std::string>& configJson, const std::optional<std::string>& language) override;
  std::string GetStore() override { return "google"; }
  void SetLanguage(const std::string& language) override;
  void ReportLevel(int level) override;
  void SetSceneName(const std::string& sceneName) override;
  // Made at the first read and kept.
  JavaRef JavaClass() override;

  // Null until the start succeeded.
  JavaRef GetVelkinJavaObject() const { return _serviceManagerJavaObject; }

 private:
  JavaRef _serviceManagerJavaObject;
  JavaRef _serviceManagerJavaClass;
};

// The iOS library is not part of this build: nothing starts.
class IphoneNimboServiceMgr final : public PlatformNimboServiceMgr {
 public:
  static constexpr char NIMBO_IPHONE_STORE[] = "apple";
  static constexpr char kPlaceholderAppId[] = "000000000";

  using PlatformNimboServiceMgr::PlatformNimboServiceMgr;

  bool Setup(const std::optional<std::string>& /*configJson*/,
             const std::optional<std::string>& /*language*/) override {
    return false;
  }
  std::string GetStore() override { return NIMBO_IPHONE_STORE; }
  std::optional<std::string> GetAppID() override { return kPlaceholderAppId; }
};

// The desktop editor, where no SDK runs.
class VelkinEditorNimboServiceMgr final : public PlatformNimboServiceMgr {
 public:
  using PlatformNimboServiceMgr::PlatformNimboServiceMgr;

  bool Setup(const std::optional<std::string>& configJson, const std::optional<std::string>& language) override;
  std::string GetStore() override { return "google"; }
  AppLifeCycleResumeState OnResume() override;
  void OnPaused() override;
};

}  // namespace glimmora
