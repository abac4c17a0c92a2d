/*
 * Checks the playtest driver against a tiny game made on the spot. The fixture writes a content
 * folder with one level, and Start opens a Playtest on it and runs the first frame. Small
 * components turn what reaches the game into log lines, so a test acts through the driver and then
 * looks for the line that must follow. Failing steps are expected to throw StepFailure, whose text
 * is checked too. The last test needs no game and only reads scripts.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Files.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/platform/Java.h"
#include "engine/ui/TouchListener.h"
#include "playtest/GenericSteps.h"
#include "playtest/Playtest.h"
#include "support/TempFolder.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Tells in the log what the game's fingers and back key do.
struct Echo : Component {
  void OnFrame() override {
    for (const Finger& finger : Shared<Input>().Fingers()) {
      if (finger.state == Finger::State::Down)
        LogInfo("down {} at {} {}", finger.id, finger.position.x, finger.position.y);
      if (finger.state == Finger::State::Up) LogInfo("up {} at {} {}", finger.id, finger.position.x, finger.position.y);
    }
    if (Shared<Input>().BackReleased()) LogInfo("back");
    // Lets a test cause a fault at a moment of its choosing, by setting the tag between two
    // frames.
    if (Object().Tag() == "Faulty") throw std::runtime_error("broken on purpose");
  }
};

// Tells in the log that its button was clicked.
struct Clicker : Component, TouchListener {
  void OnClick() override { LogInfo("clicked {}", Name()); }
};

// Asks the device's permission object for nothing when it starts, and tells in the log when each of both happens.
struct Asker : Component {
  void OnStart() override {
    const JavaRef delegate = NewJavaObject("com.wendle.nimbokit.velkin.VelkinAndroidPermissionsDelegate");
    // Held in a member so that the reference outlives OnStart, since the answer comes only in a
    // later frame.
    mPermissions = NewJavaObject("com.wendle.nimbokit.core.utils.permissions.AndroidPermissionsWrapper",
                                 CurrentActivity(), delegate);
    mPermissions->Call<void>("requestPermissions", std::string());
    LogInfo("asked in frame {}", FrameNumber());
  }
  bool OnMessage(std::string_view message, const std::string& /*text*/) override {
    LogInfo("{} in frame {}", message, FrameNumber());
    return true;
  }
  JavaRef mPermissions;
};

// A content folder with the engine's shaders and one level: a camera that looks at an echo at the origin.
struct Playtests : testing::Test {
  Playtests() {
    namespace fs = std::filesystem;
    fs::create_directories(mContent / "boot/levels");
    fs::create_symlink(GLIMMORA_SOURCE_FOLDER "/content/boot/shaders", mContent / "boot/shaders");
    WriteWholeFile(mContent / "boot/levels/order.json", BytesOf(R"(["Start"])"));
    // The echo has no layer of its own and the first camera shows only layer 0, while the UI lies
    // on layer 5 with a camera for that layer alone.
    WriteWholeFile(mContent / "boot/levels/Start.json", BytesOf(R"([
      {"name": "Camera", "position": [0, 0, -5], "components": {"Camera": {"backgroundColor": "#336699", "cullingMask": [0]}}},
      {"name": "Echo", "components": {"Echo": {}}},
      {"name": "UI Root", "layer": 5, "components": {"UiRoot": {}}, "children": [
        {"name": "Eye", "position": [0, 0, -100], "components": {
          "Camera": {"orthographic": true, "nearPlane": 0.1, "farPlane": 10, "depth": 10, "cullingMask": [5]},
          "UiCamera": {}}},
        {"name": "Button", "position": [192, 0, 0],
         "components": {"Widget": {"size": [96, 96], "sizesCollider": true}, "Clicker": {}}}]}])"));
  }

  // Replaces any content folder in the setup with the fixture's own. The frame it runs counts in
  // what a test measures later.
  std::unique_ptr<Playtest> Start(PlaytestSetup setup = {}) {
    setup.contentFolder = mContent.Path();
    auto test = std::make_unique<Playtest>(setup);
    // The level names both components, so the registry must know them before the first frame runs.
    Shared<ComponentRegistry>().Add<Echo>();
    Shared<ComponentRegistry>().Add<Clicker>();
    test->RunFrames(1);
    return test;
  }

  TempFolder mContent;
};

