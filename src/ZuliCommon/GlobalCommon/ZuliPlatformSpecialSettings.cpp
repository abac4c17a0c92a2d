/*
 * Answers questions about the device, its language and its links by reading the current device
 * afresh at each call, with no state of its own. Screen height picks the asset suffix and also
 * helps decide where a link opens. Android takes its own path for the language and for testing
 * links, while other platforms use the device's facts or the link's text. Showing an app in the
 * store chains these steps: build the address, test the deep link, then open one of the two.
 */
#include "ZuliCommon/GlobalCommon/ZuliPlatformSpecialSettings.h"

#include "ZuliCommon/GlobalCommon/ZuliCommonAndroid.h"
#include "engine/core/Text.h"
#include "engine/platform/Device.h"

namespace glimmora::ZuliCommon::GlobalCommon {
namespace {

constexpr std::string_view kIPhoneSystemPrefix = "iPhone OS ";
constexpr std::string_view kStorePagePath = "/store/apps/details?id=";

// substr clamps to the text's length, so a text shorter than the start compares unequal instead of
// reading past its end.
bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

}  // namespace

std::string ZuliPlatformSpecialSettings::DeviceAssetSuffix() {
  // Heights from 600 to 1024, both included, match neither test and get no suffix; 599 gives "_1x"
  // and 1025 gives "_4x".
  if (IsLowEndDevice()) return kLowEndDeviceAssetSuffix;
  if (IsHighEndDevice()) return kHighEndDeviceAssetSuffix;
  return {};
}

std::string ZuliPlatformSpecialSettings::UUID() { return CurrentDevice().Facts().uniqueId; }

bool ZuliPlatformSpecialSettings::IsIOS5() {
  const std::string system = Replaced(CurrentDevice().Facts().operatingSystem, kIPhoneSystemPrefix, "");
  // "iPhone OS 5.1" has become "5.1" here. The empty test must come first, since front() on an
  // empty string is undefined.
  return !system.empty() && system.front() == '5';
}

std::string ZuliPlatformSpecialSettings::EmbeddedPathProtocalHeader() {
  switch (CurrentDevice().Facts().platform) {
    case glimmora::Platform::MacEditor:
    case glimmora::Platform::WindowsEditor:
    case glimmora::Platform::IPhone:
    case glimmora::Platform::WindowsPhone:
      return "file://";
    default:
      return {};
  }
}

std::string ZuliPlatformSpecialSettings::AssetEmbeddedRootUrl() {
  return EmbeddedPathProtocalHeader() + CurrentDevice().Facts().streamingFolder + "/";
}

ZuliLanguage ZuliPlatformSpecialSettings::LanguageOfCode(const std::string& code) {
  // This code must match whole, while the others match by their start, so "ja" and "ja_JP" both
  // give Japanese. Codes that match nothing fall back to English.
  if (code == "zh_CN") return ZuliLanguage::ChineseSimplified;
  if (StartsWith(code, "ja")) return ZuliLanguage::Japanese;
  if (StartsWith(code, "ko")) return ZuliLanguage::Korean;
  if (StartsWith(code, "zh_TW") || StartsWith(code, "zh_HK")) return ZuliLanguage::ChineseTraditional;
  return ZuliLanguage::English;
}

// Off Android, Chinese is reported as simplified; the traditional value can come only from an
// Android language code.
ZuliLanguage ZuliPlatformSpecialSettings::Language() {
  if (IsAndroid()) return LanguageOfCode(ZuliCommonAndroid::GetCurrentLanguage());
  switch (CurrentDevice().Facts().language) {
    case SystemLanguage::Chinese:
      return ZuliLanguage::ChineseSimplified;
    case SystemLanguage::Japanese:
      return ZuliLanguage::Japanese;
    case SystemLanguage::Korean:
      return ZuliLanguage::Korean;
    default:
      return ZuliLanguage::English;
  }
}

bool ZuliPlatformSpecialSettings::IsAppInstalled(const std::string& pAppPackageName,
                                                 const std::string& /*pAppUrlScheme*/) {
  return !pAppPackageName.empty() && ZuliCommonAndroid::IsAppInstalled(pAppPackageName);
}

bool ZuliPlatformSpecialSettings::CanOpenUrl(const std::string& pUrl) {
  if (pUrl.empty()) return false;
  if (IsAndroid()) return ZuliCommonAndroid::CanOpenUrl(pUrl);
  // Judged by the text alone, and case matters; nothing is asked of the device.
  return StartsWith(pUrl, "http://") || StartsWith(pUrl, "https://");
}

void ZuliPlatformSpecialSettings::OpenUrl(const std::string& pUrl, bool pForceOutSide) {
  if (pUrl.empty()) return;
  if (IsLowEndDevice() || pForceOutSide || !IsAndroid()) {
    CurrentDevice().OpenUrl(pUrl);
  } else {
    CurrentDevice().Dialogs().ShowWebView(pUrl);
  }
}

std::string ZuliPlatformSpecialSettings::AppStoreUrl(const std::string& pAppPackageName,
                                                     const std::string& /*pAppId*/) {
  if (pAppPackageName.empty()) return {};
  return CurrentDevice().Address(kStoreHostSetting, std::string(kStorePagePath) + pAppPackageName);
}

void ZuliPlatformSpecialSettings::ShowAppInStore(const std::string& pUrl, const std::string& pDeepUrl,
                                                 const std::string& /*pAppId*/) {
  // An empty deep link fails this test, so the web address is used. If that is empty too, OpenUrl
  // does nothing.
  if (CanOpenUrl(pDeepUrl)) {
    OpenUrl(pDeepUrl, true);
  } else {
    OpenUrl(pUrl, false);
  }
}

void ZuliPlatformSpecialSettings::ShowAppInStore(const std::string& pAppPackageName, const std::string& pAppId) {
  // The empty deep link sends this overload to the store page's address, which is not forced
  // outside the game.
  ShowAppInStore(AppStoreUrl(pAppPackageName, pAppId), {}, pAppId);
}

}  // namespace glimmora::ZuliCommon::GlobalCommon
