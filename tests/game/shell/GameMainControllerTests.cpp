/*
 * Drives the main controller through the shell as a player would, with taps, the back key and
 * passing time, and watches scene, mask, curtain, music, hints and dialogs. Most tests boot to the
 * title and then move on to the map. A switch is not over when the new scene appears: that scene
 * can already play behind the cover, and only SceneSwitchTransitionFinished tells that the next
 * switch may begin. Scene creations are counted in the log, which reveals a switch too many.
 */
#include <gmock/gmock.h>

#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/ClickSound.h"
#include "game/services/GamePluginManager.h"
#include "game/services/ZuliAdRewardController.h"
#include "game/shell/GameData.h"
#include "game/shell/GameGesturePanel.h"
#include "game/shell/GameMainSceneManager.h"
#include "game/shell/GameMapSceneManager.h"
#include "game/shell/GameUISpriteIDButton.h"
#include "game/shell/ShellTest.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ZuliCommon::GlobalCommon::ZuliGlobalDefs;
using Status = GameMainController::GameStatus;

// Taps are aimed at places, not at objects, so moving these buttons in the level breaks the tests.
// The small screen test taps the start button at the same coordinates.
constexpr Vec2 kStartButton{300, -100};
constexpr Vec2 kTitleMusicButton{-600, 300};

class MainController : public ShellTest {
 protected:
  // The test's level has no dressing engine, which the first switch reports.
  void TakeTheMissingDresser() {
    // Accepts this one fault, and no fault at all, but fails on one with another text.
    for (const auto& fault : TakeFaults()) EXPECT_THAT(fault, HasSubstr("there is no dressing engine"));
  }
  // Leaves the title for the map and returns once the map plays, with the expected fault of the
  // first switch already taken.
  void StartToTheMap() {
    Tap(kStartButton);
    ASSERT_TRUE(RunUntil([&] { return Plays(GameSceneId::Map); }));
    TakeTheMissingDresser();
  }
  Ref<AudioSource> Music() const { return controller->GetComponent<AudioSource>(); }
};

TEST_F(MainController, BootsIntoTheTitleWhileTheWhiteMaskFadesAway) {
  Boot();
  EXPECT_EQ(controller->Status(), Status::Play);
  EXPECT_EQ(SceneId(), GameSceneId::Main);
  EXPECT_TRUE(ZuliGlobalDefs::Settings_MusicIsOn());
  const auto mask = controller->MainScreenMask();
  // Right after booting the mask is still mostly opaque, but its collider is off, so the fade
  // doesn't keep taps from the title.
  EXPECT_GT(mask->MaskColor().a, 0.5f);
  EXPECT_FALSE(mask->ColliderEnabled());
  RunSeconds(1);
  EXPECT_EQ(mask->MaskColor(), (Color{1, 1, 1, 0}));
  EXPECT_TRUE(Plays(GameSceneId::Main));
  EXPECT_EQ(Music()->Clip()->Name(), "main_and_mini_game_music_the-frisky-disco");
  EXPECT_TRUE(Music()->Loop());
  EXPECT_TRUE(Music()->IsPlaying());
  // The title hides the heroine, and the buttons that lead out of the game to other apps.
  EXPECT_FALSE(FindObject("Heroine"));
  EXPECT_FALSE(FindObject("Social"));
  EXPECT_NEAR(FindObject("Contest")->Trans().LocalPosition().x, 570, 0.001f);
  EXPECT_EQ(Logged("create new scene :Main"), 1);
}

