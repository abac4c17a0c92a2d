/*
 * Checks the photo scene's gestures and how its background controller copes with cameras and
 * pictures that fail. The camera tests install a fake device whose feeds they can break, start
 * SwitchCamera as a routine on the controller and run frames until CameraIsSwitching turns false.
 * The controller needs SetUp with a slot template and a root before a picture can show, and
 * InitCameraBackground before the first switch. The album tests write one good and one broken file
 * to a temporary folder and pass them to SetImage, with a spawned component hosting the loading
 * routines.
 */
#include <gtest/gtest.h>

#include "ZuliCommon/GlobalCommon/ZuliTextureRefData.h"
#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/platform/Device.h"
#include "engine/platform/VideoFeed.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextureWidget.h"
#include "game/services/GamePluginManager.h"
#include "game/show/GamePhotoSceneManager.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

TEST(PhotoScene, PinchesScaleTheHeroineWithinHerBounds) {
  EXPECT_FLOAT_EQ(PinchedCharacterScale(2, 100), 3.6f);
  float scale = 2;
  for (int step = 0; step < 20; ++step) scale = PinchedCharacterScale(scale, 100);
  EXPECT_FLOAT_EQ(scale, 6);
  // This starts from the upper bound of 6 that the loop before reached, and must stop at the lower
  // bound of 0.5 rather than go to zero or below.
  for (int step = 0; step < 40; ++step) scale = PinchedCharacterScale(scale, -100);
  EXPECT_FLOAT_EQ(scale, 0.5f);
}

TEST(PhotoScene, ATwoFingerDragTurnsHerHalfADegreeAPixel) {
  // The turn runs against the drag: 40 pixels times -0.5 is -20 degrees.
  EXPECT_FLOAT_EQ(TwoFingerTurnDegrees(40), -20);
  EXPECT_FLOAT_EQ(TwoFingerTurnDegrees(-10), 5);
}

}  // namespace
}  // namespace glimmora

namespace glimmora {
namespace {

class PhotoCameraTest : public WorldTest {};

TEST_F(PhotoCameraTest, WithoutACameraTheSwitchEndsWithAnEmptySlotAndNoSecondSwitch) {
  const auto controller = Spawn<GamePhotoSceneBgController>();
  controller->InitCameraBackground();
  controller->StartRoutine(controller->SwitchCamera(2, true));
  EXPECT_TRUE(RunUntil([&] { return !controller->CameraIsSwitching(); }, 3));
  EXPECT_FALSE(controller->CanSwitchCamera());
  controller->StartRoutine(controller->SwitchCamera(2, false));
  // No frame has run since the start, so the refused switch must end before its first wait.
  EXPECT_FALSE(controller->CameraIsSwitching());
  EXPECT_EQ(Logged("without a picture"), 2);
  controller->CleanCameraBackground();
}

}  // namespace
}  // namespace glimmora

namespace glimmora {
namespace {

// A camera whose picture has a given size, and which breaks down when told.
class FakeFeed final : public VideoFeed {
 public:
  explicit FakeFeed(int side) : mPicture(std::make_shared<Texture>(Image(side, side))) {}

  std::shared_ptr<Texture> Picture() const override { return mPicture; }
  // Always prepared, so a broken camera shows itself through its error text alone.
  bool IsPrepared() const override { return true; }
  const std::string& Error() const override { return error; }
  bool IsPlaying() const override { return playing; }
  void Play() override { playing = true; }
  void Pause() override { playing = false; }
  void Stop() override {
    playing = false;
    // Nothing sets this back, so a test can still see afterwards that the feed was stopped, even
    // if it was played again.
    stopped = true;
  }

  std::string error;
  bool playing = false;
  bool stopped = false;

 private:
  std::shared_ptr<Texture> mPicture;
};

// A phone with a back and a front camera.
class TwoCameras final : public Device {
 public:
  std::vector<CameraInfo> Cameras() override { return {{"Back", false}, {"Front", true}}; }
  std::shared_ptr<VideoFeed> OpenCamera(const std::string& name, CameraFormat /*format*/) override {
    // The lookup comes first because indexing the map with an unknown name would insert a null
    // feed. The feed handed out is the test's own object, so setting its error later reaches a
    // camera already in use.
    return feeds.contains(name) ? feeds[name] : nullptr;
  }

  std::map<std::string, std::shared_ptr<FakeFeed>> feeds;
};

class PhotoCameraFailureTest : public WorldTest {
 protected:
  PhotoCameraFailureTest() {
    auto device = std::make_unique<TwoCameras>();
    // The pointer is taken before the device is moved away. The installed device is owned
    // elsewhere, and this pointer is valid just as long as it lives.
    mCameras = device.get();
    InstallDevice(std::move(device));
    // Comes after the install, so that the check meets the two fake cameras.
    GamePluginManager::ShareManager()->CheckWebCamDeviceAvailable();
    AddFile("slot.json", R"({"name": "slot", "components": {"TextureWidget": {}}})");
  }

  Ref<GamePhotoSceneBgController> Controller() {
    auto controller = Spawn<GamePhotoSceneBgController>();
    const auto root = SceneObject::Create("background root");
    controller->SetUp(Resources().Find<Template>("slot"), Ref<Transform>(&root->Trans()), nullptr, nullptr);
    controller->InitCameraBackground();
    return controller;
  }

