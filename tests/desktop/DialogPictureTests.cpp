/*
 * Opens the device's dialogs, toast and busy indicator on a rendered screen, takes a picture of
 * each and checks a few texels. Look does the common part: it takes the shot, keeps it under a
 * name and compares one spot of the panel with the layout of the dialog in front. Dialogs stay
 * open until the back key dismisses them, so a test that needs the next one alone calls TapAway
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "desktop/DesktopDevice.h"
#include "desktop/DesktopTestKit.h"
#include "desktop/DialogLayer.h"
#include "engine/input/Input.h"
#include "engine/platform/Java.h"
#include "engine/render/Texture.h"
#include "support/RenderTest.h"

namespace glimmora {
namespace {

// The layout is computed for this size too, so it must match the size of the rendered screen.
constexpr int kWidth = 1366;
constexpr int kHeight = 768;
constexpr Color kPanel{1, 0.97f, 0.99f, 1};

// The device's dialogs as the player sees them. GLIMMORA_TEST_SHOTS names a folder that keeps the pictures.
class DialogPictureTest : public RenderTest {
 protected:
  DialogPictureTest() : RenderTest(kWidth, kHeight) {
    DesktopOptions options{.dataFolder = home.Path(), .folders = UserFolders::Below(home.Path())};
    // Claims that each launch worked, so no outside program starts.
    options.launcher = [](const std::vector<std::string>&) { return true; };
    device = &DesktopDevice::Install(options);
  }

  // Takes the picture, keeps it under the name and checks that the panel is drawn where its layout says.
  Image Look(const std::string& name) {
    Image picture = Shot();
    Keep(picture, name);
    // Without an open dialog, as in the toast test, the picture is only taken and kept.
    if (const Dialog* dialog = device->TopDialog()) {
      const Rect box = DialogLayout::Of(*dialog, {kWidth, kHeight}).box;
      const int x = static_cast<int>(box.x + 12);
      // The layout counts from the top and the picture's rows from the bottom. A box at y 200 with
      // height 300 has its middle at 350 and is checked in row 768 - 1 - 350 = 417. The spot lies
      // 12 inside the left edge, to stay clear of the text.
      const int y = kHeight - 1 - static_cast<int>(box.y + box.height / 2);
      EXPECT_TRUE(Shows(picture, x, y, kPanel, 0.03f)) << name;
    }
    return picture;
  }

  // Dismisses the dialog in front with the back key.
  void TapAway() {
    Shared<Input>().PushBack();
    RunFrames(3);
  }

  TempFolder home;
  DesktopDevice* device = nullptr;
};

TEST_F(DialogPictureTest, Alerts) {
  device->Dialogs().ShowAlert("Leaving already?", "Do you want to stop playing with Zuli?", "Yes", "No");
  Look("alert-two-buttons");
  // The first alert is still open, so this one lies above it, and Look checks the newer one.
  device->Dialogs().ShowAlert("Note", "Your photo is in the album.\nShow it to your friends!", "OK", "");
  Look("alert-one-button");
}

TEST_F(DialogPictureTest, PermissionPromptChooserAndPicker) {
  const JavaRef activity = CurrentActivity();
  const auto delegate = std::make_shared<JavaObject>("delegate");
  // Gives the prompt's answer a method to call when the back key dismisses it.
  delegate->Define("onRequestPermissionsResult", [](const std::string&) {});
  const JavaRef permissions =
      NewJavaObject("com.wendle.nimbokit.core.utils.permissions.AndroidPermissionsWrapper", activity, delegate);
  permissions->Call("requestPermissions", "android.permission.CAMERA;");
  Look("permission-prompt");
  TapAway();

  const JavaRef intent = NewJavaObject("android.content.Intent");
  intent->Call("setAction", "android.intent.action.SEND");
  const JavaRef chooser =
      JavaClass("android.content.Intent")->Call<JavaRef>("createChooser", intent, "choose share method");
  activity->Call("startActivity", chooser);
  Look("share-chooser");
  TapAway();

  const auto action = JavaClass("android.provider.Settings")->Get<std::string>("ACTION_APPLICATION_DETAILS_SETTINGS");
  const auto uri = JavaClass("android.net.Uri")->Call<JavaRef>("parse", "package:org.glimmora.game");
  activity->Call("startActivity", NewJavaObject("android.content.Intent", action, uri));
  Look("app-settings");
  TapAway();

  for (int i = 0; i < 8; ++i) {
    // The sizes run from 120 by 90 to 400 by 160, so the picker has to fit different shapes. The
    // colours below stay within a byte: the largest green is 120 + 15 * 7 = 225.
    Image picture(120 + 40 * i, 90 + 10 * i);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        picture.At(x, y) = {static_cast<std::uint8_t>(200 + (x * 50 / picture.width)),
                            static_cast<std::uint8_t>(120 + 15 * i), static_cast<std::uint8_t>(180 + (y % 60)), 255};
      }
    }
    ASSERT_TRUE(WriteWholeFile(home / ("Pictures/photo" + std::to_string(i) + ".png"), EncodePng(picture)));
  }
  device->Dialogs().PickFromAlbum("Glimmora1");
  const auto& thumbnails = device->TopDialog()->pictures;
  // A thumbnail one texel wide is still being made. The wait ends after 500 rounds at the latest,
  // and then the shot is taken with whatever is ready.
  for (int frame = 0; frame < 500 && std::ranges::any_of(thumbnails, [](auto& t) { return t->Width() == 1; });
       ++frame) {
    RunFrames();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  Look("album-picker");
  TapAway();
  device->Dialogs().PickFromAlbum("Glimmora2");
  // No frame has run since the picker opened, so all eight entries must be there before their
  // thumbnails are.
  EXPECT_EQ(device->TopDialog()->pictures.size(), 8u);
}

TEST_F(DialogPictureTest, ToastAndBusyIndicator) {
  // As a failure without details reads.
  device->Dialogs().ShowToast("Your photo could not be saved.\n", ToastLength::Short);
  device->ShowBusyIndicator(true);
  const Image picture = Look("toast-and-busy");
  // The toast's pill lies in the middle, near the bottom.
  EXPECT_FALSE(Shows(picture, kWidth / 2, 52, Color{0, 0, 0, 1}, 0.05f));
}

}  // namespace
}  // namespace glimmora
