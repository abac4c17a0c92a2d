#pragma once

#include <map>
#include <vector>

#include "ZuliCommon/SceneManagement/IZuliSceneManagerController.h"
#include "ZuliCommon/SceneManagement/ZuliGestureType.h"
#include "engine/core/SceneObject.h"
#include "game/shell/GameBgMusicContentInfo.h"
#include "game/shell/GameSceneData.h"
#include "game/shell/GameSceneId.h"

namespace glimmora {

class Animation;
class AudioSource;
class GameData;
class GameGesturePanel;
class GamePluginManager;
class GameSceneManagerBase;
class LongPressRecognizer;
class ParticleSystem;
class UISceneRoot;

namespace ZuliCommon::GlobalCommon {
class ZuliUIScreenMask;
}
namespace ZuliCommon::DressOrganization {
class ZuliDressController;
}

// The one long-lived controller of the game. It boots the game into the title, creates and replaces the scenes'
// managers with a covered switch, owns the music and the music flag, the screen mask, the gesture recognisers and
// their hints, the more-apps shelf and the quit prompt, and answers the scenes' questions about roots and the
// heroine.
//
// Only one switch runs at a time: the back key is ignored while one runs, and a scene that ends its play during one
// waits for its end.
class GameMainController final : public Component, public IZuliSceneManagerController {
 public:
  enum class GameStatus { Non, Init, Prepare, SwitchScene, Play };

  static constexpr char kTransitionLocation[] = "sceneTransitions";
  static constexpr char kAppShelfLocation[] = "moreApps";
  // The largest zoom of a scene's content.
  static constexpr float kSceneContentScaleMaxRatio = 6;

  // Null until one woke.
  static Ref<GameMainController> SharedController();

  GameStatus Status() const { return mGameStatus; }
  Ref<Transform> SceneRootTrans() const { return mSceneRootTrans; }
  Ref<Transform> SceneCharacterRootTrans() const;
  Ref<Transform> SceneCharacterTrans() const { return mSceneMainCharacterTrans; }
  Ref<Transform> ScreenRootTrans() const { return mScreenRootTrans; }
  Ref<ZuliCommon::GlobalCommon::ZuliUIScreenMask> MainScreenMask() const { return mScreenMask; }
  static float SceneContentScaleMaxRatio() { return kSceneContentScaleMaxRatio; }
  bool IsLowEndDevice() const { return mIsLowEndDevice; }
  bool IsHeighEndDevice() const { return mIsHeighEndDevice; }
  bool HaveUsedMiniGameTip() const;
  std::string ScreenshotPath() const;
  const std::shared_ptr<const GameBgMusicContentInfo>& BgMusicName() const { return mGameBgMusinContentInfo; }
  bool BgMusicIsPlaying(const GameBgMusicContentInfo* entry) const;
  Ref<GameSceneManagerBase> CurrentSceneManager() const { return mCurrSceneManager; }

  // The contract of the scenes
  void OnSceneWillEnter(ZuliSceneManagerBase& scene) override;
  void OnSceneDidEnter(ZuliSceneManagerBase& scene) override;
  void OnSceneWillExit(ZuliSceneManagerBase& scene) override;
  void OnSceneDidExit(ZuliSceneManagerBase& scene) override;
  Ref<TapRecognizer> GestureTapRecognizer() override { return mTapRecognizer; }
  Ref<DragRecognizer> GestureDragRecognizer() override { return mDragRecognizer; }
  Ref<PinchRecognizer> GesturePinchRecognizer() override { return mPinchRecognizer; }
  Ref<SwipeRecognizer> GestureSwipeRecognizer() override { return mSwipeRecognizer; }
  Ref<DragRecognizer> GestureTwoFingerDragRecognizer() override { return mTwoFingerDragRecognizer; }
  Ref<FingerDownDetector> GestureFingerDownRecognizer() override { return mFingeDown; }
  Ref<Transform> SceneContentRootTrans() override;
  Ref<Transform> SceneBackgroundRootTrans() override;
  Ref<Transform> SceneUIRootTrans() override { return mUIRootTrans; }
  Ref<Camera> SceneMainCamera() override { return mSceneMainCamera; }
  bool IsReadyForSceneInit() override;
  bool IsReadyForScenePlay() override;
  bool IsReadyForSceneExit() override { return IsReadyForScenePlay(); }
  bool MusicIsOn() override;
  // Also switches the dressing engine's sounds, the scene's and the screen layer's click sounds; the music restarts
  // from its beginning when it comes back on.
  void SetMusicIsOn(bool on) override;

