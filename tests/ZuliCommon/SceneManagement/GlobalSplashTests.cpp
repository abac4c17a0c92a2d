#include <gmock/gmock.h>

#include <thread>

#include "ZuliCommon/SceneManagement/ZuliGlobalSplash.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/assets/Levels.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Java.h"
#include "engine/ui/Label.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using testing::ElementsAre;

TEST(HumanReadableFilesize, RoundsHalvesToEven) {
  EXPECT_EQ(ZuliGlobalSplash::HumanReadableFilesize(15'000'000), "15MB");
  // Units go by thousands, and a half goes to the even neighbour: 1.5 and 2.5 both become 2.
  EXPECT_EQ(ZuliGlobalSplash::HumanReadableFilesize(1'500'000), "2MB");
  EXPECT_EQ(ZuliGlobalSplash::HumanReadableFilesize(2'500'000), "2MB");
  EXPECT_EQ(ZuliGlobalSplash::HumanReadableFilesize(999), "999B");
  EXPECT_EQ(ZuliGlobalSplash::HumanReadableFilesize(0), "0B");
  EXPECT_EQ(ZuliGlobalSplash::HumanReadableFilesize(3.2e12), "3TB");
}

class FakeExpansionFiles final : public IZuliExpansionFileClient {
 public:
  std::string GetMainOBBPath() override { return present ? "/obb/main.1.org.glimmora.obb" : ""; }
  // Only notes the call. The test ends the download itself by setting present and finished.
  void FetchOBB() override { fetched = true; }
  Progress GetDownloadProgressInfo() override { return progress; }
  int GetDownloadState() override { return state; }
  std::string GetDownloadStateText(int /*state*/) override { return "Starting..."; }
  bool GetIsFinish() override { return finished; }
  void OnResumeDownload(bool pIsNoWifi) override { resumedOverMobile = pIsNoWifi; }

  bool present = true;
  bool fetched = false;
  bool finished = false;
  bool resumedOverMobile = false;
  int state = 0;
  Progress progress;
};

// Refuses or grants from another thread, as the Java side does.
class FakePermissions final : public IZuliRuntimePermissions {
 public:
  bool CheckSelfPermission(const std::string& /*permission*/) override { return held; }
  bool ShouldShowRequestPermissionRationale(const std::string& /*permission*/) override { return rationale; }
  void RequestPermissions(const std::vector<std::string>& permissions) override {
    ++requests;
    const bool grant = grantNext;
    // After a refusal Android advises explaining the permission.
    if (!grant) rationale = true;
    // The values the thread needs are copied into it, and joining it at once means the answer has
    // been raised by the time the request returns. The listener still hears it on a foreign
    // thread, but the fake's fields are not touched by two threads at a time.
    std::thread([this, permissions, grant] {
      // A granted camera permission comes first, so a listener that looks only at the first result
      // would take a refusal of storage for a grant.
      answers.Raise({"android.permission.CAMERA", permissions.front()}, {true, grant});
    }).join();
  }
  Subscription AddRequestPermissionsResultHandler(ResultHandler handler) override {
    return answers.Add(std::move(handler));
  }

  // A grant does not set this; the splash learns of it from the answer alone.
  bool held = false;
  bool rationale = false;
  bool grantNext = true;
  int requests = 0;
  ConcurrentEvent<const std::vector<std::string>&, const std::vector<bool>&> answers;
};

class AlertDialogs final : public NativeDialogs {
 public:
  void ShowAlert(const std::string& title, const std::string& message, const std::string& first,
                 const std::string& second) override {
    // Recorded as "title: first/second", or without the slash for a single button. The message
    // text is left out, so the tests do not depend on its wording.
    shown.push_back(title + ": " + first + (second.empty() ? "" : "/" + second));
    (void)message;
  }
  void StartTextToSpeech() override { speaking = true; }

  std::vector<std::string> shown;
  bool speaking = false;
};

class AndroidPhone final : public Device {
 public:
  explicit AndroidPhone(std::string system) : Device(Facts(std::move(system))) {}
  NativeDialogs& Dialogs() override { return dialogs; }
  AlertDialogs dialogs;

 private:
  // Static because it runs for the base class's constructor, before this object's own members
  // exist.
  static DeviceFacts Facts(std::string system) {
    DeviceFacts facts;
    facts.platform = Platform::Android;
    facts.operatingSystem = std::move(system);
    return facts;
  }
};

class GlobalSplash : public WorldTest {
 protected:
  GlobalSplash() {
    AddFile("levels/order.json", R"(["GlobalSplash", "Game"])");
    AddFile("levels/Game.json", "[]");
    // The functions look at the fixture each time they are called, so a test may take the
    // downloader away after this and before Start.
    ZuliGlobalSplash::SetServices({[this] { return files.get(); }, [this] { return &permissions; }});
  }

  // The API level is read through Java and the system name through the device facts, so a test can
  // set them apart, as with level 22 and "Android OS 10".
  AndroidPhone& UsePhone(int api, std::string system = "Android OS 6.0 / API-23") {
    auto phone = std::make_unique<AndroidPhone>(std::move(system));
    // Taken before the pointer is moved away; the installed device keeps the phone alive for the
    // test.
    AndroidPhone& installed = *phone;
    InstallDevice(std::move(phone));
    DefineJavaClass("android.os.Build$VERSION").Set("SDK_INT", api);
    return installed;
  }