TEST_F(MainController, ASwitchCoversTheScreenAndTheBackKeyWaitsUntilItHasEnded) {
  Boot();
  RunSeconds(1);
  Tap(kStartButton);
  // The flag drops with the tap itself, long before the scene changes, so it covers the closing of
  // the curtain too.
  EXPECT_FALSE(controller->SceneSwitchTransitionFinished());
  ASSERT_TRUE(FindObject("Curtain"));
  // The title stays until the curtain has closed.
  RunSeconds(kCurtainSeconds / 2);
  EXPECT_EQ(SceneId(), GameSceneId::Main);
  ASSERT_TRUE(RunUntil([&] { return SceneId() == GameSceneId::Map; }));
  TakeTheMissingDresser();
  // The map plays behind the curtain before the switch is over; the back key must not start a second one.
  ASSERT_TRUE(RunUntil([&] { return Scene()->Status() == ZuliSceneManagerBase::SceneStatus::ScenePlay; }));
  EXPECT_FALSE(controller->SceneSwitchTransitionFinished());
  Back();
  ASSERT_TRUE(RunUntil([&] { return controller->SceneSwitchTransitionFinished(); }));
  RunSeconds(1);
  EXPECT_TRUE(Plays(GameSceneId::Map));
  EXPECT_FALSE(FindObject("Curtain"));
  EXPECT_FALSE(FindObject("Title"));
  // Title and map, one each. A third creation would mean that the back key pressed behind the
  // curtain had been obeyed after all.
  EXPECT_EQ(Logged("create new scene :"), 2);
  EXPECT_EQ(Music()->Clip()->Name(), "map_and_home_music_weekend-foray");

  // The same key works now that the switch is over, and the title is created anew rather than
  // brought back.
  Back();
  ASSERT_TRUE(RunUntil([&] { return Plays(GameSceneId::Main); }));
  EXPECT_EQ(Logged("create new scene :Main"), 2);
}

TEST_F(MainController, ASceneThatLeavesWhileTheSwitchRunsWaitsForItsEnd) {
  Boot();
  RunSeconds(1);
  Tap(kStartButton);
  ASSERT_TRUE(RunUntil([&] {
    return SceneId() == GameSceneId::Map && Scene()->Status() == ZuliSceneManagerBase::SceneStatus::ScenePlay;
  }));
  TakeTheMissingDresser();
  ASSERT_FALSE(controller->SceneSwitchTransitionFinished());
  // The map ends its play behind the curtain, as its home button would.
  controller->WillSwitchNextScene(GameSceneId::Main);
  // Ends the map's play after its successor has been named, while the first switch is still
  // opening the curtain. The request has to be kept and carried out later, not dropped.
  static_cast<ZuliSceneManagerBase&>(*Scene()).PlayEnd();
  // Keeps the highest number of active curtains seen at any poll. Two at once would mean that the
  // second switch began before the first had cleaned up.
  int mostCurtains = 0;
  ASSERT_TRUE(RunUntil([&] {
    int curtains = 0;
    for (const auto& object : World::Current().Objects())
      curtains += object->IsActiveInHierarchy() && object->Name() == "Curtain";
    mostCurtains = std::max(mostCurtains, curtains);
    return Plays(GameSceneId::Main) && controller->SceneSwitchTransitionFinished();
  }));
  EXPECT_EQ(mostCurtains, 1);
  RunSeconds(1);
  EXPECT_FALSE(FindObject("Curtain"));
  // Title, map and title again: the waiting switch ran exactly once.
  EXPECT_EQ(Logged("create new scene :"), 3);
}

TEST_F(MainController, MusicOffSilencesTheMixAndEveryClick) {
  Boot();
  RunSeconds(1);
  EXPECT_GT(Loudest(), 0.01f);
  const auto titleMusic = FindObject("Music")->GetComponent<GameUISwitchSpriteIDButton>();
  EXPECT_TRUE(titleMusic->IsOn());
  // The switch itself clicks only while the music is off.
  EXPECT_FALSE(titleMusic->GetComponent<ClickSound>()->Enabled());

  Tap(kTitleMusicButton);
  EXPECT_FALSE(controller->MusicIsOn());
  EXPECT_FALSE(titleMusic->IsOn());
  EXPECT_EQ(Loudest(), 0);
  // Turning the music off also disables the click sounds of the other buttons, while the switch's
  // own sound does the reverse and comes on.
  EXPECT_FALSE(FindObject("Start")->GetComponent<ClickSound>()->Enabled());
  EXPECT_FALSE(FindObject("Shelf Button")->GetComponent<ClickSound>()->Enabled());
  EXPECT_TRUE(titleMusic->GetComponent<ClickSound>()->Enabled());

  // Off stays off through a switch, and the map's tune waits silently.
  StartToTheMap();
  EXPECT_EQ(Music()->Clip()->Name(), "map_and_home_music_weekend-foray");
  // The map's clip is set but not started. That is why turning the music on below needs no new
  // request to make the right tune heard.
  EXPECT_FALSE(Music()->IsPlaying());
  EXPECT_EQ(Loudest(), 0);
  controller->SetMusicIsOn(true);
  EXPECT_TRUE(Music()->IsPlaying());
  EXPECT_GT(Loudest(), 0.01f);
}