TEST_F(Playtests, TouchesAndTheBackKeyReachTheGameWherePixelsSay) {
  const auto test = Start({.screen = {640, 360}});
  test->Tap({100, 200});
  EXPECT_TRUE(test->WasLogged("down 0 at 100 200"));
  EXPECT_TRUE(test->WasLogged("up 0 at 100 200"));
  test->Drag({10, 10}, {300, 20}, 0.25f);
  // The tap logged this very text, so WasLogged must no longer count the lines from before the
  // drag.
  EXPECT_FALSE(test->WasLogged("at 100 200"));
  EXPECT_TRUE(test->WasLogged("up 0 at 300 20"));
  // The numbers are the distances between the fingers, half on each side of the middle: finger 1
  // goes from 320 + 50 = 370 to 320 + 150 = 470.
  test->Pinch({320, 180}, 100, 300, 0.25f);
  EXPECT_TRUE(test->WasLogged("down 1 at 370 180"));
  EXPECT_TRUE(test->WasLogged("up 1 at 470 180"));
  test->Back();
  EXPECT_TRUE(test->WasLogged("back"));
  test->Finish();
}

TEST_F(Playtests, FindsObjectsWhereTheyShow) {
  const auto test = Start({.screen = {640, 360}});
  // The camera looks straight at the origin, so the echo shows in the middle of the screen: 640 /
  // 2 and 360 / 2.
  EXPECT_EQ(test->PlaceOf("Echo"), Vec2(320, 180));
  test->Tap(test->PlaceOf("Echo"));
  EXPECT_TRUE(test->WasLogged("down 0 at 320 180"));
  // Caught by hand rather than with EXPECT_THROW, so that the message can be checked; ADD_FAILURE
  // covers the case where nothing is thrown.
  try {
    test->PlaceOf("Nobody");
    ADD_FAILURE();
  } catch (const StepFailure& failure) {
    EXPECT_THAT(failure.what(), HasSubstr("no active object \"Nobody\""));
  }
}

TEST_F(Playtests, TapsAButtonByNameAndTheMonkeyAimsAtButtons) {
  const auto test = Start({.screen = {640, 360}});
  const Vec2 place = test->PlaceOf("Button");
  // The button lies 192 units right of the middle and shows 90 pixels right of it, 320 + 90 = 410.
  // That is a scale of 360 / 768.
  EXPECT_NEAR(place.x, 410, 1);
  EXPECT_NEAR(place.y, 180, 1);
  test->Tap(place);
  EXPECT_TRUE(test->WasLogged("clicked Button"));
  int clicks = 0;
  // WasLogged only tells whether a line came, so a listener counts the clicks while the monkey
  // runs.
  const LogListener counter([&](LogLevel, std::string_view line) { clicks += Contains(line, "clicked") ? 1 : 0; });
  RunMonkey(*test, 20, false);
  EXPECT_GT(clicks, 2);
}

TEST_F(Playtests, AFaultOrAWaitThatNeverEndsFailsTheStep) {
  const auto test = Start();
  try {
    test->RunUntil([] { return false; }, "the moon");
    ADD_FAILURE();
  } catch (const StepFailure& failure) {
    EXPECT_THAT(failure.what(), HasSubstr("the moon did not come within 120 seconds"));
  }
  // The game's clock must have gone through the whole wait, so the step did not give up early.
  EXPECT_GE(TimeSinceStart(), Playtest::kUntilSeconds);
  // From the next frame on the echo throws, and RunFrames must pass the exception's text on in its
  // StepFailure.
  FindObject("Echo")->SetTag("Faulty");
  try {
    test->RunFrames(1);
    ADD_FAILURE();
  } catch (const StepFailure& failure) {
    EXPECT_THAT(failure.what(), HasSubstr("broken on purpose"));
  }
}

TEST_F(Playtests, ReportsTheFramesSinceTheLastReport) {
  const auto test = Start({.drawEveryFrame = true});
  test->RunSeconds(0.5f);
  const auto report = nlohmann::json::parse(test->Report());
  // The one frame that Start ran and 30 more for half a second at 60 frames a second.
  EXPECT_EQ(report["frames"], 31);
  EXPECT_GT(report["draw_ms"], 0);
  EXPECT_GT(report["floor_ms"], 0);
  EXPECT_GT(report["rss_mb"], 10);
  // One more than the five objects that the level names.
  EXPECT_EQ(report["objects"], 6);
  for (const char* key : {"logic_ms", "logic_ms_p99", "textures"}) EXPECT_TRUE(report.contains(key)) << key;
  // A report starts the count afresh, so a second one straight after it has no frames to tell of.
  EXPECT_EQ(nlohmann::json::parse(test->Report())["frames"], 0);
}

