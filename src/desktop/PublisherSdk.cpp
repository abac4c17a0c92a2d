/*
 * Gives the game the Java classes of its publisher's SDK and shows adverts made of local pictures.
 * Define registers the classes; velkinStart reads the configuration through Start and returns the
 * ServiceManager object, whose features call back into this class. Resume decides whether the
 * session is over, and appIsReady opens the next one through BeginSession, which announces what
 * can be shown. Show and ShowRewarded share mShown, the one full-screen advert: Draw paints it and
 * FollowTouches ends it through Close. The banner lives apart from it in mBanner.
 */
#include "desktop/PublisherSdk.h"

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "desktop/Desktop.h"
#include "desktop/DialogLayer.h"
#include "engine/assets/BoundedJson.h"
#include "engine/assets/Files.h"
#include "engine/assets/ZipSource.h"
#include "engine/core/Log.h"
#include "engine/core/Mailbox.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Java.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/Texture.h"
#include "engine/ui/Overlay.h"

namespace glimmora {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr char kSdkClass[] = "com.wendle.nimbokit.core.ServiceManager";
constexpr char kVelkin[] = "com.wendle.nimbokit.velkin.";
constexpr const char* kDelegates[] = {
    "VelkinStartupDelegate", "VelkinAnalyticsDelegate",   "VelkinConfigurationDelegate", "VelkinLocationMgrDelegate",
    "VelkinWebViewDelegate", "VelkinRewardedAdsDelegate", "VelkinBannersDelegate"};
constexpr const char* kDelegateSetters[] = {"setAnalyticsDelegate",   "setConfigurationDelegate",
                                            "setLocationMgrDelegate", "setWebViewDelegate",
                                            "setRewardedAdsDelegate", "setBannersDelegateAndLayout"};
// The look of the advert: a scrim, the pictures in a row, and a round close button at the top right.
constexpr Color kScrim{0.16f, 0.07f, 0.2f, 0.86f};
constexpr Color kCloseColor{0.96f, 0.47f, 0.5f, 1};
constexpr Color kCloseRing{1, 0.86f, 0.6f, 1};
// This and the banner's height are measured on a screen kReferenceHeight high and scale with the
// real one: 110 becomes 220 at a height of 1536.
constexpr float kCloseSide = 110;
constexpr float kMargin = 0.08f;
constexpr float kReferenceHeight = 768;
constexpr float kBannerHeight = 90;
// An advert shows at most this many pictures in its row; a list may name more, and those are never read.
constexpr size_t kMostPicturesShown = 4;

// The default clock. Only differences between two readings matter, and a steady clock does not
// jump when the system time is set.
double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Within the folder, or nothing: a configuration names pictures of the game only.
std::optional<std::string> Inside(const std::string& folder, const std::string& relative) {
  // Normalizing comes first so that the first part tells enough: "a/../b" becomes "b" and is kept,
  // while "a/../../b" becomes "../b" and is refused.
  const fs::path path = fs::path(relative).lexically_normal();
  if (path.empty() || path.is_absolute() || *path.begin() == "..") return std::nullopt;
  return (fs::path(folder) / path).string();
}

// Notes when the game pauses and resumes, as a phone's activity would.
class PublisherSdkLifeCycle final : public Component {
 public:
  std::function<void(bool)> paused;

 protected:
  void OnPause(bool isPaused) override {
    if (paused) paused(isPaused);
  }
};

}  // namespace

PublisherSdk::PublisherSdk(const DeviceFacts& facts, DialogLayer& layer, std::function<double()> clock)
    : mLayer(layer), mStreamingFolder(facts.streamingFolder), mClock(clock ? std::move(clock) : SteadySeconds) {
  // Without the setting, mConfigFile stays empty and the asset manager has no configuration to
  // open.
  if (facts.settings.contains(kConfigSetting)) mConfigFile = facts.settings.at(kConfigSetting);
  mMailbox = World::Current().Mail();
  // Both subscriptions last from construction on; their handlers do nothing while no advert or
  // banner is up.
  World::Current().During(Phase::UiInput).Add(this, [this] { FollowTouches(); });
  Shared<ScreenOverlay>().onTop.Add(this, [this] { Draw(); });
}

