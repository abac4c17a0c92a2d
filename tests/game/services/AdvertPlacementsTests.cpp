/*
 * Drives the advert placements from both ends: the tests ask ZuliAdRewardController for adverts
 * and play the publisher's part through PublisherSdk or through messages sent to NimboEventSystem.
 * Install() writes the configuration and puts the desktop device in place, and InitAdReward() then
 * sets up the bridge. While an advert is up the volume is expected at 0, and it comes back to 1
 * after the advert closes. That change may take a frame or two, so several checks run frames
 * first.
 */
#include <gtest/gtest.h>

#include "desktop/DesktopDevice.h"
#include "desktop/DesktopTestKit.h"
#include "desktop/PublisherSdk.h"
#include "engine/assets/Files.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Camera.h"
#include "game/services/ZuliAdRewardController.h"
#include "nimbo/NimboEventSystem.h"
#include "nimbo/NimboLocationManagerService.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

// All three locations name the one picture that Install() writes below the streaming folder; the
// path here and the file there must change together.
constexpr char kConfig[] = R"({"locationMgr": {"enabled": "yes", "locations": {
  "sessionStart": ["posters/a.png"], "sceneTransitions": ["posters/a.png"], "moreApps": ["posters/a.png"]}}})";

// The placements over the desktop's stand-in for the publisher's SDK.
class AdvertPlacements : public WorldTest {
 protected:
  // Both files are written before the device goes in, and a test calls this before InitAdReward(),
  // so the bridge finds its configuration when it starts.
  PublisherSdk& Install(const std::string& config) {
    WriteWholeFile(home / "streaming/posters/a.png", BytesOf(PngOf(64, 32)));
    WriteWholeFile(home / "streaming/nimbo_google.json", BytesOf(config));
    DesktopOptions options{.dataFolder = home.Path(), .folders = UserFolders::Below(home.Path())};
    device = &DesktopDevice::Install(options);
    return *device->Publisher();
  }

  TempFolder home;
  DesktopDevice* device = nullptr;
};

TEST_F(AdvertPlacements, ShowTheSessionStartAndTransitionAdvertsQuietlyUntilTheyClose) {
  PublisherSdk& sdk = Install(kConfig);
  const auto camera = Spawn<Camera>("camera");
  const auto placements = ZuliAdRewardController::SharedController();
  placements->InitAdReward();
  // The session-start advert need not show at once, so frames run until it does, within a limit of
  // 5. ASSERT ends the test otherwise, since the checks below depend on an open advert.
  ASSERT_TRUE(RunUntil([&] { return sdk.IsShowing(); }, 5));
  RunFrames(2);
  EXPECT_EQ(GlobalVolume(), 0);
  EXPECT_EQ(camera->eventMask, 0u);
  EXPECT_TRUE(placements->IsAppShelfLocationSucceed);
  EXPECT_EQ(Logged("AppShelf : VelkinLocationMgrDelegate::OnConfigurationLoaded"), 1);
  sdk.Close();
  RunFrames(2);
  EXPECT_EQ(GlobalVolume(), 1);
  EXPECT_EQ(camera->eventMask, kAllLayers);

  // Cleared by hand, so that the true expected after the close cannot be left over from the
  // session-start advert.
  placements->mInterstitialEnd = false;
  // Calls() also holds what the session-start advert caused; this count marks where the
  // transition's own calls begin.
  const size_t before = sdk.Calls().size();
  ASSERT_TRUE(placements->InterstitialShow("sceneTransitions"));
  // Reported, asked twice (by the placements, then by the music pause), shown.
  const std::vector<std::string> asked(sdk.Calls().begin() + static_cast<std::ptrdiff_t>(before), sdk.Calls().end());
  EXPECT_EQ(asked, (std::vector<std::string>{"reportLocation", "isLocationReady", "isLocationReady", "isViewVisible",
                                             "show"}));
  RunFrames(2);
  EXPECT_FALSE(placements->mInterstitialEnd);
  sdk.Close();
  RunFrames(2);
  EXPECT_TRUE(placements->mInterstitialEnd);
  // The session-start advert comes once a session.
  EXPECT_FALSE(placements->InterstitialShow("sessionStart"));
  placements->AppShelfShow("moreApps");
  EXPECT_TRUE(sdk.IsShowing());
}

