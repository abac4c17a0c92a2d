/*
 * Checks what scenes share whatever their content: asset clean-up, common buttons, the end of
 * play, the growth of pressed buttons and sounds. Some tests spawn a bare scene beside the booted
 * level and hand it the controller, so that they can call steps that are otherwise protected. The
 * others go through the title and the map with real input. Several results are read from the log
 * by comparing counts before and after, because the booted level has already written lines of its
 * own.
 */
#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimPlayerData.h"
#include "engine/audio/AudioSource.h"
#include "game/shell/GameMapSceneManager.h"
#include "game/shell/GameUISpriteIDButton.h"
#include "game/shell/ShellTest.h"

namespace glimmora {
namespace {

class GameSceneBase : public ShellTest {};

// A scene whose buttons answer at any time, as those of scenes without a play-state rule do.
class AlwaysTouchable final : public GameSceneManagerBase {
 public:
  using GameSceneManagerBase::PlayEnd;
  using GameSceneManagerBase::ProcessButtonClick;
  using GameSceneManagerBase::RequestCleanAssets;
};

TEST_F(GameSceneBase, ACleanUpThatASceneAsksForOutlivesTheScene) {
  Boot();
  RunSeconds(1);
  const int runs = Logged("]CleanUnusedAssets : ");
  const auto scene = Spawn<AlwaysTouchable>("Leaving");
  scene->SetMainController(controller.Get());
  scene->RequestCleanAssets();
  ASSERT_TRUE(ZuliCommon::GlobalCommon::ZuliGlobalDefs::AssetIsCleaning());
  // No frame runs between the request and this line, so the clean-up is still pending when its
  // scene goes. Were it tied to the scene, the cleaning flag would stay set and the wait below
  // would time out.
  DestroyNow(&scene->Object());
  ASSERT_TRUE(RunUntil([] { return !ZuliCommon::GlobalCommon::ZuliGlobalDefs::AssetIsCleaning(); }));
  EXPECT_EQ(Logged("]CleanUnusedAssets : "), runs + 1);
}

TEST_F(GameSceneBase, ACommonButtonAfterTheEndOfPlayChangesNoTarget) {
  Boot();
  RunSeconds(1);
  const auto scene = Spawn<AlwaysTouchable>("Other");
  scene->SetMainController(controller.Get());
  const auto home = Spawn<GameUISpriteIDButton>("Home");
  home->buttonId = GameButtonId::Common_Home;
  const auto map = Spawn<GameUISpriteIDButton>("Map");
  map->buttonId = GameButtonId::Common_Map;
  // A click ends play only for a scene that is playing, so the spawned scene must get that far
  // first.
  ASSERT_TRUE(RunUntil([&] { return scene->Status() == ZuliSceneManagerBase::SceneStatus::ScenePlay; }));

  EXPECT_TRUE(scene->ProcessButtonClick(*map));
  EXPECT_EQ(controller->WillEnteredSceneId(), GameSceneId::Map);
  EXPECT_EQ(scene->Status(), ZuliSceneManagerBase::SceneStatus::SceneResume);
  // The switch to the map is under way; a late home click neither retargets it nor ends play again.
  EXPECT_TRUE(scene->ProcessButtonClick(*home));
  EXPECT_EQ(controller->WillEnteredSceneId(), GameSceneId::Map);
}

// A scene's timed event runs from its play's start to its end: an end asked before play ends it once, after it began.
TEST_F(GameSceneBase, AnEndAskedBeforePlayEndsTheTimedEventOnceItHasBegun) {
  Boot();
  RunSeconds(1);
  // The text of an end contains the text of a start, so a search for the shorter one finds both.
  // One start and one end add 2 to the first count and 1 to the second, which leaves 1 start.
  const auto started = [this] { return Logged("ActivitiesTimeCount") - Logged("EndActivitiesTimeCount"); };
  const int starts = started();
  const int ends = Logged("EndActivitiesTimeCount");
  const auto scene = Spawn<AlwaysTouchable>("Early");
  scene->SetMainController(controller.Get());
  scene->SetSceneId(GameSceneId::Photo);
  // The scene has had no frame yet, so this end can only be remembered; the unchanged count below
  // shows that nothing was logged for it.
  scene->PlayEnd();
  EXPECT_EQ(Logged("EndActivitiesTimeCount"), ends);
  ASSERT_TRUE(RunUntil([&] { return scene->HasEndedPlay(); }));
  EXPECT_EQ(started(), starts + 1);
  EXPECT_EQ(Logged("EndActivitiesTimeCount"), ends + 1);
}

TEST_F(GameSceneBase, ButtonsGrowWhilePressedOnlyWhenTheSceneLetsThem) {
  Boot();
  RunSeconds(1);
  const auto music = FindObject("Music");
  // The button's place (-600, 300) from the middle of a 1366 x 768 screen. Press and release are
  // sent apart, not through Tap(), so that the scale can be read while the button is held.
  const Vec2 musicPixel(683 - 600, 384 + 300);
  Shared<Input>().PushDown(0, musicPixel);
  RunFrames();
  EXPECT_TRUE(IsNear(music->Trans().LocalScale(), Vec3(1.1f)));
  Shared<Input>().PushUp(0, musicPixel);
  RunFrames();
  EXPECT_EQ(music->Trans().LocalScale(), kOne);
  EXPECT_FALSE(controller->MusicIsOn());

  Tap({300, -100});
  ASSERT_TRUE(RunUntil([&] { return Plays(GameSceneId::Map); }));
  TakeFaults();
  // During the zoom into a place the home button neither grows nor leads home.
  Tap({100, -50});
  // On the map, Home lies at the same place as Music on the title, so the same pixel serves again.
  const auto home = FindObject("Home");
  const Vec2 homePixel(683 - 600, 384 + 300);
  Shared<Input>().PushDown(0, homePixel);
  RunFrames();
  EXPECT_EQ(home->Trans().LocalScale(), kOne);
  Shared<Input>().PushUp(0, homePixel);
  ASSERT_TRUE(RunUntil([&] { return controller->WillEnteredSceneId() == GameSceneId::Spa; }));
  TakeFaults();
}

TEST_F(GameSceneBase, ASoundWithTheMusicOffAddsNothing) {
  Boot();
  RunSeconds(1);
  Tap({300, -100});
  ASSERT_TRUE(RunUntil([&] { return Plays(GameSceneId::Map); }));
  TakeFaults();
  // The map is used because its manager is loaded without an AudioSource, so finding one proves
  // that PlayAudio() added it. The second argument is what makes the source loop.
  const ZuliRoleIdleAnimAudioData sound("tone", true);
  controller->SetMusicIsOn(false);
  Scene()->PlayAudio(&sound);
  EXPECT_FALSE(Scene()->GetComponent<AudioSource>());
  controller->SetMusicIsOn(true);
  Scene()->PlayAudio(&sound);
  const auto source = Scene()->GetComponent<AudioSource>();
  ASSERT_TRUE(source);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(source->Loop());
  Scene()->StopAudio(&sound);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(source->Clip());
}

}  // namespace
}  // namespace glimmora
