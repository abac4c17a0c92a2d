/*
 * Creates the one shared manager and serves what needs no waiting: settings, language, links,
 * analytics events, cameras and the busy indicator. ShareManager makes the object and reads the
 * device settings before handing it out, so the links and the analytics key are in place when a
 * caller runs Init. Init then picks the language and starts promotion and analytics, and Clean
 * ends the analytics session. An empty store link is a valid state, which the methods that build
 * texts from it allow for.
 */
#include "game/services/GamePluginManager.h"

#include "ZuliCommon/EmbeddedAdvertising/ZuliAdController.h"
#include "ZuliCommon/GlobalCommon/ZuliCommonAndroid.h"
#include "ZuliCommon/GlobalCommon/ZuliPlatformSpecialSettings.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/ui/Localization.h"
#include "game/services/BusyOverlay.h"

namespace glimmora {
namespace {

using ZuliCommon::GlobalCommon::ZuliPlatformSpecialSettings;

// The settings file's keys. A host is an address without a trailing slash.
constexpr char kBundleIdentifierKey[] = "app_bundle_identifier";
constexpr char kDeveloperNameKey[] = "store_developer_name";
constexpr char kContestPageKey[] = "contest_page";
constexpr char kSocialAppLinkKey[] = "social_app_link";
constexpr char kSocialWebLinkKey[] = "social_web_link";
constexpr char kAnalyticsKeyKey[] = "analytics_key";
constexpr char kPublisherHostKey[] = "publisher_host";

constexpr std::string_view kDeveloperPagePath = "/store/apps/developer?id=";
constexpr std::string_view kPrivacyPagePath = "/privacy_policy_none_multiview.html";
constexpr std::string_view kTermsPagePath = "/terms_of_use_none_multiview.html";

constexpr int kTallScreenAbove = 1024;
constexpr float kTallScreenPhotoScale = 0.5f;

// Held for the class rather than by an instance, because a newly made manager must be able to find
// out in OnWake that another one exists.
struct ClassState {
  Ref<GamePluginManager> instance;
  bool initialized = false;
};

// substr cuts the count to what is there, so a text shorter than the start simply compares
// unequal.
bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

const char* TableOf(GameLanguage language) {
  switch (language) {
    case GameLanguage::ChineseSimplified:
      return "language_zh_hans";
    case GameLanguage::Japanese:
      return "language_ja";
    case GameLanguage::Korean:
      return "language_ko";
    case GameLanguage::ChineseTraditional:
      return "language_zh_hant";
    case GameLanguage::Russia:
      return "language_ru";
    default:
      return "language_en";
  }
}

GameLanguage LanguageOfSystem(SystemLanguage language) {
  switch (language) {
    // The system value does not tell the two scripts apart here, so this path never yields
    // ChineseTraditional; only a language code does.
    case SystemLanguage::Chinese:
      return GameLanguage::ChineseSimplified;
    case SystemLanguage::Japanese:
      return GameLanguage::Japanese;
    case SystemLanguage::Korean:
      return GameLanguage::Korean;
    case SystemLanguage::Russian:
      return GameLanguage::Russia;
    default:
      return GameLanguage::English;
  }
}

}  // namespace

Ref<GamePluginManager> GamePluginManager::ShareManager() {
  ClassState& state = Shared<ClassState>();
  if (!state.instance) {
    // The instance is recorded only after AddComponent returns. OnWake destroys its object when an
    // instance is already recorded, so recording it earlier would make the first manager remove
    // itself.
    const Ref<GamePluginManager> made = SceneObject::Create(kObjectName)->AddComponent<GamePluginManager>();
    state.instance = made;
    made->InitAppSettings();
  }
  return state.instance;
}

void GamePluginManager::OnWake() {
  // A second manager takes its whole object with it. The return matters: past DestroyNow this
  // component must not touch its members or add an overlay.
  if (Shared<ClassState>().instance) {
    DestroyNow(&Object());
    return;
  }
  Object().KeepAcrossLevels();
  // Start and StopActivityIndicator use this overlay without a null check, so they rely on OnWake
  // having run.
  mIndicator = Object().AddComponent<BusyOverlay>();
  LogInfo("Application.streamingAssetsPath: {}", CurrentDevice().Facts().streamingFolder);
}

void GamePluginManager::OnStart() { PrepareNativeDialogs(); }

void GamePluginManager::InitAppSettings() {
  const Device& device = CurrentDevice();
  mAppLinkUrl = ZuliPlatformSpecialSettings::AppStoreUrl(device.Setting(kBundleIdentifierKey), {});
  mAppContestLinkUrl = device.Setting(kContestPageKey);
  const std::string developer = device.Setting(kDeveloperNameKey);
  // Without a developer name the link stays empty, which makes IsMoreGameEnabled answer false. The
  // name is percent-encoded because it becomes a query value, where a space or an ampersand would
  // break the address.
  mAppMoreGamesLinkUrl = developer.empty()
                             ? ""
                             : device.Address(ZuliPlatformSpecialSettings::kStoreHostSetting,
                                              std::string(kDeveloperPagePath) + PercentEncoded(developer));
  mLastAlbumImageId = 0;
  mFlurryApiKey = device.Setting(kAnalyticsKeyKey);
  mAppLikeFacebookAppUrl = device.Setting(kSocialAppLinkKey);
  mAppLikeFacebookWebUrl = device.Setting(kSocialWebLinkKey);
  CheckWebCamDeviceAvailable();
}

void GamePluginManager::Init() {
  bool& initialized = Shared<ClassState>().initialized;
  if (initialized) return;
  // Set before the work starts, so that a repeated call returns early and does not start the
  // promotion or the session twice.
  initialized = true;
  InitLanguage();
  // The cross-promotion billboard and the app-shelf icon are started here, as children of this object.
  const std::string index = CurrentDevice().Address("promotion_host", "/velkin_more_apps/index.json");
  ZuliCommon::EmbeddedAdvertising::ZuliAdController::InitAd(index);
  ZuliCommon::EmbeddedAdvertising::ZuliAdController::SharedController()->Trans().SetParent(Ref<Transform>(&Trans()));
  ZuliCommon::EmbeddedAdvertising::ZuliAppShelfIconController::InitAd(index);
  ZuliCommon::EmbeddedAdvertising::ZuliAppShelfIconController::SharedController()->Trans().SetParent(
      Ref<Transform>(&Trans()));
  ZuliCommonAndroid::InitApp();
  // Needs the key that InitAppSettings has read.
  ZuliCommonAndroid::FlurryStartSession(mFlurryApiKey);
}

// The initialized flag stays set, so calling Init afterwards does not open another session.
void GamePluginManager::Clean() { ZuliCommonAndroid::FlurryEndSession(); }

// The region decides for Chinese: "zh_CN" is simplified, while codes starting with "zh_TW" or
// "zh_HK" are traditional. For Japanese and Korean the first two letters suffice, so "ja" and
// "ja_JP" give the same result. An empty or unlisted code such as "fr_FR" falls through to
// English.
GameLanguage GamePluginManager::LanguageOfCode(std::string_view code) {
  if (code == "zh_CN") return GameLanguage::ChineseSimplified;
  if (StartsWith(code, "ja")) return GameLanguage::Japanese;
  if (StartsWith(code, "ko")) return GameLanguage::Korean;
  if (StartsWith(code, "zh_TW") || StartsWith(code, "zh_HK")) return GameLanguage::ChineseTraditional;
  if (code == "ru") return GameLanguage::Russia;
  return GameLanguage::English;
}

// Android reports a code with a region, other platforms a SystemLanguage value. Both end in
// mLanguage, which must be set before the text table is selected from it.
void GamePluginManager::InitLanguage() {
  mLanguage = IsAndroid() ? LanguageOfCode(ZuliCommonAndroid::GetCurrentLanguage())
                          : LanguageOfSystem(CurrentDevice().Facts().language);
  Shared<Localization>().SelectTable(TableOf(mLanguage));
}

bool GamePluginManager::BackKeyIsTouched() const { return Shared<Input>().BackReleased(); }

float GamePluginManager::ScreenshotScaleRatio() const {
  // The limit itself is not tall: a height of 1024 gives 1, and 1920 gives 0.5.
  return World::Current().ScreenHeight() > kTallScreenAbove ? kTallScreenPhotoScale : 1.f;
}

// A build without a store page shares the game's name alone, rather than an empty link.
std::string GamePluginManager::AppLink() const {
  const std::string name = Localized("txt_app_display_name");
  return mAppLinkUrl.empty() ? name : name + " : " + mAppLinkUrl;
}

std::string GamePluginManager::AppHyperlink() const {
  const std::string name = "(" + Localized("txt_app_display_name") + ")";
  // The name in parentheses becomes the text of an HTML link, or stays plain text when there is no
  // store address.
  return mAppLinkUrl.empty() ? name : "<a href=\"" + mAppLinkUrl + "\">" + name + "</a>";
}

void GamePluginManager::ShowForParents() const {
  ZuliPlatformSpecialSettings::OpenUrl(CurrentDevice().Address(kPublisherHostKey, kPrivacyPagePath), false);
}

void GamePluginManager::ShowTermsOfUse() const {
  ZuliPlatformSpecialSettings::OpenUrl(CurrentDevice().Address(kPublisherHostKey, kTermsPagePath), false);
}

void GamePluginManager::WebViewShowContest() const { ZuliPlatformSpecialSettings::OpenUrl(mAppContestLinkUrl, false); }

void GamePluginManager::WebViewShowMoreGames() const {
  // The address may be empty; IsMoreGameEnabled tells callers so beforehand.
  ZuliPlatformSpecialSettings::OpenUrl(mAppMoreGamesLinkUrl, kIsAmazonAppStore);
}

void GamePluginManager::WebViewShowFacebook() const {
  WebViewShowAppUrl(mAppLikeFacebookAppUrl, mAppLikeFacebookWebUrl);
}

// Prefers the installed app and falls back to the web page when the device cannot open the app's
// address.
void GamePluginManager::WebViewShowAppUrl(const std::string& appUrl, const std::string& webUrl) const {
  if (ZuliPlatformSpecialSettings::CanOpenUrl(appUrl)) {
    ZuliPlatformSpecialSettings::OpenUrl(appUrl, true);
  } else {
    ZuliPlatformSpecialSettings::OpenUrl(webUrl, false);
  }
}

// Starts a timed event. EndActivitiesTimeCountNotWithPara has to be given the same name to end it.
void GamePluginManager::ActivitiesTimeCountNotWithPara(const std::string& events) const {
  LogInfo("ActivitiesTimeCount");
  ZuliCommonAndroid::LogEventTimedNotWithPara(events, true);
}

void GamePluginManager::EndActivitiesTimeCountNotWithPara(const std::string& events) const {
  LogInfo("EndActivitiesTimeCount");
  ZuliCommonAndroid::EndTimedEventNotWithPara(events);
}

void GamePluginManager::ActivitiesNumberCountNotWithPara(const std::string& events) const {
  LogInfo("ActivitiesNumberCount");
  ZuliCommonAndroid::LogEventNotWithPara(events);
}

void GamePluginManager::ActivitiesNumberCount(const std::string& events,
                                              const std::vector<std::string>& parameters) const {
  LogInfo("ActivitiesNumberCount");
  ZuliCommonAndroid::LogEvent(events, parameters);
}

void GamePluginManager::ActivitiesTimeCount(const std::vector<std::string>& parameters) const {
  LogInfo("ActivitiesTimeCount");
  ZuliCommonAndroid::LogEventTimed("Time on Scene", parameters, true);
}

void GamePluginManager::EndActivitiesTimeCount(const std::vector<std::string>& /*parameters*/) const {
  LogInfo("EndActivitiesTimeCount");
  ZuliCommonAndroid::EndTimedEvent("Button Time");
}

// The first camera listed for each side wins: with front A, back B and back C the names become A
// and B. Names already found are kept on a repeated call, and a side without a camera keeps its
// empty name.
void GamePluginManager::CheckWebCamDeviceAvailable() {
  for (const CameraInfo& camera : CurrentDevice().Cameras()) {
    if (camera.frontFacing) {
      if (mForeWebCamDeviceName.empty()) mForeWebCamDeviceName = camera.name;
    } else if (mBackWebCamDeviceName.empty()) {
      mBackWebCamDeviceName = camera.name;
    }
  }
}

// True for every model except those containing "Amazon KF", among which "KFJW" is again an
// exception: "Amazon KFTT" gives false and "Amazon KFJWI" gives true. The back camera knows no
// such exception, so it is reversed on both.
bool GamePluginManager::FrontFacingCameraIsReversed() const {
  const std::string& model = CurrentDevice().Facts().model;
  return !Contains(model, "Amazon KF") || Contains(model, "KFJW");
}

bool GamePluginManager::BackFacingCameraIsReversed() const {
  return Contains(CurrentDevice().Facts().model, "Amazon KF");
}

// Switches three things together: the flag callers can query, the overlay and the device's own
// indicator. Starts are not counted, so a second one replaces the text and a single stop ends them
// all.
void GamePluginManager::StartActivityIndicator(std::string text) {
  mIndicatorIsShowing = true;
  mIndicator->Show(std::move(text));
  CurrentDevice().ShowBusyIndicator(true);
}

void GamePluginManager::StopActivityIndicator() {
  mIndicatorIsShowing = false;
  mIndicator->Hide();
  CurrentDevice().ShowBusyIndicator(false);
}

// The duration has no effect; the toast is a short one whatever is passed.
void GamePluginManager::ShowPromptMessage(const std::string& message, float /*duration*/) const {
  CurrentDevice().Dialogs().ShowToast(message, ToastLength::Short);
}

}  // namespace glimmora
