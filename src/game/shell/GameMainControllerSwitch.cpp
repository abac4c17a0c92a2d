// The scene switch of the main controller: it covers the screen, lets the old scene clean up, creates the next one
// behind the cover, hands the music over and uncovers the screen.
#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/GlobalCommon/ZuliPlatformSpecialSettings.h"
#include "ZuliCommon/GlobalCommon/ZuliUIScreenMask.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Template.h"
#include "engine/core/Names.h"
#include "engine/core/Random.h"
#include "engine/ui/Localization.h"
#include "game/services/GamePluginManager.h"
#include "game/shell/GameAdPlacements.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/shell/GameSceneManagerBase.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliGlobalDefs;
using ZuliCommon::GlobalCommon::ZuliPlatformSpecialSettings;

namespace {

constexpr float kLowEndFadeSeconds = 1;
// The scenes before which an interstitial may show: bit i stands for the scene of identifier i.
constexpr unsigned kInterstitialScenes = 0x778;

bool ShowsInterstitialBefore(GameSceneId scene) { return (kInterstitialScenes >> static_cast<unsigned>(scene)) & 1; }

std::vector<Ref<Animation>> PanelAnimations(const Ref<SceneObject>& panel) {
  return panel ? panel->GetComponentsInChildren<Animation>(Among::All) : std::vector<Ref<Animation>>{};
}

}  // namespace

Ref<GameSceneManagerBase> GameMainController::CreateSceneManager(GameSceneId sceneId) {
  const auto entry = mSceneManagerDatas.find(sceneId);
  if (entry == mSceneManagerDatas.end()) {
    LogFault("GameMainController->CreateSceneManager: no scene {}", EnumName(sceneId));
    return nullptr;
  }
  const std::string& name = entry->second.managerNameInResources;
  const auto managerTemplate = Resources().Find<Template>(name);
  const auto object = managerTemplate ? ZuliGlobalDefs::AddChild(&Object(), name, managerTemplate) : nullptr;
  auto manager = object ? object->GetComponent<GameSceneManagerBase>() : nullptr;
  if (!manager) {
    LogFault("GameMainController->CreateSceneManager: the template \"{}\" holds no scene manager", name);
    Destroy(object);
  }
  return manager;
}

bool GameMainController::ActivateScene() {
  mNewSceneWillEnter = false;
  mNewSceneDidEnter = false;
  GameSceneId sceneId = mWillEnteredSceneId;
  mCurrSceneManager = CreateSceneManager(sceneId);
  // A scene that cannot be made leaves the player on the map rather than behind the cover.
  if (!mCurrSceneManager && sceneId != GameSceneId::Map) {
    sceneId = GameSceneId::Map;
    mCurrSceneManager = CreateSceneManager(sceneId);
  }
  mWillEnteredSceneId = GameSceneId::Non;
  if (!mCurrSceneManager) return false;
  mCurrSceneManager->SetMainController(this);
  mCurrSceneManager->SetSceneId(sceneId);
  LogInfo("{} create new scene :{}", FrameNumber(), EnumName(sceneId));
  return true;
}

void GameMainController::OnSceneWillExit(ZuliSceneManagerBase& scene) {
  if (&scene != mCurrSceneManager.Get()) return;
  const auto entry = mSceneManagerDatas.find(mWillEnteredSceneId);
  if (entry != mSceneManagerDatas.end()) scene.SetIsSceneRetained(entry->second.isAdditive);
  mOldSceneDidExit = false;
  StartRoutine(SceneSwitchTransition());
}

void GameMainController::OnSceneDidExit(ZuliSceneManagerBase& scene) {
  scene.Object().SetActive(false);
  if (&scene != mCurrSceneManager.Get()) {
    Destroy(Ref<SceneObject>(&scene.Object()));
  } else {
    mOldSceneDidExit = true;
  }
}

Routine GameMainController::WaitFor(bool GameMainController::*flag) {
  while (!(this->*flag)) co_await EndOfFrame();
}

// The new scene raises these flags; once it is gone, or has left play, nothing will, and the switch goes on.
Routine GameMainController::WaitForNewScene(bool GameMainController::*flag) {
  while (!(this->*flag) && mCurrSceneManager && !mCurrSceneManager->HasEndedPlay()) co_await EndOfFrame();
}

