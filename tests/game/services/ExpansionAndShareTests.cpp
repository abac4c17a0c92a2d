/*
 * Exercises the expansion file download and the sharing, saving and picking of photos, mostly
 * against the desktop device with its real files and threads. OnTheDesktopThreads installs that
 * device over a temporary folder, and its tests tap dialogs through Input and wait in real time
 * where a download or a picture load is under way. ExpansionOnAFakePhone instead plays the Java
 * classes that the downloader calls, which lets a test unmount the storage or make the service
 * fail.
 */
#include <gtest/gtest.h>

#include <thread>

#include "ZuliCommon/GlobalCommon/ZuliTextureRefData.h"
#include "desktop/DesktopDevice.h"
#include "desktop/DesktopTestKit.h"
#include "desktop/DialogLayer.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/platform/Java.h"
#include "engine/render/Texture.h"
#include "game/services/GamePluginManager.h"
#include "game/services/GooglePlayObbDownloadManager.h"
#include "game/services/ShareManager.h"
#include "nimbo/BridgeObbDownloader.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

// The name is built as main, version, package, obb. The desktop's version is 1; the fake phone
// below has version 12 and another package, and so expects main.12.com.example.game.obb.
constexpr char kExpansionFile[] = "main.1.org.glimmora.game.obb";

class OnTheDesktopThreads : public WorldTest {
 protected:
  // The launcher only records its arguments and reports success, so no outside program starts when
  // a share is sent. It is set before the device is installed, because the options go in as a
  // whole.
  DesktopDevice& Install(std::map<std::string, std::string> settings = {}, DeviceProfile profile = {}) {
    DesktopOptions options{.dataFolder = home.Path(), .folders = UserFolders::Below(home.Path()), .profile = profile};
    options.settings = std::move(settings);
    options.launcher = [this](const std::vector<std::string>& arguments) {
      launched.push_back(arguments);
      return true;
    };
    device = &DesktopDevice::Install(options);
    return *device;
  }

  // Frames alone pass faster than a download on another thread, so each one is followed by a sleep
  // of 5 ms. With 2000 frames the wait lasts at least 10 seconds before it gives up.
  bool RunRealTimeUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 2000; ++frame) {
      if (done()) return true;
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  TempFolder home;
  DesktopDevice* device = nullptr;
  std::vector<std::vector<std::string>> launched;
};

std::string BulkContent() {
  std::string picture(300000, '\0');
  // 31 and 253 share no factor, so the bytes run through 253 different values before they repeat.
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<char>(i * 31 % 253);
  return ZipOf({{"shell/backdrop.png", picture}, {"levels/Bulk.json", "[1]"}});
}

TEST_F(OnTheDesktopThreads, TheSplashFetchesTheExpansionFileThroughACutOffConnection) {
  const std::string content = BulkContent();
  ContentServer server(content);
  // The server breaks off its first answer, so a finished download proves that the client asked
  // again.
  server.cutFirstAnswer = true;
  Install({{"expansion_url", server.Url()}});
  IGooglePlayObbDownloader* downloader = GooglePlayObbDownloadManager::GetGooglePlayObbDownloader();
  ASSERT_NE(downloader, nullptr);
  // Before a fetch the getters must already answer: an empty path, state 0 and a total of 0.
  EXPECT_EQ(downloader->GetMainOBBPath(), "");
  EXPECT_EQ(downloader->GetDownloadState(), 0);
  EXPECT_EQ(downloader->GetDownloadProgressInfo().OverallTotal, 0);

  downloader->FetchOBB();
  // The second call comes while the first download is under way and must not start another. The
  // request count below shows it: one for the answer that was cut and one for the rest, 2 in all.
  downloader->FetchOBB();
  ASSERT_TRUE(RunRealTimeUntil([&] { return downloader->GetIsFinish(); }));
  EXPECT_EQ(downloader->GetDownloadState(), static_cast<int>(OBBDownloadState::STATE_COMPLETED));
  const DownloadProgressInfo& progress = downloader->GetDownloadProgressInfo();
  EXPECT_EQ(progress.OverallTotal, std::ssize(content));
  EXPECT_EQ(progress.OverallProgress, std::ssize(content));
  EXPECT_EQ(downloader->GetMainOBBPath(),
            home.Path() + "/state/storage/Android/obb/org.glimmora.game/" + kExpansionFile);
  EXPECT_EQ(downloader->GetPatchOBBPath(), "");
  EXPECT_EQ(server.requests, 2);
  // One more frame after the finish, and the downloaded archive's files can be read as resources.
  RunFrames();
  EXPECT_TRUE(Resources().ReadFile("levels/Bulk.json"));
}

TEST_F(OnTheDesktopThreads, TheBridgesCopyStartsTheDownloadActivity) {
  ContentServer server(BulkContent());
  Install({{"expansion_url", server.Url()}});
  BridgeObbDownloader* bridge = BridgeObbDownloader::GetGooglePlayObbDownloader();
  ASSERT_NE(bridge, nullptr);
  EXPECT_EQ(bridge->GetMainOBBFileName(), kExpansionFile);
  EXPECT_EQ(bridge->GetPatchOBBFileName(), "patch.1.org.glimmora.game.obb");
  bridge->FetchOBB();
  // The path stays empty until the file is there, so a path that is no longer empty marks the end
  // of the download.
  ASSERT_TRUE(RunRealTimeUntil([&] { return !bridge->GetMainOBBPath().empty(); }));
}