  void Start() {
    const auto object = SceneObject::Create("splash");
    progressLabel = SceneObject::Create("progress", &object->Trans())->AddComponent<Label>();
    // A component added to an active object could wake before its label is set. Switching the
    // object off and on again puts the waking after the assignment.
    object->SetActive(false);
    splash = object->AddComponent<ZuliGlobalSplash>();
    splash->m_ProcressText = progressLabel;
    object->SetActive(true);
  }

  bool GameLoaded() const { return LoadedLevelName() == "Game"; }

  std::unique_ptr<FakeExpansionFiles> files = std::make_unique<FakeExpansionFiles>();
  FakePermissions permissions;
  Ref<ZuliGlobalSplash> splash;
  Ref<Label> progressLabel;
};

TEST_F(GlobalSplash, LoadsTheGameASecondAfterFindingTheExpansionFile) {
  // Runtime permissions came with API level 23, so at 22 the splash must go ahead without a
  // request or a dialog.
  AndroidPhone& phone = UsePhone(22, "Android OS 10 / API-29");
  Start();
  RunSeconds(0.9f);
  EXPECT_FALSE(GameLoaded());
  RunSeconds(0.2f);
  EXPECT_TRUE(GameLoaded());
  EXPECT_TRUE(phone.dialogs.shown.empty());
  EXPECT_EQ(permissions.requests, 0);
  // The whole major version counts.
  EXPECT_TRUE(phone.dialogs.speaking);
}

TEST_F(GlobalSplash, DownloadsAMissingExpansionFile) {
  UsePhone(25);
  files->present = false;
  files->state = 9;
  Start();
  RunSeconds(0.5f);
  EXPECT_TRUE(files->fetched);
  EXPECT_TRUE(files->resumedOverMobile);
  // The total comes first and the part already loaded second. The label shows them the other way
  // round, with 1.5 million rounded to 2MB.
  files->progress = {15'000'000, 1'500'000};
  RunSeconds(0.3f);
  EXPECT_EQ(progressLabel->Text(), "Downloading assets : 2MB / 15MB");
  files->present = true;
  files->finished = true;
  RunSeconds(0.3f);
  EXPECT_EQ(progressLabel->Text(), "Extracting files...");
  // Loading again waits about a second after the file is found, so the limit of 1.2 leaves a
  // little room.
  EXPECT_TRUE(RunUntil([&] { return GameLoaded(); }, 1.2f));
}

TEST_F(GlobalSplash, StaysWithoutADownloader) {
  // The service function now returns null. The splash must report the failure and stay, even well
  // past the usual delay.
  files = nullptr;
  Start();
  RunSeconds(3);
  EXPECT_EQ(progressLabel->Text(), "Connecting server failed...");
  EXPECT_FALSE(GameLoaded());
}

TEST_F(GlobalSplash, AsksForStorageUntilGrantedAndRemembersARefusal) {
  UsePhone(23);
  permissions.grantNext = false;
  Start();
  RunFrames(2);
  EXPECT_EQ(permissions.requests, 1);
  // The refusal is stored, so a later start can tell it from a first request; the next test begins
  // from this value.
  EXPECT_EQ(Store().GetInt("PermissionRequestFlag"), 2);
  // The player is told why and asked again.
  permissions.grantNext = true;
  RunFrames(2);
  auto& dialogs = static_cast<AlertDialogs&>(CurrentDevice().Dialogs());
  EXPECT_THAT(dialogs.shown, ElementsAre("Message: OK"));
  // Pressing the button triggers the second request. The fake was already told to grant it, so the
  // game can load.
  dialogs.onAlertButtonClicked.Raise("OK");
  RunFrames(3);
  EXPECT_EQ(permissions.requests, 2);
  EXPECT_TRUE(RunUntil([&] { return GameLoaded(); }, 2));
}

TEST_F(GlobalSplash, OffersTheSettingsToAPlayerWhoRefusedAndQuitsOnCancel) {
  UsePhone(24);
  // Begins as if storage had been refused in an earlier run. As the fake advises no explanation
  // now, the splash must offer the settings and not ask again, which the zero requests confirm.
  Store().SetInt("PermissionRequestFlag", 2);
  Start();
  RunFrames(2);
  auto& dialogs = static_cast<AlertDialogs&>(CurrentDevice().Dialogs());
  EXPECT_THAT(dialogs.shown, ElementsAre("Message: Settings/Cancel"));
  dialogs.onAlertButtonClicked.Raise("Cancel");
  RunFrames(2);
  EXPECT_TRUE(World::Current().QuitRequested());
  EXPECT_EQ(permissions.requests, 0);
}

TEST_F(GlobalSplash, QuitsOnTheBackKey) {
  UsePhone(22);
  Start();
  RunFrames();
  Shared<Input>().PushBack();
  RunFrames(2);
  EXPECT_TRUE(World::Current().QuitRequested());
}

}  // namespace
}  // namespace glimmora
