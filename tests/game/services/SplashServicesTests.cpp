/*
 * Runs the splash component on the desktop device with real threads and a content server, from the
 * storage question to the first object of the game's level. The player is played by pushes on the
 * dialog buttons, and progress is seen by polling between frames. Each test spawns the splash only
 * after the fixture has installed device, level order and services.
 */
#include <gtest/gtest.h>

#include <thread>

#include "ZuliCommon/SceneManagement/ZuliGlobalSplash.h"
#include "desktop/DesktopDevice.h"
#include "desktop/DesktopTestKit.h"
#include "desktop/DialogLayer.h"
#include "engine/input/Input.h"
#include "game/services/SplashServices.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

// The splash of an Android 6 phone on the desktop: it asks for the storage, fetches the expansion file from a
// server that cuts the first answer off, and loads the game's level out of it.
class SplashOnTheDesktopThreads : public WorldTest {
 protected:
  SplashOnTheDesktopThreads() : server(ZipOf({{"levels/Game.json", R"([{ "name": "Arrived" }])"}})) {
    server.cutFirstAnswer = true;
    DesktopOptions options{.dataFolder = home.Path(), .folders = UserFolders::Below(home.Path())};
    options.profile.apiLevel = 23;
    options.settings = {{"expansion_url", server.Url()}};
    options.launcher = [](const std::vector<std::string>&) { return true; };
    device = &DesktopDevice::Install(options);
    // The fixture lists the Game level but adds no file for it, so finding "Arrived" shows that
    // the level came out of the downloaded archive.
    AddFile("levels/order.json", R"(["GlobalSplash", "Game"])");
    ZuliGlobalSplash::SetServices(GameSplashServices());
  }

  // Sleeps between frames to give other threads real time: a condition that never holds costs at
  // least 3000 x 2 ms = 6 s before false comes back.
  bool RunRealTimeUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 3000; ++frame) {
      if (done()) return true;
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  TempFolder home;
  ContentServer server;
  DesktopDevice* device = nullptr;
};

TEST_F(SplashOnTheDesktopThreads, AsksForTheStorageThenDownloadsAndEntersTheGame) {
  Spawn<ZuliGlobalSplash>("splash");
  ASSERT_TRUE(RunRealTimeUntil([&] { return device->HasOpenDialog(); }));
  const auto allow = device->DialogButtonPlace(1);
  ASSERT_TRUE(allow);
  Shared<Input>().PushDown(0, *allow);
  Shared<Input>().PushUp(0, *allow);
  ASSERT_TRUE(RunRealTimeUntil([&] { return FindObject("Arrived") != nullptr; }));
  // One request for the answer that is cut off and one that completes the file.
  EXPECT_EQ(server.requests, 2);
  EXPECT_TRUE(FileExists(home / "state/storage/Android/obb/org.glimmora.game/main.1.org.glimmora.game.obb"));
  EXPECT_EQ(Logged("RequestPremission: request end -> granted: True"), 1);
}

TEST_F(SplashOnTheDesktopThreads, AfterTwoRefusalsTheSettingsPageLetsThePlayerIn) {
  Spawn<ZuliGlobalSplash>("splash");
  std::vector<std::string> seen;
  ASSERT_TRUE(RunRealTimeUntil([&] {
    if (const Dialog* dialog = device->TopDialog()) {
      seen.push_back(dialog->title);
      const bool refuse = std::ranges::find(dialog->buttons, "Don't allow") != dialog->buttons.end();
      const auto place = device->DialogButtonPlace(refuse ? 2 : 1);
      Shared<Input>().PushDown(0, *place);
      Shared<Input>().PushUp(0, *place);
      // Lets the dialog take the press before the next poll, which would otherwise record the same
      // title again.
      RunFrames(3);
    }
    return FindObject("Arrived") != nullptr;
  })) << testing::PrintToString(seen);
  EXPECT_EQ(seen, (std::vector<std::string>{"Glimmora", "Message", "Glimmora", "Message", "Glimmora's permissions"}));
}

}  // namespace
}  // namespace glimmora
