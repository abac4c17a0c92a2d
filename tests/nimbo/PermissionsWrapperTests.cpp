/*
 * Checks how the two permission wrappers carry a request to the Java side and bring the answer
 * back. Plain tests cover the text format, the calls off Android and Java classes that are not
 * there. The fixture then runs the whole path on a desktop device, from the request through a
 * prompt in the window to the listener. The two wrappers differ in the thread on which listeners
 * hear the answer, so whatever a listener shares with the test is guarded.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "desktop/DesktopDevice.h"
#include "desktop/DesktopTestKit.h"
#include "desktop/DialogLayer.h"
#include "desktop/PermissionPrompts.h"
#include "engine/core/Mailbox.h"
#include "engine/input/Input.h"
#include "nimbo/AndroidPermissionsWrapper.h"
#include "nimbo/NoNIMBOAndroidPermissionsWrapper.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

// The text alternates names and flags, split at semicolons. Spaces around a flag and its case do
// not matter, and anything but "true" counts as refused, such as "yes". In "a; TRUE ;b" the last
// name has no flag after it and is dropped, so both lists keep the same length.
TEST(PermissionsResult, PairsEachNameWithTheFlagAfterIt) {
  struct Case {
    const char* text;
    std::vector<std::string> names;
    std::vector<bool> granted;
  };
  const Case cases[] = {
      {"android.permission.CAMERA;true", {"android.permission.CAMERA"}, {true}},
      {"a;True;b;false;c;yes", {"a", "b", "c"}, {true, false, false}},
      {"a; TRUE ;b", {"a"}, {true}},
      {"", {}, {}},
  };
  for (const Case& test : cases) {
    const auto result = PermissionsResult::Parse(test.text);
    EXPECT_EQ(result.permissions, test.names) << test.text;
    EXPECT_EQ(result.granted, test.granted) << test.text;
  }
}

TEST(PermissionsWrapperOffAndroid, HasNoJavaObject) {
  World world(800, 600);
  std::vector<std::string> lines;
  // Guards `lines`, since a listener may be called from a thread that logs in the background.
  std::mutex mutex;
  const LogListener listener([&](LogLevel, std::string_view line) {
    const std::scoped_lock lock(mutex);
    lines.emplace_back(line);
  });
  EXPECT_EQ(NoNIMBOAndroidPermissionsWrapper::Instance(), nullptr);
  EXPECT_EQ(AndroidPermissionsWrapper::Instance(), nullptr);
  // `Instance` has just answered null, so the object is reached through `Shared` to call it
  // without a Java side. Both calls must come back quietly and leave a log line.
  EXPECT_FALSE(Shared<NoNIMBOAndroidPermissionsWrapper>().CheckSelfPermission(kCameraPermission));
  Shared<NoNIMBOAndroidPermissionsWrapper>().RequestPermissions({kCameraPermission});
  // Taken only after the calls under test. The listener locks the same mutex while they log, so
  // holding it earlier would block them for good.
  const std::scoped_lock lock(mutex);
  EXPECT_EQ(std::ranges::count(lines, "failed to get activity java object."), 2);
  EXPECT_EQ(std::ranges::count(lines, "java object is not initiated."), 2);
}

TEST(PermissionsWrapperRequest, EndsEveryNameWithASemicolon) {
  World world(800, 600);
  // The wrapper needs an activity and its own Java class, so both are defined before `Instance` is
  // first asked for.
  DefineJavaClass(kPlayerClass).Set("currentActivity", std::make_shared<JavaObject>("Activity"));
  std::vector<std::string> sent;
  DefineJavaClass("com.wendle.nimbokit.core.utils.permissions.AndroidPermissionsWrapper")
      .Define(kJavaConstructor, [&](JavaRef, JavaRef) {
        auto object = std::make_shared<JavaObject>("Permissions");
        object->Define("requestPermissions", [&](const std::string& text) { sent.push_back(text); });
        return JavaRef(object);
      });
  NoNIMBOAndroidPermissionsWrapper::Instance()->RequestPermissions({kReadStoragePermission, kWriteStoragePermission});
  NoNIMBOAndroidPermissionsWrapper::Instance()->RequestPermissions({kCameraPermission});
  // The semicolon ends a name and does not merely separate two, so it also follows the last name
  // and a single one.
  EXPECT_EQ(sent, (std::vector<std::string>{
                      "android.permission.READ_EXTERNAL_STORAGE;android.permission.WRITE_EXTERNAL_STORAGE;",
                      "android.permission.CAMERA;"}));
}

TEST(PermissionsWrapperWithoutItsClasses, SaysWhichJavaObjectIsMissing) {
  World world(800, 600);
  std::vector<std::string> lines;
  const LogListener listener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  // With an activity in place the wrappers get past their first check, so each one fails at the
  // next object it needs and names that one in the log.
  DefineJavaClass(kPlayerClass).Set("currentActivity", std::make_shared<JavaObject>("Activity"));
  // The bridge's delegate class is missing.
  EXPECT_EQ(AndroidPermissionsWrapper::Instance(), nullptr);
  EXPECT_EQ(std::ranges::count(lines, "failed to create delegate java object."), 1);
  // The permission class is missing.
  EXPECT_EQ(NoNIMBOAndroidPermissionsWrapper::Instance(), nullptr);
  EXPECT_EQ(std::ranges::count(lines, "was not able to initiate java object."), 1);
}

// A phone made of the desktop, with its permission prompts in the window. Each `Start` is a new run of the game in
// the same home.
class DesktopPermissionsThreads : public testing::Test {
 protected:
  // Length of one frame in world time, and the unit in which `RunUntil` counts.
  static constexpr float kFrameSeconds = 1.f / 60;

  // `home` is kept while the world and the device are replaced, so what an earlier run stored is
  // still there for the next. Names in `refused` are turned down without a prompt, and the
  // launcher refuses each request, so no outside program opens during a test.
  void Start(std::set<std::string> refused = {}) {
    world.reset();
    world.emplace(1366, 768);
    DesktopOptions options{.dataFolder = home.Path(), .folders = UserFolders::Below(home.Path())};
    options.profile.refusedPermissions = std::move(refused);
    options.launcher = [](const std::vector<std::string>&) { return false; };
    device = &DesktopDevice::Install(options);
  }

  void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) world->RunFrame(kFrameSeconds);
  }

  // The limit counts world time: 5 seconds are about 300 frames, each with at least a millisecond
  // of real sleep so that other threads can deliver. The check after the loop catches a change
  // that the last frame brought.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (float waited = 0; waited < seconds; waited += kFrameSeconds) {
      if (done()) return true;
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  // Taps a button of the dialog in front, as the player would.
  void Answer(int button) {
    const auto place = device->DialogButtonPlace(button);
    // Leaves only this helper when there is no such button; the calling test goes on and fails at
    // its own checks.
    ASSERT_TRUE(place);
    Shared<Input>().PushDown(0, *place);
    Shared<Input>().PushUp(0, *place);
    RunFrames(3);
  }

  // Collects what a listener hears, one entry of flags per answered request. The wrapper may call
  // from another thread, hence the mutex and the atomic.
  struct Answers {
    std::mutex mutex;
    std::vector<std::vector<bool>> granted;
    // Once set it stays set, so it tells whether any answer so far came on the main thread.
    std::atomic<bool> onMainThread = false;

    size_t Count() {
      const std::scoped_lock lock(mutex);
      return granted.size();
    }
  };

  // Must be called on the main thread, because the thread that calls it is taken as the main one.
  // The handler refers to `answers`, which has to outlive the returned subscription.
  static Subscription Listen(PermissionsWrapper& wrapper, Answers& answers) {
    const auto main = std::this_thread::get_id();
    return wrapper.OnRequestPermissionsResultEvent.Add(
        [&answers, main](const std::vector<std::string>& names, const std::vector<bool>& flags) {
          EXPECT_EQ(names.size(), flags.size());
          if (std::this_thread::get_id() == main) answers.onMainThread = true;
          const std::scoped_lock lock(answers.mutex);
          answers.granted.push_back(flags);
        });
  }

  // `count` is the total since `answers` was made, not the number of new ones.
  bool AwaitAnswers(Answers& answers, size_t count) {
    return RunUntil([&] { return answers.Count() >= count; }, 5);
  }

  // Declared first and so destroyed last, after the world that works with the files in it.
  TempFolder home;
  std::optional<World> world;
  DesktopDevice* device = nullptr;
};

TEST_F(DesktopPermissionsThreads, TheSplashWrapperHearsTheAnswerOnAnotherThread) {
  Start();
  NoNIMBOAndroidPermissionsWrapper* wrapper = NoNIMBOAndroidPermissionsWrapper::Instance();
  ASSERT_NE(wrapper, nullptr);
  EXPECT_FALSE(wrapper->CheckSelfPermission(kWriteStoragePermission));
  // The rationale follows the player's history: false before the first question, true after one
  // refusal, and false again once the permission is granted.
  EXPECT_FALSE(wrapper->ShouldShowRequestPermissionRationale(kWriteStoragePermission));
  Answers answers;
  const Subscription listening = Listen(*wrapper, answers);

  wrapper->RequestPermissions({kWriteStoragePermission});
  RunFrames();
  ASSERT_TRUE(device->HasOpenDialog());
  // Button 2 refuses and button 1 allows, as the flags after each answer show.
  Answer(2);
  ASSERT_TRUE(AwaitAnswers(answers, 1));
  EXPECT_FALSE(answers.onMainThread);
  EXPECT_EQ(answers.granted.back(), std::vector<bool>{false});
  EXPECT_TRUE(wrapper->ShouldShowRequestPermissionRationale(kWriteStoragePermission));

  wrapper->RequestPermissions({kReadStoragePermission, kWriteStoragePermission});
  RunFrames();
  // One tap answers for both storage names, and both flags come back true.
  Answer(1);
  ASSERT_TRUE(AwaitAnswers(answers, 2));
  EXPECT_EQ(answers.granted.back(), (std::vector<bool>{true, true}));
  EXPECT_TRUE(wrapper->CheckSelfPermission(kWriteStoragePermission));
  EXPECT_FALSE(wrapper->ShouldShowRequestPermissionRationale(kWriteStoragePermission));
}

TEST_F(DesktopPermissionsThreads, TwoRefusalsAreRememberedForGood) {
  Start();
  Answers answers;
  {
    // The block ends the subscription before the next `Start` replaces the world.
    NoNIMBOAndroidPermissionsWrapper* wrapper = NoNIMBOAndroidPermissionsWrapper::Instance();
    const Subscription listening = Listen(*wrapper, answers);
    for (int ask = 0; ask < 2; ++ask) {
      wrapper->RequestPermissions({kCameraPermission});
      RunFrames();
      Answer(2);
    }
    ASSERT_TRUE(AwaitAnswers(answers, 2));
    // After the second refusal no rationale is offered any more, which sets it apart from a single
    // refusal.
    EXPECT_FALSE(wrapper->ShouldShowRequestPermissionRationale(kCameraPermission));
  }
  // A new run asks nobody.
  Start();
  NoNIMBOAndroidPermissionsWrapper* wrapper = NoNIMBOAndroidPermissionsWrapper::Instance();
  const Subscription listening = Listen(*wrapper, answers);
  wrapper->RequestPermissions({kCameraPermission});
  RunFrames();
  EXPECT_FALSE(device->HasOpenDialog());
  // Two answers came from the first run, so the third is the new one. The listener still gets its
  // refusal although no dialog was shown.
  ASSERT_TRUE(AwaitAnswers(answers, 3));
  EXPECT_EQ(answers.granted.back(), std::vector<bool>{false});
}

// Reading and writing the storage share one question, as on a phone: it is asked once, and its answer holds for both.
TEST_F(DesktopPermissionsThreads, PermissionsThatShareAQuestionAreAskedOnce) {
  Start();
  NoNIMBOAndroidPermissionsWrapper* wrapper = NoNIMBOAndroidPermissionsWrapper::Instance();
  Answers answers;
  const Subscription listening = Listen(*wrapper, answers);
  std::vector<std::string> questions;
  // Waits for the next prompt, notes its question and then taps. The noted texts show how many
  // prompts came and in which order.
  const auto answer = [&](int button) {
    ASSERT_TRUE(RunUntil([&] { return device->HasOpenDialog(); }, 1));
    questions.push_back(device->TopDialog()->message);
    Answer(button);
  };

  wrapper->RequestPermissions({kReadStoragePermission, kCameraPermission, kWriteStoragePermission});
  RunFrames();
  answer(2);
  answer(1);
  ASSERT_TRUE(AwaitAnswers(answers, 1));
  EXPECT_FALSE(device->HasOpenDialog());
  EXPECT_EQ(questions, (std::vector<std::string>{PermissionPrompts::Question(kReadStoragePermission),
                                                 PermissionPrompts::Question(kCameraPermission)}));
  // The flags follow the order of the requested names, not that of the questions: the first
  // refusal fills both the first and the third place, around the camera's true.
  EXPECT_EQ(answers.granted.back(), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(wrapper->ShouldShowRequestPermissionRationale(kReadStoragePermission));
  EXPECT_TRUE(wrapper->ShouldShowRequestPermissionRationale(kWriteStoragePermission));

  // Asked again, the refused pair is one prompt again, and allowing it allows both.
  wrapper->RequestPermissions({kWriteStoragePermission, kReadStoragePermission});
  RunFrames();
  answer(1);
  ASSERT_TRUE(AwaitAnswers(answers, 2));
  EXPECT_FALSE(device->HasOpenDialog());
  // Two questions from the first request and a single one from the second.
  EXPECT_EQ(questions.size(), 3);
  EXPECT_EQ(answers.granted.back(), (std::vector<bool>{true, true}));
}

// The event hub's stand-in: it takes the native message and hands the answer on, as the bridge does.
class HubStandIn final : public Component {
 protected:
  bool OnMessage(std::string_view message, const std::string& text) override {
    // Answering false leaves other messages unhandled; true marks this one as taken.
    if (message != "OnPermissionsRequestResult") return false;
    const auto result = PermissionsResult::Parse(text);
    AndroidPermissionsWrapper::Instance()->PassOnRequestPermissionsResult(result.permissions, result.granted);
    return true;
  }
};

TEST_F(DesktopPermissionsThreads, TheBridgeWrapperHearsTheAnswerThroughTheHubOnTheMainThread) {
  Start({kCameraPermission});
  // Has to be in the scene under this name before the request, so that it is there to receive the
  // answer.
  SceneObject::Create("NimboEventSystem")->AddComponent<HubStandIn>();
  AndroidPermissionsWrapper* wrapper = AndroidPermissionsWrapper::Instance();
  ASSERT_NE(wrapper, nullptr);
  Answers answers;
  const Subscription listening = Listen(*wrapper, answers);
  wrapper->RequestPermissions({kCameraPermission});
  RunFrames();
  // The device refuses the camera from the start, so there is no question, yet an answer still
  // arrives.
  EXPECT_FALSE(device->HasOpenDialog());
  ASSERT_TRUE(AwaitAnswers(answers, 1));
  // The hub hands the answer on while the frames run, so the listener is on the main thread here,
  // unlike with the splash wrapper.
  EXPECT_TRUE(answers.onMainThread);
  EXPECT_EQ(answers.granted.back(), std::vector<bool>{false});
}

}  // namespace
}  // namespace glimmora