void PublisherSdk::Send(const std::string& message, const std::string& text) {
  // Only a registered receiver hears the SDK.
  if (!mReceiver.empty()) mMailbox->PostMessage(mReceiver, message, text);
}

std::shared_ptr<JavaObject> PublisherSdk::Recorder(const std::string& className,
                                                   const std::vector<std::string>& methods) {
  // For methods that only leave a note of the call and answer an empty value. Callers may define
  // further methods on the object afterwards. The lambdas hold a plain `this`, so the object must
  // not be called once the SDK is gone.
  auto object = std::make_shared<JavaObject>(className);
  for (const std::string& method : methods) {
    object->Define(method, [this, method](const JavaArguments&) {
      Record(method);
      return JavaValue();
    });
  }
  return object;
}

void PublisherSdk::Define() {
  JavaObject& sdk = DefineJavaClass(kSdkClass);
  sdk.Define("setVelkinSyncDelegate", [this](JavaRef delegate) {
    NotNull(delegate);
    Record("ServiceManager.setVelkinSyncDelegate");
  });
  for (const char* setter : kDelegateSetters) {
    // One handler serves setters with different argument lists, so it takes the raw arguments and
    // insists only on the last one.
    sdk.Define(setter, [this, setter](const JavaArguments& arguments) {
      if (arguments.empty() || arguments.back().IsNull()) throw JavaFailure(std::string(setter) + " needs a delegate");
      Record(std::string("ServiceManager.") + setter);
    });
  }
  sdk.Define("velkinStart", [this](const std::optional<std::string>& config, JavaRef activity,
                                   const std::optional<std::string>& /*language*/, JavaRef startup) {
    Record("ServiceManager.velkinStart");
    // A missing configuration, activity or startup delegate answers null, and nothing is started.
    // The language is not used.
    if (!config || !activity || !startup) return JavaRef();
    Start(*config);
    return ServiceManager();
  });
  for (const char* name : kDelegates) {
    const std::string className = std::string(kVelkin) + name;
    DefineJavaClass(className).Define(kJavaConstructor,
                                      [className] { return JavaRef(std::make_shared<JavaObject>(className)); });
  }
  DefineJavaClass(std::string(kVelkin) + "VelkinUtils")
      .Define("registerMessageReceiver", [this](const std::string& name) {
        Record("VelkinUtils.registerMessageReceiver");
        // A later registration replaces the earlier one, and messages go to the new name from then
        // on.
        mReceiver = name;
      });

  // The Java helpers that the bridge uses.
  DefineJavaClass("java.lang.String").Define(kJavaConstructor, [](const std::string& text) {
    auto string = std::make_shared<JavaObject>("java.lang.String");
    // The text sits in the field "value", which is where the map's `put` looks for it.
    string->Set("value", text);
    return JavaRef(string);
  });
  DefineJavaClass("java.util.HashMap").Define(kJavaConstructor, [] {
    auto map = std::make_shared<JavaObject>("java.util.HashMap");
    // The method is stored in the object itself, so it holds a plain pointer; a shared one would
    // make the map keep itself alive.
    JavaObject* self = map.get();
    self->Define("put", [self](JavaRef key, JavaRef value) {
      // An entry becomes a field of the object, named by the key's text, and a second `put` with
      // that key overwrites it.
      self->Set(NotNull(key).Get<std::string>("value"), NotNull(value).Get<std::string>("value"));
      return JavaValue();
    });
    return JavaRef(map);
  });
  DefineJavaClass("org.json.JSONObject").Define(kJavaConstructor, [](const std::string& text) {
    // The text is only checked here. toString gives it back as it came, with its spacing and key
    // order.
    if (!json::accept(text)) throw JavaFailure("org.json.JSONException: " + text);
    auto object = std::make_shared<JavaObject>("org.json.JSONObject");
    object->Define("toString", [text] { return text; });
    return JavaRef(object);
  });
  JavaObject& files = DefineJavaClass("com.wendle.nimbokit.core.utils.NimboKitFileUtils");
  files.Define(kJavaConstructor, [] {
    auto utils = std::make_shared<JavaObject>("com.wendle.nimbokit.core.utils.NimboKitFileUtils");
    utils->Define("convertStreamToString", [](JavaRef stream) { return NotNull(stream).Get<std::string>("text"); });
    return JavaRef(utils);
  });
  files.Define("makeDir", [](const std::string& path) { MakeFolders(path); });
  DefineJavaClass("com.wendle.nimbokit.core.utils.ZipDecompress")
      .Define(kJavaConstructor, [](const std::string& zip, const std::string& folder) {
        auto unzip = std::make_shared<JavaObject>("com.wendle.nimbokit.core.utils.ZipDecompress");
        unzip->Define("setActivity", [](JavaRef) {});
        unzip->Define("unzip", [zip, folder] {
          try {
            ZipSource archive(zip);
            for (const std::string& entry : archive.Paths()) {
              // An entry may not leave the folder.
              const auto target = Inside(folder, entry);
              const auto bytes = archive.ReadFile(entry);
              // The first entry that fails ends the work with false; files already written stay.
              if (!target || !bytes || !WriteWholeFile(*target, *bytes)) return false;
            }
            return true;
          } catch (const ContentError&) {
            // A broken archive answers false, so the error does not travel on to the caller.
            return false;
          }
        });
        return JavaRef(unzip);
      });
  // The publisher's dialog fragment, shown as one of the device's dialogs.
  DefineJavaClass("com.wendle.velkindialogandroid.VelkinDialogFragment").Define(kJavaConstructor, [this] {
    auto fragment = std::make_shared<JavaObject>("com.wendle.velkindialogandroid.VelkinDialogFragment");
    // A plain pointer again, since the fragment owns these methods. Title and message start empty
    // so that `show` finds both fields even if no setter was called.
    JavaObject* self = fragment.get();
    self->Set("title", "");
    self->Set("message", "");
    self->Define("setTitle", [self](const std::string& title) { self->Set("title", title); });
    self->Define("setMessage", [self](const std::string& message) { self->Set("message", message); });
    self->Define("show", [this, self](JavaRef manager, const std::string& /*tag*/) {
      NotNull(manager);
      Record("VelkinDialogFragment.show");
      // The texts are read now, so setters called after `show` do not change the open dialog.
      mLayer.Open(Dialog{
          .title = self->Get<std::string>("title"), .message = self->Get<std::string>("message"), .buttons = {"OK"}});
    });
    return JavaRef(fragment);
  });

  // What the activity offers besides the device's own.
  const JavaRef activity = FindJavaClass(kPlayerClass)->Get<JavaRef>("currentActivity");
  // Define extends the activity that the player class already holds, so that class must be defined
  // before this runs.
  JavaObject* player = activity.get();
  const JavaRef packages = activity->Call<JavaRef>("getPackageManager");
  const auto packageName = activity->Call<std::string>("getPackageName");
  const JavaRef info = packages->Call<JavaRef>("getPackageInfo", packageName, 0);
  info->Set("packageName", packageName);
  info->Set("versionName", "1.0");
  // The activity is its own context; a weak hold keeps it from owning itself.
  player->Define("getApplicationContext", [context = std::weak_ptr<JavaObject>(activity)] { return context.lock(); });
  auto assets = std::make_shared<JavaObject>("android.content.res.AssetManager");
  assets->Define("open", [this](const std::string& path) {
    // The configuration named on the command line stands in the package's assets.
    if (path != "nimbo_google.json" || mConfigFile.empty()) return JavaRef();
    const auto bytes = ReadWholeFile(mConfigFile);
    if (!bytes) throw JavaFailure("java.io.FileNotFoundException: " + mConfigFile);
    auto stream = std::make_shared<JavaObject>("java.io.InputStream");
    stream->Set("text", TextOf(*bytes));
    return JavaRef(stream);
  });
  // The one asset manager is made beforehand and kept alive by this method, so repeated calls get
  // the same object.
  player->Define("getAssets", [assets] { return JavaRef(assets); });
  player->Define("getFragmentManager",
                 [] { return JavaRef(std::make_shared<JavaObject>("android.app.FragmentManager")); });
}

