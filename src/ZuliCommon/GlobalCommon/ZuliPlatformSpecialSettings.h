#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/World.h"

namespace glimmora::ZuliCommon::GlobalCommon {

enum class ZuliLanguage { English, ChineseSimplified, Japanese, Korean, ChineseTraditional };
// The stores that the game can come from.
enum class ZuliPlatform { Unknown, iOS, Amazon, GooglePlay, WP8 };  // NOLINT(readability-identifier-naming)

// What depends on the device and the store. The device class is read from the screen's height at every call.
class ZuliPlatformSpecialSettings {
 public:
  static constexpr int kLowEndHeightBelow = 600;
  static constexpr int kHighEndHeightAbove = 1024;
  static constexpr char kLowEndDeviceAssetSuffix[] = "_1x";
  static constexpr char kHighEndDeviceAssetSuffix[] = "_4x";
  // The setting that names the store's web host.
  static constexpr char kStoreHostSetting[] = "store_host";

  static bool IsLowEndDevice() { return ScreenHeight() < kLowEndHeightBelow; }
  static bool IsLowResolutionDevice() { return IsLowEndDevice(); }
  static bool IsHighEndDevice() { return ScreenHeight() > kHighEndHeightAbove; }
  static bool IsHighResolutionDevice() { return IsHighEndDevice(); }
  // "_1x" on a low-end screen, "_4x" on a high-end one, else empty.
  static std::string DeviceAssetSuffix();
  static std::string LowEndDeviceAssetSuffix() { return kLowEndDeviceAssetSuffix; }
  static std::string HightEndDeviceAssetSuffix() { return kHighEndDeviceAssetSuffix; }

  // The resource with the device's suffix, else the plain one; null when neither is there.
  template <class T>
  static std::shared_ptr<T> LoadResourceMatchDevice(const std::string& name) {
    const std::string suffix = DeviceAssetSuffix();
    if (!suffix.empty()) {
      if (auto matched = Resources().Find<T>(name + suffix)) return matched;
    }
    return Resources().Find<T>(name);
  }

  static std::string UUID();
  static bool IsVideoSupported() { return false; }
  static bool IsIOS5();
  static bool CameraDeviceIsAvailable() { return true; }
  static std::string EmbeddedPathProtocalHeader();
  static std::string AssetEmbeddedRootUrl();
  static std::string LocalPathProtocalHeader() { return "file://"; }
  static std::string DefaultImageFormat() { return "png"; }

  static ZuliPlatform Platform() { return ZuliPlatform::GooglePlay; }
  static ZuliLanguage Language();
  // From a language code such as "zh_CN" or "en-US".
  static ZuliLanguage LanguageOfCode(const std::string& code);

  static bool IsAppInstalled(const std::string& pAppPackageName, const std::string& pAppUrlScheme);
  static bool CanOpenUrl(const std::string& pUrl);
  // Outside the game on a small screen, when forced or off Android; else in the in-app web view.
  static void OpenUrl(const std::string& pUrl, bool pForceOutSide);
  // Empty when the package name is, or when the store's host is not set.
  static std::string AppStoreUrl(const std::string& pAppPackageName, const std::string& pAppId);
  static std::string AppStoreDeepUrl(const std::string& /*pAppPackageName*/, const std::string& /*pAppId*/) {
    return {};
  }
  static void ShowAppInStore(const std::string& pUrl, const std::string& pDeepUrl, const std::string& pAppId);
  static void ShowAppInStore(const std::string& pAppPackageName, const std::string& pAppId);
};

}  // namespace glimmora::ZuliCommon::GlobalCommon
