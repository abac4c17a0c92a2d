#include <gtest/gtest.h>

#include <thread>

#include "desktop/DesktopDevice.h"
#include "desktop/DesktopTestKit.h"
#include "desktop/DialogLayer.h"
#include "engine/assets/Files.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/platform/SocialPlatform.h"
#include "nimbo/NIMBOMgr.h"
#include "nimbo/NimboBannersService.h"
#include "nimbo/NimboEventSystem.h"
#include "nimbo/NimboNativeCampaign.h"
#include "nimbo/NimboNativeCampaignVideoPlayer.h"
#include "nimbo/NimboSocialService.h"
#include "support/TempFolder.h"
#include "support/TestServer.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

class BridgeFeatures : public WorldTest {
 protected:
  NIMBOMgr& Start(std::map<std::string, std::string> settings = {}, Platform platform = Platform::Android) {
    WriteWholeFile(home / "streaming/nimbo_google.json", BytesOf("{}"));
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
  social.ShowLeaderboard();
  ASSERT_TRUE(device->TopDialog());
  EXPECT_EQ(device->TopDialog()->message, "Not connected to Google Play");
  for (int frame = 0; frame < 500 && !social.IsAuthenticated(); ++frame) {
    RunFrames();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(social.IsAuthenticated());
  RunFrames(2);
  EXPECT_EQ(device->TopDialog()->title, "Leaderboards");
  EXPECT_FALSE(Store().HasKey(NimboSocialService::GooglePlayAuthWasCancelled));

  social.SignOut();
  EXPECT_TRUE(Store().HasKey(NimboSocialService::GooglePlayAuthWasCancelled));
  social.Authenticate(false);
  EXPECT_EQ(Logged("Will not attempt to authenticate"), 1);
}

TEST_F(BridgeFeatures, PingNothingWhenTheHostIsUnset) {
  NIMBOMgr& manager = Start();
  auto& social = *dynamic_cast<NimboSocialService*>(manager.GetSocial());
  social.Authenticate(true);
  RunFrames(5);
  EXPECT_FALSE(social.IsAuthenticated());
}

TEST_F(BridgeFeatures, ShowANativeCampaignOnlyWithAPlayerAndAPathInsideItsFolder) {
  NIMBOMgr& manager = Start();
  auto& campaign = *dynamic_cast<NimboNativeCampaign*>(manager.GetNativeCampaign());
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
  banner->showAutomatically = true;
  int shown = 0;
  banner->OnShown.Add(banner.Get(), [&] { ++shown; });
  RunFrames(2);
  NimboEventSystem::Instance()->Object().Send("OnNIMBOReady");
  RunFrames(2);
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(NIMBOMgr::Instance()->GetBannersService()->IsActive());
}

}  // namespace
}  // namespace glimmora