void PublisherSdk::Start(const std::string& config) {
  // What an earlier start had read is cleared along the way, so a new configuration replaces the
  // old one and does not add to it.
  mStarted = true;
  mLocations.clear();
  // The configuration is the publisher's: it is read as the bridge reads it, never nested deeper than it may be.
  const json parsed = ParseBoundedJson(config).value_or(json());
  const json* section = parsed.is_object() && parsed.contains("locationMgr") ? &parsed["locationMgr"] : nullptr;
  // The default is a JSON null and the comparison is between JSON values, so a number or true in
  // "enabled" counts as not enabled and does not throw.
  const bool enabled = section && section->is_object() && section->value("enabled", json()) == "yes";
  mLocationsEnabled = enabled;
  if (enabled && section->contains("locations") && (*section)["locations"].is_object()) {
    for (const auto& [location, pictures] : (*section)["locations"].items()) {
      if (!pictures.is_array()) continue;
      for (const json& picture : pictures) {
        // The location's entry is created by its first string, so a list without any string leaves
        // no location behind.
        if (picture.is_string()) mLocations[location].push_back(picture.get<std::string>());
      }
    }
  }
  mRewardedPictures.clear();
  mBannerPicture.clear();
  mCampaigns.clear();
  // Answers a pointer into `parsed`, good only within this call, or null unless the section is an
  // object that is switched on.
  const auto sectionOf = [&parsed](const char* key) -> const json* {
    if (!parsed.is_object() || !parsed.contains(key) || !parsed[key].is_object()) return nullptr;
    const json& found = parsed[key];
    return found.value("enabled", json()) == "yes" ? &found : nullptr;
  };
  if (const json* rewarded = sectionOf("rewardedAds"); rewarded && rewarded->contains("pictures")) {
    // A single string is walked as one element, so "pictures": "a.png" works like a list of one.
    for (const json& picture : (*rewarded)["pictures"]) {
      if (picture.is_string()) mRewardedPictures.push_back(picture.get<std::string>());
    }
  }
  if (const json* banners = sectionOf("banners"); banners && banners->contains("picture")) {
    if ((*banners)["picture"].is_string()) mBannerPicture = (*banners)["picture"].get<std::string>();
  }
  if (const json* campaigns = sectionOf("nativeCampaign");
      campaigns && campaigns->contains("locations") && (*campaigns)["locations"].is_object()) {
    for (const auto& [location, properties] : (*campaigns)["locations"].items()) {
      // Kept as JSON text because getProperties hands it out as text.
      if (properties.is_object()) mCampaigns[location] = properties.dump();
    }
  }
  const Ref<SceneObject> watcher = SceneObject::Create("PublisherSdkLifeCycle");
  // The watcher must outlive level changes, or pauses after the first change would go unnoticed.
  watcher->KeepAcrossLevels();
  watcher->AddComponent<PublisherSdkLifeCycle>()->paused = [this](bool paused) {
    // Resume measures the time away from this moment. Coming back leaves it untouched, so the
    // order of onResumed and the SDK's own onResume does not matter.
    if (paused) mPausedAt = mClock();
    Send(paused ? "onPaused" : "onResumed");
  };
}