  // The camera slot's picture, or null.
  static std::shared_ptr<Texture> Shown(const GamePhotoSceneBgController& controller) {
    // Null can mean no slot, no widget or a widget without a texture; the tests do not tell these
    // apart.
    const auto& slot = controller.CurrCameraBackgroundTrans();
    const auto widget = slot ? slot->Object().GetComponent<TextureWidget>() : nullptr;
    return widget ? widget->MainTexture() : nullptr;
  }

  TwoCameras* mCameras = nullptr;
};

TEST_F(PhotoCameraFailureTest, ACameraThatBreaksLeavesItsSlotEmptyAndTheOtherCameraStillComes) {
  mCameras->feeds["Back"] = std::make_shared<FakeFeed>(16);
  // The error is set before the camera is opened, so the switch meets a feed that reports itself
  // prepared and failed at once.
  mCameras->feeds["Back"]->error = "unplugged";
  mCameras->feeds["Front"] = std::make_shared<FakeFeed>(64);
  const auto controller = Controller();
  controller->StartRoutine(controller->SwitchCamera(2, true));
  // It ends as soon as the camera has failed, long before the wait's bound.
  EXPECT_TRUE(RunUntil([&] { return !controller->CameraIsSwitching(); }, 2));
  EXPECT_TRUE(mCameras->feeds["Back"]->stopped);
  EXPECT_EQ(Shown(*controller), nullptr);
  EXPECT_EQ(Logged("gave no picture"), 1);

  // The failed switch must leave the controller able to switch again. Passing false opens the
  // front camera, true the back one.
  controller->StartRoutine(controller->SwitchCamera(2, false));
  EXPECT_TRUE(RunUntil([&] { return !controller->CameraIsSwitching(); }, 3));
  // This compares pointers, so it asks for the feed's own texture and not one of equal content.
  EXPECT_EQ(Shown(*controller), mCameras->feeds["Front"]->Picture());
  controller->CleanCameraBackground();
  EXPECT_TRUE(mCameras->feeds["Front"]->stopped);
}

TEST_F(PhotoCameraFailureTest, ACameraThatFailsWhileRunningKeepsItsLastPictureUntilTheSwitch) {
  mCameras->feeds["Back"] = std::make_shared<FakeFeed>(64);
  mCameras->feeds["Front"] = std::make_shared<FakeFeed>(64);
  const auto controller = Controller();
  controller->StartRoutine(controller->SwitchCamera(2, true));
  ASSERT_TRUE(RunUntil([&] { return !controller->CameraIsSwitching(); }, 3));
  EXPECT_EQ(Shown(*controller), mCameras->feeds["Back"]->Picture());

  // The error comes while no switch is running. A second later the slot must still hold the last
  // picture, and the feed is stopped when the next switch replaces it.
  mCameras->feeds["Back"]->error = "the cable came out";
  RunSeconds(1);
  EXPECT_EQ(Shown(*controller), mCameras->feeds["Back"]->Picture());
  controller->StartRoutine(controller->SwitchCamera(2, false));
  EXPECT_TRUE(RunUntil([&] { return !controller->CameraIsSwitching(); }, 3));
  EXPECT_TRUE(mCameras->feeds["Back"]->stopped);
  EXPECT_EQ(Shown(*controller), mCameras->feeds["Front"]->Picture());
  controller->CleanCameraBackground();
}

}  // namespace
}  // namespace glimmora

namespace glimmora {
namespace {

// Has no behaviour of its own; it is there to be a live component on which the picture loading can
// run its routines.
struct Host final : Component {};

class PhotoAlbumPictureTest : public WorldTest {
 protected:
  PhotoAlbumPictureTest() {
    // The host is set through a static call and belongs to this test's world, so the fixture sets
    // a new one for every test.
    ZuliAssetRefData::SetRoutineHost(Spawn<Host>("dressing engine"));
    WriteWholeFile(mFolder / "good.png", EncodePng(Image(8, 8, {255, 0, 0, 255})));
    WriteWholeFile(mFolder / "broken.png", BytesOf("no picture at all"));
    AddFile("slot.json", R"({"name": "slot", "components": {"TextureWidget": {}}})");
  }

  std::shared_ptr<ZuliTextureRefData> Picture(const std::string& file) const {
    return std::make_shared<ZuliTextureRefData>("file://" + (mFolder / file), -1);
  }

 private:
  TempFolder mFolder;
};

TEST_F(PhotoAlbumPictureTest, APictureThatDoesNotDecodeLeavesItsSlotEmptyAndTheNextOneShows) {
  const auto controller = Spawn<GamePhotoSceneBgController>();
  const auto root = SceneObject::Create("background root");
  controller->SetUp(Resources().Find<Template>("slot"), Ref<Transform>(&root->Trans()), nullptr, nullptr);
  controller->InitFirstImageBackground();
  controller->InitPreloadedImageBackground();
  controller->SetImage(Picture("broken.png"));
  RunSeconds(1);
  // The full second gives the load time to fail, so that false here does not merely mean that it
  // is still under way.
  EXPECT_FALSE(controller->BackgroundImageIsUpdated());

  controller->SetImage(Picture("good.png"));
  EXPECT_TRUE(RunUntil([&] { return controller->BackgroundImageIsUpdated(); }, 1));
  // Two pictures were set and the ring holds two entries, although one of them did not decode.
  EXPECT_EQ(controller->Carousel().EntryRing().size(), 2u);
}

}  // namespace
}  // namespace glimmora