// An enabled manager with an empty list of locations must leave the game as it was: no advert, no
// shelf, and the volume still at 1.
TEST_F(AdvertPlacements, ShowNothingWithTheShippedConfiguration) {
  PublisherSdk& sdk = Install(R"({"locationMgr": {"enabled": "yes", "locations": {}}})");
  const auto placements = ZuliAdRewardController::SharedController();
  placements->InitAdReward();
  RunFrames(10);
  EXPECT_FALSE(sdk.IsShowing());
  EXPECT_FALSE(placements->InterstitialShow("sceneTransitions"));
  EXPECT_FALSE(placements->IsAppShelfLocationSucceed);
  EXPECT_EQ(GlobalVolume(), 1);
}

// Each text breaks a different expectation: not JSON at all, 2000 unclosed brackets, fields of the
// wrong type, and an array in place of an object. Every text goes to each message, and no fault
// may be recorded.
TEST_F(AdvertPlacements, SurviveMalformedHubMessages) {
  Install(kConfig);
  const auto hub = NimboEventSystem::Instance();
  const std::string deep(2000, '[');
  for (const std::string& text :
       {std::string("not json"), deep, std::string(R"({"location": 5, "attributes": "x"})"), std::string("[1,2]")}) {
    for (const char* message : {"OnLocationLoaded", "OnShown", "OnClosed", "OnCDPStoreChange", "OnResumeEvent",
                                "OnRemoteConsentModeReady", "OnPermissionsRequestResult"}) {
      hub->Object().Send(message, text);
    }
  }
  RunFrames(2);
  EXPECT_TRUE(TakeFaults().empty());
}

}  // namespace
}  // namespace glimmora

namespace glimmora {
namespace {

TEST_F(AdvertPlacements, LetTheSceneSwitchGoOnWhenAnAdvertFailsToShow) {
  Install(kConfig);
  const auto placements = ZuliAdRewardController::SharedController();
  // Before the bridge is set up there is no location manager, and no shelf to show.
  placements->AppShelfShow("moreApps");
  EXPECT_EQ(Logged("Null -- appShelf"), 1);
  placements->InitAdReward();
  placements->mInterstitialEnd = false;
  // The failure has to end the wait as a close does, or a scene switch waiting on mInterstitialEnd
  // would not go on. No frame runs before the check, so the message must act at once.
  NimboEventSystem::Instance()->Object().Send("OnShownFailed", R"({"location": "sceneTransitions", "attributes": 1})");
  EXPECT_TRUE(placements->mInterstitialEnd);
  // Without a location manager neither the shelf nor an interstitial does anything.
  const auto stranger = SceneObject::Create("other")->AddComponent<ZuliAdRewardController>();
  EXPECT_FALSE(stranger->AppShelfLocationIsReady("moreApps"));
}

TEST_F(AdvertPlacements, ShowTheEditorsOverlayForTheSessionStart) {
  WriteWholeFile(home / "streaming/nimbo_google.json", BytesOf("{}"));
  DeviceProfile editor;
  // The platform brings up the debug overlay here: the configuration is an empty object and names
  // no location.
  editor.platform = Platform::MacEditor;
  DesktopOptions options{.dataFolder = home.Path(), .folders = UserFolders::Below(home.Path()), .profile = editor};
  DesktopDevice::Install(options);
  const auto placements = ZuliAdRewardController::SharedController();
  placements->InitAdReward();
  ASSERT_TRUE(RunUntil([] { return NimboLocationDebugButtons::Instance()->IsOpen(); }, 2));
  EXPECT_EQ(GlobalVolume(), 0);
  NimboLocationDebugButtons::Instance()->Close();
  RunFrames();
  EXPECT_EQ(GlobalVolume(), 1);
  EXPECT_TRUE(placements->InterstitialShow("sceneTransitions"));
  NimboLocationDebugButtons::Instance()->Close();
  EXPECT_TRUE(placements->mInterstitialEnd);
}

}  // namespace
}  // namespace glimmora
