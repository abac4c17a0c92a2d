/*
 * Tests the game's facade over the platform, mostly on a fake Android phone. The fixture installs
 * the phone, adds an English text table, creates the facade and spawns a host on which the
 * facade's routines run. A typical test starts a routine, runs frames so that it reaches the
 * device, raises the player's answer on the device's dialogs and runs frames again before it reads
 * the result. Derived fixtures change the facts or cameras, and tests without a fixture make a
 * World of their own for each case.
 */
#include <gtest/gtest.h>

#include "ZuliCommon/GlobalCommon/ZuliCommonAndroid.h"
#include "ZuliCommon/GlobalCommon/ZuliTextureRefData.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Localization.h"
#include "game/services/BusyOverlay.h"
#include "game/services/FakeDevice.h"
#include "game/services/GamePluginManager.h"

namespace glimmora {
namespace {

using Result = GamePluginManager::ProcessResult;

// Where the tests run the facade's routines, as a scene would.
class Host final : public Component {};

class GamePluginManagerTest : public WorldTest {
 protected:
  // The order matters: the device goes in while the members are initialized, before the body adds
  // the texts and asks for the facade, because the facade reads its settings and language from the
  // device.
  explicit GamePluginManagerTest(DeviceFacts facts = AndroidFacts(), std::vector<CameraInfo> cameras = {})
      : device(InstallFake(std::move(facts), std::move(cameras))) {
    AddFile("localization/language_en.json", R"({
      "txt_app_display_name": "Glimmora",
      "txt_prompt_title_info": "Note",
      "txt_prompt_button_ok": "OK",
      "txt_loading_info_processing": "Working...",
      "txt_prompt_info_share_photo_album_succeed": "Saved!",
      "txt_prompt_info_share_photo_album_failed": "Not saved.",
      "txt_prompt_info_share_facebook_failed": "Sharing failed.",
      "txt_prompt_info_share_facebook_cancelled": "Sharing cancelled.",
      "txt_prompt_info_share_sinaweibo_succeed": "Shared!"
    })");
    facade = GamePluginManager::ShareManager();
    host = Spawn<Host>("host");
    // Lets the facade and the host start before the first check.
    RunFrames();
  }

  // Runs an alert and answers it as the player would; null answers by dismissing it.
  std::optional<bool> Alert(const std::string& other, const std::optional<std::string>& chosen) {
    // Stays empty until the facade calls back, which keeps "no answer yet" apart from an answer of
    // false.
    std::optional<bool> answer;
    host->StartRoutine(facade->AlertViewShow("Quit?", "Really?", "Yes", other, [&](bool value) { answer = value; }));
    RunFrames(2);
    // Two frames on, the routine must still be waiting for the player.
    EXPECT_FALSE(answer.has_value());
    if (chosen) {
      // The chosen button is reported by its label and not by its position.
      device.dialogs.onAlertButtonClicked.Raise(*chosen);
    } else {
      device.dialogs.onAlertCancelled.Raise();
    }
    RunFrames(2);
    return answer;
  }