TEST_F(MainController, TheSameTuneKeepsPlayingAndOnlyItsLoopChanges) {
  Boot();
  RunSeconds(1);
  const auto tune = GameData::SharedData().BgMusicResourceName(GameBgMusicType::MainAndMiniGame);
  const auto clip = Music()->Clip();
  // A request for the tune that already plays must not restart it; the clip stays and the flag
  // only sets whether it loops.
  controller->PlayBgMusic(tune, true);
  EXPECT_EQ(Music()->Clip(), clip);
  EXPECT_TRUE(Music()->IsPlaying());
  controller->PlayBgMusic(tune, false);
  EXPECT_FALSE(Music()->Loop());
  // Without the loop the clip reaches its end within this second and the source stops by itself.
  RunSeconds(1);
  EXPECT_FALSE(Music()->IsPlaying());
  // Asked again, it loops and starts once more.
  controller->PlayBgMusic(tune, false);
  // The same call with false had a different effect while the tune still played. Once it has
  // stopped, the request starts it again and makes it loop.
  EXPECT_TRUE(Music()->Loop());
  EXPECT_TRUE(Music()->IsPlaying());
  EXPECT_TRUE(controller->BgMusicIsPlaying(tune.get()));
  // A name without a clip empties the source instead of leaving the old tune in it, so the old
  // tune no longer counts as playing.
  controller->PlayBgMusic(std::make_shared<GameBgMusicContentInfo>("no_such_tune"), true);
  EXPECT_FALSE(Music()->Clip());
  EXPECT_FALSE(controller->BgMusicIsPlaying(tune.get()));
}

TEST_F(MainController, HintsSkipWhatWasUsedAndCloseTheirGap) {
  Boot();
  auto& strip = *FindObject("Hints")->GetComponent<GameGesturePanel>();
  const auto drag = strip.gestureIconTranses.at(0);
  const auto pinch = strip.gestureIconTranses.at(1);
  std::vector types{ZuliGestureType::Drag, ZuliGestureType::Pinch};
  // The icons take their places in the order of the list, over about a second: the drag hint comes
  // first and the pinch hint ends up 110 to its right.
  controller->GesturePromptResetIcons(GameSceneId::Map, types);
  RunSeconds(1.1f);
  EXPECT_TRUE(IsNear(pinch->Trans().LocalPosition(), {110, 0, 0}));
  controller->GesturePromptGestureUsed(GameSceneId::Map, ZuliGestureType::Drag);
  // The used icon vanishes at once, but its neighbour slides into the gap: after half a second it
  // is still on its way, after 1.1 s it has reached the first place.
  EXPECT_FALSE(drag->IsActiveSelf());
  RunSeconds(0.5f);
  EXPECT_GT(pinch->Trans().LocalPosition().x, 0);
  RunSeconds(0.6f);
  EXPECT_EQ(pinch->Trans().LocalPosition(), kZero);
  // Hiding what does not show changes nothing.
  strip.HideGestureIcon(ZuliGestureType::Drag);
  strip.HideGestureIcon(ZuliGestureType::Tap);

  // The list is changed in place, so it has to be a variable of the caller's. The drag hint was
  // used on the map above, and its entry comes back as None while the pinch entry is kept.
  std::vector again{ZuliGestureType::Drag, ZuliGestureType::Pinch};
  controller->GesturePromptResetIcons(GameSceneId::Map, again);
  EXPECT_THAT(again, ElementsAre(ZuliGestureType::None, ZuliGestureType::Pinch));
  EXPECT_FALSE(drag->IsActiveSelf());
  EXPECT_TRUE(pinch->IsActiveSelf());
  // An empty list hides the icons that still show.
  strip.ResetShowedGestureTypes({});
  EXPECT_FALSE(pinch->IsActiveSelf());
}

