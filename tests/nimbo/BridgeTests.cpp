/*
 * Drives the bridge between the game and the publisher's SDK against a desktop device, and checks
 * both what the bridge answers and which calls reach the SDK. A fixture test usually writes a
 * configuration and installs a device first, then sets up the manager or sends messages to the
 * event hub as the native side would. Results are read from the SDK's recorded calls, from counted
 * log lines and from listeners on the hub's events. Some effects come a frame or more after their
 * message, so the frames run between a step and its check are part of what is tested.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "desktop/DesktopDevice.h"
#include "desktop/DesktopTestKit.h"
#include "desktop/PublisherSdk.h"
#include "engine/assets/Files.h"
#include "engine/assets/Levels.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "nimbo/NIMBOMgr.h"
#include "nimbo/NimboAnalyticsService.h"
#include "nimbo/NimboAppLifeCycleManager.h"
#include "nimbo/NimboAudience.h"
#include "nimbo/NimboConsent.h"
#include "nimbo/NimboCrashToolService.h"
#include "nimbo/NimboEventSystem.h"
#include "nimbo/NimboLocationManagerService.h"
#include "nimbo/NimboObbDownloader.h"
#include "nimbo/NimboRewardedAds.h"
#include "nimbo/NimboUtils.h"
#include "support/TempFolder.h"
#include "support/TestServer.h"
#include "support/WorldTest.h"
#include "support/ZipWriter.h"

namespace glimmora {
namespace {

using json = nlohmann::json;

// The bridge on the desktop device, with a configuration of the test's own.
class Bridge : public WorldTest {
 protected:
  // An empty `config` writes no file at all, which differs from passing "{}". The data folder and
  // the user folders all lie below `home`, so one test's files never meet another's.
  DesktopDevice& Install(const std::string& config, DeviceProfile profile = {}) {
    if (!config.empty()) WriteWholeFile(home / "streaming/nimbo_google.json", BytesOf(config));
    DesktopOptions options{.dataFolder = home.Path(), .folders = UserFolders::Below(home.Path()), .profile = profile};
    device = &DesktopDevice::Install(options);
    return *device;
  }
  // Matches by prefix and keeps the order of the calls, so "ServiceManager." gathers a whole class
  // while "logEvent" also counts longer names that begin with it. It reads through `device`, so
  // `Install` must have run.
  std::vector<std::string> CallsOf(std::string_view prefix) const {
    std::vector<std::string> calls;
    for (const std::string& call : device->Publisher()->Calls()) {
      if (call.starts_with(prefix)) calls.push_back(call);
    }
    return calls;
  }

  // Declared before `device`, and a new one for each test.
  TempFolder home;
  // Not owned here. It stays null in tests that install no desktop device, and those must not use
  // `CallsOf`.
  DesktopDevice* device = nullptr;
};

TEST_F(Bridge, StartsTheSdkOnceAndHandsOverDelegatesBeforeTheStart) {
  Install(R"({"global": {"debug": "yes"}})");
  NIMBOMgr& manager = *NIMBOMgr::Instance();
  // Before `Setup` the services are asked for on purpose: the getters answer null and log the
  // reason instead of failing.
  EXPECT_FALSE(manager.GetLocationManagerService());
  EXPECT_EQ(Logged("nimbo setup was not finished yet, nimbo services are not registered !"), 1);
  EXPECT_FALSE(manager.GetAnalyticsService());
  EXPECT_EQ(Logged("nimbo setup was not finished yet"), 1);

  ASSERT_TRUE(manager.Setup(std::nullopt, std::nullopt));
  EXPECT_TRUE(manager.DebugMode());
  // The whole list is compared, order included, so `velkinStart` has to come last. A delegate
  // handed over after it would fail here, and so would a second registration.
  EXPECT_EQ(
      CallsOf("ServiceManager."),
      (std::vector<std::string>{"ServiceManager.setConfigurationDelegate", "ServiceManager.setAnalyticsDelegate",
                                "ServiceManager.setLocationMgrDelegate", "ServiceManager.setWebViewDelegate",
                                "ServiceManager.setRewardedAdsDelegate", "ServiceManager.setBannersDelegateAndLayout",
                                "ServiceManager.setVelkinSyncDelegate", "ServiceManager.velkinStart"}));
  EXPECT_EQ(CallsOf("VelkinUtils."), std::vector<std::string>{"VelkinUtils.registerMessageReceiver"});
  // The services that heard of the start fetched their feature objects.
  for (const char* getter : {"getAppLifeCycleMgr", "getAudience", "getExtConfiguration", "getAnalytics",
                             "getLocationMgr", "getCrashMonitoringToolService"}) {
    EXPECT_EQ(CallsOf(getter).size(), 1u) << getter;
  }
  // A second `Setup` reports success again but does not start the SDK again; the count below stays
  // at one.
  EXPECT_TRUE(manager.Setup(std::nullopt, std::nullopt));
  EXPECT_EQ(CallsOf("ServiceManager.velkinStart").size(), 1u);

  // The hint to import the package is logged on each request, so two requests make two lines.
  EXPECT_FALSE(manager.GetAppsFlyerService());
  EXPECT_FALSE(manager.GetAppsFlyerService());
  EXPECT_EQ(Logged("Please import NIMBOAppsFlyer.velkinpackage to use AppsFlyer services !"), 2);
  EXPECT_TRUE(manager.GetSocial());
  EXPECT_FALSE(manager.GetShare());
}

TEST_F(Bridge, StartsWithAnEmptyConfigurationWhenThereIsNone) {
  Install("");
  // A configuration that cannot be read is no reason to refuse the start: the failure is logged
  // once and the text becomes "{}".
  ASSERT_TRUE(NIMBOMgr::Instance()->Setup(std::nullopt, std::nullopt));
  EXPECT_EQ(NIMBOMgr::Instance()->ConfigJson(), "{}");
  EXPECT_EQ(Logged("failed reading json file"), 1);
}

TEST_F(Bridge, ReachesTheHubAndTheAnalyticsTablesThroughTheSdk) {
  Install("{}");
  NIMBOMgr& manager = *NIMBOMgr::Instance();
  ASSERT_TRUE(manager.Setup(std::nullopt, std::nullopt));
  INimboAnalytics& analytics = *manager.GetAnalyticsService();
  analytics.TutorialStep(false, 7, "intro", "tap", nullptr);
  // This extra makes `LevelUp` throw. Of the three analytics calls here two reach `logEvent`,
  // since the one that throws sends no event.
  const EventParams extra = {{"levelUpName", "x"}};
  EXPECT_THROW(analytics.LevelUp("skin", "up", 3, &extra), std::invalid_argument);
  analytics.MissionComplete(nullptr);
  EXPECT_EQ(CallsOf("logEvent").size(), 2u);
  EXPECT_EQ(CallsOf("removeExtras").size(), 1u);
  auto& crumbs = *manager.GetCrashMonitoringToolService();
  crumbs.AddBreadCrumb("crumb");
  EXPECT_EQ(CallsOf("addBreadCrumb").size(), 1u);
  // The test adds a crumb but never asks for a clearing, so the one that is counted comes from the
  // bridge itself.
  EXPECT_EQ(CallsOf("clearAllBreadCrumbs").size(), 1u);
  // Without pictures for it, no rewarded video is ready.
  EXPECT_FALSE(manager.GetRewardedAdsService()->IsAdReady());
  // The cast result is used unchecked, so the consent service has to be a `NimboConsent`. With
  // "{}" as the configuration, this and the next two checks pin the defaults: NPA, a visible
  // privacy option and the children's audience.
  EXPECT_EQ(dynamic_cast<NimboConsent*>(manager.GetConsentService())->GetConsent(), ConsentType::NPA);
  EXPECT_TRUE(manager.GetConsentService()->ShouldShowPrivacyPolicyOption());
  EXPECT_EQ(manager.GetAudience()->GetAudienceMode(), NIMBOAudienceMode::CHILDREN);
}

TEST_F(Bridge, BlocksTouchesWhileSdkContentShowsAndPairsTheRewardedVideo) {
  Install("{}");
  const auto hub = NimboEventSystem::Instance();
  const auto camera = Spawn<Camera>("camera");
  const auto canvas = Spawn<Canvas>("canvas");
  // Two messages in a row both block. The camera loses its whole event mask, and the canvas gets a
  // `CanvasGroup` that is not interactable.
  hub->Object().Send("OnShown", R"({"location": "sessionStart", "attributes": 1})");
  hub->Object().Send("OnSplashAdded");
  EXPECT_EQ(camera->eventMask, 0u);
  EXPECT_FALSE(canvas->GetComponent<CanvasGroup>()->interactable);
  hub->Object().Send("OnClosed", R"({"location": "sessionStart", "attributes": 2})");
  // The release is looked for after a frame has run. One `OnClosed` is enough to undo both blocks,
  // and the canvas loses its group altogether instead of keeping an interactable one.
  RunFrames();
  EXPECT_EQ(camera->eventMask, kAllLayers);
  EXPECT_FALSE(canvas->GetComponent<CanvasGroup>());

  std::vector<bool> results;
  const auto subscription = hub->onRewardedAdDidClosedWithResultEvent.Add([&](bool got) { results.push_back(got); });
  // The reward is only remembered here; listeners hear of it when the video closes. The first
  // close passes on true and uses the reward up, so the second has no result to give and logs that
  // instead of repeating true.
  hub->Object().Send("OnRewardedAdShouldReward");
  EXPECT_TRUE(results.empty());
  hub->Object().Send("OnRewardedAdDidClose");
  hub->Object().Send("OnRewardedAdDidClose");
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(Logged("did not get result yet."), 1);
}

TEST_F(Bridge, ResumesTheGameMusicOnlyWhenEveryCallerResumed) {
  Install("{}");
  const auto hub = NimboEventSystem::Instance();
  std::vector<bool> music;
  // Declared after `music`, so the subscription is destroyed before the vector that its handler
  // fills.
  const auto subscription = hub->pauseGameMusicEvent.Add([&](bool pause) { music.push_back(pause); });
  hub->Object().Send("OnSplashAdded");
  hub->Object().Send("OnClosed", R"({"location": "x", "attributes": 2})");
  hub->Object().Send("OnShownFailed", R"({"location": "x", "attributes": 1})");
  hub->Object().Send("OnSplashRemoved");
  // Four messages leave just two events, one pause and one resume. Listeners hear changes of
  // state, not every message, so the music does not flicker while several callers overlap.
  EXPECT_EQ(music, (std::vector<bool>{true, false}));
}

TEST_F(Bridge, RaisesTheResumeEventAtTheEndOfTheFrame) {
  Install("{}");
  const auto hub = NimboEventSystem::Instance();
  std::vector<AppLifeCycleResumeState> states;
  const auto subscription = hub->onResumeEvent.Add([&](AppLifeCycleResumeState state) { states.push_back(state); });
  // The state arrives as the text "2" and is held back: nothing is heard until the frame has run,
  // and then listeners get `ALCRS_NEW_SESSION`.
  hub->Object().Send("OnResumeEvent", "2");
  EXPECT_TRUE(states.empty());
  RunFrames();
  EXPECT_EQ(states, std::vector<AppLifeCycleResumeState>{AppLifeCycleResumeState::ALCRS_NEW_SESSION});
}

TEST_F(Bridge, TellsTheEditorsResumeStateByTheLengthOfThePause) {
  DeviceProfile editor;
  editor.platform = Platform::MacEditor;
  Install("{}", editor);
  NIMBOMgr& manager = *NIMBOMgr::Instance();
  ASSERT_TRUE(manager.Setup(std::nullopt, std::nullopt));
  INimboAppLifeCycleManager& lifeCycle = *manager.GetAppLifecycleManager();
  struct Case {
    float pause;
    AppLifeCycleResumeState state;
  };
  // The cases sit on the edge between the first two states: 359 seconds is still a plain resume,
  // while 360 already counts as a new session. By 3000 seconds the answer is a restart.
  for (const Case& step :
       {Case{359, AppLifeCycleResumeState::ALCRS_RESUME}, Case{360, AppLifeCycleResumeState::ALCRS_NEW_SESSION},
        Case{3000, AppLifeCycleResumeState::ALCRS_RESTART_APP}}) {
    lifeCycle.OnPaused();
    // The pause is world time, not real time, so long pauses pass quickly. At a third of a second
    // per frame, 359 seconds take about 1077 frames and 3000 seconds about 9000.
    for (float waited = 0; waited < step.pause; waited += 1.f / 3) World::Current().RunFrame(1.f / 3);
    EXPECT_EQ(lifeCycle.OnResume(), step.state) << step.pause;
  }
}

TEST(NimboLocalConfig, AnswersOnlyValuesOfTheAskedKind) {
  World world(64, 64);
  const NimboLocalConfig config(R"({"a": {"b": 5, "c": 1.5, "d": "true"}})");
  EXPECT_EQ(config.GetLong({"a", "b"}, 0), 5);
  EXPECT_EQ(config.GetString({"a", "b"}, "none"), "none");
  // No value is converted to fit the question. The 1.5 is not cut down to 1 but gives the default
  // -1, just as the number 5 is no string above and the string "true" is no bool below.
  EXPECT_EQ(config.GetLong({"a", "c"}, -1), -1);
  EXPECT_FALSE(config.GetBool({"a", "d"}, false));
  EXPECT_FALSE(config.Get({"a", "x"}));
  EXPECT_FALSE(config.GetArray({"a"}));
  // An empty path finds nothing; it does not stand for the root.
  EXPECT_FALSE(config.Get({}));
  const NimboLocalConfig array("[1]");
  // Path steps are names of object members, so "0" does not index into an array and the default 9
  // comes back.
  EXPECT_EQ(array.GetLong({"0"}, 9), 9);
  // These 5000 braces are never closed. The constructor has to survive that, and later questions
  // find nothing.
  const NimboLocalConfig deep(std::string(5000, '{'));
  EXPECT_FALSE(deep.Get({"a"}));
}

TEST(NimboUtils, ConvertsForTheSdk) {
  World world(64, 64);
  const NimboUtils::TextMap params = {{"say \"hi\"", "a\\b"}, {"n", std::nullopt}};
  // The exact text matters, with a space on both sides of the colon and none after the comma.
  // Entries come out in key order, so "n" precedes "say" although it was listed second, and a
  // value of nullopt becomes an empty string.
  EXPECT_EQ(NimboUtils::BuildJsonStringFromDict(&params), R"({"n" : "","say \"hi\"" : "a\\b"})");
  const NimboUtils::TextMap none;
  EXPECT_EQ(NimboUtils::BuildJsonStringFromDict(&none), "{}");
  const NimboUtils::TextMap broken = {{"k", std::string("\xff")}};
  // The byte 0xff is not valid UTF-8. It turns into the replacement character U+FFFD, whose bytes
  // are ef bf bd, instead of making the conversion fail.
  EXPECT_EQ(NimboUtils::BuildJsonStringFromDict(&broken), "{\"k\" : \"\xef\xbf\xbd\"}");
  // The text "un" is no complete entry, yet it selects UNKNOWN, the one entry that contains those
  // letters in capitals. The text "zz" matches none, and the result falls to the first value, PA.
  EXPECT_EQ(NimboUtils::GetEnumFromString<ConsentType>("ConsentType", {"PA", "NPA", "UA", "NE", "UNKNOWN"}, "un"),
            ConsentType::UNKNOWN);
  EXPECT_EQ(NimboUtils::GetEnumFromString<ConsentType>("ConsentType", {"PA", "NPA"}, "zz"), ConsentType::PA);
  EXPECT_EQ(NimboUtils::StringToConsentType("NPA"), ConsentType::NPA);
  // Unlike the general lookup above, which falls back to the first value, an empty or absent
  // consent text gives UNKNOWN.
  EXPECT_EQ(NimboUtils::StringToConsentType(""), ConsentType::UNKNOWN);
  EXPECT_EQ(NimboUtils::StringToConsentType(std::nullopt), ConsentType::UNKNOWN);
  // Case counts here: "Children" with a capital letter is not taken for the children's mode.
  EXPECT_EQ(NimboAudience::ModeOf("Children"), NIMBOAudienceMode::NON_CHILDREN);
  EXPECT_EQ(NimboAudience::ModeOf("mixed-children"), NIMBOAudienceMode::MIXED_CHILDREN);
  EXPECT_EQ(NimboAppLifeCycleManager::GetResumeStateFromString("NEW_SESSION"),
            AppLifeCycleResumeState::ALCRS_NEW_SESSION);
  // The setting is the string "yes"; a JSON true does not switch debugging on.
  EXPECT_FALSE(NIMBOMgr::isDebugMode(R"({"global": {"debug": true}})"));
  EXPECT_TRUE(NIMBOMgr::isDebugMode(R"({"global": {"debug": "yes"}})"));
}

TEST_F(Bridge, LogsTheBuildRecordInItsOwnOrderOnceTheBuildShipsIt) {
  Install("{}");
  // Asked before the record exists, on purpose: the null answer must not be kept, since the same
  // call finds the record once it is added.
  EXPECT_EQ(NimboSerializedData::Instance(), nullptr);
  AddFile("NimboSerializedData.record.json", R"({"velkinVersion": "E", "productName": "P", "bundleIdentifier": "B",
    "bundleVersion": "V", "androidBundleVersionCode": "C", "nimboVersion": "N", "buildTime": "T",
    "velkinScriptingBackend": "S"})");
  const NimboSerializedData* record = NimboSerializedData::Instance();
  ASSERT_NE(record, nullptr);
  // Each field has its own letter, so the text shows the order. In the JSON N comes before T and
  // S, but `ToString` puts it last.
  EXPECT_EQ(record->ToString(), "E P B V C T S N");
}

TEST_F(Bridge, ReadsOnlyFilesInsideTheStreamingFolder) {
  WriteWholeFile(home / "outside.txt", BytesOf("secret"));
  Install("{}");
  // The file does exist one level above the streaming folder, so a null answer means that the path
  // was refused, not that nothing was there.
  EXPECT_FALSE(NimboUtils::ReadStreamingAssetsFile("../outside.txt"));
  EXPECT_TRUE(NimboUtils::ReadStreamingAssetsFile("nimbo_google.json"));
  // Compares the two answers with each other, so the name may be given with or without its
  // extension, whether or not the package is present.
  EXPECT_EQ(NimboVersionsMgr::IsPackageExist("NIMBOBanners"),
            NimboVersionsMgr::IsPackageExist("NIMBOBanners.velkinpackage"));
}

TEST_F(Bridge, ReadsAStreamingFolderInsideThePackageThroughARequest) {
  TestServer server;
  server.Serve("/base.apk/assets/nimbo_google.json", {.body = "{}"});
  // Here the streaming folder is a web address instead of a directory. A plain `Device` takes the
  // place of the desktop one, so `device` stays null in this test.
  InstallDevice(std::make_unique<Device>(DeviceFacts{.streamingFolder = server.Url("/base.apk/assets")}));
  EXPECT_EQ(NimboUtils::ReadStreamingAssetsFile("nimbo_google.json"), "{}");
  EXPECT_EQ(Logged("trying to read file: " + server.Url("/base.apk/assets/nimbo_google.json")), 1);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(NimboUtils::ReadStreamingAssetsFile("missing.json"));
  // The read blocks its caller, so a file that is not there has to be reported soon and not after
  // a long wait.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
  EXPECT_FALSE(NimboUtils::ReadStreamingAssetsFile("../nimbo_google.json"));
  // Joined to the folder, "../nimbo_google.json" would lead to this address. The count of zero
  // shows that the path is refused before any request goes out.
  EXPECT_EQ(server.RequestsFor("/base.apk/nimbo_google.json"), 0);
  EXPECT_TRUE(NimboUtils::CopyStreamingAssetsFile("nimbo_google.json", home / "copied.json"));
  EXPECT_EQ(TextOf(ReadWholeFile(home / "copied.json").value_or(Bytes())), "{}");
  EXPECT_FALSE(NimboUtils::CopyStreamingAssetsFile("missing.json", home / "missing.json"));
}

TEST_F(Bridge, GatesOnTheExpansionFileForAtMostAMinute) {
  Install(R"({"remoteAssets": {"mode": "OBB"}})");
  double now = 0;
  int sleeps = 0;
  // Time moves only when the code under test sleeps, so a minute's wait ends at once. Thirty
  // sleeps of two seconds bring `now` to 60.
  NimboObbDownloader::SetClock({[&] { return now; },
                                [&](double seconds) {
                                  now += seconds;
                                  ++sleeps;
                                }});
  EXPECT_TRUE(NimboObbDownloader::ShouldSplitBinaries());
  // No expansion file comes: the wait gives up after a minute of two-second steps.
  EXPECT_FALSE(NimboObbDownloader::Download());
  EXPECT_EQ(sleeps, 30);
}

}  // namespace
}  // namespace glimmora

namespace glimmora {
namespace {

TEST_F(Bridge, StartsOnADeeplyNestedConfiguration) {
  constexpr size_t kDepth = 50000;
  // The brackets are balanced, so only the depth is unusual. The parse is given up with one log
  // line, and the start goes on without it.
  Install("{\"locationMgr\": " + std::string(kDepth, '[') + std::string(kDepth, ']') + "}");
  EXPECT_TRUE(NIMBOMgr::Instance()->Setup(std::nullopt, std::nullopt));
  EXPECT_EQ(Logged("failed to parse local config json."), 1);
}

TEST_F(Bridge, StartsTheSdkOnADeeplyNestedCampaign) {
  constexpr size_t kDepth = 100000;
  // The nesting sits inside a campaign location here, and the SDK still has to be started exactly
  // once.
  Install(R"({"nativeCampaign": {"enabled": "yes", "locations": {"deep": {"a": )" + std::string(kDepth, '[') +
          std::string(kDepth, ']') + "}}}}");
  EXPECT_TRUE(NIMBOMgr::Instance()->Setup(std::nullopt, std::nullopt));
  EXPECT_EQ(CallsOf("ServiceManager.velkinStart").size(), 1u);
}

// Off the supported platforms there is no manager, and the hub's messages do not ask for one each time.
TEST_F(Bridge, HubMessagesOnAnUnsupportedPlatformLogNothingOfTheManager) {
  ASSERT_TRUE(NimboEventSystem::Instance());
  RunFrames();
  // Creating the hub may itself log this line, so the test compares with the count so far instead
  // of expecting zero. Twenty messages must then add nothing.
  const int before = Logged("Platform not supported for NIMBOMgr.");
  for (int message = 0; message < 10; ++message) {
    NimboEventSystem::NimboEventCallbackFromNative("OnLocMgrConfigurationLoaded", "");
    NimboEventSystem::NimboEventCallbackFromNative("OnLocationLoaded", R"({"location": "a", "attributes": 1})");
    RunFrames();
  }
  EXPECT_EQ(Logged("Platform not supported for NIMBOMgr."), before);
}

}  // namespace
}  // namespace glimmora

namespace glimmora {
namespace {

TEST_F(Bridge, MovesOnOnceFromTheFirstSceneWhenTheExpansionFileIsThere) {
  Install(R"({"remoteAssets": {"mode": "obb"}})");
  const std::string obb = home / "state/storage/Android/obb/org.glimmora.game/main.1.org.glimmora.game.obb";
  WriteWholeFile(obb, BytesOf("zip"));
  AddFile("levels/order.json", R"(["First", "Second"])");
  AddFile("levels/Second.json", R"([{"name": "Second Scene"}])");
  // `Download` answers false here as it does when the wait runs out, so the log lines below are
  // what show that the file was found and is readable.
  EXPECT_FALSE(NimboObbDownloader::Download());
  EXPECT_EQ(Logged("Main = .../main."), 1);
  EXPECT_EQ(Logged("Is OBB file can be read:True"), 1);
  Spawn<NimboDownloadObbOnFirstScene>("first");
  // The component needs a few frames to load the level that follows the first one in
  // `levels/order.json`.
  RunFrames(3);
  EXPECT_TRUE(FindObject("Second Scene"));
  EXPECT_EQ(Logged("Use GooglePlayDownloader only on Android device!"), 0);
}

}  // namespace
}  // namespace glimmora

namespace glimmora {
namespace {

TEST_F(Bridge, UnzipsOnlyTheEntriesThatStayInTheirFolder) {
  Install("{}");
  // Two steps up from `cache/qznimbo` is `home`, so the second entry would land at
  // `home/escaped.txt`, exactly where the test looks for it. The entry is left out while the one
  // before it is still unpacked.
  const Bytes zip = ZipWriter().Add("kept/a.txt", "a").Add("../../escaped.txt", "b").Finish();
  WriteWholeFile(home / "streaming/ads.zip", zip);
  const std::string folder = home / "cache/qznimbo";
  MakeFolders(folder);
  NimboUtils::Unzip("ads.zip", folder);
  EXPECT_TRUE(FileExists(folder + "/kept/a.txt"));
  EXPECT_FALSE(FileExists(home / "escaped.txt"));
  // The working copy of the archive must not stay behind in the target folder.
  EXPECT_FALSE(FileExists(folder + "/tmpqznimbo.zip"));
}

}  // namespace
}  // namespace glimmora

namespace glimmora {
namespace {

TEST_F(Bridge, BlocksAgainTwoFramesAfterALevelCameWhileSdkContentShows) {
  Install("{}");
  AddFile("levels/Next.json", R"([{"name": "Next Scene"}])");
  NimboEventSystem::Instance()->Object().Send("OnShown", R"({"location": "sessionStart", "attributes": 1})");
  RunFrames();
  LoadLevel("Next");
  RunFrames();
  // A canvas that the new level makes a frame later, with no new camera.
  const auto late = Spawn<Canvas>("late");
  // The first block came before this canvas existed, and no further message is sent. Only a
  // renewed block after the level change can reach it, which is why the check waits these two
  // frames.
  RunFrames(2);
  ASSERT_TRUE(late->GetComponent<CanvasGroup>());
  EXPECT_FALSE(late->GetComponent<CanvasGroup>()->interactable);
}

}  // namespace
}  // namespace glimmora