std::shared_ptr<JavaObject> PublisherSdk::ServiceManager() {
  // Built on the first call and shared from then on, so features fetched at different times act on
  // the same state.
  if (mServiceManager) return mServiceManager;
  auto manager = Recorder("com.wendle.nimbokit.core.ServiceManager", {"setLanguage", "reportLevel", "setSceneName"});
  auto lifeCycle = Recorder("AppLifeCycleMgr", {"onPaused", "onStart", "onStop", "onDestroy", "setConfigParams"});
  lifeCycle->Define("onResume", [this] {
    Record("onResume");
    auto state = std::make_shared<JavaObject>("AppLifeCycleResumeState");
    // Resume runs once, when this method is made, and its result is kept. Asking for the ordinal
    // twice does not judge the pause again.
    state->Define("ordinal", [ordinal = Resume()] { return ordinal; });
    return JavaRef(state);
  });
  lifeCycle->Define("onBackPressed", [this] {
    Record("onBackPressed");
    return false;
  });
  lifeCycle->Define("appIsReady", [this] {
    Record("appIsReady");
    // Repeated calls within a session do nothing; only after Resume has ended the session does the
    // next call announce everything again.
    if (!mReadyThisSession) BeginSession();
  });
  auto locations = Recorder("LocationMgr", {"reportLocation", "levelOfFirstPopupStatus"});
  locations->Define("isLocationReady", [this](const std::string& location) {
    Record("isLocationReady");
    return Status(location);
  });
  locations->Define("show", [this](const std::string& location) {
    Record("show");
    return Show(location);
  });
  locations->Define("isViewVisible", [this] {
    Record("isViewVisible");
    return IsShowing();
  });
  locations->Define("getLocations", [this] {
    Record("getLocations");
    // Answers a JSON array in the map's order, such as ["levelEnd","sessionStart"], with locations
    // that are not loaded included.
    json names = json::array();
    for (const auto& [name, pictures] : mLocations) names.push_back(name);
    return names.dump();
  });
  auto analytics = Recorder("Analytics", {"logEvent", "endLogEvent", "logComplexEvent", "addExtras", "removeExtras"});
  analytics->Define("requestEngagement", [this](const std::string&, JavaRef) {
    Record("requestEngagement");
    return false;
  });
  auto crashTool = Recorder("CrashMonitoringTool", {"addBreadCrumb", "clearAllBreadCrumbs"});
  auto singular = Recorder("Singular", {"logEvent", "reportTutorialComplete"});
  auto audience = Recorder("Audience", {"setBirthYear"});
  audience->Define("getAge", [] { return 0; });
  audience->Define("getAudienceMode", [] {
    auto mode = std::make_shared<JavaObject>("AudienceMode");
    mode->Define("toString", [] { return std::string("children"); });
    return JavaRef(mode);
  });
  auto consent = Recorder("ConsentInstructor", {"setConsent", "forgetUser", "showPrivacySettings"});
  consent->Define("getConsentStr", [] { return std::string("NPA"); });
  auto configuration = std::make_shared<JavaObject>("ExtConfiguration");
  configuration->Define("getExperimentGroup", [] { return std::string("default"); });
  const std::map<std::string, JavaRef> features = {{"getAppLifeCycleMgr", lifeCycle},
                                                   {"getLocationMgr", locations},
                                                   {"getAnalytics", analytics},
                                                   {"getCrashMonitoringToolService", crashTool},
                                                   {"getSingular", singular},
                                                   {"getAudience", audience},
                                                   {"getConsentInstructor", consent},
                                                   {"getExtConfiguration", configuration},
                                                   {"getRewardedAdsService", RewardedAds()},
                                                   {"getBanners", Banners()},
                                                   {"getNativeCampaign", NativeCampaign()}};
  for (const auto& entry : features) {
    // The getter holds its own reference to the feature, so the table may go when this function
    // returns, and repeated calls give the same object.
    manager->Define(entry.first, [this, getter = entry.first, feature = entry.second] {
      Record(getter);
      return feature;
    });
  }
  mServiceManager = manager;
  return manager;
}

