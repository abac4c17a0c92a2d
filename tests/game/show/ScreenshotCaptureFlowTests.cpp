/*
 * Runs a screenshot capture from its creation to its end inside a small booted game, against a
 * fake phone that records saved files and toasts. A capture writes the photo, shows it in a popup,
 * and on closing may save it to the album, which can first need an answer about the storage
 * permission. It then reports that it has finished and destroys itself, which the tests see as
 * their reference turning false. Each way out must leave the screen usable: no popup marked as
 * showing, and the mask's collider off.
 */
#include <gmock/gmock.h>

#include "ZuliCommon/GlobalCommon/ZuliUIScreenMask.h"
#include "engine/assets/Files.h"
#include "engine/platform/Java.h"
#include "engine/render/Image.h"
#include "game/services/GamePluginManager.h"
#include "game/shell/ShellTest.h"
#include "game/show/GameScreenshotCapture.h"
#include "nimbo/AndroidPermissionsWrapper.h"
#include "support/TempFolder.h"

namespace glimmora {
namespace {

// The capture in the shell's small game, with a popup of one album button and a phone whose storage permission the
// test grants or not.
class CaptureFlow : public ShellTest {
 protected:
  CaptureFlow() : phone(InstallFake(PhoneFacts(cache))) {
    // FindObject looks for this object name, so PopupShows depends on it.
    AddFile("popup.json", R"({"name": "Popup", "components": {"ZuliUITransitionPlayer": {}}, "children": [
        {"name": "Photo", "components": {"TextureWidget": {"size": [640, 360]}, "GameUIPopupPhotoContent": {}}},
        {"name": "Album", "components": {"Widget": {"size": [100, 100]}, "Sprite": {},
         "GameUISpriteIDButton": {"buttonId": "Share_PhotoAlbum"}}}]})");
    AddFile("capture.json", R"({"components": {"GameScreenshotCapture": {"previewPopupTemplate": "popup"}}})");
    // The activity, the delegate and the permissions class are defined before Boot, so they are in
    // place for whatever the game asks of them while it starts.
    DefineJavaClass(kPlayerClass).Set("currentActivity", std::make_shared<JavaObject>("Activity"));
    DefineJavaClass("com.wendle.nimbokit.velkin.VelkinAndroidPermissionsDelegate").Define(kJavaConstructor, [] {
      return JavaRef(std::make_shared<JavaObject>("Delegate"));
    });
    DefineJavaClass("com.wendle.nimbokit.core.utils.permissions.AndroidPermissionsWrapper")
        .Define(kJavaConstructor, [this](JavaRef, JavaRef) {
          auto object = std::make_shared<JavaObject>("Permissions");
          // The flag is read at each call, so a test can change the phone's answer after the game
          // has booted.
          object->Define("checkSelfPermission", [this](const std::string&) { return storageGranted; });
          object->Define("requestPermissions", [this](const std::string&) { ++requests; });
          return JavaRef(object);
        });
    Boot();
    RunSeconds(1);
  }

  Ref<GameScreenshotCapture> Capture(bool saveAtClosing) {
    auto made = Build(R"({"template": "capture"})")->GetComponent<GameScreenshotCapture>();
    // Set right after the build and before any frame has run, so the wish is known by the time the
    // popup can be closed.
    made->SetIsSaveToAlbum(saveAtClosing);
    // The counter belongs to the fixture and adds up over all captures of one test.
    made->onScreenshotProcessFinished.Add(made.Get(), [this] { ++finished; });
    return made;
  }
  bool PopupShows() const { return static_cast<bool>(FindObject("Popup")); }
  // A photo to save, closed while the storage is not yet granted: its save waits for the answer.
  Ref<GameScreenshotCapture> CloseAwaitingStorage() {
    storageGranted = false;
    auto capture = Capture(true);
    // An EXPECT, since the fatal ASSERT forms cannot be used in a function that returns a value.
    EXPECT_TRUE(RunUntil([&] { return PopupShows(); }, 2));
    capture->ProcessBackEvent();
    return capture;
  }
  static void AnswerStorage(bool read, bool write) {
    // The two lists are matched by position, read first and then write. storageGranted stays
    // false, so a save that follows rests on this answer and not on a new check.
    AndroidPermissionsWrapper::Instance()->PassOnRequestPermissionsResult(
        {"android.permission.READ_EXTERNAL_STORAGE", "android.permission.WRITE_EXTERNAL_STORAGE"}, {read, write});
  }
  Ref<ZuliCommon::GlobalCommon::ZuliUIScreenMask> Mask() const { return controller->MainScreenMask(); }

