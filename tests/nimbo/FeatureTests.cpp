/*
 * Plays the bridge's larger features through on a desktop device: signing in and the leaderboard,
 * native campaigns, banners and rewarded videos. The fixture writes the configuration, installs
 * the device and sets up the manager in one step, and each test then works through the manager's
 * services. Outcomes show up as dialogs, hub events, log lines and the SDK's recorded calls.
 * Frames have to run between steps, since much of the work is finished there.
 */
#include <gtest/gtest.h>

#include <thread>

#include "desktop/DesktopDevice.h"
#include "desktop/DesktopTestKit.h"
#include "desktop/DialogLayer.h"
#include "desktop/PublisherSdk.h"
#include "engine/assets/Files.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/platform/SocialPlatform.h"
#include "nimbo/NIMBOMgr.h"
#include "nimbo/NimboBannersService.h"
#include "nimbo/NimboEventSystem.h"
#include "nimbo/NimboNativeCampaign.h"
#include "nimbo/NimboNativeCampaignVideoPlayer.h"
#include "nimbo/NimboRewardedAds.h"
#include "nimbo/NimboSocialService.h"
#include "support/TempFolder.h"
#include "support/TestServer.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

class BridgeFeatures : public WorldTest {
 protected:
  // The order is fixed: the configuration and the settings have to be in place before `Setup`
  // runs. The result of `Setup` is not checked, so a failed start shows up in the test's own
  // expectations.
  NIMBOMgr& Start(std::map<std::string, std::string> settings = {}, Platform platform = Platform::Android,
                  const std::string& config = "{}") {
    WriteWholeFile(home / "streaming/nimbo_google.json", BytesOf(config));
    DesktopOptions options{.dataFolder = home.Path(), .folders = UserFolders::Below(home.Path())};
    options.profile.platform = platform;
    options.settings = std::move(settings);
    device = &DesktopDevice::Install(options);
    NIMBOMgr& manager = *NIMBOMgr::Instance();
    manager.Setup(std::nullopt, std::nullopt);
    return manager;
  }

  TempFolder home;
  DesktopDevice* device = nullptr;
};