std::shared_ptr<JavaObject> PublisherSdk::RewardedAds() {
  auto rewarded = std::make_shared<JavaObject>("RewardedAdsService");
  rewarded->Define("isAdReady", [this] {
    Record("isAdReady");
    // Decoding one picture shows that there is really something to display, which a name in the
    // list does not. The files are read again on each call.
    return mReadyThisSession && !Decoded(mRewardedPictures, 1).empty();
  });
  rewarded->Define("isAdPlaying", [this] {
    Record("isAdPlaying");
    return mRewardedShowing;
  });
  rewarded->Define("showAd", [this] {
    Record("showAd");
    return ShowRewarded();
  });
  return rewarded;
}

std::shared_ptr<JavaObject> PublisherSdk::Banners() {
  auto banners = std::make_shared<JavaObject>("Banners");
  banners->Define("show", [this] {
    Record("bannerShow");
    return ShowBanner();
  });
  banners->Define("hide", [this] {
    Record("bannerHide");
    HideBanner();
  });
  banners->Define("getAdHeight", [this] {
    Record("getAdHeight");
    // In pixels of the real screen, by the same formula as Draw uses for its strip: 180 at a
    // height of 1536. It answers this whether or not a banner is up.
    return kBannerHeight * static_cast<float>(World::Current().ScreenHeight()) / kReferenceHeight;
  });
  banners->Define("isBlockingViewNeeded", [this] {
    Record("isBlockingViewNeeded");
    return false;
  });
  banners->Define("isActive", [this] {
    Record("isActive");
    return IsBannerShowing();
  });
  banners->Define("isAlignedToTop", [this] {
    Record("isAlignedToTop");
    return false;
  });
  return banners;
}