  // Static, because it runs in the constructor's initializer list, before most members exist.
  static DeviceFacts PhoneFacts(const TempFolder& folder) {
    DeviceFacts facts = AndroidFacts();
    facts.cacheFolder = folder.Path();
    return facts;
  }

  // Must stay declared above phone: members are built in this order, and phone's initializer takes
  // the folder's path.
  TempFolder cache;
  FakeDevice& phone;
  bool storageGranted = true;
  int requests = 0;
  int finished = 0;
};

TEST_F(CaptureFlow, WritesThePhotoShowsItAndSavesItAtClosingWhenWished) {
  const auto capture = Capture(true);
  ASSERT_TRUE(RunUntil([&] { return PopupShows(); }, 2));
  EXPECT_TRUE(controller->ScreenPopupIsShowing());
  EXPECT_TRUE(Mask()->ColliderEnabled());
  const auto written = ReadWholeFile(controller->ScreenshotPath());
  ASSERT_TRUE(written);
  const float ratio = GamePluginManager::ShareManager()->ScreenshotScaleRatio();
  // The screen is 1366 by 768, and the scaled sides drop their fractions as the casts here do.
  EXPECT_EQ(InspectImage(*written, "photo"),
            (PixelSize{static_cast<int>(ratio * 1366), static_cast<int>(ratio * 768)}));
  EXPECT_EQ(Logged("GameScreenshotCapture->CaptureScreenshot: save screenshot to"), 1);

  capture->ProcessBackEvent();
  ASSERT_TRUE(RunUntil([&] { return !capture; }, 2));
  EXPECT_EQ(phone.dialogs.saved, std::vector<std::string>{controller->ScreenshotPath()});
  EXPECT_EQ(phone.dialogs.toasts.size(), 1u) << "the save's toast is shown";
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(controller->ScreenPopupIsShowing());
  EXPECT_FALSE(PopupShows());
}

TEST_F(CaptureFlow, APhotoToSaveWaitsForThePermissionAndIsSavedOnceItIsGranted) {
  const auto capture = CloseAwaitingStorage();
  // The popup goes at once and the mask is released, though the save is still open; the player is
  // not held up by the permission question.
  ASSERT_TRUE(RunUntil([&] { return !PopupShows(); }, 2));
  EXPECT_EQ(requests, 1);
  EXPECT_FALSE(controller->ScreenPopupIsShowing());
  EXPECT_FALSE(Mask()->ColliderEnabled());
  // Until the answer the owner takes no other photo, which would write over the one to save.
  RunSeconds(1);
  EXPECT_EQ(finished, 0);
  // The capture must outlive its popup here, because it is what receives the answer and does the
  // save.
  ASSERT_TRUE(capture);
  AnswerStorage(true, true);
  ASSERT_TRUE(RunUntil([&] { return !capture; }, 2));
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(phone.dialogs.saved.size(), 1u);
  EXPECT_EQ(phone.dialogs.toasts.size(), 1u);
}

TEST_F(CaptureFlow, AnAnswerThatNeverComesIsGivenUpAndALateOneSavesNothing) {
  const auto capture = CloseAwaitingStorage();
  // The wait is given up after about a minute: 59 seconds are not enough, and two more are. The
  // answer sent after that finds no capture left to save for.
  RunSeconds(59);
  EXPECT_EQ(finished, 0);
  ASSERT_TRUE(RunUntil([&] { return !capture; }, 2));
  EXPECT_EQ(finished, 1);
  AnswerStorage(true, true);
  RunFrames(2);
  EXPECT_TRUE(phone.dialogs.saved.empty());
}