TEST_F(OnTheDesktopThreads, ASharedPhotoReachesTheChosenHandler) {
  Install();
  const Ref<ShareManager> share = ShareManager::Instance();
  // The first ShareManager stays the instance. The later one is gone after a frame together with
  // the object that carried it, so nothing else should be put on such an object.
  const auto second = SceneObject::Create("Second")->AddComponent<ShareManager>();
  RunFrames();
  EXPECT_FALSE(FindObject("Second"));
  EXPECT_EQ(ShareManager::Instance().Get(), share.Get());

  share->ShareScreenShot(home / "cache/Glimmora.png", "subject", "text", "choose share method");
  ASSERT_TRUE(device->HasOpenDialog());
  EXPECT_EQ(device->TopDialog()->title, "choose share method");
  // Handlers are the dialog's buttons; number 1 is the mail program, as the launched command
  // shows. The place is already in the coordinates that Input takes.
  const auto place = device->DialogButtonPlace(1);
  ASSERT_TRUE(place);
  Shared<Input>().PushDown(0, *place);
  Shared<Input>().PushUp(0, *place);
  // The tap needs frames to pass from Input through the dialog to the share handler and on to the
  // launcher.
  RunFrames(3);
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-email", "--subject", "subject", "--body", "text\nhttp://",
                                                   "--attach", home / "cache/Glimmora.png"}));
}

// Does nothing itself; routines need a component to run on.
class Host final : public Component {};

TEST_F(OnTheDesktopThreads, APhotoSavedByTheFacadeLandsInTheAlbumOrToastsTheFailure) {
  Install();
  const std::string photo = home / "cache/Glimmora.png";
  ASSERT_TRUE(WriteWholeFile(photo, BytesOf(PngOf(32, 32))));
  const auto facade = GamePluginManager::ShareManager();
  const auto host = Spawn<Host>();
  host->StartRoutine(facade->PhotoAlbumSaveImage(photo));
  RunFrames(2);
  EXPECT_TRUE(FileExists(home / "Pictures/Glimmora/Glimmora.png"));
  // No language table is loaded in this fixture, so the toasts show the text keys themselves.
  EXPECT_EQ(device->ToastTexts(), std::vector<std::string>{"txt_prompt_info_share_photo_album_succeed"});

  // A plain file now stands where the Pictures folder was, so the album folder cannot be created
  // and the save has to fail.
  std::filesystem::remove_all(home / "Pictures");
  ASSERT_TRUE(WriteWholeFile(home / "Pictures", BytesOf("in the way")));
  host->StartRoutine(facade->PhotoAlbumSaveImage(photo));
  RunFrames(2);
  // The failure text is followed by a newline and then the reason; the reason is empty here, which
  // leaves the newline at the end.
  EXPECT_EQ(device->ToastTexts().back(), "txt_prompt_info_share_photo_album_failed\n");
  // Only the photo, its folder and what stands in the way.
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(home.Path()), {}), 3);
}

TEST_F(OnTheDesktopThreads, APictureChosenInThePickerReachesTheGameAsATexture) {
  Install();
  ASSERT_TRUE(WriteWholeFile(home / "Pictures/beach.png", BytesOf(PngOf(300, 200))));
  const auto facade = GamePluginManager::ShareManager();
  // The picked picture is stored beside the screenshot and takes its name with a number added:
  // Glimmora.png leads to Glimmora1.png.
  facade->SetScreenshotPath(home / "cache/Glimmora.png");
  const auto host = Spawn<Host>();
  ZuliAssetRefData::SetRoutineHost(host);
  std::shared_ptr<ZuliTextureRefData> picked;
  host->StartRoutine(facade->PhotoAlbumPickImage(0, 0, [&](auto texture) { picked = texture; }));
  RunFrames();
  ASSERT_TRUE(device->HasOpenDialog());
  const Rect tile = DialogLayout::Of(*device->TopDialog(), {1366, 768}).pictures.at(0);
  // The dialog layout measures from the top of the 768 high screen and Input from the bottom, so
  // the tile's middle is turned over in y.
  const Vec2 place(tile.x + tile.width / 2, 768 - (tile.y + tile.height / 2));
  Shared<Input>().PushDown(0, place);
  Shared<Input>().PushUp(0, place);
  // The picture arrives in two stages: first the callback delivers the reference, then its file
  // finishes loading. The texture can be used only after the second, so both are waited for.
  ASSERT_TRUE(RunRealTimeUntil([&] { return picked != nullptr; }));
  EXPECT_EQ(picked->Url(), "file://" + home / "cache/Glimmora1.png");
  ASSERT_TRUE(RunRealTimeUntil([&] { return picked->IsDownloaded(); }));
  const auto texture = picked->UseTexture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 300);
  // Gives back the use taken by UseTexture() above; the two calls must stay paired.
  picked->UnuseTexture();
}