std::shared_ptr<JavaObject> PublisherSdk::NativeCampaign() {
  auto campaign = Recorder("NativeCampaign", {"onShown", "onHidden", "onClicked"});
  campaign->Define("isReady", [this](const std::string& location) {
    Record("isReady");
    return mCampaigns.contains(location);
  });
  campaign->Define("getProperties", [this](const std::string& location) {
    Record("getProperties");
    const auto found = mCampaigns.find(location);
    // An unknown location answers no text at all, which differs from an empty one.
    return found == mCampaigns.end() ? std::optional<std::string>() : found->second;
  });
  // The place on the screen, in percent, does not change what this SDK records.
  campaign->Define("showLocation", [this](const std::string& location, float, float, float, float, float) {
    Record("showLocation");
    if (!mCampaigns.contains(location)) return false;
    // Noted once however often it is shown; a repeated call still answers true.
    if (std::ranges::find(mCampaignsShown, location) == mCampaignsShown.end()) mCampaignsShown.push_back(location);
    return true;
  });
  campaign->Define("hideLocation", [this](const std::string& location) {
    Record("hideLocation");
    // True only if the location was being shown.
    return std::erase(mCampaignsShown, location) > 0;
  });
  return campaign;
}

int PublisherSdk::Resume() {
  // The first resume has no pause before it, so it answers 2 whatever the clock says. Later ones
  // answer 3 from kRestartSeconds on, else 2 from kNewSessionSeconds on, else 1. The restart limit
  // is tested first and wins where both are reached.
  const double away = mClock() - mPausedAt;
  int state = 1;
  if (!mFirstResume && away >= kRestartSeconds) {
    state = 3;
  } else if (mFirstResume || away >= kNewSessionSeconds) {
    state = 2;
  }
  mFirstResume = false;
  // Both 2 and 3 end the session. Nothing is loaded here; that waits for the next appIsReady.
  if (state >= 2) mReadyThisSession = false;
  return state;
}

void PublisherSdk::BeginSession() {
  mReadyThisSession = true;
  // The list is built afresh, which brings back a sessionStart advert that the last session used
  // up.
  mLoaded.clear();
  // The game hears that the SDK is ready before it hears of the configuration, the locations and
  // the rewarded advert, in that order.
  Send("OnNIMBOReady");
  if (mLocationsEnabled) Send("OnLocMgrConfigurationLoaded");
  for (const auto& [location, pictures] : mLocations) {
    if (pictures.empty()) continue;
    mLoaded.push_back(location);
    // The text reads {"attributes":1,"location":"sessionStart"}.
    Send("OnLocationLoaded", json{{"location", location}, {"attributes", 1}}.dump());
  }
  // Says whether at least one rewarded picture can be decoded, the same test as isAdReady makes.
  Send(Decoded(mRewardedPictures, 1).empty() ? "OnRewardedAdIsNotReady" : "OnRewardedAdIsReady");
}

std::int64_t PublisherSdk::Status(const std::string& location) const {
  // The bridge expects a number: 1 for loaded, 0 for anything else, unknown names included.
  return std::ranges::find(mLoaded, location) != mLoaded.end() ? 1 : 0;
}

std::vector<std::string> PublisherSdk::PicturesOf(const std::string& location) const {
  const auto found = mLocations.find(location);
  return found == mLocations.end() ? std::vector<std::string>() : found->second;
}

