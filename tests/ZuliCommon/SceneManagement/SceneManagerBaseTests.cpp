/*
 * Takes a scene through its whole life and checks what its base class does at each status. A test
 * scene notes the hooks that the base calls, the fake controller notes what it is told, and the
 * two lists together show the order of events. Tests advance frame by frame, because the status
 * moves on with the frames, and they change the controller's answers to hold the scene back. The
 * remaining tests look at what gets built: the placed background, the UI with its click sounds and
 * the background picture.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "SceneManagerTestKit.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/ClickSound.h"
#include "engine/ui/TextureWidget.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using Status = ZuliSceneManagerBase::SceneStatus;
using Element = ZuliSceneManagerBase::SceneElementType;

// A scene with all three elements that notes what the base asks of it.
class NotingScene : public ZuliSceneManagerBase {
 public:
  using ZuliSceneManagerBase::GenerateBackgroundUiTexture;
  using ZuliSceneManagerBase::mBackgroundDistance;
  using ZuliSceneManagerBase::sceneBackgroundObjectTemplate;
  using ZuliSceneManagerBase::uiRootObjectTemplate;

  std::vector<std::string> calls;
  // Read when the base sets up its element types, so a change has to come before that.
  Element owned = Element::UI | Element::Content | Element::Background;

 protected:
  void InitSceneElementTypes() override {
    ZuliSceneManagerBase::InitSceneElementTypes();
    mOwnedSceneElementTypes = owned;
  }
  // The build hooks make their note after the base's work and the clean hooks before it.
  void InitUI() override {
    ZuliSceneManagerBase::InitUI();
    calls.emplace_back("init ui");
  }
  void CleanUI() override {
    calls.emplace_back("clean ui");
    ZuliSceneManagerBase::CleanUI();
  }
  void InitContent() override { calls.emplace_back("init content"); }
  void CleanContent() override { calls.emplace_back("clean content"); }
  void InitBackground() override {
    ZuliSceneManagerBase::InitBackground();
    calls.emplace_back("init background");
  }
  void CleanBackground() override {
    calls.emplace_back("clean background");
    ZuliSceneManagerBase::CleanBackground();
  }
  void ProcessWhenSceneInited() override {
    ZuliSceneManagerBase::ProcessWhenSceneInited();
    calls.emplace_back("inited");
  }
  void ResumeInitSceneInfos() override {
    ZuliSceneManagerBase::ResumeInitSceneInfos();
    calls.emplace_back("resumed infos");
  }
  void PlayStart() override {
    ZuliSceneManagerBase::PlayStart();
    calls.emplace_back("play start");
  }
  // Noted on each frame in play, so one "play" in the list stands for one frame.
  void PlayUpdate() override { calls.emplace_back("play"); }
};

class SceneManagerBase : public WorldTest {
 protected:
  SceneManagerBase() { controller->Equip(); }

  // The object is inactive while the component is added, so that the controller is in place before
  // the scene starts to look for it. Passing false leaves it out.
  Ref<NotingScene> MakeScene(bool withController = true) {
    const auto object = SceneObject::Create("scene_manager_test");
    object->SetActive(false);
    auto scene = object->AddComponent<NotingScene>();
    if (withController) scene->SetMainController(controller.Get());
    object->SetActive(true);
    return scene;
  }

  // Empties the list as it hands it over, so the next look shows just the newer calls.
  std::vector<std::string> TakeCalls(NotingScene& scene) { return std::exchange(scene.calls, {}); }

  Ref<FakeSceneController> controller = Spawn<FakeSceneController>("main controller");
};

TEST_F(SceneManagerBase, BuildsPlaysAndCleansInOrder) {
  const auto scene = MakeScene();
  // The first frame only reaches SceneInit and builds nothing. Tests can therefore still set flags
  // and templates after MakeScene.
  RunFrames();
  EXPECT_EQ(scene->Status(), Status::SceneInit);
  EXPECT_THAT(TakeCalls(*scene), testing::IsEmpty());
  RunFrames();
  EXPECT_EQ(scene->Status(), Status::SceneEnter);
  EXPECT_THAT(TakeCalls(*scene), ElementsAre("init background", "init content", "init ui", "inited"));
  EXPECT_THAT(controller->told, ElementsAre("will enter"));
  RunFrames();
  EXPECT_EQ(scene->Status(), Status::ScenePlay);
  EXPECT_THAT(TakeCalls(*scene), ElementsAre("play start"));
  EXPECT_THAT(controller->told, ElementsAre("will enter", "did enter"));
  // PlayStart has a frame to itself, and updates begin on the one after it.
  RunFrames();
  EXPECT_THAT(TakeCalls(*scene), ElementsAre("play"));

  // The status changes within the call. Each of the next two frames moves it one step on, and the
  // parts are cleaned in the reverse of the order they were built in.
  scene->PlayEnd();
  EXPECT_EQ(scene->Status(), Status::SceneResume);
  RunFrames();
  EXPECT_EQ(scene->Status(), Status::SceneExit);
  RunFrames();
  EXPECT_EQ(scene->Status(), Status::SceneEnd);
  EXPECT_THAT(TakeCalls(*scene), ElementsAre("clean ui", "clean content", "clean background", "resumed infos"));
  EXPECT_THAT(controller->told, ElementsAre("will enter", "did enter", "will exit", "did exit"));
  DestroyNow(&scene->Object());
  // The scene has already left, so destroying it tells the controller nothing more.
  EXPECT_EQ(controller->told.size(), 4U);
}

TEST_F(SceneManagerBase, IgnoresASecondEndOfPlay) {
  const auto scene = MakeScene();
  RunFrames(3);
  scene->PlayEnd();
  RunFrames();
  // By now the scene is in SceneExit. Taking this call would put it back to SceneResume and tell
  // the controller "will exit" a second time.
  scene->PlayEnd();
  EXPECT_EQ(scene->Status(), Status::SceneExit);
  RunFrames(3);
  EXPECT_EQ(scene->Status(), Status::SceneEnd);
  EXPECT_THAT(controller->told, ElementsAre("will enter", "did enter", "will exit", "did exit"));
}

// The controller waits for the entry of the scene that it brings in: an end asked before play keeps the scene until
// it has entered, and then takes it out at once.
TEST_F(SceneManagerBase, AnEndBeforePlayLeavesOnceTheSceneHasEntered) {
  controller->readyForPlay = false;
  const auto scene = MakeScene();
  RunFrames(3);
  ASSERT_EQ(scene->Status(), Status::SceneEnter);
  // The request is remembered, and the status stays as it is while the controller isn't ready.
  scene->PlayEnd();
  RunFrames(3);
  EXPECT_EQ(scene->Status(), Status::SceneEnter);
  EXPECT_THAT(controller->told, ElementsAre("will enter"));
  controller->readyForPlay = true;
  // One frame is enough to enter, start the play and leave it again, so there is one "play start"
  // but no "play".
  RunFrames();
  EXPECT_EQ(scene->Status(), Status::SceneResume);
  RunFrames(3);
  EXPECT_EQ(scene->Status(), Status::SceneEnd);
  EXPECT_THAT(controller->told, ElementsAre("will enter", "did enter", "will exit", "did exit"));
  EXPECT_EQ(std::ranges::count(scene->calls, "play start"), 1);
  EXPECT_EQ(std::ranges::count(scene->calls, "play"), 0);
}

TEST_F(SceneManagerBase, WaitsForTheControllerToExit) {
  const auto scene = MakeScene();
  RunFrames(3);
  controller->readyForExit = false;
  scene->PlayEnd();
  RunFrames(5);
  EXPECT_EQ(scene->Status(), Status::SceneExit);
  // Nothing is cleaned while the scene waits, so its UI stays up until the controller lets it go.
  EXPECT_THAT(TakeCalls(*scene), testing::Not(testing::Contains("clean ui")));
  controller->readyForExit = true;
  RunFrames();
  EXPECT_EQ(scene->Status(), Status::SceneEnd);
}

TEST_F(SceneManagerBase, ARetainedSceneKeepsItsContentAndBackground) {
  controller->retainOnExit = true;
  const auto scene = MakeScene();
  // Set before the second frame, in time for the build, which then leaves out content and
  // background. The controller sets the flag again on "will exit", and the cleaning leaves the
  // same two alone.
  scene->SetIsSceneRetained(true);
  RunFrames(3);
  EXPECT_THAT(TakeCalls(*scene), ElementsAre("init ui", "inited", "play start"));
  scene->PlayEnd();
  RunFrames(2);
  EXPECT_EQ(scene->Status(), Status::SceneEnd);
  EXPECT_THAT(TakeCalls(*scene), ElementsAre("clean ui", "resumed infos"));
}

TEST_F(SceneManagerBase, CleansEverythingWhenDestroyedWhilePlaying) {
  const auto scene = MakeScene();
  RunFrames(3);
  scene->calls.clear();
  // Being retained spares the content and background on a normal exit only. When the scene is
  // destroyed, they are cleaned like the rest.
  scene->SetIsSceneRetained(true);
  auto* noted = scene.Get();
  std::vector<std::string> calls;
  DestroyNow(&scene->Object());
  calls = noted->calls;
  EXPECT_THAT(calls, ElementsAre("clean ui", "clean content", "clean background", "resumed infos"));
}

TEST_F(SceneManagerBase, NeedsAController) {
  const auto scene = MakeScene(false);
  RunFrames(2);
  // The scene removes itself when it finds no controller, which turns the reference false.
  EXPECT_FALSE(scene);
  EXPECT_EQ(Logged("NotingScene(scene_manager_test)->Init: I need a Main Controller!!"), 1);
}

TEST_F(SceneManagerBase, PlacesTheBackgroundToFillTheView) {
  controller->content->SetPosition({0, 0, 0});
  const auto scene = MakeScene();
  RunFrames(3);
  // Twice the way from the camera's near plane to the content's depth.
  EXPECT_NEAR(scene->mBackgroundDistance, 4.2f, 0.0001f);
  EXPECT_TRUE(IsNear(controller->background->Position(), {0, 0.335f, -1.8f}, 0.001f));
  // Half of the 23 degree field of view gives half the view's height at that distance, about 0.85.
  // The screen's shape widens it to about 1.52. The scale holds these halves because the
  // background is two units across.
  const float half = 4.2f * std::tan(glm::radians(11.5f));
  EXPECT_TRUE(IsNear(controller->background->LocalScale(), {half * 1366 / 768, half, 1}, 0.001f));
  EXPECT_TRUE(controller->background->Object().GetComponent<BoxCollider>()->Enabled());
  scene->PlayEnd();
  RunFrames(3);
  // Leaving undoes what the scene did to the shared root: the collider goes off and the scale
  // returns to one.
  EXPECT_FALSE(controller->background->Object().GetComponent<BoxCollider>()->Enabled());
  EXPECT_TRUE(IsNear(controller->background->LocalScale(), kOne));
}

TEST_F(SceneManagerBase, BuildsItsUiWithClickSoundsThatFollowTheMusic) {
  AddFile("ui/test_ui.json", R"({"name": "test ui", "children": [{"name": "button", "active": false,
    "components": {"ClickSound": {}}}]})");
  controller->musicIsOn = false;
  const auto scene = MakeScene();
  // The UI is built on the second frame, so the template has to be there before it.
  scene->uiRootObjectTemplate = Resources().Find<Template>("ui/test_ui");
  RunFrames(2);
  ASSERT_TRUE(scene->UiRootTrans());
  EXPECT_EQ(scene->UiRootTrans()->Parent(), controller->ui);
  // The button is inactive, so the search has to include inactive objects.
  const auto sound = scene->UiRootTrans()->Object().GetComponentInChildren<ClickSound>(Among::All);
  EXPECT_FALSE(sound->Enabled());
  // The sound was built disabled because the controller's music was off. The switch reaches sounds
  // that already exist.
  scene->SwitchSceneSound(true);
  EXPECT_TRUE(sound->Enabled());
  DestroyNow(&scene->Object());
  RunFrames();
  EXPECT_EQ(controller->ui->ChildCount(), 0);
}

TEST_F(SceneManagerBase, MakesABackgroundPictureThatFillsItsRoot) {
  AddFile("ui/backdrop.json", R"({"name": "backdrop", "components": {"TextureWidget": {}}})");
  const Bytes png = EncodePng(Image(4, 1));
  AddFile("rooms/hall.png", std::string(png.begin(), png.end()));
  const auto scene = MakeScene();
  // Without a template there is nothing to make the widget from, so the answer is empty.
  EXPECT_FALSE(scene->GenerateBackgroundUiTexture(kOne, 1, nullptr, "rooms/hall"));
  scene->sceneBackgroundObjectTemplate = Resources().Find<Template>("ui/backdrop");
  controller->background->SetLocalScale({2, 1, 1});
  const auto widget = scene->GenerateBackgroundUiTexture(kOne, 3, nullptr, "rooms/hall");
  ASSERT_TRUE(widget);
  EXPECT_EQ(widget->Trans().Parent(), controller->background);
  EXPECT_EQ(widget->Depth(), 3);
  // The widget is always two units square here, and the root's scale of 2 by 1 makes it twice as
  // wide as high.
  EXPECT_EQ(widget->Size(), Vec2(2, 2));
  ASSERT_TRUE(widget->MainTexture());
  // Twice as wide as high on screen shows half of a texture four times as wide.
  EXPECT_EQ(widget->UvRect(), (Rect{0.25f, 0, 0.5f, 1}));
  // A missing picture still yields a widget, just without a texture.
  EXPECT_FALSE(scene->GenerateBackgroundUiTexture(kOne, 3, nullptr, "rooms/missing")->MainTexture());
}

}  // namespace
}  // namespace glimmora
