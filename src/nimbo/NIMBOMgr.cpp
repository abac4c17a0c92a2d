/*
 * Starts the bridge's native SDK and hands out its feature services. The constructor picks the
 * manager for the platform, and most calls that are not about a service go to it. Services live in
 * the slots of a fixed table; Find makes one by its class name when it is first asked for and
 * keeps it. Setup has to begin before any getter can answer. It loads the configuration, makes the
 * services, starts the native side, and only then tells the services of the start.
 */
#include "nimbo/NIMBOMgr.h"

#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/assets/BoundedJson.h"
#include "engine/core/Log.h"
#include "engine/core/Mailbox.h"
#include "engine/core/Text.h"
#include "engine/platform/Device.h"
#include "nimbo/NimboAnalyticsService.h"
#include "nimbo/NimboAppLifeCycleManager.h"
#include "nimbo/NimboAudience.h"
#include "nimbo/NimboBannersService.h"
#include "nimbo/NimboConsent.h"
#include "nimbo/NimboCrashToolService.h"
#include "nimbo/NimboEventSystem.h"
#include "nimbo/NimboExternalConfiguration.h"
#include "nimbo/NimboLocationManagerService.h"
#include "nimbo/NimboNativeCampaign.h"
#include "nimbo/NimboObbDownloader.h"
#include "nimbo/NimboRewardedAds.h"
#include "nimbo/NimboSingular.h"
#include "nimbo/NimboSocialService.h"

