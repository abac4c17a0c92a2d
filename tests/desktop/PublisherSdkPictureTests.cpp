/*
 * Draws the publisher SDK's advert and banner in a desktop device and checks them through the
 * SDK's state and the rendered picture. The fixture fills a temporary home with posters and
 * installs the device on it. The tests then drive the SDK by the Java-style calls a game would
 * make: start it with a JSON configuration, then show a location or the banner. Touches go through
 * the shared input, one frame at a time.
 */
#include <gtest/gtest.h>

#include "desktop/DesktopDevice.h"
#include "desktop/DesktopTestKit.h"
#include "desktop/PublisherSdk.h"
#include "engine/assets/Files.h"
#include "engine/input/Input.h"
#include "engine/platform/Java.h"
#include "support/RenderTest.h"
#include "support/TempFolder.h"

namespace glimmora {
namespace {

constexpr int kWidth = 1366;
constexpr int kHeight = 768;

// The stand-in's advert as the player sees it. GLIMMORA_TEST_SHOTS names a folder that keeps the pictures.
class PublisherSdkPicture : public RenderTest {
 protected:
  PublisherSdkPicture() : RenderTest(kWidth, kHeight) {
    const std::string source = std::string(GLIMMORA_SOURCE_FOLDER) + "/build/share/glimmora/streaming/promotion";
    for (const char* name : {"advert_bloom", "advert_bow", "advert_flutter"}) {
      // A poster that cannot be read is replaced by a generated 80 by 60 picture, so the tests do
      // not depend on the posters having been built.
      const auto bytes = ReadWholeFile(source + "/posters/" + name + ".png");
      WriteWholeFile(home / ("streaming/posters/" + std::string(name) + ".png"),
                     bytes ? *bytes : BytesOf(PngOf(80, 60)));
    }
    DesktopOptions options{.dataFolder = home.Path(), .folders = UserFolders::Below(home.Path())};
    device = &DesktopDevice::Install(options);
  }

  // Starts the SDK with these pictures for "moreApps" and opens it.
  PublisherSdk& Open(const std::vector<std::string>& pictures) {
    PublisherSdk& sdk = *device->Publisher();
    const JavaRef sdkClass = JavaClass("com.wendle.nimbokit.core.ServiceManager");
    std::string list;
    // Builds the inside of a JSON array: each name in quotes, with a comma before all but the
    // first. Names are not escaped, so they must hold no quotes or backslashes.
    for (const std::string& picture : pictures) list += (list.empty() ? "\"" : ",\"") + picture + "\"";
    const JavaRef manager = sdkClass->Call<JavaRef>(
        "velkinStart", R"({"locationMgr": {"enabled": "yes", "locations": {"moreApps": [)" + list + "]}}}",
        CurrentActivity(), std::optional<std::string>(),
        NewJavaObject("com.wendle.nimbokit.velkin.VelkinStartupDelegate"));
    manager->Call<JavaRef>("getAppLifeCycleMgr")->Call("appIsReady");
    manager->Call<JavaRef>("getLocationMgr")->Call<std::int64_t>("show", "moreApps");
    return sdk;
  }

  TempFolder home;
  DesktopDevice* device = nullptr;
};

TEST_F(PublisherSdkPicture, ShowsTheListedPicturesWithACloseButtonThatTakesTheTouch) {
  PublisherSdk& sdk = Open({"posters/advert_bloom.png", "posters/advert_bow.png", "posters/advert_flutter.png"});
  ASSERT_TRUE(sdk.IsShowing());
  Keep(Shot(), "publisher-advert");
  // The place is read while the advert shows, since it is dereferenced without a check.
  const Vec2 close = *sdk.ClosePlace();
  Shared<Input>().PushDown(0, close);
  // A frame runs between press and release, so that the press is seen on its own before the finger
  // lifts.
  RunFrames();
  Shared<Input>().PushUp(0, close);
  RunFrames(2);
  EXPECT_FALSE(sdk.IsShowing());
}

TEST_F(PublisherSdkPicture, ReadsOnlyThePicturesThatItShowsOfALongList) {
  // The list names one poster 5000 times, yet just four pictures may be taken up for display.
  PublisherSdk& sdk = Open(std::vector<std::string>(5000, "posters/advert_bow.png"));
  ASSERT_TRUE(sdk.IsShowing());
  EXPECT_EQ(sdk.PicturesShown(), 4u);
}

TEST_F(PublisherSdkPicture, LaysTheBannerAlongTheBottomEdge) {
  PublisherSdk& sdk = *device->Publisher();
  const JavaRef manager =
      JavaClass("com.wendle.nimbokit.core.ServiceManager")
          ->Call<JavaRef>("velkinStart", R"({"banners": {"enabled": "yes", "picture": "posters/advert_bow.png"}})",
                          CurrentActivity(), std::optional<std::string>(),
                          NewJavaObject("com.wendle.nimbokit.velkin.VelkinStartupDelegate"));
  ASSERT_TRUE(manager->Call<JavaRef>("getBanners")->Call<bool>("show"));
  ASSERT_TRUE(sdk.IsBannerShowing());
  const Image shot = Shot();
  Keep(shot, "publisher-banner");
  // The strip holds the picture's middle, from the bottom up; above it the game shows.
  EXPECT_NE(shot.At(kWidth / 2, 45), shot.At(kWidth / 2, 400));
  EXPECT_NE(shot.At(10, 45), shot.At(10, 400));
}

}  // namespace
}  // namespace glimmora
