/*
 * Checks how the platform settings answer for the installed device: the screen height picks the
 * asset variant, the platform decides how links, installed applications and the language are
 * judged, and language codes map to languages. The device used here opens nothing. It writes both
 * ways of opening, outside and in the web view, into one list, so a test sees which way was taken
 * and in what order. Share results come by another way, as messages posted to a named object and
 * passed on to subscribers.
 */
#include <gmock/gmock.h>

#include "ZuliCommon/GlobalCommon/ZuliCommonAndroid.h"
#include "ZuliCommon/GlobalCommon/ZuliPlatformSpecialSettings.h"
#include "engine/assets/Template.h"
#include "engine/core/Mailbox.h"
#include "engine/platform/Device.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using ZuliCommon::GlobalCommon::ZuliLanguage;
using ZuliCommon::GlobalCommon::ZuliPlatformSpecialSettings;

// Records what the device is asked to open.
class LinkDevice final : public Device {
 public:
  explicit LinkDevice(Platform platform) : Device(Facts(platform)) {}

  void OpenUrl(const std::string& url) override { opened.push_back("outside " + url); }
  NativeDialogs& Dialogs() override { return mDialogs; }

  std::vector<std::string> opened;

 private:
  class WebDialogs final : public NativeDialogs {
   public:
    explicit WebDialogs(std::vector<std::string>& opened) : mOpened(opened) {}
    void ShowWebView(const std::string& url) override { mOpened.push_back("inside " + url); }

   private:
    // Refers to the list of the device that owns these dialogs, so both ways of opening keep their
    // common order.
    std::vector<std::string>& mOpened;
  };

  // Static, because it runs to build the base class, before the members of the device exist.
  static DeviceFacts Facts(Platform platform) {
    DeviceFacts facts;
    facts.platform = platform;
    facts.language = SystemLanguage::Japanese;
    facts.settings["store_host"] = "https://store.example";
    return facts;
  }

  // Bound to this device's own list, so the device must not be copied or moved. Moving the
  // unique_ptr that owns it is fine, as the object stays where it is.
  WebDialogs mDialogs{opened};
};

// The last field is the name inside the template that gets loaded, which tells the variant files
// apart.
struct DeviceClassCase {
  int height;
  const char* suffix;
  bool low;
  bool high;
  const char* loaded;
};

class DeviceClass : public WorldTest, public testing::WithParamInterface<DeviceClassCase> {
 protected:
  // The parameter can be read this early because GetParam is static and needs no finished object.
  DeviceClass() : WorldTest(1000, GetParam().height) {}
};

TEST_P(DeviceClass, FollowsTheScreenHeight) {
  AddFile("bg.json", R"({"name": "plain"})");
  AddFile("bg_1x.json", R"({"name": "small"})");
  const DeviceClassCase& expected = GetParam();
  EXPECT_EQ(ZuliPlatformSpecialSettings::DeviceAssetSuffix(), expected.suffix);
  EXPECT_EQ(ZuliPlatformSpecialSettings::IsLowEndDevice(), expected.low);
  EXPECT_EQ(ZuliPlatformSpecialSettings::IsHighResolutionDevice(), expected.high);
  // There is no "_4x" variant, so a large screen falls back to the plain one.
  const auto found = ZuliPlatformSpecialSettings::LoadResourceMatchDevice<Template>("bg");
  ASSERT_TRUE(found);
  EXPECT_EQ(Instantiate(found)->Name(), expected.loaded);
  EXPECT_FALSE(ZuliPlatformSpecialSettings::LoadResourceMatchDevice<Template>("missing"));
}

// Both limits are tried from each side: 599 is small and 600 is not, 1025 is large and 1024 is
// not.
INSTANTIATE_TEST_SUITE_P(Heights, DeviceClass,
                         testing::Values(DeviceClassCase{599, "_1x", true, false, "small"},
                                         DeviceClassCase{600, "", false, false, "plain"},
                                         DeviceClassCase{1024, "", false, false, "plain"},
                                         DeviceClassCase{1025, "_4x", false, true, "plain"}));

class PlatformSettings : public WorldTest {
 protected:
  // Ownership goes to InstallDevice. The reference returned remains good only as long as that
  // device stays installed.
  LinkDevice& Install(Platform platform) {
    auto device = std::make_unique<LinkDevice>(platform);
    LinkDevice& installed = *device;
    InstallDevice(std::move(device));
    return installed;
  }
};