TEST_F(Playtests, AnAnswerFromAnotherThreadArrivesInTheNextFrameOnEveryRun) {
  const auto test = Start();
  SceneObject::Create("NimboEventSystem")->AddComponent<Asker>();
  test->RunFrames(3);
  // The asker starts in the first of the three frames, two before the current one. The exact
  // numbers matter: an answer that came a frame later on some runs would make playtests differ
  // from run to run.
  const int asked = FrameNumber() - 2;
  EXPECT_TRUE(test->WasLogged(fmt::format("asked in frame {}", asked)));
  EXPECT_TRUE(test->WasLogged(fmt::format("OnPermissionsRequestResult in frame {}", asked + 1)));
}

TEST_F(Playtests, TheMonkeyFailsWhenNothingResponds) {
  const auto test = Start();
  // A count that stays the same means that nothing responds. The run of 90 seconds is long enough
  // to pass the limit of 60.
  test->Monkey().responses = [] { return 0; };
  try {
    RunMonkey(*test, 90, false);
    ADD_FAILURE();
  } catch (const StepFailure& failure) {
    EXPECT_THAT(failure.what(), HasSubstr("nothing has responded for 60 seconds"));
  }
  int answers = 0;
  // Grows each time it is asked, so the monkey sees a response at every look; the total then shows
  // that it keeps looking.
  test->Monkey().responses = [&] { return ++answers; };
  RunMonkey(*test, 5, false);
  EXPECT_GT(answers, 3);
}

// Rushing, the monkey hurries at the buttons and the heroine once a new scene has come, and calms down a few seconds
// later.
TEST_F(Playtests, ARushingMonkeyHurriesAtANewScene) {
  const auto test = Start({.screen = {640, 360}});
  std::vector<float> clicks;
  const LogListener counter([&](LogLevel, std::string_view line) {
    if (Contains(line, "clicked")) clicks.push_back(TimeSinceStart());
  });
  int scene = 0;
  // Only the pointer's identity matters: it changes from null to an address once, after the first
  // second, and that is the new scene.
  test->Monkey().currentScene = [&] { return static_cast<const void*>(TimeSinceStart() > 1 ? &scene : nullptr); };
  // The button stands in for the heroine too.
  const Vec2 button = test->PlaceOf("Button");
  test->Monkey().characterPlaces = [&] { return std::vector{button}; };
  RunMonkey(*test, 11, true);
  const auto between = [&](float from, float to) {
    return std::ranges::count_if(clicks, [&](float at) { return at > from && at < to; });
  };
  // Both windows last 4 seconds, so their counts compare directly. The first lies within the rush
  // that begins at 1 second, and the second leaves time for it to end.
  EXPECT_GT(between(1.5f, 5.5f), 10);
  EXPECT_LT(between(6.5f, 10.5f), between(1.5f, 5.5f) / 2);
}

TEST(PlayScripts, AreWordsAndQuotesLineByLine) {
  const auto steps = ReadScript("# a comment\n\nscreen 800 600\n  tap \"Play Button\"  \nwait 1.5\n");
  ASSERT_EQ(steps.size(), 3);
  EXPECT_EQ(steps[0].line, 3);
  // Spaces around the line are dropped, and those inside quotes stay in the word.
  EXPECT_THAT(steps[1].words, ElementsAre("tap", "Play Button"));
  EXPECT_TRUE(steps[1].IsQuoted(1));
  EXPECT_EQ(steps[2].Number(1), 1.5f);
  // Word 0 is the command, so its first argument is word 1. Here 1.5 is a number but not an
  // integer, and the tap has no word 2.
  EXPECT_THROW(steps[2].Integer(1), StepFailure);
  EXPECT_THROW(steps[1].Word(2), StepFailure);
  try {
    ReadScript("wait 1\ntap \"open\n");
    ADD_FAILURE();
  } catch (const StepFailure& failure) {
    // The quote left open is on the second line, and the failure must name that line rather than
    // the first.
    EXPECT_EQ(failure.Line(), 2);
  }
}

}  // namespace
}  // namespace glimmora