Routine GameMainController::SceneSwitchTransition() {
  // Switches never overlap: a scene that leaves while the last switch still runs waits for that one's end.
  Routine previous = WaitFor(&GameMainController::mSceneSwitchTransitionFinished);
  co_await previous;
  mSceneSwitchTransitionFinished = false;
  mSceneTransitionIsPlaying = true;
  Routine cover = CoverScreen();
  co_await cover;
  mSceneTransitionIsPlaying = false;

  Routine oldSceneExit = WaitFor(&GameMainController::mOldSceneDidExit);
  co_await oldSceneExit;
  mOldSceneDidExit = false;
  if (mCurrSceneManager) Destroy(Ref<SceneObject>(&mCurrSceneManager->Object()));
  mCurrSceneManager = nullptr;
  if (mPluginManager && mPluginManager->ShouldCleanAssetsAfterSceneExited()) {
    // A clean-up that is already running may have looked before the old scene went: the switch lets it end and
    // runs its own, so that the old scene's assets are gone before the next scene loads its own.
    while (ZuliGlobalDefs::AssetIsCleaning()) co_await EndOfFrame();
    Routine clean = ZuliGlobalDefs::CleanUnusedAssets();
    co_await clean;
  }
  if (!mBasicDressStartPrepared) {
    Routine dress = PrepareBasicDress();
    co_await dress;
  }

  if (mScreenMask) mScreenMask->SetMaskColor(kClear);
  ResetHints();
  ActivateScene();
  Routine entering = WaitForNewScene(&GameMainController::mNewSceneWillEnter);
  co_await entering;
  mNewSceneWillEnter = false;
  Routine copies = WaitForNewScene(&GameMainController::mCopyDressStartPrepared);
  co_await copies;
  Routine advert = ShowInterstitial();
  co_await advert;

  mSceneTransitionIsPlaying = true;
  Routine uncover = UncoverScreen();
  co_await uncover;
  mSceneTransitionIsPlaying = false;

  Routine entered = WaitForNewScene(&GameMainController::mNewSceneDidEnter);
  co_await entered;
  mNewSceneDidEnter = false;
  Routine clean = ZuliGlobalDefs::CleanUnusedAssets();
  co_await clean;
  mSceneSwitchTransitionFinished = true;
}

Routine GameMainController::CoverScreen() {
  if (ZuliPlatformSpecialSettings::IsLowEndDevice()) {
    if (mPluginManager) mPluginManager->StartActivityIndicator(Localized("txt_loading_info_processing"));
    if (!mScreenMask) co_return;
    mScreenMask->SetColliderEnabled(true);
    Routine fade = mScreenMask->FadeMask(kBlack, kLowEndFadeSeconds);
    co_await fade;
    co_return;
  }
  const auto& transition = RandomPick(mSceneTransitionDatas);
  mTransition = &transition;
  mTransitionPanel = Instantiate(Resources().Find<Template>(transition.nameInResources));
  if (!mTransitionPanel) {
    LogFault("GameMainController->SceneSwitchTransition: no panel \"{}\"", transition.nameInResources);
    co_return;
  }
  mTransitionPanel->KeepAcrossLevels();
  Routine in = PlayPanel(transition.inAnimationName, false);
  co_await in;
  for (const auto& animation : PanelAnimations(mTransitionPanel)) animation->Play(transition.idleAnimationName);
}

Routine GameMainController::UncoverScreen() {
  if (ZuliPlatformSpecialSettings::IsLowEndDevice()) {
    if (mScreenMask) {
      Routine fade = mScreenMask->FadeMask(kClear, kLowEndFadeSeconds);
      co_await fade;
      mScreenMask->SetColliderEnabled(false);
    }
    if (mPluginManager) mPluginManager->StopActivityIndicator();
    co_return;
  }
  if (mTransition) {
    Routine out = PlayPanel(mTransition->outAnimationName, true);
    co_await out;
  }
  Destroy(mTransitionPanel);
  mTransitionPanel = nullptr;
  mTransition = nullptr;
}

// Plays the clip on every animation of the panel, and waits until one of them has stopped; the check is made at the
// end of a frame. `settleFirst` lets a frame end before the wait begins, so that the panel's last clip shows in full
// before the screen is uncovered.
Routine GameMainController::PlayPanel(std::string clip, bool settleFirst) {
  const auto animations = PanelAnimations(mTransitionPanel);
  if (animations.empty()) co_return;
  for (const auto& animation : animations) animation->Play(clip);
  if (settleFirst) co_await EndOfFrame();
  for (bool running = true; running;) {
    co_await EndOfFrame();
    for (const auto& animation : PanelAnimations(mTransitionPanel)) running = running && animation->IsPlaying();
    if (!mTransitionPanel) running = false;
  }
}

Routine GameMainController::PrepareBasicDress() {
  mBasicDressStartPrepared = true;
  if (!mDressController) {
    LogFault("GameMainController->PrepareBasicDress: there is no dressing engine");
    co_return;
  }
  mDressController->PrepareDressDatas();
  while (!mDressController->AllsDressDataPrepareIsReady()) co_await EndOfFrame();
  mDressController->SetDressCharacter(mSceneMainCharacterTrans, GameData::CharacterRootBoneName());
  mDressController->PrepareBasicDress();
  while (!mDressController->AllBasicDressPrepareIsReady()) co_await EndOfFrame();
}

// Silences everything while an interstitial may show, and then gives the music back, which restarts it.
Routine GameMainController::ShowInterstitial() {
  const bool musicWasOn = MusicIsOn();
  SetMusicIsOn(false);
  if (mCurrSceneManager && ShowsInterstitialBefore(mCurrSceneManager->SceneId())) {
    // Cleared before asking, so that a close that comes at once is not lost.
    GameAdPlacements::InterstitialEnd() = false;
    if (GameAdPlacements::InterstitialShow(kTransitionLocation)) {
      while (!GameAdPlacements::InterstitialEnd()) co_await EndOfFrame();
    }
  }
  SetMusicIsOn(musicWasOn);
}

}  // namespace glimmora
