/*
 * Drives the advertising code from the index JSON to the picture handed to a display: parsing, the
 * update version kept in the store, cache names built from that version, the downloads, and the
 * controllers of the billboard and the app shelf. Routines advance only while a test runs frames.
 * Tests that fetch from the test server also sleep between frames, because its answers arrive in
 * real time, while those on local files need game time alone. The fixtures keep their files in a
 * temporary folder, so what one run caches can be found by the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <thread>

#include "ZuliCommon/EmbeddedAdvertising/ZuliAdController.h"
#include "ZuliCommon/EmbeddedAdvertising/ZuliAdDownloadManager.h"
#include "ZuliCommon/EmbeddedAdvertising/ZuliAdFadeDisplay.h"
#include "ZuliCommon/EmbeddedAdvertising/ZuliAdIndexData.h"
#include "engine/assets/Files.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Device.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/WidgetTween.h"
#include "support/TempFolder.h"
#include "support/TestServer.h"

namespace glimmora::ZuliCommon::EmbeddedAdvertising {
namespace {

using json = nlohmann::json;

// Gives the encoded picture as text, the form in which the server takes its bodies. The width of 8
// is what the app-shelf test later recognises.
std::string Png() {
  const Bytes png = EncodePng(Image(8, 4, Color32{240, 150, 200, 255}));
  return {png.begin(), png.end()};
}

TEST(ZuliAdIndexData, ReadsWhatTheIndexHolds) {
  World world(64, 64);
  const json index = json::parse(R"({"version": "0.1", "time": "t", "main_app_id": 7.9, "loop_delay": 2.5,
    "more_apps": [3, "x", {"bundle_id": "a", "bundle_id_googleplay": 5, "id": 7.9, "icon": "i.png",
                            "name": {"ja": "J", "en": "E"}, "content_image": {"fr": "f.png"}},
                  {"bundle_id": "b", "name": "no object"}]})");
  // Fractions are cut off, so 7.9 gives 7. Entries of the list that are no objects are skipped: 3
  // and "x" go, the two objects stay.
  const auto data = ZuliAdIndexData::PhaseData(&index);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->MainAppId, 7);
  EXPECT_EQ(data->LoopDelay, 2.5);
  ASSERT_TRUE(data->AppDatas);
  ASSERT_EQ(data->AppDatas->size(), 2u);
  const ZuliAdIndexAppData& first = *data->AppDatas->front();
  // The platform's key hides the plain one even with the wrong kind of value.
  EXPECT_EQ(first.BundleId, "");
  EXPECT_EQ(first.Id, 7);
  EXPECT_EQ(first.Name, "E");
  // The only entry is "fr", and it is not taken as a substitute, so the field stays empty.
  EXPECT_EQ(first.ContentImage, "");
  EXPECT_EQ(data->AppDatas->back()->BundleId, "b");
  // A name that is plain text instead of an object of languages reads as empty, but the
  // application itself is kept.
  EXPECT_EQ(data->AppDatas->back()->Name, "");

  // Each of these is refused as a whole: a version that is a number, the version "0.2", and a top
  // level that is an array. The list missing beside "0.2" is not the reason, as the next check
  // shows.
  for (const char* text : {R"({"version": 0.1, "more_apps": []})", R"({"version": "0.2"})", "[]"}) {
    const json rejected = json::parse(text);
    EXPECT_FALSE(ZuliAdIndexData::PhaseData(&rejected)) << text;
  }
  // A missing list leaves the pointer null, while an empty one gives an empty list, so callers
  // have to test the pointer before they walk it.
  const json noList = json::parse(R"({"version": "0.1"})");
  EXPECT_FALSE(ZuliAdIndexData::PhaseData(&noList)->AppDatas);
  const json emptyList = json::parse(R"({"version": "0.1", "more_apps": []})");
  EXPECT_TRUE(ZuliAdIndexData::PhaseData(&emptyList)->AppDatas->empty());
}

TEST(ZuliAdIndexData, HoldsNumbersBeyondTheRangeOfAnIdAtItsEnds) {
  World world(64, 64);
  constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
  constexpr auto kLeast = std::numeric_limits<std::int64_t>::min();
  // Ids are clamped, because casting a double beyond the 64-bit range is undefined in C++. The
  // large whole numbers without an exponent reach the code as unsigned integers instead, where a
  // bare conversion would wrap: 18446744073709551615 would become -1. Within the range the
  // fraction is cut off towards zero, so -12.9 gives -12.
  const struct {
    const char* number;
    std::int64_t id;
  } cases[] = {{"1e308", kMost},
               {"-1e308", kLeast},
               {"9223372036854775808", kMost},
               {"18446744073709551615", kMost},
               {"-9223372036854775808", kLeast},
               {"-12.9", -12}};
  for (const auto& [number, id] : cases) {
    const json index = json::parse(std::string(R"({"version": "0.1", "main_app_id": )") + number +
                                   R"(, "more_apps": [{"id": )" + number + "}]}");
    const auto data = ZuliAdIndexData::PhaseData(&index);
    EXPECT_EQ(data->MainAppId, id) << number;
    EXPECT_EQ(data->AppDatas->front()->Id, id) << number;
  }
}

TEST(ZuliAdUpdateVersion, AdvancesOnlyForALaterIndex) {
  World world(64, 64);
  struct Step {
    const char* time;
    int version;
  };
  // The steps build on each other, since time and version are remembered between calls. A repeated
  // or earlier time keeps the version, a later one adds one. Text that is no time cannot be
  // ranked, so a change to it or away from it counts as an advance: "later" gives 2, its repeat
  // stays at 2, and the 2025 date then gives 3 although it lies before the 2026 ones.
  const Step steps[] = {{"2026-01-02 10:00:00", 0},
                        {"2026-01-02 10:00:00", 0},
                        {"2026-01-01 10:00:00", 0},
                        {"2026-01-03 08:00:00", 1},
                        {"later", 2},
                        {"later", 2},
                        {"2025-01-01 00:00:00", 3}};
  for (const Step& step : steps) EXPECT_EQ(UpdateVersionFor(step.time), step.version) << step.time;
  // The last version there is stays, where counting on would wrap.
  Store().SetInt("zuli_ad_update_version", std::numeric_limits<int>::max());
  EXPECT_EQ(UpdateVersionFor("2027-01-01 00:00:00"), std::numeric_limits<int>::max());
  EXPECT_EQ(Store().GetInt("zuli_ad_update_version"), std::numeric_limits<int>::max());
}

TEST(ZuliAdDownloadManager, NamesCacheFilesByTheirVersionAndKeepsThemInTheirFolder) {
  World world(64, 64);
  InstallDevice(std::make_unique<Device>(DeviceFacts{.cacheFolder = "/cache"}));
  // The version goes between the name and its extension, so a new version never meets the file of
  // an old one. Without an extension it goes at the end.
  EXPECT_EQ(ZuliAdDownloadManager::CachePath("http://h/promo/banner.png", 3), "/cache/banner_3.png");
  EXPECT_EQ(ZuliAdDownloadManager::CachePath("http://h/promo/banner", 0), "/cache/banner_0");
  // A last part of ".." would lead out of the cache folder, and an address that ends in a slash
  // has no file name, so neither gets a path.
  EXPECT_FALSE(ZuliAdDownloadManager::CachePath("http://h/promo/..", 0));
  EXPECT_FALSE(ZuliAdDownloadManager::CachePath("http://h/", 0));
}

// Three runs of the game over one cache, against a studio server on the loopback.
class BillboardRuns : public testing::Test {
 protected:
  // The two indexes differ only in their time and name the same pictures, so a further fetch of
  // a.png can only come from the newer time. The body of b.png is no picture, although its request
  // is answered.
  BillboardRuns() {
    const json first = {{"version", "0.1"},
                        {"time", "2026-01-01 10:00:00"},
                        {"main_app_id", 99},
                        {"loop_delay", 0.5},
                        {"more_apps", json::array({App("a"), App("b")})}};
    json newer = first;
    newer["time"] = "2026-02-01 10:00:00";
    server.Serve("/first/velkin_more_apps/index.json", {first.dump()});
    server.Serve("/newer/velkin_more_apps/index.json", {newer.dump()});
    server.Serve("/posters/a.png", {Png()});
    server.Serve("/posters/b.png", {"<html>no picture</html>"});
  }

  // Every application gets the id 1. An index with main_app_id 99 therefore matches none of them
  // and rotates, while one with main_app_id 1 features the application.
  json App(const std::string& name) const {
    return {{"bundle_id", ""}, {"id", 1}, {"content_image", {{"en", server.Url("/posters/" + name + ".png")}}}};
  }

  // Runs the billboard with a display until it has shown an image, and answers whether it did.
  bool Run(const std::string& index) {
    // The World ends with the call, so each call stands for one start of the game. The cache and
    // state folders and the server's request counts carry over.
    World world(64, 64);
    InstallDevice(std::make_unique<Device>(DeviceFacts{.cacheFolder = home / "cache", .stateFolder = home / "state"}));
    const auto display = SceneObject::Create("billboard")->AddComponent<ZuliAdFadeDisplay>();
    // There is no renderer here, so the display gets a bare material on which the three names used
    // by the fade are set by hand.
    display->adMaterial = std::make_shared<Material>();
    for (const char* property : {"_MixRatio", "_MainTex", "_SecondTex"}) display->adMaterial->SetFloat(property, 0);
    ZuliAdController::InitAd(server.Url(index));
    bool shown = false;
    // At most 600 frames, which is 20 seconds of game time but little more than the 1.2 seconds of
    // sleep in real time, the span in which the server has to answer.
    for (int frame = 0; frame < 600 && !shown; ++frame) {
      world.RunFrame(1.f / 30);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      shown = ZuliAdController::AdIsDisplaying();
    }
    // The broken picture of b is tried too, and then a again.
    for (int frame = 0; frame < 120; ++frame) {
      // These 120 frames are 4 seconds of game time, enough for several turns at a loop delay of
      // 0.5.
      world.RunFrame(1.f / 30);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Has to come before the World ends, because the next run needs the stored time and version to
    // find the cached files again.
    Store().Flush();
    return shown;
  }

  TempFolder home;
  TestServer server;
};

TEST_F(BillboardRuns, RotateFromTheServerCacheWhatDecodesAndFetchAgainForANewerIndex) {
  ASSERT_TRUE(Run("/first/velkin_more_apps/index.json"));
  // The server counts over all runs. One request here and still one after the second run mean that
  // the second run took its picture from the cache.
  EXPECT_EQ(server.RequestsFor("/posters/a.png"), 1);
  EXPECT_TRUE(FileExists(home / "cache/a_0.png"));
  // Only what decodes is cached. Otherwise the broken answer would be kept and b could not recover
  // in a later run.
  EXPECT_FALSE(FileExists(home / "cache/b_0.png"));
  const int brokenTries = server.RequestsFor("/posters/b.png");
  EXPECT_GE(brokenTries, 1);

  ASSERT_TRUE(Run("/first/velkin_more_apps/index.json"));
  EXPECT_EQ(server.RequestsFor("/posters/a.png"), 1);

  // The later time raises the version from 0 to 1. The cache is then searched for a_1.png, which
  // a_0.png does not satisfy, so the picture is fetched once more.
  ASSERT_TRUE(Run("/newer/velkin_more_apps/index.json"));
  EXPECT_EQ(server.RequestsFor("/posters/a.png"), 2);
  EXPECT_TRUE(FileExists(home / "cache/a_1.png"));
}

// A device that notes what it is asked to open.
class OpeningDevice final : public Device {
 public:
  using Device::Device;
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

// A tap on the billboard of an index from the web opens pages on the web only.
TEST_F(BillboardRuns, OpenNoLocalPageThatAWebIndexNames) {
  const std::string local = "/etc/hostname";
  // The fields are the store page, the deep link, the addresses that may be opened, and the store
  // address of the device, which is empty where a case leaves it out. A refused deep link does not
  // block a good page: the case with example.org still opens that page. The last case starts with
  // the store's address but climbs out of it with "..", so nothing opens.
  const struct {
    std::string page, deep;
    std::vector<std::string> opened;
    std::string store;
  } cases[] = {{"file://" + local, "", {}},
               {local, "", {}},
               {"ftp://h/x", "file://" + local, {}},
               {"", "smb://h/x", {}},
               {"https://example.org/a", "file://" + local, {"https://example.org/a"}},
               // The store's own pages are those below its address, not every address that starts with its text.
               {"market://store/apps/details?id=a", "", {"market://store/apps/details?id=a"}, "market://store"},
               {"market://storefront/x", "", {}, "market://store"},
               {"market://store/../../x", "", {}, "market://store"}};
  for (const auto& [page, deep, opened, store] : cases) {
    World world(64, 64);
    auto device = std::make_unique<OpeningDevice>(
        DeviceFacts{.cacheFolder = home / "cache", .settings = {{"store_host", store}}});
    // The reference is taken before the pointer is moved away. The object itself stays in place,
    // so the test can still read what was opened.
    OpeningDevice& opening = *device;
    InstallDevice(std::move(device));
    json app = App("a");
    app["promotion_url"] = page;
    app["promotion_url_deep"] = deep;
    // The same path is served anew for each case, now with this case's addresses.
    server.Serve("/hostile/index.json",
                 {json{{"version", "0.1"}, {"main_app_id", 1}, {"more_apps", json::array({app})}}.dump()});
    // The controller only needs a routine to hand the picture to, so an empty one replaces the
    // display. The lambda may be a coroutine itself because it captures nothing; captures would
    // live in the lambda object and not in the coroutine's frame.
    ZuliAdController::DisplayAdCoroutneFunc() = [](std::shared_ptr<Texture>) -> Routine { co_return; };
    ZuliAdController::InitAd(server.Url("/hostile/index.json"));
    for (int frame = 0; frame < 600 && !ZuliAdController::AdIsDisplaying(); ++frame) {
      world.RunFrame(1.f / 30);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // With no application on display a tap would have nothing to open, and the cases that expect
    // no opening would pass for the wrong reason.
    ASSERT_TRUE(ZuliAdController::AdIsDisplaying()) << page;
    ZuliAdController::TouchAd();
    EXPECT_EQ(opening.opened, opened) << page << " " << deep;
  }
}

TEST_F(BillboardRuns, LogOfAnIndexThatIsNoJsonOnlyItsStartAndSize) {
  std::string garbage(200000, '\0');
  // The factor is odd, so the bytes run through all 256 values, starting with 0, 239 and 222. The
  // text therefore holds control characters and invalid UTF-8 as well.
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 7919 % 256);
  server.Serve("/garbage/index.json", {garbage});
  std::vector<std::string> lines;
  // Each line is copied, since a string_view does not own its text. The list is declared before
  // the listener and so outlives it.
  const LogListener listener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  World world(64, 64);
  bool ended = false;
  const auto holder = SceneObject::Create("holder")->AddComponent<ZuliAdFadeDisplay>();
  // A routine needs a component to run on; the display serves only as that here. The callback has
  // to come for unreadable data too, or the loop below would run out and the test fail.
  holder->StartRoutine(ZuliAdDownloadManager::DownloadIndexData(
      server.Url("/garbage/index.json"), [&](std::shared_ptr<ZuliAdIndexData>) { ended = true; }));
  for (int frame = 0; frame < 600 && !ended; ++frame) {
    world.RunFrame(1.f / 30);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(ended);
  // The log gives the full size in place of the content, and the limit on every line shows that no
  // line carries the 200000 bytes.
  EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) { return Contains(line, "(200000 bytes)"); }));
  for (const std::string& line : lines) EXPECT_LT(line.size(), 400u);
}

TEST_F(BillboardRuns, RefuseLocalPicturesThatAWebIndexNames) {
  World world(64, 64);
  InstallDevice(std::make_unique<Device>(DeviceFacts{.cacheFolder = home / "cache"}));
  // The file exists and is a valid picture, so the null texture below comes from the refusal and
  // not from a failed read.
  WriteWholeFile(home / "secret.png", BytesOf(Png()));
  bool ended = false;
  std::shared_ptr<Texture> got;
  const auto holder = SceneObject::Create("holder")->AddComponent<ZuliAdFadeDisplay>();
  holder->StartRoutine(ZuliAdDownloadManager::DownloadImage(
      "file://" + home / "secret.png", 0,
      [&](std::shared_ptr<Texture> texture) {
        // The texture starts out null, so the flag is needed to tell a callback with null from one
        // that never came. A caller that waits for the callback would otherwise hang.
        ended = true;
        got = std::move(texture);
      },
      true));
  for (int frame = 0; frame < 5; ++frame) world.RunFrame(1.f / 30);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(got);
}

}  // namespace
}  // namespace glimmora::ZuliCommon::EmbeddedAdvertising

namespace glimmora::ZuliCommon::EmbeddedAdvertising {
namespace {

// The app-shelf icon from a local index whose images lie beside it.
TEST(ZuliAppShelfIcon, FadesToEachIconInTurn) {
  TempFolder home;
  World world(64, 64);
  InstallDevice(std::make_unique<Device>(DeviceFacts{.cacheFolder = home / "cache", .stateFolder = home / "state"}));
  WriteWholeFile(home / "posters/a.png", BytesOf(Png()));
  // The icon's path counts from the folder of the index, so "../posters/a.png" leads from
  // promotion to posters beside it.
  const json index = {{"version", "0.1"},
                      {"time", "2026-01-01"},
                      {"loop_delay", 0.5},
                      {"main_app_id", 99},
                      {"more_apps", json::array({{{"id", 1}, {"icon", "../posters/a.png"}}})}};
  WriteWholeFile(home / "promotion/index.json", BytesOf(index.dump()));
  const auto icon = SceneObject::Create("icon");
  const auto widget = icon->AddComponent<TextureWidget>();
  icon->AddComponent<ZuliAppShelfFadeDisplay>();
  ZuliAppShelfIconController::InitAd("file://" + home / "promotion/index.json");
  for (int frame = 0; frame < 30 * 8 && !ZuliAppShelfIconController::AdIsDisplaying(); ++frame) {
    world.RunFrame(1.f / 30);
  }
  EXPECT_TRUE(ZuliAppShelfIconController::AdIsDisplaying());
  ASSERT_TRUE(widget->MainTexture());
  // The width of 8 is that of the test picture, so the widget holds the icon from the index and
  // not some other texture.
  EXPECT_EQ(widget->MainTexture()->Width(), 8);
  // Once the controller reports the icon as displayed, no tween of the fade may be left on the
  // object.
  EXPECT_FALSE(icon->GetComponent<ColorTween>());
  EXPECT_TRUE(FileExists(home / "cache/a_0.png"));
}

}  // namespace
}  // namespace glimmora::ZuliCommon::EmbeddedAdvertising

namespace glimmora::ZuliCommon::EmbeddedAdvertising {
namespace {

// A billboard on a local index of two pictures, with a display that only records what it was handed.
class LocalBillboard : public testing::Test {
 protected:
  // The id decides how the billboard behaves: 99 matches neither application, so both rotate,
  // while 2 matches the second and features it. The first application uses relative paths and the
  // second an absolute page, so both forms pass through the controller.
  void Start(std::int64_t mainAppId) {
    InstallDevice(std::make_unique<Device>(DeviceFacts{.cacheFolder = home / "cache", .stateFolder = home / "state"}));
    for (const char* name : {"a", "b"}) WriteWholeFile(home / (std::string(name) + ".png"), BytesOf(Png()));
    const json index = {
        {"version", "0.1"},
        {"time", "t"},
        {"loop_delay", 1},
        {"main_app_id", mainAppId},
        {"more_apps",
         json::array({{{"id", 1}, {"content_image", {{"en", "a.png"}}}, {"promotion_url", "pages/a.html"}},
                      {{"id", 2}, {"content_image", {{"en", "b.png"}}}, {"promotion_url", "https://example.org/b"}}})}};
    WriteWholeFile(home / "index.json", BytesOf(index.dump()));
    // Set before the controller starts, so the first picture is counted too. This lambda captures
    // the fixture and so is no coroutine itself; it returns the routine of a static function,
    // which depends on no capture.
    ZuliAdController::DisplayAdCoroutneFunc() = [this](std::shared_ptr<Texture>) {
      ++handed;
      return Nothing();
    };
    ZuliAdController::InitAd("file://" + home / "index.json");
  }
  static Routine Nothing() { co_return; }
  void Run(float seconds) {
    for (float at = 0; at < seconds; at += 1.f / 30) world.RunFrame(1.f / 30);
  }

  // The folder is declared before the World and is therefore removed after it, when nothing in the
  // World can still use its files.
  TempFolder home;
  World world{64, 64};
  int handed = 0;
};

TEST_F(LocalBillboard, RotatesOnePictureEachLoopDelayAndStandsStillWhilePaused) {
  Start(99);
  Run(0.5f);
  EXPECT_EQ(handed, 1);
  // A store page without a scheme lies beside the index, as the pictures do.
  EXPECT_EQ(ZuliAdController::SharedController()->CurrentApp()->PromotionUrl, "file://" + home / "pages/a.html");
  Run(2.2f);
  // With a loop delay of 1 the pictures come shortly after the start and then about one second
  // apart, so 2.7 seconds bring the third.
  EXPECT_EQ(handed, 3);
  ZuliAdController::AdPaused() = true;
  Run(3);
  EXPECT_EQ(handed, 3);
  ZuliAdController::AdPaused() = false;
  // The 3 seconds of the pause are not made up for: one more picture follows after the usual
  // delay, not three at once.
  Run(1.2f);
  EXPECT_EQ(handed, 4);
}

TEST_F(LocalBillboard, ShowsOnlyTheFeaturedApplicationOnce) {
  Start(2);
  Run(4);
  // In rotation, 4 seconds at a delay of 1 would have handed over several pictures.
  EXPECT_EQ(handed, 1);
  EXPECT_EQ(ZuliAdController::SharedController()->CurrentApp()->Id, 2);
  EXPECT_EQ(ZuliAdController::SharedController()->CurrentApp()->PromotionUrl, "https://example.org/b");
}

}  // namespace
}  // namespace glimmora::ZuliCommon::EmbeddedAdvertising