TEST_F(PlatformSettings, AnswersLinksOnAndroid) {
  LinkDevice& device = Install(Platform::Android);
  EXPECT_FALSE(ZuliPlatformSpecialSettings::CanOpenUrl(""));
  EXPECT_TRUE(ZuliPlatformSpecialSettings::CanOpenUrl("market://details"));
  // Without a package name the answer is no, even when a scheme is given.
  EXPECT_FALSE(ZuliPlatformSpecialSettings::IsAppInstalled("", "scheme://"));
  EXPECT_TRUE(ZuliPlatformSpecialSettings::IsAppInstalled("org.example.game", ""));
  // The device reports Japanese, yet the answer on Android is English, so it does not come from
  // that fact.
  EXPECT_EQ(ZuliPlatformSpecialSettings::Language(), ZuliLanguage::English);
  EXPECT_EQ(ZuliPlatformSpecialSettings::EmbeddedPathProtocalHeader(), "");
  // The page is built from the store address and the package name and opens in the web view. The
  // "42" does not appear in it.
  ZuliPlatformSpecialSettings::ShowAppInStore("org.example.game", "42");
  ZuliPlatformSpecialSettings::OpenUrl("https://a.example", true);
  EXPECT_THAT(device.opened, testing::ElementsAre("inside https://store.example/store/apps/details?id=org.example.game",
                                                  "outside https://a.example"));
}

TEST_F(PlatformSettings, AnswersLinksElsewhere) {
  LinkDevice& device = Install(Platform::WindowsEditor);
  EXPECT_FALSE(ZuliPlatformSpecialSettings::CanOpenUrl(""));
  EXPECT_FALSE(ZuliPlatformSpecialSettings::CanOpenUrl("market://details"));
  EXPECT_TRUE(ZuliPlatformSpecialSettings::CanOpenUrl("https://a.example"));
  // The package name that was enough on Android does not count here without a scheme.
  EXPECT_FALSE(ZuliPlatformSpecialSettings::IsAppInstalled("org.example.game", ""));
  EXPECT_EQ(ZuliPlatformSpecialSettings::Language(), ZuliLanguage::Japanese);
  EXPECT_EQ(ZuliPlatformSpecialSettings::EmbeddedPathProtocalHeader(), "file://");
  // Goes outside with false here, as it did with true on Android.
  ZuliPlatformSpecialSettings::OpenUrl("https://a.example", false);
  EXPECT_THAT(device.opened, testing::ElementsAre("outside https://a.example"));
}

TEST(LanguageCodes, PickTheLanguage) {
  EXPECT_EQ(ZuliPlatformSpecialSettings::LanguageOfCode("zh_CN"), ZuliLanguage::ChineseSimplified);
  // The code has to match as a whole: a tail after "zh_CN" makes it unknown, and unknown codes
  // give English.
  EXPECT_EQ(ZuliPlatformSpecialSettings::LanguageOfCode("zh_CN_x"), ZuliLanguage::English);
  EXPECT_EQ(ZuliPlatformSpecialSettings::LanguageOfCode("ja_JP"), ZuliLanguage::Japanese);
  EXPECT_EQ(ZuliPlatformSpecialSettings::LanguageOfCode("ko"), ZuliLanguage::Korean);
  EXPECT_EQ(ZuliPlatformSpecialSettings::LanguageOfCode("zh_HK"), ZuliLanguage::ChineseTraditional);
  EXPECT_EQ(ZuliPlatformSpecialSettings::LanguageOfCode("en-US"), ZuliLanguage::English);
}

TEST_F(PlatformSettings, PassesShareResultsToSubscribers) {
  std::vector<std::string> heard;
  const auto succeeded = ZuliCommonAndroid::AddShareContentSucceeded([&] { heard.emplace_back("succeeded"); });
  const auto failed =
      ZuliCommonAndroid::AddShareContentFailed([&](const std::string& error) { heard.push_back(error); });
  World::Current().Mail()->PostMessage(ZuliCommonAndroid::kObjectName, "ShareContentSucceeded");
  // A cancelled share is neither a success nor a failure, so neither subscriber hears of it.
  World::Current().Mail()->PostMessage(ZuliCommonAndroid::kObjectName, "ShareContentCancelled");
  World::Current().Mail()->PostMessage(ZuliCommonAndroid::kObjectName, "ShareContentFailed", "no network");
  // The messages are posted, not called directly, so a frame has to run before the subscribers can
  // have heard them.
  RunFrames();
  EXPECT_THAT(heard, testing::ElementsAre("succeeded", "no network"));
}

}  // namespace
}  // namespace glimmora