// Without its popup, or without the controller, a capture still ends, and leaves the screen as it found it.
TEST_F(CaptureFlow, ACaptureThatCannotShowItsPopupEndsAndBlocksNothing) {
  AddFile("bare.json", R"({"components": {"GameScreenshotCapture": {}}})");
  auto bare = Build(R"({"template": "bare"})")->GetComponent<GameScreenshotCapture>();
  // This capture is not made by Capture, so it needs its own listener to be counted.
  bare->onScreenshotProcessFinished.Add(bare.Get(), [this] { ++finished; });
  ASSERT_TRUE(RunUntil([&] { return !bare; }, 2));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(controller->ScreenPopupIsShowing());
  EXPECT_FALSE(Mask()->ColliderEnabled());
  RunSeconds(0.5f);
  // The end of the capture does not wait for the mask to be clear again, so half a second is
  // allowed before its alpha is read.
  EXPECT_FLOAT_EQ(Mask()->MaskColor().a, 0);

  // From here on Mask must not be called, since it goes through the controller. The count of two
  // below includes the bare capture's end.
  DestroyNow(Ref<SceneObject>(&controller->Object()));
  const auto orphan = Capture(false);
  ASSERT_TRUE(RunUntil([&] { return !orphan; }, 2));
  EXPECT_EQ(finished, 2);
}

TEST_F(CaptureFlow, APopupTakenAwayEndsTheCaptureAndFreesTheMask) {
  const auto capture = Capture(false);
  ASSERT_TRUE(RunUntil([&] { return PopupShows(); }, 2));
  // The popup goes without any closing event, so the capture has to notice by itself that its
  // preview is gone.
  DestroyNow(FindObject("Popup"));
  ASSERT_TRUE(RunUntil([&] { return !capture; }, 2));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(controller->ScreenPopupIsShowing());
  EXPECT_FALSE(Mask()->ColliderEnabled());
}

TEST_F(CaptureFlow, ARefusalSavesNothing) {
  const auto capture = CloseAwaitingStorage();
  RunSeconds(0.5f);
  // Reading alone is not enough: the album save needs the write permission too. Neither a file nor
  // a toast may follow.
  AnswerStorage(true, false);
  ASSERT_TRUE(RunUntil([&] { return !capture; }, 2));
  EXPECT_TRUE(phone.dialogs.saved.empty());
  EXPECT_TRUE(phone.dialogs.toasts.empty());
}

TEST_F(CaptureFlow, DestroyedUnderItsPreviewItTakesThePopupAndFreesTheMaskAndTheSlot) {
  const auto capture = Capture(false);
  ASSERT_TRUE(RunUntil([&] { return PopupShows(); }, 2));
  DestroyNow(Ref<SceneObject>(&capture->Object()));
  // There are two frames here and no time for a fade, so the mask's alpha must drop to zero at
  // once when the capture is destroyed.
  RunFrames(2);
  EXPECT_FALSE(PopupShows());
  EXPECT_FALSE(controller->ScreenPopupIsShowing());
  EXPECT_FALSE(Mask()->ColliderEnabled());
  EXPECT_FLOAT_EQ(Mask()->MaskColor().a, 0);
}

TEST_F(CaptureFlow, APhotoThatCouldNotBeWrittenIsReportedAndNeitherSavedNorShared) {
  // A folder stands where the photo would go, so that it cannot be written.
  const std::string path = controller->ScreenshotPath();
  // The path is read before the capture starts, so the folder is already in the way when the photo
  // is written.
  ASSERT_TRUE(MakeFolders(path)) << path;
  const auto capture = Capture(false);
  ASSERT_TRUE(RunUntil([&] { return PopupShows(); }, 2));
  EXPECT_EQ(Logged("CaptureScreenshot: save screenshot to"), 0) << "not logged as saved";
  // Called directly, as the popup still appears without a file. The one toast below therefore
  // reports the failure, since nothing was saved.
  capture->SavePhoto(path);
  RunFrames(2);
  EXPECT_TRUE(phone.dialogs.saved.empty());
  ASSERT_EQ(phone.dialogs.toasts.size(), 1u);
  EXPECT_GE(Logged("could not save screenshot"), 1);
  EXPECT_GE(Logged("there is no photo"), 1);
}

}  // namespace
}  // namespace glimmora