TEST_F(OnTheDesktopThreads, OnAnotherPlatformTheFacadeAnswersForTheDeviceAfterASecond) {
  DeviceProfile profile;
  // Away from Android there is no expansion downloader, and no dialog opens. The facade answers by
  // itself after a second, and with no other button to choose the answer is false.
  profile.platform = Platform::IPhone;
  profile.operatingSystem = "iPhone OS 9.3";
  Install({}, profile);
  EXPECT_FALSE(GooglePlayObbDownloadManager::GetGooglePlayObbDownloader());
  const auto facade = GamePluginManager::ShareManager();
  const auto host = Spawn<Host>();
  std::optional<bool> answer;
  host->StartRoutine(facade->AlertViewShow("Quit?", "", "Yes", "", [&](bool value) { answer = value; }));
  RunFrames();
  EXPECT_FALSE(device->HasOpenDialog());
  RunSeconds(1.1f);
  EXPECT_EQ(answer, false);
}

TEST(ExpansionStateText, FallsBackToStarting) {
  // States 0, -1 and 20 all read as starting, so a number outside the table still gives a text; 15
  // and 19 share the failure text.
  for (const auto& [state, text] :
       {std::pair(0, "Starting..."), std::pair(-1, "Starting..."), std::pair(20, "Starting..."),
        std::pair(4, "Downloading resources"), std::pair(15, "Download failed"), std::pair(19, "Download failed")}) {
    EXPECT_EQ(OBBDownloadStateExcention::GetOBBDownloadStateStr(state), text) << state;
  }
}

// A phone whose Java side a test plays, storage and all.
class ExpansionOnAFakePhone : public WorldTest {
 protected:
  // Builds the Java objects from the inside out, since each lambda holds a shared pointer to the
  // object it returns. They must be defined before a test asks for a downloader.
  ExpansionOnAFakePhone() {
    DefineJavaClass("android.os.Build");
    auto info = std::make_shared<JavaObject>("PackageInfo");
    info->Set("versionCode", 12);
    auto packages = std::make_shared<JavaObject>("PackageManager");
    packages->Define("getPackageInfo", [info](const std::string&, int) { return JavaRef(info); });
    auto activity = std::make_shared<JavaObject>("Activity");
    activity->Define("getPackageName", [] { return std::string("com.example.game"); });
    activity->Define("getPackageManager", [packages] { return JavaRef(packages); });
    DefineJavaClass(kPlayerClass).Set("currentActivity", JavaRef(activity));
    auto root = std::make_shared<JavaObject>("File");
    root->Define("getPath", [] { return std::string("/storage/emulated/0"); });
    JavaObject& environment = DefineJavaClass("android.os.Environment");
    // Reads the fixture's flag at each call, so a test can unmount the storage between two
    // questions.
    environment.Define("getExternalStorageState", [this] { return std::string(mounted ? "mounted" : "removed"); });
    environment.Define("getExternalStorageDirectory", [root] { return JavaRef(root); });
    DefineJavaClass("org.glimmora.expansion.DownloadClient").Define(kJavaConstructor, [this] {
      ++clients;
      auto client = std::make_shared<JavaObject>("Client");
      client->Define("Check", [this](JavaRef) { ++checks; });
      // Stands for a service that has died: asking for the state throws as a Java call would.
      client->Define("getDownloadState", []() -> int { throw JavaFailure("the service is gone"); });
      return JavaRef(client);
    });
  }

  bool mounted = true;
  int clients = 0;
  int checks = 0;
};

TEST_F(ExpansionOnAFakePhone, BuildsTheFolderWhileTheStorageIsMounted) {
  IGooglePlayObbDownloader* downloader = GooglePlayObbDownloadManager::GetGooglePlayObbDownloader();
  ASSERT_NE(downloader, nullptr);
  EXPECT_EQ(downloader->GetExpansionFilePath(), "/storage/emulated/0/Android/obb/com.example.game");
  EXPECT_EQ(BridgeObbDownloader::GetGooglePlayObbDownloader()->GetMainOBBFileName(), "main.12.com.example.game.obb");
  EXPECT_EQ(downloader->GetMainOBBPath(), "");
  // The folder is worked out anew at each call: empty as soon as the storage is gone, and back
  // once it is mounted again. A remembered path would fail here.
  mounted = false;
  EXPECT_EQ(downloader->GetExpansionFilePath(), "");
  mounted = true;
  EXPECT_EQ(downloader->GetExpansionFilePath(), "/storage/emulated/0/Android/obb/com.example.game");

  downloader->FetchOBB();
  downloader->FetchOBB();
  // Two fetches share one client and one check.
  EXPECT_EQ(clients, 1);
  EXPECT_EQ(checks, 1);
  // The Java failure is caught and logged, and the state falls back to 0, so the caller sees a
  // download that has not started instead of an exception.
  EXPECT_EQ(downloader->GetDownloadState(), 0);
  EXPECT_EQ(Logged("the service is gone"), 1);
  EXPECT_FALSE(downloader->GetIsFinish());
}

}  // namespace
}  // namespace glimmora