  // The switch
  void WillSwitchNextScene(GameSceneId pSceneId) { mWillEnteredSceneId = pSceneId; }
  GameSceneId WillEnteredSceneId() const { return mWillEnteredSceneId; }
  void SetCopyDressStartPrepared(bool prepared) { mCopyDressStartPrepared = prepared; }
  bool SceneSwitchTransitionFinished() const { return mSceneSwitchTransitionFinished; }
  bool SceneTransitionIsPlaying() const { return mSceneTransitionIsPlaying; }

  // Music
  void PlayBgMusic(const std::shared_ptr<const GameBgMusicContentInfo>& entry, bool pIsLooped);
  void StopBgMusic();

  void ScreenFadeMask(Color pToColor, float pDuration);
  void RequestCleanAssets();
  void ShowOrHideAppShelf(bool pIsShowAppShelf);
  // The quit prompt, which saves the record first.
  void WantEndGame();
  bool ScreenPopupIsShowing() const { return mScreenPopupIsShowing; }
  void SetScreenPopupIsShowing(bool showing) { mScreenPopupIsShowing = showing; }

  // Hints: replaces the types already used in the scene by `None` in the caller's list, then shows the rest.
  void GesturePromptResetIcons(GameSceneId pSceneId, std::vector<ZuliGestureType>& pGestureTypes);
  void GesturePromptGestureUsed(GameSceneId pSceneId, ZuliGestureType pGestureType);

  void Describe(Fields& fields) override;

  Ref<UISceneRoot> sceneRoot;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPause(bool paused) override;

 private:
  void FindReferences();
  void Boot();
  void BuildSceneTable();
  void CreateGestureRecognizers();
  void InitDataAndServices();
  void ProcessBackKey();

  // The switch, in GameMainControllerSwitch.cpp
  bool ActivateScene();
  Ref<GameSceneManagerBase> CreateSceneManager(GameSceneId sceneId);
  Routine SceneSwitchTransition();
  Routine CoverScreen();
  Routine UncoverScreen();
  Routine PlayPanel(std::string clip, bool settleFirst);
  Routine PrepareBasicDress();
  Routine ShowInterstitial();
  Routine WaitFor(bool GameMainController::*flag);
  Routine WaitForNewScene(bool GameMainController::*flag);

  Routine ShowAppShelfProgress();
  void OnAppShelfButtonClicked();
  void AskForGameQuitPromptFinished(bool pQuitCancelled);
  void ResetHints();

  GameStatus mGameStatus = GameStatus::Non;
  GameData* mData = nullptr;
  Ref<GamePluginManager> mPluginManager;
  Ref<ZuliCommon::DressOrganization::ZuliDressController> mDressController;
  bool mBasicDressStartPrepared = false;
  bool mCopyDressStartPrepared = true;
  std::string mCurrBgMusicName;
  std::shared_ptr<const GameBgMusicContentInfo> mGameBgMusinContentInfo;
  bool mGameQuitIsProcessing = false;
  Ref<Transform> mSceneRootTrans;
  Ref<Transform> mUIRootTrans;
  Ref<Transform> mScreenRootTrans;
  Ref<Transform> mSceneMainCharacterTrans;
  Ref<Camera> mSceneMainCamera;
  Ref<ParticleSystem> mSceneMainCharacterSuitEffect;
  Ref<GameGesturePanel> mGesturePanel;
  Ref<ZuliCommon::GlobalCommon::ZuliUIScreenMask> mScreenMask;
  Ref<AudioSource> mMusicSource;
  Ref<SceneObject> mGestureRoot;
  Ref<TapRecognizer> mTapRecognizer;
  Ref<DragRecognizer> mDragRecognizer;
  Ref<DragRecognizer> mTwoFingerDragRecognizer;
  Ref<PinchRecognizer> mPinchRecognizer;
  Ref<SwipeRecognizer> mSwipeRecognizer;
  Ref<LongPressRecognizer> mPressRecognizer;
  Ref<FingerDownDetector> mFingeDown;

  std::map<GameSceneId, GameSceneData> mSceneManagerDatas;
  GameSceneId mWillEnteredSceneId = GameSceneId::Non;
  Ref<GameSceneManagerBase> mCurrSceneManager;
  std::vector<GameTransitionData> mSceneTransitionDatas;
  bool mSceneTransitionIsPlaying = false;
  bool mOldSceneDidExit = false;
  bool mNewSceneWillEnter = false;
  bool mNewSceneDidEnter = false;
  bool mSceneSwitchTransitionFinished = true;
  // The panel of the switch that runs, and its entry.
  Ref<SceneObject> mTransitionPanel;
  const GameTransitionData* mTransition = nullptr;

  Ref<SceneObject> mNewMoreAppObj;
  std::vector<RunningRoutine> mShowAppShelf;
  bool mScreenPopupIsShowing = false;
  bool mIsLowEndDevice = false;
  bool mIsHeighEndDevice = false;
};

}  // namespace glimmora