TEST_F(MainController, TheBackKeyOnTheTitleAsksOnceWhetherToQuit) {
  Boot();
  Back();
  // The second press finds the question still open and adds no other.
  Back();
  ASSERT_EQ(device.dialogs.alerts.size(), 1u);
  EXPECT_EQ(device.dialogs.alerts[0].first, "txt_prompt_exit_button_yes");
  EXPECT_EQ(device.dialogs.alerts[0].second, "txt_prompt_exit_button_no");
  // Dismissed, it counts as no, and the key may ask again; yes quits.
  device.dialogs.onAlertCancelled.Raise();
  RunFrames(2);
  EXPECT_FALSE(World::Current().QuitRequested());
  Back();
  ASSERT_EQ(device.dialogs.alerts.size(), 2u);
  // The answer arrives as the text of the clicked button, the same one that the alert listed
  // first.
  device.dialogs.onAlertButtonClicked.Raise("txt_prompt_exit_button_yes");
  RunFrames(2);
  EXPECT_TRUE(World::Current().QuitRequested());
}

TEST_F(MainController, ASecondControllerLeavesAtOnce) {
  Boot();
  // The newcomer removes its own component, while its object stays. The shared controller is still
  // the first, and no further scene is created.
  const auto second = Build(R"({"name": "Again", "components": {"GameMainController": {}}})");
  RunFrames(3);
  EXPECT_FALSE(second->GetComponent<GameMainController>());
  EXPECT_EQ(GameMainController::SharedController(), controller);
  EXPECT_EQ(Logged("create new scene :"), 1);
}

TEST_F(MainController, HidingTheShelfStopsEveryShowThatStillWaits) {
  // Built before booting, so that the title finds the shelf when it asks for it.
  const auto shelf = Build(R"({"name": "Shelf", "tag": "MoreApps_AppShelf", "position": [-62, -100, 0]})");
  Boot();
  // The title has asked for it already; the location has not loaded yet.
  controller->ShowOrHideAppShelf(true);
  RunFrames(2);
  controller->ShowOrHideAppShelf(false);
  // The location arrives only after the hide. Both shows were waiting for it, and either one would
  // now move the shelf from -100 if the hide had not cancelled it.
  ZuliAdRewardController::SharedController()->IsAppShelfLocationSucceed = true;
  RunSeconds(2);
  EXPECT_NEAR(shelf->Trans().LocalPosition().y, -100, 0.001f);
  // With the location there, a new show works at once and raises the shelf to 50.
  controller->ShowOrHideAppShelf(true);
  RunSeconds(2);
  EXPECT_NEAR(shelf->Trans().LocalPosition().y, 50, 0.001f);
}

class SmallScreen : public ShellTest {
 protected:
  // On this size a switch is covered by the dark mask and the busy indicator, and no curtain is
  // made.
  SmallScreen() : ShellTest(960, 540) {}
};

TEST_F(SmallScreen, TheMaskCoversTheSwitchWithTheBusyIndicator) {
  Boot();
  RunSeconds(1);
  const auto mask = controller->MainScreenMask();
  Tap({300, -100});
  RunSeconds(0.5f);
  EXPECT_FALSE(FindObject("Curtain"));
  EXPECT_TRUE(GamePluginManager::ShareManager()->IndicatorIsShowing());
  // Unlike the white fade at boot, this cover has its collider on until the switch has finished.
  EXPECT_TRUE(mask->ColliderEnabled());
  EXPECT_GT(mask->MaskColor().a, 0.3f);
  EXPECT_EQ(mask->MaskColor().r, 0);
  ASSERT_TRUE(RunUntil([&] { return SceneId() == GameSceneId::Map; }));
  for (const auto& fault : TakeFaults()) EXPECT_THAT(fault, HasSubstr("there is no dressing engine"));
  // The mask is clear again as soon as the map is the current scene; indicator and collider are
  // checked only after the switch has ended.
  EXPECT_EQ(mask->MaskColor().a, 0);
  ASSERT_TRUE(RunUntil([&] { return controller->SceneSwitchTransitionFinished(); }));
  EXPECT_FALSE(GamePluginManager::ShareManager()->IndicatorIsShowing());
  EXPECT_FALSE(mask->ColliderEnabled());
}

}  // namespace
}  // namespace glimmora