namespace glimmora {
namespace {

// Put before a row's typeName, this must give a key of ServiceTypes exactly, or the service is not
// found.
constexpr char kNamespace[] = "Wendle.Plugins.NIMBO.";
constexpr char kModuleName[] = "glimmora-nimbo";
constexpr char kNotSetUp[] = "nimbo setup was not finished yet, nimbo services are not registered !";

template <class Service>
NIMBOMgr::Constructor Make() {
  return [](INimboServiceManager& manager) { return std::make_shared<Service>(manager); };
}

// This works only for a service that implements Service, so a row's typeName and its set-up
// function must belong together.
template <class Service>
bool SetUp(INimboService* service) {
  return dynamic_cast<Service*>(service)->Setup();
}

// The lock guards the making and reading of the one manager, not the calls made on it.
struct ManagerState {
  std::mutex lock;
  std::unique_ptr<NIMBOMgr> instance;
};

// A feature whose set-up the device refuses is not set up; the others go on.
template <class Info>
bool SetUpLogged(const Info& info, INimboService* service) {
  try {
    // Only a JavaFailure becomes false here; other exceptions pass through MakeServices to the
    // caller of Setup.
    return info.setup(service);
  } catch (const JavaFailure& failure) {
    LogError("NIMBOMgr: {} cannot be set up: {}", info.typeName, failure.what());
    return false;
  }
}

}  // namespace

// One row of the service table: what `Setup` does with the slot, and what its getter logs.
struct NIMBOMgr::SlotInfo {
  const char* typeName;
  // Logged by `Setup` when the service is missing or its set-up answers false; null for none.
  const char* setupMessage;
  // Null when there is nothing to set up; being made is then enough for the service to count as
  // ready.
  bool (*setup)(INimboService*);
  // Logged by the getter when nothing was made; null for none.
  const char* getterMessage;
  // Whether the getter says nothing while the set-up has not begun.
  bool quietBeforeSetup = false;
  // This applies to getterMessage only; setupMessage is logged as info.
  LogLevel level = LogLevel::Info;
};

// Rows are found by position, so they must stand in the order of the Slot values. A new slot needs
// its row at the same place, or every later slot gets its neighbour's service name and messages.
const NIMBOMgr::SlotInfo& NIMBOMgr::InfoOf(Slot slot) {
  static const std::array<SlotInfo, static_cast<size_t>(Slot::Count)> kSlots = {{
      {"NimboAppLifeCycleManager", nullptr, &SetUp<INimboAppLifeCycleManager>,
       "Please install NimboAppLifeCycleManager !"},
      {"NimboCrossDevicePersistencyService", "CrossDevicePersistency not initialized !", nullptr,
       "Could not initiate NimboCrossDevicePersistency !"},
      {"NimboRateUsService", "RateUs not initialized !", nullptr, "Could not initiate NimboRateUs !"},
      {"NimboShareService", "Share not initialized !", nullptr, "Could not initiate NimboShare !"},
      {"NimboSocialService", "Social not initialized !", nullptr, "Could not initiate NimboSocialService !"},
      {"NimboAudience", "NIMBO Audience not initialized!", &SetUp<INimboAudience>,
       "Could not initiate NimboAudience !"},
      {"NimboExternalConfiguration", "NIMBO External Configuration not initialized!",
       &SetUp<INimboExternalConfiguration>, "Please install NimboExternalConfiguration !"},
      {"NimboAnalyticsService", "NIMBO Analytics not inititalized  !", nullptr,
       "Please import NIMBOAnalytics.velkinpackage to use Analytics services !", true},
      {"NimboLocationManagerService", "location manager not inititalized  !", &SetUp<INimboLocationManagerService>,
       "Please import Monetization.velkinpackage !"},
      {"NimboRewardedAds", "RewardedAds not initialized !", &SetUp<INimboRewardedAds>,
       "Please import NIMBORewardedAds.velkinpackage !"},
      {"NimboGameLevelDataService", "GLD not initialized !", nullptr, "Please import GameLevelData.velkinpackage !",
       false, LogLevel::Error},
      {"NimboSplashService", "Splash not initialized !", nullptr,
       "Please import Splash.velkinpackage before SetupSplash !"},
      {"NimboBannersService", "Banners not initialized !", &SetUp<INimboBanners>,
       "Please import NIMBOBanners.velkinpackage before Banners setup !"},
      {"NimboCrashToolService", "CrashMonitoringTool not initialized !", nullptr,
       "Please import NIMBOCrashTool.velkinpackage to use CrashMonitoringTool services !", true},
      {"NimboNativeCampaign", "NativeCampaign not initialized !", nullptr, "Could not initiate NimboNativeCampaign !"},
      {"NimboSingular", "Singular not initialized !", nullptr, "Could not initiate NimboSingular !"},
      {"NimboConsent", nullptr, nullptr, nullptr},
      {"NimboAppsFlyerService", nullptr, nullptr,
       "Please import NIMBOAppsFlyer.velkinpackage to use AppsFlyer services !", true},
  }};
  return kSlots.at(static_cast<size_t>(slot));
}

// Maps full class names to constructors, in place of a lookup by reflection. A table row without
// an entry here, such as NimboRateUsService or NimboSplashService, cannot be made, and its getter
// answers null. The map can be changed by the caller, but a change does not reach services that
// Find already keeps.
std::map<std::string, NIMBOMgr::Constructor>& NIMBOMgr::ServiceTypes() {
  struct Types {
    std::map<std::string, Constructor> byName = {
        {"Wendle.Plugins.NIMBO.NimboAppLifeCycleManager", Make<NimboAppLifeCycleManager>()},
        {"Wendle.Plugins.NIMBO.NimboSocialService", Make<NimboSocialService>()},
        {"Wendle.Plugins.NIMBO.NimboAudience", Make<NimboAudience>()},
        {"Wendle.Plugins.NIMBO.NimboExternalConfiguration", Make<NimboExternalConfiguration>()},
        {"Wendle.Plugins.NIMBO.NimboAnalyticsService", Make<NimboAnalyticsService>()},
        {"Wendle.Plugins.NIMBO.NimboLocationManagerService", Make<NimboLocationManagerService>()},
        {"Wendle.Plugins.NIMBO.NimboRewardedAds", Make<NimboRewardedAds>()},
        {"Wendle.Plugins.NIMBO.NimboBannersService", Make<NimboBannersService>()},
        {"Wendle.Plugins.NIMBO.NimboCrashToolService", Make<NimboCrashToolService>()},
        {"Wendle.Plugins.NIMBO.NimboNativeCampaign", Make<NimboNativeCampaign>()},
        {"Wendle.Plugins.NIMBO.NimboSingular", Make<NimboSingular>()},
        {"Wendle.Plugins.NIMBO.NimboConsent", Make<NimboConsent>()},
    };
  };
  return Shared<Types>().byName;
}

NIMBOMgr* NIMBOMgr::Instance() {
  ManagerState& state = Shared<ManagerState>();
  // The lock is held while the manager is built, so two threads cannot build two. For the same
  // reason nothing the constructor runs may call Instance or Existing.
  const std::scoped_lock lock(state.lock);
  if (!state.instance) {
    try {
      state.instance = std::make_unique<NIMBOMgr>();
    } catch (const std::runtime_error& error) {
      LogError("{}", error.what());
      // The instance is still empty here, so the next call tries to build it again.
      return nullptr;
    }
  }
  return state.instance.get();
}

// Unlike Instance, this never builds the manager; it answers null until one exists.
NIMBOMgr* NIMBOMgr::Existing() {
  ManagerState& state = Shared<ManagerState>();
  const std::scoped_lock lock(state.lock);
  return state.instance.get();
}

NIMBOMgr::NIMBOMgr() {
  switch (CurrentDevice().Facts().platform) {
    case Platform::MacEditor:
    case Platform::WindowsEditor:
      _impl = std::make_unique<VelkinEditorNimboServiceMgr>(*this);
      break;
    case Platform::IPhone:
      _impl = std::make_unique<IphoneNimboServiceMgr>(*this);
      break;
    case Platform::Android:
      _impl = std::make_unique<AndroidNimboServiceMgr>(*this);
      break;
    default:
      // Instance catches this type of exception, logs it and answers null.
      throw std::runtime_error("Platform not supported for NIMBOMgr.");
  }
}

NIMBOMgr::~NIMBOMgr() = default;

// Each call makes a new object; it is Find that keeps one per slot.
std::shared_ptr<INimboService> NIMBOMgr::GettingServiceByReflection(const std::string& serviceName) {
  const auto& types = ServiceTypes();
  const auto found = types.find(kNamespace + serviceName);
  if (found == types.end()) {
    LogInfo("NIMBOMgr::GettingServiceByReflection: {} type NULL ! assembly:{}", serviceName, kModuleName);
    return nullptr;
  }
  return found->second(*this);
}

INimboService* NIMBOMgr::Find(Slot slot) {
  const SlotInfo& info = InfoOf(slot);
  // Setup raises this flag as it begins, not as it ends, so MakeServices and the services
  // themselves can already use the getters.
  if (!_nimboSetup) {
    if (!info.quietBeforeSetup) LogError(kNotSetUp);
    return nullptr;
  }
  auto& cached = _services.at(static_cast<size_t>(slot));
  // Only a success is kept. After a missing type or a failed constructor the slot stays empty, and
  // the next call tries again.
  if (!cached) {
    try {
      cached = GettingServiceByReflection(info.typeName);
    } catch (const std::runtime_error& error) {
      // The feature does not support this platform.
      LogError("{}", error.what());
    }
  }
  // While _silent is set, a missing service logs no getter message here. Setup clears it after the
  // native start, so from then on the getters report what is missing.
  if (!cached && !_silent && info.getterMessage) Log(info.level, info.getterMessage);
  return cached.get();
}

template <class T>
T* NIMBOMgr::Get(Slot slot) {
  // The answer is null both when the slot is empty and when its service does not implement T.
  return dynamic_cast<T*>(Find(slot));
}

INimboAppLifeCycleManager* NIMBOMgr::GetAppLifecycleManager() {
  return Get<INimboAppLifeCycleManager>(Slot::AppLifeCycle);
}
INimboLocationManagerService* NIMBOMgr::GetLocationManagerService() {
  return Get<INimboLocationManagerService>(Slot::LocationManager);
}
INimboGameLevelData* NIMBOMgr::GetGameLevelDataService() { return Get<INimboGameLevelData>(Slot::GameLevelData); }
INimboRewardedAds* NIMBOMgr::GetRewardedAdsService() { return Get<INimboRewardedAds>(Slot::RewardedAds); }
INimboSplash* NIMBOMgr::GetSplashService() { return Get<INimboSplash>(Slot::Splash); }
INimboBanners* NIMBOMgr::GetBannersService() { return Get<INimboBanners>(Slot::Banners); }
INimboAnalytics* NIMBOMgr::GetAnalyticsService() { return Get<INimboAnalytics>(Slot::Analytics); }
INimboAppsFlyer* NIMBOMgr::GetAppsFlyerService() { return Get<INimboAppsFlyer>(Slot::AppsFlyer); }
INimboCrashTool* NIMBOMgr::GetCrashMonitoringToolService() { return Get<INimboCrashTool>(Slot::CrashTool); }
INimboExternalConfiguration* NIMBOMgr::GetExternalConfiguration() {
  return Get<INimboExternalConfiguration>(Slot::ExternalConfiguration);
}
INimboAudience* NIMBOMgr::GetAudience() { return Get<INimboAudience>(Slot::Audience); }
INimboConsent* NIMBOMgr::GetConsentService() { return Get<INimboConsent>(Slot::Consent); }
INimboCrossDevicePersistency* NIMBOMgr::GetCrossDevicePersistency() {
  return Get<INimboCrossDevicePersistency>(Slot::CrossDevicePersistency);
}
INimboRateUs* NIMBOMgr::GetRateUs() { return Get<INimboRateUs>(Slot::RateUs); }
INimboShare* NIMBOMgr::GetShare() { return Get<INimboShare>(Slot::Share); }
INimboSocial* NIMBOMgr::GetSocial() { return Get<INimboSocial>(Slot::Social); }
INimboNativeCampaign* NIMBOMgr::GetNativeCampaign() { return Get<INimboNativeCampaign>(Slot::NativeCampaign); }
INimboSingular* NIMBOMgr::GetSingular() { return Get<INimboSingular>(Slot::Singular); }

bool NIMBOMgr::Setup(const std::optional<std::string>& language, const std::optional<std::string>& configJson) {
  if (_nimboSetup) return true;
  // This must come before MakeServices, because Find refuses to work without it. It also makes any
  // later call return true at once, whatever the first one returned.
  _nimboSetup = true;
  NimboEventSystem::Instance();
  _configJson = configJson;
  LogNimboVersions();
  // A configuration passed by the caller wins; the file is read only when that one is null or
  // empty.
  if (!_configJson || _configJson->empty()) {
    LogInfo("Reading nimbo json configuration from steamingAssets/nimbo.json file !");
    _configJson = NimboUtils::ReadNimboConfigFromFile();
    if (_configJson->empty()) {
      LogError("Null or empty nimbo configuration json, please put it in Assets/SteamingAssets/nimbo.json !");
      // Leaving here means no service has been made and the native side has not been started.
      return false;
    }
  }
  NimboUtils::NativeLog("nimbo config: " + *_configJson);
  _nimboLocalConfig = std::make_unique<NimboLocalConfig>(*_configJson);
  // Having both is only logged; the set-up goes on.
  if (_nimboLocalConfig->GetBool({"appsFlyer", "included"}, false) &&
      _nimboLocalConfig->GetBool({"singular", "included"}, false)) {
    LogError("appsFlyer and singluar are both included. this is not allowed. build will fail.");
  }
  _debugMode = isDebugMode(_configJson);
  RunObbDownloaderIfNeeded();
  // The services are made and set up before the native start, so they are ready for what it
  // brings.
  MakeServices();
  if (!_impl) return false;
  bool started = false;
  try {
    started = _impl->Setup(_configJson, language);
  } catch (const JavaFailure& failure) {
    // A device without the SDK starts nothing; the game goes on without it.
    LogError("NIMBOMgr::Setup: the native start failed: {}", failure.what());
  }
  _nativeNimboStarted = true;
  _silent = false;
  NimboEventSystem::RegisterNativeCallbacksAfterNimboInitialization();
  // When the native start fails, the services stay available through their getters but do not hear
  // nimboStartedEvent.
  if (!started) return false;

  auto* lifeCycle = GetAppLifecycleManager();
  const AppLifeCycleResumeState state = lifeCycle ? lifeCycle->OnResume() : AppLifeCycleResumeState::ALCRS_NONE;
  LogInfo("NIMBOMgr::Start resume state: {}", NameOf(state));
  for (INimboService* service : _registeredServices) {
    // Each service has its own try, so one that throws does not keep the rest from hearing of the
    // start.
    try {
      service->nimboStartedEvent();
    } catch (const std::exception& error) {
      LogError("NIMBOMgr: a service failed to hear of the start: {}", error.what());
    }
  }
  // The state is posted to the event hub's mailbox as the text of its number, after the services
  // have heard of the start. ALCRS_NONE posts nothing.
  if (state != AppLifeCycleResumeState::ALCRS_NONE) {
    World::Current().Mail()->PostMessage(NimboEventSystem::kObjectName, "OnResumeEvent",
                                         std::to_string(static_cast<int>(state)));
  }
  return true;
}

void NIMBOMgr::MakeServices() {
  // The loop ends at Singular. Consent and AppsFlyer stand after it in the table, so they are not
  // made, set up or registered here; their getters try to make them when asked.
  for (int i = 0; i <= static_cast<int>(Slot::Singular); ++i) {
    const auto slot = static_cast<Slot>(i);
    const SlotInfo& info = InfoOf(slot);
    INimboService* service = Find(slot);
    // The list holds plain pointers, while _services owns the objects. A service is registered
    // before its set-up, so one whose set-up fails still hears of the start.
    if (service) _registeredServices.push_back(service);
    bool ready = service != nullptr;
    if (service && info.setup) ready = SetUpLogged(info, service);
    // For example, NimboSocialService has no set-up function and is ready once made, while
    // NimboRateUsService is not made and logs "RateUs not initialized !".
    if (!ready && info.setupMessage) LogInfo("{}", info.setupMessage);
  }
}

bool NIMBOMgr::RunObbDownloaderIfNeeded() {
  // Case does not matter: "Google" and "google" both go on to the download, and other stores stop
  // here.
  if (Lowercase(_impl->GetStore()) != "google") return false;
  LogInfo("invoking Wendle.Plugins.NIMBO.NimboObbDownloader.Downloawd()");
  return NimboObbDownloader::Download();
}

void NIMBOMgr::LogNimboVersions() {
  const NimboSerializedData* record = NimboSerializedData::Instance();
  NimboUtils::NativeLog(record ? record->ToString() : "LogNimboVersions:: null");
}

// Debug mode needs the text "yes" at global.debug, as in {"global":{"debug":"yes"}}. A JSON true,
// "YES", a missing key or text that cannot be parsed all count as off.
bool NIMBOMgr::isDebugMode(const std::optional<std::string>& configJson) {
  if (!configJson) return false;
  const auto parsed = ParseBoundedJson(*configJson);
  if (!parsed || !parsed->is_object()) return false;
  const auto global = parsed->find("global");
  if (global == parsed->end() || !global->is_object()) return false;
  const auto debug = global->find("debug");
  if (debug == global->end() || !debug->is_string() || debug->get<std::string>() != "yes") return false;
  LogInfo("NIMBO in debug mode !!");
  return true;
}

// Switches off the sections whose package is not installed and returns the changed JSON. With
// banners not installed, {"banners":{"enabled":"yes"}} comes back with "no". A null or unreadable
// input gives null.
std::optional<std::string> NIMBOMgr::preProcessConfigJsonAccordingToInstalledPkgs(
    const std::optional<std::string>& configJson) {
  if (!configJson) return std::nullopt;
  auto parsed = ParseBoundedJson(*configJson);
  if (!parsed || !parsed->is_object()) {
    LogError("NIMBOMgr::sisn't manage to read config json !");
    return std::nullopt;
  }
  // Two sections share the GLD check. A section without a row here keeps its value.
  static const std::map<std::string, bool (*)()> kMarkers = {
      {"gameLevelData", &NimboVersionsMgr::IsGLDInstalled},
      {"runtimeConfig", &NimboVersionsMgr::IsGLDInstalled},
      {"referrals", &NimboVersionsMgr::IsGoogleAnalyticsInstalled},
      {"locationMgr", &NimboVersionsMgr::IsMonetizationInstalled},
      {"splash", &NimboVersionsMgr::IsSplashInstalled},
      {"crashMonitoringTool", &NimboVersionsMgr::IsCrashMonitoringToolInstalled},
      {"appsFlyer", &NimboVersionsMgr::IsAppsFlyerInstalled},
      {"banners", &NimboVersionsMgr::IsBannersInstalled},
  };
  for (auto& [key, section] : parsed->items()) {
    if (!section.is_object() || !section.contains("enabled")) continue;
    // This is a reference into the parsed document, so the assignment below changes what is dumped
    // at the end.
    nlohmann::json& enabled = section["enabled"];
    // A value that is not text, such as true, is logged and left as it is.
    if (!enabled.is_string()) {
      LogError("enabledValue null");
      continue;
    }
    const auto marker = kMarkers.find(key);
    if (enabled.get<std::string>() == "yes" && marker != kMarkers.end() && !marker->second()) {
      enabled = "no";
      LogWarning("Changed {} to no in json, cause its not installed !", key);
    }
  }
  // The text is written anew, so spacing and key order may differ from the input even when nothing
  // was switched off.
  return parsed->dump();
}

void NIMBOMgr::AppIsReady() {
  if (auto* lifeCycle = GetAppLifecycleManager()) lifeCycle->AppIsReady();
}

bool NIMBOMgr::OnBackPressed() {
  auto* lifeCycle = GetAppLifecycleManager();
  // False also when there is no life-cycle service, as before Setup.
  return lifeCycle && lifeCycle->OnBackPressed();
}

// This and the setters below need no Setup: the constructor either sets _impl or throws.
std::string NIMBOMgr::GetStore() { return _impl->GetStore(); }

// The platform manager is not asked for the id until Setup has got past the native start.
std::optional<std::string> NIMBOMgr::GetAppID() { return _nativeNimboStarted ? _impl->GetAppID() : std::nullopt; }

void NIMBOMgr::SetLanguage(const std::string& language) { _impl->SetLanguage(language); }
void NIMBOMgr::ReportLevel(int level) { _impl->ReportLevel(level); }
void NIMBOMgr::SetSceneName(const std::string& sceneName) { _impl->SetSceneName(sceneName); }

}  // namespace glimmora