  FakeDevice& device;
  Ref<GamePluginManager> facade;
  Ref<Host> host;
};

TEST_F(GamePluginManagerTest, IsOneObjectThatLastsAndTakesItsSettings) {
  EXPECT_EQ(GamePluginManager::ShareManager().Get(), facade.Get());
  // A second facade gives way: after a frame it is gone with its whole object, and the first is
  // still the one that ShareManager() returns.
  const auto second = SceneObject::Create("Another")->AddComponent<GamePluginManager>();
  RunFrames();
  EXPECT_FALSE(FindObject("Another"));
  EXPECT_EQ(GamePluginManager::ShareManager().Get(), facade.Get());
  EXPECT_EQ(FindComponents<GamePluginManager>().size(), 1u);
  EXPECT_EQ(facade->Object().Name(), "Main Plugin Manager");
  EXPECT_EQ(Logged("Application.streamingAssetsPath: /opt/glimmora/streaming"), 1);

  // The name comes from the text table, the host and the package from the device's settings.
  EXPECT_EQ(facade->AppLink(), "Glimmora : https://store.example/store/apps/details?id=org.example.game");
  EXPECT_EQ(facade->AppHyperlink(),
            "<a href=\"https://store.example/store/apps/details?id=org.example.game\">(Glimmora)</a>");
  EXPECT_TRUE(facade->IsMoreGameEnabled());
  facade->WebViewShowMoreGames();
  facade->ShowForParents();
  // The developer's name is escaped for the link: each space becomes %20 and the ampersand %26.
  EXPECT_EQ(device.dialogs.webViews,
            (std::vector<std::string>{"https://store.example/store/apps/developer?id=Example%20%26%20Co",
                                      "file:///opt/glimmora/streaming/pages/privacy_policy_none_multiview.html"}));
}

class GamePluginManagerWithoutStore : public GamePluginManagerTest {
 protected:
  // Static because it is called while the base class is still waiting for its arguments, when this
  // object has no usable members yet.
  static DeviceFacts Facts() {
    DeviceFacts facts = AndroidFacts();
    facts.settings.erase("store_host");
    return facts;
  }
  GamePluginManagerWithoutStore() : GamePluginManagerTest(Facts()) {}
};

TEST_F(GamePluginManagerWithoutStore, SharesTheNameAloneRatherThanAnEmptyLink) {
  // Without a store host there is no address to build, so the separator and the anchor tag are
  // dropped along with it.
  EXPECT_EQ(facade->AppLink(), "Glimmora");
  EXPECT_EQ(facade->AppHyperlink(), "(Glimmora)");
}

TEST_F(GamePluginManagerTest, InitChoosesTheLanguageOnce) {
  // A made-up table name shows whether Init() chose: the first call replaces it, and the second
  // leaves it alone.
  Shared<Localization>().SelectTable("elsewhere");
  facade->Init();
  EXPECT_EQ(Shared<Localization>().Table(), "language_en");
  Shared<Localization>().SelectTable("elsewhere");
  facade->Init();
  EXPECT_EQ(Shared<Localization>().Table(), "elsewhere");
}

TEST(GamePluginManagerLanguage, ReadsAndroidCodes) {
  // Some codes must match whole and others may carry more. zh_CN is Simplified Chinese but zh_CN_x
  // falls to English, while zh_TW_x is still Traditional; ru is Russian but ru_RU is English.
  // Anything unmatched, such as en-US, is English.
  const std::pair<const char*, GameLanguage> cases[] = {{"zh_CN", GameLanguage::ChineseSimplified},
                                                        {"zh_CN_x", GameLanguage::English},
                                                        {"ja_JP", GameLanguage::Japanese},
                                                        {"ko", GameLanguage::Korean},
                                                        {"zh_HK", GameLanguage::ChineseTraditional},
                                                        {"zh_TW_x", GameLanguage::ChineseTraditional},
                                                        {"ru", GameLanguage::Russia},
                                                        {"ru_RU", GameLanguage::English},
                                                        {"en-US", GameLanguage::English}};
  for (const auto& [code, language] : cases) EXPECT_EQ(GamePluginManager::LanguageOfCode(code), language) << code;
}

TEST_F(GamePluginManagerTest, AnAlertAnswersTrueForTheOtherButtonAndForDismissal) {
  // The answer tells whether the first button was refused: "Yes" gives false, while the other
  // button and a dismissal both give true. Callers must not read true as consent.
  EXPECT_EQ(Alert("No", "Yes"), false);
  EXPECT_EQ(Alert("No", "No"), true);
  EXPECT_EQ(Alert("No", std::nullopt), true);
  EXPECT_EQ(Alert("", "Yes"), false);
  EXPECT_EQ(Alert("", std::nullopt), true);
  ASSERT_EQ(device.dialogs.alerts.size(), 5u);
  EXPECT_EQ(device.dialogs.alerts[0].second, "No");
  EXPECT_EQ(device.dialogs.alerts[3].second, "");
  // The log line ends with the second label, so just the three alerts that offered "No" match.
  EXPECT_EQ(Logged("GamePluginManager->AlertViewShow: Quit?, Really?, Yes, No"), 3);
}

TEST_F(GamePluginManagerTest, AlbumPicturesAreNamedInTurnAndComeAsFileTextures) {
  facade->SetScreenshotPath("/cache/Glimmora.png");
  std::vector<std::shared_ptr<ZuliTextureRefData>> picked;
  // 21 picks are one more than the names in use. The numbers run from 1 to 19, then 0, then 1
  // again, so pick 19 is named Glimmora0 and pick 20 reuses Glimmora1.
  for (int pick = 0; pick < 21; ++pick) {
    host->StartRoutine(facade->PhotoAlbumPickImage(0, 0, [&](auto texture) { picked.push_back(texture); }));
    RunFrames();
    if (pick == 0) {
      device.dialogs.onAlbumChooserSucceeded.Raise("/cache/Glimmora1.png");
    } else if (pick == 1) {
      // An empty path counts as no picture, like a cancelled choice.
      device.dialogs.onAlbumChooserSucceeded.Raise("");
    } else {
      device.dialogs.onAlbumChooserCancelled.Raise();
    }
    RunFrames(2);
  }
  // The callback runs once for each pick, with null when nothing was chosen, so a caller is never
  // left waiting.
  ASSERT_EQ(picked.size(), 21u);
  ASSERT_TRUE(picked[0]);
  EXPECT_EQ(picked[0]->Url(), "file:///cache/Glimmora1.png");
  EXPECT_EQ(picked[0]->Version(), -1);
  EXPECT_FALSE(picked[1]);
  EXPECT_FALSE(picked[2]);
  const auto& names = device.dialogs.pictureNames;
  // The number moves on with each pick, whether or not a picture came of it.
  EXPECT_EQ(names.front(), "Glimmora1");
  EXPECT_EQ(names[18], "Glimmora19");
  EXPECT_EQ(names[19], "Glimmora0");
  EXPECT_EQ(names[20], "Glimmora1");
}

TEST_F(GamePluginManagerTest, SavingToTheAlbumToastsTheResult) {
  host->StartRoutine(facade->PhotoAlbumSaveImage("/cache/Glimmora.png"));
  RunFrames(2);
  device.dialogs.galleryWorks = false;
  host->StartRoutine(facade->PhotoAlbumSaveImage("/cache/Glimmora.png"));
  RunFrames(2);
  // A failure adds a newline and the reason; saving gives no reason, so the toast ends in the
  // newline.
  EXPECT_EQ(device.dialogs.toasts, (std::vector<std::string>{"Saved!", "Not saved.\n"}));
  EXPECT_EQ(facade->Outcome(), Result::ProcessFailed);
}

TEST_F(GamePluginManagerTest, ASocialShareEndsWithTheResultInAnAlert) {
  host->StartRoutine(facade->ShareContentByFacebook("/cache/Glimmora.png", "title", "Look at me"));
  RunFrames();
  EXPECT_TRUE(facade->IndicatorIsShowing());
  // Speaks for the social plug-in through its component in the world. The reason given here is put
  // on a second line of the alert.
  FindComponents<ZuliCommonAndroid>().front()->ShareContentFailed("no network");
  RunFrames(2);
  EXPECT_FALSE(facade->IndicatorIsShowing());
  ASSERT_EQ(device.dialogs.alerts.size(), 1u);
  EXPECT_EQ(device.dialogs.alerts[0].title, "Note");
  EXPECT_EQ(device.dialogs.alerts[0].message, "Sharing failed.\nno network");
  EXPECT_EQ(device.dialogs.alerts[0].first, "OK");
  // The routine waits on its alert as well, so the alert is answered before the next share begins.
  device.dialogs.onAlertButtonClicked.Raise("OK");
  RunFrames(2);

  // The studio's plug-in sends nothing here, so the share gives up after five seconds.
  host->StartRoutine(facade->ShareContentByFacebook("/cache/Glimmora.png", "title", "Look at me"));
  // 4.5 seconds fall short of the limit of five and 5.5 go past it, so the second alert must
  // appear between the two checks.
  RunSeconds(4.5f);
  EXPECT_EQ(device.dialogs.alerts.size(), 1u);
  RunSeconds(1);
  ASSERT_EQ(device.dialogs.alerts.size(), 2u);
  EXPECT_EQ(device.dialogs.alerts[1].message, "Sharing failed.\n");

  facade->ShareContentCancelledByUser();
  device.dialogs.onAlertButtonClicked.Raise("OK");
  host->StartRoutine(facade->ShareContentByFacebook("/cache/Glimmora.png", "title", "Look at me"));
  RunFrames();
  facade->ShareContentCancelledByUser();
  RunFrames(2);
  // A cancel is not a failure with a reason: it has its own text, with no newline after it.
  EXPECT_EQ(device.dialogs.alerts.back().message, "Sharing cancelled.");
}

TEST_F(GamePluginManagerTest, TheParentalGatePassesAfterAFrame) {
  std::optional<bool> passed;
  host->StartRoutine(facade->ShowParentalGate([&](bool value) { passed = value; }));
  // The answer must not come while the routine is being started; a caller may rely on at least one
  // frame in between.
  EXPECT_FALSE(passed);
  RunFrames();
  EXPECT_EQ(passed, true);
  EXPECT_EQ(Logged("GamePluginManager->ParentalGateClosed: True"), 1);
}

TEST_F(GamePluginManagerTest, TheBusyIndicatorHidesAtTheFirstStop) {
  facade->StartActivityIndicator("Working...");
  // Starts are not counted: after two of them a single stop hides the indicator, and it also
  // clears the text.
  facade->StartActivityIndicator("Working...");
  // The overlay is a component on the facade's own object.
  const auto overlay = facade->GetComponent<BusyOverlay>();
  EXPECT_EQ(overlay->Text(), "Working...");
  facade->StopActivityIndicator();
  EXPECT_FALSE(facade->IndicatorIsShowing());
  EXPECT_EQ(overlay->Text(), "");
}

TEST(BusyOverlayLayout, GrowsItsTextWithEvery640Pixels) {
  // The size is 16 times the whole number of 640s in the height, and at least 16. So 1919 / 640 =
  // 2 gives 32, 1920 gives 48, and 600, with none, stays at 16.
  for (const auto& [height, size] :
       {std::pair(600, 16), std::pair(639, 16), std::pair(1280, 32), std::pair(1919, 32), std::pair(1920, 48)}) {
    EXPECT_EQ(BusyOverlayLayout::ForScreen(1000, height).textSize, size) << height;
  }
  const auto layout = BusyOverlayLayout::ForScreen(1366, 768);
  // The text starts 16 below the middle of the screen, 768 / 2 + 16 = 400, and its area is twice
  // the text size high.
  EXPECT_EQ(layout.textArea, (Rect{0, 16 + 384, 1366, 32}));
  EXPECT_EQ(layout.maskArea, (Rect{0, 0, 1366, 768}));
}

TEST_F(GamePluginManagerTest, TheBackKeyCountsInTheFrameOfItsRelease) {
  Shared<Input>().PushBack();
  bool seen = false;
  for (int frame = 0; frame < 3; ++frame) {
    RunFrames();
    // The key reads as touched for a moment only, so each frame is looked at and the result kept;
    // asking once after the loop would miss it, as the last check shows.
    seen = seen || facade->BackKeyIsTouched();
  }
  EXPECT_TRUE(seen);
  EXPECT_FALSE(facade->BackKeyIsTouched());
}

class GamePluginManagerCameras : public GamePluginManagerTest {
 protected:
  // Both cameras face front, so the search must take the first one and must find no back camera.
  GamePluginManagerCameras() : GamePluginManagerTest(AndroidFacts(), {{"selfie", true}, {"other selfie", true}}) {}
};

TEST_F(GamePluginManagerCameras, FindsTheFirstFrontCameraAndNoBackOne) {
  EXPECT_EQ(facade->ForeWebCamDeviceName(), "selfie");
  // A missing camera is reported as an empty name.
  EXPECT_EQ(facade->BackWebCamDeviceName(), "");
  // The model here is Pixel, which reverses the front camera alone.
  EXPECT_TRUE(facade->FrontFacingCameraIsReversed());
  EXPECT_FALSE(facade->BackFacingCameraIsReversed());
}

TEST(GamePluginManagerModels, MirrorTheCamerasByModel) {
  struct Case {
    const char* model;
    bool front, back;
  };
  // The three models cover different pairs: KFJWI reverses both cameras, KFTT the back one alone,
  // Pixel the front one alone.
  for (const Case& test :
       {Case{"Amazon KFJWI", true, true}, Case{"Amazon KFTT", false, true}, Case{"Pixel", true, false}}) {
    // A new World for each case also gives a new facade, which reads the model of the phone
    // installed for that case.
    World world(800, 600);
    DeviceFacts facts = AndroidFacts();
    facts.model = test.model;
    InstallFake(facts);
    const auto facade = GamePluginManager::ShareManager();
    EXPECT_EQ(facade->FrontFacingCameraIsReversed(), test.front) << test.model;
    EXPECT_EQ(facade->BackFacingCameraIsReversed(), test.back) << test.model;
  }
}

class GamePluginManagerElsewhere : public GamePluginManagerTest {
 protected:
  static DeviceFacts Facts() {
    DeviceFacts facts = AndroidFacts();
    facts.platform = Platform::WindowsEditor;
    facts.language = SystemLanguage::Japanese;
    return facts;
  }
  GamePluginManagerElsewhere() : GamePluginManagerTest(Facts()) {}
};

TEST_F(GamePluginManagerElsewhere, AnswersAfterOneSecond) {
  // Off the phone the alerts answer by chance, so a fixed seed keeps the run repeatable.
  SeedRandom(7);
  int second = 0;
  constexpr int kAlerts = 40;
  for (int i = 0; i < kAlerts; ++i) {
    std::optional<bool> answer;
    host->StartRoutine(facade->AlertViewShow("Quit?", "Really?", "Yes", "No", [&](bool value) { answer = value; }));
    // 0.9 seconds must bring no answer and 1.1 must bring one, which holds the delay to about a
    // second.
    RunSeconds(0.9f);
    EXPECT_FALSE(answer);
    RunSeconds(0.2f);
    ASSERT_TRUE(answer);
    second += *answer ? 1 : 0;
  }
  // More than 10 and fewer than 30 of the 40 answers must be true, so both buttons do turn up
  // without an exact count being asked for.
  EXPECT_GT(second, kAlerts / 4);
  EXPECT_LT(second, kAlerts * 3 / 4);

  std::shared_ptr<ZuliTextureRefData> picked;
  host->StartRoutine(facade->PhotoAlbumPickImage(0, 0, [&](auto texture) { picked = texture; }));
  RunSeconds(1.1f);
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->Url(), "file:///opt/Assets/Game/UIs/dress_bg.png");

