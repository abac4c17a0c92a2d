/*
 * Gives shell tests a complete small game: a level, two scenes, their sounds and a curtain, all
 * served from files held by the test. The constructor registers the components and adds the files,
 * and Boot() or BuildLevel() then builds the level and fetches the controller. Only after that can
 * the scene queries be used, since they read the controller. Input helpers push events and run
 * frames, so each event is handled before the next. Tests rely on the button positions and times
 * given in the JSON here.
 */
#pragma once

#include "ZuliCommon/GlobalCommon/ZuliUIScreenMask.h"
#include "app/Components.h"
#include "engine/assets/Files.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "game/services/FakeDevice.h"
#include "game/shell/GameMainController.h"
#include "game/shell/GameSceneManagerBase.h"
#include "support/WorldTest.h"

namespace glimmora {

// A small game level with the main controller, a title and a map of a button or two, and a curtain that takes half a
// second each way; the tunes are a short tone.
class ShellTest : public WorldTest {
 protected:
  static constexpr float kCurtainSeconds = 0.5f;
  static constexpr float kUiHeight = 768;

  // The base sets up the world before the fake device is installed, and both are in place before
  // any component is registered or built.
  explicit ShellTest(int width = 1366, int height = 768) : WorldTest(width, height), device(InstallFake()) {
    RegisterAllComponents();
    const Bytes tone = ReadWholeFile(GLIMMORA_SOURCE_FOLDER "/tests/engine/audio/tone.ogg").value();
    // Both tunes get the same bytes, so a test can tell them apart by name but not by sound.
    for (const char* tune : {"main_and_mini_game_music_the-frisky-disco", "map_and_home_music_weekend-foray"}) {
      AddFile(std::string(tune) + ".ogg", tone);
    }
    AddFile("tone.ogg", tone);
    AddFile("scene_manager_main.json", R"({"components": {
        "GameMainSceneManager": {"uiRootObjectTemplate": "title_ui", "startAudio": "tone"}, "AudioSource": {}}})");
    // Start at (300, -100) and Music at (-600, 300) are tapped by their numbers in the tests, so
    // moving one here means changing those taps too.
    AddFile("title_ui.json", R"({"name": "Title", "children": [
        {"name": "Start", "position": [300, -100, 0], "components": {"Widget": {"size": [200, 200], "sizesCollider": true},
         "Sprite": {}, "GameUISpriteIDButton": {"buttonId": "Main_Start"}, "ClickSound": {"sound": "tone"}}},
        {"name": "Contest", "position": [600, 300, 0], "components": {"Widget": {"size": [100, 100]}, "Sprite": {},
         "GameUISpriteIDButton": {"buttonId": "Main_Contest"}}},
        {"name": "Social", "components": {"Sprite": {}, "GameUISpriteIDButton": {"buttonId": "Main_Facebook"}}},
        {"name": "Music", "position": [-600, 300, 0], "components": {"Widget": {"size": [100, 100], "sizesCollider": true},
         "Sprite": {}, "GameUISwitchSpriteIDButton": {"buttonId": "Common_Music", "isOn": true},
         "ClickSound": {"sound": "tone"}}}]})");
    AddFile("scene_manager_map.json", R"({"components": {"GameMapSceneManager": {"uiRootObjectTemplate": "map_ui"}}})");
    // The panel's scale of 0.5 halves what is in it: the spa at (200, -100) appears at (100, -50)
    // on the screen, and that is where a tap must go. Home lies outside the panel and keeps its
    // own position.
    AddFile("map_ui.json", R"({"name": "Map", "children": [
        {"name": "Map Panel", "scale": 0.5, "components": {"ZuliUITransitionPlayer": {}}, "children": [
          {"name": "Spa", "position": [200, -100, 0], "components": {"Widget": {"size": [100, 100], "sizesCollider": true},
           "Sprite": {}, "GameUISpriteIDButton": {"buttonId": "Map_SPA"}}}]},
        {"name": "Home", "position": [-600, 300, 0], "components": {"Widget": {"size": [100, 100], "sizesCollider": true},
         "Sprite": {}, "GameUISpriteIDButton": {"buttonId": "Common_Home"}}}]})");
    // The scale goes from 1 to 1, so the clip shows no change and serves only to take its time.
    // Doubled braces come out single, and the lone pair takes the 0.5.
    const std::string curtain =
        fmt::format(R"({{"tracks": [{{"field": "scale", "keys": [[0, 1], [{}, 1]]}}]}})", kCurtainSeconds);
    // The same clip serves for both directions. It is passed in as an argument, and fmt does not
    // format arguments again, so its own braces need no doubling.
    AddFile("UI Root (2D) - Transition.json",
            fmt::format(R"({{"name": "Curtain", "layer": 9, "components": {{"Animation": {{"clips": {{
                "in": {0}, "out": {0}, "idle": {{"loop": true, "tracks": [{{"field": "scale", "keys": [[0, 1], [1, 1]]}}]}}
            }}}}}}}})",
                        curtain));
  }

  // Builds the game level and runs its first frames, up to the title's play.
  void Boot() {
    BuildLevel();
    // Four frames bring the title to its play but not to the end of the curtain, which takes half
    // a second each way; tests that tap run on for a second first.
    RunFrames(4);
  }
  // Only builds it.
  void BuildLevel() {
    Build(kLevel);
    controller = GameMainController::SharedController();
  }

  Ref<GameSceneManagerBase> Scene() const { return controller->CurrentSceneManager(); }
  GameSceneId SceneId() const { return Scene() ? Scene()->SceneId() : GameSceneId::Non; }
  // The id is compared first: without a scene manager SceneId() gives Non, so for a real scene the
  // check stops before Scene() is used. The curtain must also have finished, so that a test does
  // not act during the switch.
  bool Plays(GameSceneId scene) const {
    return SceneId() == scene && Scene()->Status() == ZuliSceneManagerBase::SceneStatus::ScenePlay &&
           controller->SceneSwitchTransitionFinished();
  }

  // A tap at a point of the UI, in its units from the middle of the screen.
  void Tap(Vec2 point) {
    // On the default 1366 x 768 screen the factor is 1, and (300, -100) becomes pixel (983, 284).
    // On a screen 384 high the factor is 0.5. The y axis is not flipped: in both systems it grows
    // upwards.
    const Vec2 pixel =
        point * (static_cast<float>(ScreenHeight()) / kUiHeight) + Vec2(ScreenWidth(), ScreenHeight()) / 2.f;
    // Press and release each get a frame of their own, so the UI sees the button held before it
    // sees it let go.
    Shared<Input>().PushDown(0, pixel);
    RunFrames();
    Shared<Input>().PushUp(0, pixel);
    RunFrames();
  }
  void Back() {
    Shared<Input>().PushBack();
    RunFrames();
  }

  // The loudest sample of the next part of the mix.
  static float Loudest(float seconds = 0.1f) {
    // The time is cut to whole sample frames before it is multiplied by the channels, so the
    // buffer never ends in the middle of a frame.
    std::vector<float> samples(static_cast<size_t>(seconds * Mixer::kSampleRate) * Mixer::kChannels);
    Shared<Mixer>().Mix(samples);
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    return loudest;
  }

  FakeDevice& device;
  // Null until BuildLevel() has run; Scene(), SceneId() and Plays() all go through it.
  Ref<GameMainController> controller;

 private:
  // Each camera draws and takes events for one layer: 5 for the scenes' UI and 8 for the screen.
  // The screen's depth of 3 puts the mask and the hints above the UI at depth 1, and clearing only
  // depth keeps the picture below. The two gesture lists go together by index, so Drag belongs to
  // Hints/Drag and Pinch to Hints/Pinch.
  static constexpr const char* kLevel = R"({"name": "Game", "children": [
    {"name": "Controller", "components": {
       "GameMainController": {"sceneRoot": "Scene", "sceneRootTrans": "Scene", "uiRootTrans": "UI/Scenes",
                              "screenRootTrans": "Screen"},
       "AudioSource": {"loop": true}}},
    {"name": "Scene", "components": {"UISceneRoot": {"contentRoot": "Scene/Content", "backgroundRoot": "Scene/Background",
       "characterRoot": "Scene/Content/Characters", "propRoot": "Scene/Props", "noozleRoot": "Scene/Nozzles"}},
     "children": [
       {"name": "Main Camera", "tag": "MainCamera", "components": {"Camera": {"cullingMask": [0]}}},
       {"name": "Content", "children": [{"name": "Characters", "children": [{"name": "Heroine", "tag": "Player"}]}]},
       {"name": "Background"}, {"name": "Props"}, {"name": "Nozzles"}]},
    {"name": "UI", "layer": 5, "components": {"UiRoot": {}}, "children": [
       {"name": "UI Camera", "position": [0, 0, -400], "components": {"Camera": {"orthographic": true,
          "orthographicSize": 1, "nearPlane": 0.1, "farPlane": 10, "depth": 1, "clear": "Depth", "cullingMask": [5],
          "eventMask": [5]}, "UiCamera": {}}},
       {"name": "Scenes"}]},
    {"name": "Screen", "layer": 8, "components": {"UiRoot": {}}, "children": [
       {"name": "Screen Camera", "position": [0, 0, -400], "components": {"Camera": {"orthographic": true,
          "orthographicSize": 1, "nearPlane": 0.1, "farPlane": 10, "depth": 3, "clear": "Depth", "cullingMask": [8],
          "eventMask": [8]}, "UiCamera": {}}},
       {"name": "Hints", "tag": "UIPanel_GestureIcon", "components": {"GameGesturePanel": {
          "gestureTypes": ["Drag", "Pinch"], "gestureIconTranses": ["Hints/Drag", "Hints/Pinch"]}},
        "children": [{"name": "Drag", "position": [0, 0, 0]}, {"name": "Pinch", "position": [0, 0, 0]}]},
       {"name": "Shelf Button", "components": {"ClickSound": {"sound": "tone"}}},
       {"name": "Mask", "components": {"TextureWidget": {"size": [1366, 768], "sizesCollider": true},
          "Stretch": {"fit": "Both"}, "ZuliUIScreenMask": {"fadeCurve": [[0, 0], [1, 1]]}}}]}]})";
};

}  // namespace glimmora