std::int64_t PublisherSdk::Show(const std::string& location) {
  const json message{{"location", location}, {"attributes", 1}};
  // One full-screen advert at a time: a second request fails and leaves the first on the screen.
  if (Status(location) == 0 || IsShowing()) {
    Send("OnShownFailed", message.dump());
    return 0;
  }
  // A loaded location has only names so far, so showing can still fail here. That comes before
  // sessionStart is taken off the list, so a failed try does not use it up.
  mShown = Decoded(PicturesOf(location), kMostPicturesShown);
  if (mShown.empty()) {
    Send("OnShownFailed", message.dump());
    return 0;
  }
  // The session-start advert comes once a session; the others whenever they are asked for.
  if (location == "sessionStart") std::erase(mLoaded, location);
  mShownLocation = location;
  // Held until Close resets it, so touches on the advert do not reach the game below.
  mCapture = Shared<Input>().CaptureAll();
  Send("OnShown", message.dump());
  return 1;
}

std::vector<std::shared_ptr<Texture>> PublisherSdk::Decoded(const std::vector<std::string>& names, size_t most) const {
  std::vector<std::shared_ptr<Texture>> pictures;
  for (const std::string& name : names) {
    // Only pictures that decoded are counted: with a limit of 1 and a broken first file, the
    // second is used.
    if (pictures.size() == most) break;
    const auto path = Inside(mStreamingFolder, name);
    const auto bytes = path ? ReadWholeFile(*path) : std::nullopt;
    // A name that leads out of the streaming folder and a file that cannot be read are both passed
    // over without a word.
    if (!bytes) continue;
    try {
      pictures.push_back(std::make_shared<Texture>(*bytes, name));
    } catch (const ContentError& error) {
      // One bad picture costs only itself; the loop goes on with the next name.
      LogWarning("The advert picture {} cannot be shown: {}", name, error.what());
    }
  }
  return pictures;
}

bool PublisherSdk::ShowRewarded() {
  // Unlike Show, a refusal for these reasons sends no message; the caller has only the answer
  // false.
  if (!mReadyThisSession || IsShowing()) return false;
  mShown = Decoded(mRewardedPictures, kMostPicturesShown);
  if (mShown.empty()) {
    Send("OnRewardedAdIsNotReady");
    return false;
  }
  mShownLocation.clear();
  // Tells Close which set of messages to send. The location is emptied because a rewarded advert
  // has none.
  mRewardedShowing = true;
  mCapture = Shared<Input>().CaptureAll();
  Send("OnRewardedAdWillShow");
  return true;
}

bool PublisherSdk::ShowBanner() {
  // The picture is decoded on the first show and kept until HideBanner. Showing it again reads no
  // file but still sends onBannerShown.
  if (!mBanner) {
    // Without a configured picture the list is empty, so it takes the same failing path as a
    // picture that cannot be read.
    const auto pictures = Decoded(mBannerPicture.empty() ? std::vector<std::string>() : std::vector{mBannerPicture}, 1);
    if (pictures.empty()) {
      Send("onBannerFailed");
      return false;
    }
    mBanner = pictures.front();
  }
  Send("onBannerShown");
  return true;
}

void PublisherSdk::HideBanner() {
  // Hiding when no banner is up sends nothing, so onBannerHidden answers a banner that was there.
  if (!mBanner) return;
  mBanner.reset();
  Send("onBannerHidden");
}

void PublisherSdk::Close(bool watched) {
  if (!IsShowing()) return;
  // The pictures and the capture go first, so by the time the messages are sent the SDK is ready
  // for another advert.
  mShown.clear();
  mCapture.reset();
  // Reads the flag and clears it in one step. A rewarded advert reports the reward and then its
  // closing, and sends no OnClosed.
  if (std::exchange(mRewardedShowing, false)) {
    Send(watched ? "OnRewardedAdShouldReward" : "OnRewardedAdShouldNotReward");
    Send("OnRewardedAdDidClose");
    return;
  }
  Send("OnClosed", json{{"location", mShownLocation}, {"attributes", 1}}.dump());
}

Rect PublisherSdk::CloseArea() const {
  const auto width = static_cast<float>(World::Current().ScreenWidth());
  const auto height = static_cast<float>(World::Current().ScreenHeight());
  // From the top left, on a screen of 1024 by 768: the side is 110, x is 1024 - 143 = 881 and y is
  // 33, which leaves 33 free at the top and at the right.
  const float side = kCloseSide * height / kReferenceHeight;
  return {width - side * 1.3f, side * 0.3f, side, side};
}