TEST_F(BridgeFeatures, SignInAfterAPingAndShowTheLeaderboardOnce) {
  TestServer server;
  server.Serve("/Wendle-Test", {"ok"});
  NIMBOMgr& manager = Start({{"publisher_ping_host", server.Url("")}});
  auto& social = *dynamic_cast<NimboSocialService*>(manager.GetSocial());
  social.Init();
  // Asked for before there is a sign-in, so the player gets a message instead. The request is not
  // lost: the leaderboard opens by itself after the sign-in further down.
  social.ShowLeaderboard();
  ASSERT_TRUE(device->TopDialog());
  EXPECT_EQ(device->TopDialog()->message, "Not connected to Google Play");
  // The ping travels over a real connection, so frames alone are not enough and real time must
  // pass too. The loop gives up after 500 rounds of at least 2 ms, about a second.
  for (int frame = 0; frame < 500 && !social.IsAuthenticated(); ++frame) {
    RunFrames();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(social.IsAuthenticated());
  RunFrames(2);
  EXPECT_EQ(device->TopDialog()->title, "Leaderboards");
  EXPECT_FALSE(Store().HasKey(NimboSocialService::GooglePlayAuthWasCancelled));

  EXPECT_GE(Logged("ShowUIDelegateHandle - Valid"), 1);
  social.SignOut();
  // Signing out leaves a stored mark. `Authenticate(false)` finds it and does not try again, so
  // the player is not signed back in unasked.
  EXPECT_TRUE(Store().HasKey(NimboSocialService::GooglePlayAuthWasCancelled));
  EXPECT_EQ(Logged("Social Service - OnGoogleSignOut"), 1);
  social.Authenticate(false);
  EXPECT_EQ(Logged("Will not attempt to authenticate"), 1);
}

TEST_F(BridgeFeatures, PingNothingWhenTheHostIsUnset) {
  NIMBOMgr& manager = Start();
  auto& social = *dynamic_cast<NimboSocialService*>(manager.GetSocial());
  // Even with true as the argument, no sign-in comes about while `publisher_ping_host` is unset.
  social.Authenticate(true);
  RunFrames(5);
  EXPECT_FALSE(social.IsAuthenticated());
}

TEST_F(BridgeFeatures, ShowANativeCampaignOnlyWithAPlayerAndAPathInsideItsFolder) {
  NIMBOMgr& manager = Start();
  auto& campaign = *dynamic_cast<NimboNativeCampaign*>(manager.GetNativeCampaign());
  // The two refusals have different causes, told apart by their log lines: first no player stands
  // in the scene, then a player is there but gets no properties.
  EXPECT_FALSE(campaign.Show("homeScreen"));
  EXPECT_EQ(Logged("there is no video player for this location in the scene."), 1);
  // This SDK has no campaigns: the player finds no properties.
  const auto player = Spawn<NimboNativeCampaignVideoPlayer>("campaign");
  EXPECT_FALSE(campaign.Show("homeScreen"));
  EXPECT_EQ(Logged("got null properties"), 1);
  EXPECT_FALSE(player->VideoId());
}

TEST_F(BridgeFeatures, AskForTheBannerAtStartAndWhenTheSdkIsReady) {
  Start({}, Platform::MacEditor);
  const auto banner = Spawn<NimboBannersComponent>("banner");
  // Set before the first frame, because the component acts on it when it starts.
  banner->showAutomatically = true;
  int shown = 0;
  banner->OnShown.Add(banner.Get(), [&] { ++shown; });
  RunFrames(2);
  NimboEventSystem::Instance()->Object().Send("OnNIMBOReady");
  RunFrames(2);
  // One showing comes from the component's start and one from `OnNIMBOReady`, so the message asks
  // for the banner again although it was already shown.
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(NIMBOMgr::Instance()->GetBannersService()->IsActive());
}

TEST_F(BridgeFeatures, PlayTheSdksRewardedVideoBannerAndNativeCampaign) {
  // The picture is written before `Start`, so it is already there when the SDK comes up with a
  // configuration that names it.
  WriteWholeFile(home / "streaming/posters/a.png", BytesOf(PngOf(64, 32)));
  NIMBOMgr& manager = Start({}, Platform::Android, R"({
    "rewardedAds": {"enabled": "yes", "pictures": ["posters/a.png"]},
    "banners": {"enabled": "yes", "picture": "posters/a.png"},
    "nativeCampaign": {"enabled": "yes", "locations": {"homeScreen": {"videoId": "v1", "path": "campaign/v1.mp4"},
      "away": {"videoId": "v2", "path": "../../outside.mp4", "localFile": true}}}})");
  PublisherSdk& sdk = *device->Publisher();
  const auto hub = NimboEventSystem::Instance();
  std::vector<std::string> heard;
  // Makes a listener that ignores its event's arguments and notes a name. The name is captured by
  // value because the listener outlives the call that makes it; `heard` is shared by reference.
  const auto hear = [&](std::string what) { return [&heard, what](auto&&...) { heard.push_back(what); }; };
  std::vector<bool> results, music;
  // Declared after the vectors that the handlers write to, so the subscriptions are destroyed
  // first.
  const std::vector<Subscription> subscriptions = {
      hub->onRewardedAdIsReadyEvent.Add(hear("ready")),
      hub->onRewardedAdWillShowEvent.Add(hear("will show")),
      hub->onRewardedAdDidClosedWithResultEvent.Add([&](bool rewarded) { results.push_back(rewarded); }),
      hub->pauseGameMusicEvent.Add([&](bool paused) { music.push_back(paused); }),
      hub->onBannerShownEvent.Add(hear("banner shown")),
      hub->onBannerHiddenEvent.Add(hear("banner hidden"))};

  // The video: ready once the session began, watched to its end and then skipped with the back key.
  INimboRewardedAds& rewarded = *manager.GetRewardedAdsService();
  EXPECT_FALSE(rewarded.IsAdReady());
  manager.AppIsReady();
  RunFrames(2);
  ASSERT_TRUE(rewarded.IsAdReady());
  ASSERT_TRUE(rewarded.ShowAd());
  EXPECT_TRUE(sdk.IsShowing());
  EXPECT_TRUE(rewarded.IsAdPlaying());
  RunFrames(2);
  // Closing without an argument counts as watched to the end and brings the reward; `Close(false)`
  // is the skip, which is reported as false.
  sdk.Close();
  RunFrames(2);
  ASSERT_TRUE(rewarded.ShowAd());
  sdk.Close(false);
  RunFrames(2);
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  // Each video pauses the music when it shows and resumes it when it closes, giving one true and
  // one false per video.
  EXPECT_EQ(music, (std::vector<bool>{true, false, true, false}));
  EXPECT_FALSE(rewarded.IsAdPlaying());

  // The banner along the bottom edge.
  INimboBanners& banners = *manager.GetBannersService();
  EXPECT_TRUE(banners.Show());
  EXPECT_TRUE(banners.IsActive());
  EXPECT_FALSE(banners.IsAlignedToTop());
  // The height is 90 on a screen 768 high and scales with the screen: at a height of 1536 it would
  // be 180.
  EXPECT_FLOAT_EQ(banners.GetAdHeight(), 90.0f * static_cast<float>(ScreenHeight()) / 768);
  banners.Hide();
  RunFrames(2);
  EXPECT_FALSE(sdk.IsBannerShowing());
  // Two videos were shown but "ready" was heard once, so the event is not repeated for the second
  // one.
  EXPECT_EQ(heard, (std::vector<std::string>{"ready", "will show", "will show", "banner shown", "banner hidden"}));

  // The campaign's properties reach a player of its location, which reports the video shown and hidden.
  auto& campaign = *dynamic_cast<NimboNativeCampaign*>(manager.GetNativeCampaign());
  EXPECT_TRUE(campaign.IsReady("homeScreen"));
  EXPECT_FALSE(campaign.IsReady("elsewhere"));
  // Its `location` is left at the default, which has to be "homeScreen" for the next step to find
  // it.
  const auto player = Spawn<NimboNativeCampaignVideoPlayer>("campaign");
  ASSERT_TRUE(campaign.Show("homeScreen"));
  EXPECT_EQ(player->VideoId(), "v1");
  EXPECT_TRUE(campaign.Hide("homeScreen"));
  // A path that would leave its folder plays nothing.
  const auto away = Spawn<NimboNativeCampaignVideoPlayer>("away");
  away->location = "away";
  // The location was changed after the player was spawned. Switching the object off and on lets
  // the player take up its new place before the campaign looks for it.
  away->Object().SetActive(false);
  away->Object().SetActive(true);
  EXPECT_FALSE(campaign.Show("away"));
  EXPECT_EQ(Logged("leaves its folder"), 1);
  EXPECT_TRUE(campaign.ShowLocation("homeScreen", 10, 0, 50, 20, 0));
  EXPECT_TRUE(campaign.HideLocation("homeScreen"));
  // Nothing is showing any more, so the answer is false. The request still goes to the SDK, which
  // is why the list below ends with two `hideLocation` calls.
  EXPECT_FALSE(campaign.HideLocation("homeScreen"));
  std::vector<std::string> calls;
  for (const std::string& call : sdk.Calls()) {
    if (call.starts_with("on") || call.ends_with("Location")) calls.push_back(call);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"onResume", "onShown", "onHidden", "showLocation", "hideLocation",
                                             "hideLocation"}));
  // The video and the banner reached the SDK as the bridge's tables say, each feature fetched once.
  calls.clear();
  for (const std::string& call : sdk.Calls()) {
    if (call.starts_with("is") || call.starts_with("show") || call.starts_with("banner") || call.starts_with("get")) {
      // These three are left out because they belong to the campaign's location and visibility
      // handling and not to the sequence that is pinned here.
      if (call != "isLocationReady" && call != "isViewVisible" && call != "showLocation") calls.push_back(call);
    }
  }
  // The test itself asks `isAdReady` twice before the first video; the third entry and the one
  // between the two `showAd` calls come from `ShowAd`, which checks first. `getNativeCampaign`
  // stands late because that feature is fetched when it is first asked for, while the other
  // getters run during setup. The two `getProperties` belong to "homeScreen" and "away".
  EXPECT_EQ(calls, (std::vector<std::string>{"getAppLifeCycleMgr",
                                             "getAudience",
                                             "getExtConfiguration",
                                             "getAnalytics",
                                             "getLocationMgr",
                                             "getRewardedAdsService",
                                             "getBanners",
                                             "getCrashMonitoringToolService",
                                             "isAdReady",
                                             "isAdReady",
                                             "isAdReady",
                                             "showAd",
                                             "isAdPlaying",
                                             "isAdReady",
                                             "showAd",
                                             "isAdPlaying",
                                             "bannerShow",
                                             "isActive",
                                             "isAlignedToTop",
                                             "getAdHeight",
                                             "bannerHide",
                                             "getNativeCampaign",
                                             "isReady",
                                             "isReady",
                                             "getProperties",
                                             "getProperties"}));
}

}  // namespace
}  // namespace glimmora