  host->StartRoutine(facade->ShareContentBySinaWeibo("/cache/Glimmora.png", "title", "Look"));
  // One second goes by before the share has its outcome; the alert that reports it comes after
  // that and ends with an empty second label.
  RunSeconds(1.1f);
  EXPECT_EQ(facade->Outcome(), Result::ProcessSucceed);
  RunSeconds(1.1f);
  EXPECT_EQ(Logged("GamePluginManager->AlertViewShow: Note, Shared!, OK, "), 1);

  facade->Init();
  // Here the table follows the device's language, Japanese, and not the English of the fixture's
  // file.
  EXPECT_EQ(Shared<Localization>().Table(), "language_ja");
  facade->ShowTermsOfUse();
  // On this platform the page goes to OpenUrl() and not to the dialogs' web view.
  EXPECT_EQ(device.opened,
            (std::vector<std::string>{"file:///opt/glimmora/streaming/pages/terms_of_use_none_multiview.html"}));
}

TEST(GamePluginManagerDialogTheme, ReadsTheWholeMajorVersion) {
  struct Case {
    const char* system;
    bool themed;
  };
  // "10" is the case that matters: reading its first digit alone would give 1, which is below 3
  // and would leave the phone without the theme. The iPhone's 9 must not count, since the system
  // is not Android.
  for (const Case& test : {Case{"Android OS 10 / API-29", true}, Case{"Android OS 8.1.0 / API-27", true},
                           Case{"Android OS 3.2 / API-13", false}, Case{"iPhone OS 9", false}}) {
    World world(800, 600);
    DeviceFacts facts = AndroidFacts();
    facts.operatingSystem = test.system;
    FakeDevice& device = InstallFake(facts);
    GamePluginManager::ShareManager();
    // The dialogs are set up once the facade has had a frame, not yet when it is created.
    world.RunFrame(1.f / 60);
    EXPECT_EQ(device.dialogs.speaks, test.themed) << test.system;
    // 0 is the recorder's starting value, so it also shows that no theme was asked for.
    EXPECT_EQ(device.dialogs.alertTheme, test.themed ? 2 : 0) << test.system;
  }
}

TEST(GamePluginManagerPhotoScale, HalvesAbove1024Pixels) {
  // 1024 itself keeps the full scale; one pixel more halves it.
  for (const auto& [height, ratio] : {std::pair(1024, 1.f), std::pair(1025, 0.5f)}) {
    World world(1366, height);
    InstallFake();
    EXPECT_EQ(GamePluginManager::ShareManager()->ScreenshotScaleRatio(), ratio) << height;
  }
}

}  // namespace
}  // namespace glimmora