std::optional<Vec2> PublisherSdk::ClosePlace() const {
  if (!IsShowing()) return std::nullopt;
  const Rect area = CloseArea();
  // The button's centre counted from the bottom, as finger positions are. On a screen of 1024 by
  // 768 that is (936, 680).
  return Vec2(area.x + area.width / 2,
              static_cast<float>(World::Current().ScreenHeight()) - (area.y + area.height / 2));
}

void PublisherSdk::FollowTouches() {
  if (!IsShowing()) return;
  const Input& input = Shared<Input>();
  // Leaving with the back key counts as not watched, so a rewarded advert gives no reward.
  if (input.CapturedBackReleased()) return Close(false);
  const auto height = static_cast<float>(World::Current().ScreenHeight());
  const Rect area = CloseArea();
  for (const Finger& finger : input.AllFingers()) {
    // Fingers count from the bottom and the area from the top, so the height is turned over before
    // comparing.
    const Vec2 end(finger.position.x, height - finger.position.y);
    // The place where the finger lifts decides. Returning at once keeps a second finger from
    // closing again.
    if (finger.state == Finger::State::Up && area.Contains(end)) return Close();
  }
}

void PublisherSdk::Draw() const {
  Overlay& overlay = Shared<Overlay>();
  const auto width = static_cast<float>(World::Current().ScreenWidth());
  const auto height = static_cast<float>(World::Current().ScreenHeight());
  if (mBanner) {
    // The banner's picture, centred on a strip along the bottom edge, keeping its shape.
    const float strip = kBannerHeight * height / kReferenceHeight;
    overlay.Fill({0, height - strip, width, strip}, kScrim);
    // The height is taken as at least 1 to keep the division from failing.
    const float aspect = static_cast<float>(mBanner->Width()) / static_cast<float>(std::max(1, mBanner->Height()));
    // The picture fills 92 % of the strip's height unless the screen is too narrow. With a strip
    // of 90 and an aspect of 4 it is 331.2 wide and 82.8 high, 3.6 from the strip's edges.
    const float w = std::min(width, strip * (1 - kMargin) * aspect);
    overlay.Picture({(width - w) / 2, height - strip + (strip - w / aspect) / 2, w, w / aspect}, mBanner);
  }
  // The banner is drawn before this, so the scrim of a full-screen advert covers it. Past this
  // line mShown has at least one picture, which the division by its size needs.
  if (!IsShowing()) return;
  overlay.Fill({0, 0, width, height}, kScrim);
  // The pictures side by side, each as large as the row allows, keeping its shape.
  const float gap = width * kMargin / 2;
  // At a width of 1000 with two pictures, the margins take 160 and the gap 40, so a slot is 400
  // wide and the slots start at 80 and 520.
  const float slot =
      (width * (1 - 2 * kMargin) - gap * static_cast<float>(mShown.size() - 1)) / static_cast<float>(mShown.size());
  const float tallest = height * (1 - 2 * kMargin);
  for (size_t i = 0; i < mShown.size(); ++i) {
    const Texture& picture = *mShown[i];
    const float aspect = static_cast<float>(picture.Width()) / static_cast<float>(std::max(1, picture.Height()));
    // The slot limits wide pictures and the height limits tall ones; the other side follows from
    // the aspect. What the slot has left over is split evenly in x.
    const float w = std::min(slot, tallest * aspect);
    const float h = w / aspect;
    const float x = width * kMargin + static_cast<float>(i) * (slot + gap) + (slot - w) / 2;
    overlay.Picture({x, (height - h) / 2, w, h}, mShown[i]);
  }
  const Rect close = CloseArea();
  // A corner radius of half the side makes a disc. The smaller disc drawn over it leaves a ring 8
  // % of the side wide, 8.8 at a side of 110.
  overlay.Fill(close, kCloseRing, close.width / 2);
  const float inset = close.width * 0.08f;
  overlay.Fill({close.x + inset, close.y + inset, close.width - 2 * inset, close.height - 2 * inset}, kCloseColor,
               close.width / 2 - inset);
  overlay.Text(close, "X", TextStyle{.fontSize = close.height * 0.5f});
}

}  // namespace glimmora
