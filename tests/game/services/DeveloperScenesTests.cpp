/*
 * Runs the components of the developers' demo scenes in a test world. The crash tool demo is
 * followed through the publisher SDK's recorded calls, the log and the recorded faults, and the
 * cube through its rotation.
 */
#include <gtest/gtest.h>

#include "desktop/DesktopDevice.h"
#include "desktop/DesktopTestKit.h"
#include "desktop/PublisherSdk.h"
#include "engine/assets/Files.h"
#include "game/services/TestAd.h"
#include "game/services/ZuliAdRewardController.h"
#include "nimbo/NimboEventSystem.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

class DeveloperScenes : public WorldTest {
 protected:
  PublisherSdk& Install() {
    WriteWholeFile(home / "streaming/nimbo_google.json", BytesOf("{}"));
    DesktopOptions options{.dataFolder = home.Path(), .folders = UserFolders::Below(home.Path())};
    return *DesktopDevice::Install(options).Publisher();
  }
  // Counts matching entries in the SDK's whole call record, so the number grows over a test.
  size_t Crumbs(const PublisherSdk& sdk) { return std::ranges::count(sdk.Calls(), std::string("addBreadCrumb")); }

  TempFolder home;
};

TEST_F(DeveloperScenes, TheCrashToolDemoLeavesTwoCrumbsTenSecondsApartAndThenFails) {
  PublisherSdk& sdk = Install();
  Spawn<NIMBOCrashToolDemo>("demo");
  ZuliAdRewardController::SharedController()->InitAdReward();
  ASSERT_TRUE(RunUntil([&] { return Crumbs(sdk) == 1; }, 2));
  // Stops one second short of the wait; the two seconds run below then cross it, which pins the
  // second crumb between them.
  RunSeconds(NIMBOCrashToolDemo::kWaitSeconds - 1);
  EXPECT_EQ(Crumbs(sdk), 1u);
  EXPECT_TRUE(TakeFaults().empty());
  RunSeconds(2);
  EXPECT_EQ(Crumbs(sdk), 2u);
  // The failure is the demo's point: it is logged, and the game goes on.
  EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(DeveloperScenes, TheCrashToolDemoWithoutTheBridgeLogsOnceAndLeavesNoCrumb) {
  PublisherSdk& sdk = Install();
  Spawn<NIMBOCrashToolDemo>("demo");
  // The ready message is sent by hand, without InitAdReward(), so the demo wakes up but finds no
  // crash service.
  NimboEventSystem::Instance()->Object().Send("OnNIMBOReady");
  RunSeconds(NIMBOCrashToolDemo::kWaitSeconds + 1);
  EXPECT_EQ(Logged("CrashMonitoringToolService not enabled"), 1);
  EXPECT_EQ(Crumbs(sdk), 0u);
}

TEST_F(DeveloperScenes, TheCubeTurnsAboutItsOwnVerticalAxis) {
  const auto cube = Spawn<NativeCampaignDemoSceneCubeRotator>("cube");
  cube->speed = 30;
  RunSeconds(1);
  // 30 degrees a second for one second gives 30; the tolerance of 0.5 allows for the time being
  // cut into frames.
  EXPECT_NEAR(ToEuler(cube->Trans().Rotation()).y, 30, 0.5);
}

}  // namespace
}  // namespace glimmora
