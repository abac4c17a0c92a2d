/*
 * Runs the shell of the game around one shared controller that outlives level changes. OnWake
 * claims the shared slot, OnStart finds the scene objects and covers the screen, and the next
 * OnFrame boots the scene table, the gesture recognisers, the data and services and the first
 * scene. After that it serves requests for music, the app shelf, gesture hints and the quit
 * prompt. The data and the plugin manager are null until the boot, which is why so many methods
 * check them first.
 */
#include "game/shell/GameMainController.h"

#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/GlobalCommon/ZuliPlatformSpecialSettings.h"
#include "ZuliCommon/GlobalCommon/ZuliUIScreenMask.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Fields.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Recognizers.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/ClickSound.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TouchListener.h"
#include "game/services/GamePluginManager.h"
#include "game/shell/GameAdPlacements.h"
#include "game/shell/GameData.h"
#include "game/shell/GameGesturePanel.h"
#include "game/shell/GameSceneManagerBase.h"
#include "game/shell/UISceneRoot.h"

namespace glimmora {

using ZuliCommon::DressOrganization::ZuliDressController;
using ZuliCommon::GlobalCommon::ZuliGlobalDefs;
using ZuliCommon::GlobalCommon::ZuliPlatformSpecialSettings;
using ZuliCommon::GlobalCommon::ZuliUIScreenMask;

namespace {

// Applies from OnWake until PlayBgMusic sets the volume of a music entry.
constexpr float kMusicSourceVolume = 0.7f;
constexpr Color kOpaqueWhite{1, 1, 1, 1};
// The same white as the opaque one with zero alpha, so the boot fade changes transparency and not
// colour.
constexpr Color kClearWhite{1, 1, 1, 0};
constexpr float kBootFadeSeconds = 1;
// Local positions with the same x, so the shelf moves straight up by 150 units, from -100 to 50,
// and back down.
constexpr Vec3 kShelfHidden{-62, -100, 0};
constexpr Vec3 kShelfShown{-62, 50, 0};
constexpr float kShelfHideSeconds = 0.5f;
constexpr float kShelfShowSeconds = 1;

// Holds the controller that SharedController returns. OnWake fills it, so before that the result
// is null.
struct ControllerSlot {
  Ref<GameMainController> controller;
};

// Passes null through, so the result of a failed search can go in without a check.
Ref<Transform> TransOf(const Ref<SceneObject>& object) { return object ? Ref<Transform>(&object->Trans()) : nullptr; }

// Reads an editor-set object as its transform.
void AddTransform(Fields& fields, std::string_view name, Ref<Transform>& transform) {
  // The reader keeps a reference to the transform, so pass a member of the described component and
  // not a local variable.
  fields.AddReader(name, [&transform](const Field& field) { transform = TransOf(field.As<Ref<SceneObject>>()); });
}

}  // namespace

Ref<GameMainController> GameMainController::SharedController() { return Shared<ControllerSlot>().controller; }

void GameMainController::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("sceneRoot", sceneRoot);
  AddTransform(fields, "sceneRootTrans", mSceneRootTrans);
  AddTransform(fields, "uiRootTrans", mUIRootTrans);
  AddTransform(fields, "screenRootTrans", mScreenRootTrans);
}

Ref<Transform> GameMainController::SceneCharacterRootTrans() const {
  return sceneRoot ? TransOf(sceneRoot->characterRoot) : nullptr;
}

Ref<Transform> GameMainController::SceneContentRootTrans() {
  return sceneRoot ? TransOf(sceneRoot->contentRoot) : nullptr;
}

Ref<Transform> GameMainController::SceneBackgroundRootTrans() {
  return sceneRoot ? TransOf(sceneRoot->backgroundRoot) : nullptr;
}

// Only the presence of the key counts; any stored value, even false, reads as used.
bool GameMainController::HaveUsedMiniGameTip() const { return Store().HasKey("haveUsedTip"); }

std::string GameMainController::ScreenshotPath() const {
  return CurrentDevice().Facts().cacheFolder + "/Glimmora." + ZuliPlatformSpecialSettings::DefaultImageFormat();
}

// Also true in Prepare, a state in which IsReadyForScenePlay is still false.
bool GameMainController::IsReadyForSceneInit() {
  return mGameStatus == GameStatus::Play || mGameStatus == GameStatus::Prepare;
}

bool GameMainController::IsReadyForScenePlay() { return mGameStatus == GameStatus::Play && !mSceneTransitionIsPlaying; }

bool GameMainController::MusicIsOn() { return ZuliGlobalDefs::Settings_MusicIsOn(); }

void GameMainController::OnSceneWillEnter(ZuliSceneManagerBase& /*scene*/) { mNewSceneWillEnter = true; }

void GameMainController::OnSceneDidEnter(ZuliSceneManagerBase& /*scene*/) { mNewSceneDidEnter = true; }

void GameMainController::OnWake() {
  auto& slot = Shared<ControllerSlot>();
  // The first controller keeps the slot. A later one asks for its own destruction and leaves
  // before it touches the music source; OnStart and OnFrame check the slot again in case they
  // still run on it.
  if (slot.controller && slot.controller.Get() != this) {
    Destroy(Ref<Component>(this));
    return;
  }
  Object().KeepAcrossLevels();
  slot.controller = this;
  mMusicSource = GetComponent<AudioSource>();
  if (mMusicSource) mMusicSource->SetVolume(kMusicSourceVolume);
}

void GameMainController::OnStart() {
  // A second controller is on its way out.
  if (SharedController().Get() != this) return;
  // Must come before the mask is used, because this call is what finds mScreenMask.
  FindReferences();
  if (mScreenMask) {
    mScreenMask->SetMaskColor(kOpaqueWhite);
    mScreenMask->SetColliderEnabled(true);
  }
  // Hands over to OnFrame, which boots when it sees this state.
  mGameStatus = GameStatus::Init;
}

// Each search may fail, and the member then stays null, so users of these references check them.
// The mask and the kept roots depend on the transforms that Describe reads.
void GameMainController::FindReferences() {
  mSceneMainCharacterTrans = TransOf(FindWithTag("Player"));
  mSceneMainCamera = Camera::Main();
  if (const auto effect = FindWithTag("Scene_Character_ParticleEffect")) {
    mSceneMainCharacterSuitEffect = effect->GetComponent<ParticleSystem>();
  }
  if (const auto strip = FindWithTag("UIPanel_GestureIcon")) mGesturePanel = strip->GetComponent<GameGesturePanel>();
  mIsLowEndDevice = ZuliPlatformSpecialSettings::IsLowEndDevice();
  mIsHeighEndDevice = ZuliPlatformSpecialSettings::IsHighEndDevice();
  mNewMoreAppObj = FindWithTag("MoreApps_AppShelf");
  if (const auto button = FindObject("Texture_MoreApp")) {
    if (const auto events = button->GetComponent<TouchEvents>()) {
      events->onClick.Add(this, &GameMainController::OnAppShelfButtonClicked);
    }
  }
  if (mScreenRootTrans) mScreenMask = mScreenRootTrans->Object().GetComponentInChildren<ZuliUIScreenMask>(Among::All);
  // These roots survive a level change as the controller does, so the references to them stay
  // valid.
  for (const auto& root : {mScreenRootTrans, mUIRootTrans, mSceneRootTrans}) {
    if (root) root->Object().KeepAcrossLevels();
  }
}

void GameMainController::OnFrame() {
  if (SharedController().Get() != this) return;
  // Boot leaves the Init state before it returns, so it runs once.
  if (mGameStatus == GameStatus::Init) Boot();
  if (mPluginManager && mPluginManager->BackKeyIsTouched()) ProcessBackKey();
}

// The order matters: the scene table, the recognisers and the data exist before the first scene is
// activated.
void GameMainController::Boot() {
  BuildSceneTable();
  CreateGestureRecognizers();
  InitDataAndServices();
  mWillEnteredSceneId = GameSceneId::Main;
  ActivateScene();
  mGameStatus = GameStatus::Prepare;
  // This just starts the fade and does not wait for it. The collider goes off and the state
  // becomes Play in the same call, while the mask still needs a second to clear.
  ScreenFadeMask(kClearWhite, kBootFadeSeconds);
  if (mScreenMask) mScreenMask->SetColliderEnabled(false);
  mGameStatus = GameStatus::Play;
}

void GameMainController::BuildSceneTable() {
  const std::pair<GameSceneId, const char*> scenes[] = {
      {GameSceneId::Main, "scene_manager_main"},           {GameSceneId::Map, "scene_manager_map"},
      {GameSceneId::Role, "scene_manager_role"},           {GameSceneId::Spa, "scene_manager_spa"},
      {GameSceneId::MakeUp, "scene_manager_makeup"},       {GameSceneId::Dress, "scene_manager_dress"},
      {GameSceneId::Photo, "scene_manager_photo"},         {GameSceneId::RedCarpet, "scene_manager_redcarpet"},
      {GameSceneId::MusicGame, "scene_manager_musicgame"},
  };
  mSceneManagerDatas.clear();
  // emplace keeps the first entry, so a repeated id in the table would be ignored.
  for (const auto& [id, name] : scenes) mSceneManagerDatas.emplace(id, GameSceneData(id, name, false));
  mSceneTransitionDatas = {GameTransitionData("UI Root (2D) - Transition", "in", "idle", "out")};
}

void GameMainController::CreateGestureRecognizers() {
  ResetHints();
  // The recognisers share one object, which they give the library's root when it has none.
  const auto root = GetComponentInChildren<GestureRoot>(Among::All);
  // A new root is created under the controller, so it stays alive across levels together with it.
  mGestureRoot = root ? Ref<SceneObject>(&root->Object()) : SceneObject::Create("Gestures", &Trans());
  mTapRecognizer = mGestureRoot->AddComponent<TapRecognizer>();
  mDragRecognizer = mGestureRoot->AddComponent<DragRecognizer>();
  // A second recogniser of the same type on the same object. A search by type cannot tell the two
  // apart, so use the members; this one needs two fingers.
  mTwoFingerDragRecognizer = mGestureRoot->AddComponent<DragRecognizer>();
  mTwoFingerDragRecognizer->SetRequiredFingerCount(2);
  mPinchRecognizer = mGestureRoot->AddComponent<PinchRecognizer>();
  mSwipeRecognizer = mGestureRoot->AddComponent<SwipeRecognizer>();
  mPressRecognizer = mGestureRoot->AddComponent<LongPressRecognizer>();
  mFingeDown = mGestureRoot->AddComponent<FingerDownDetector>();
}

void GameMainController::InitDataAndServices() {
  // Each boot starts with music on, whatever the setting was before.
  ZuliGlobalDefs::SetSettings_MusicIsOn(true);
  mScreenPopupIsShowing = false;
  mGameQuitIsProcessing = false;
  mData = &GameData::SharedData();
  // Must precede the notification setup below, which asks the data whether the record version has
  // changed.
  mData->Init();
  mPluginManager = GamePluginManager::ShareManager();
  mPluginManager->Init();
  mPluginManager->InitLocalNotifications(mData->RecordVersionIsChanged());
  mPluginManager->SetScreenshotPath(ScreenshotPath());
  mDressController = ZuliDressController::SharedController();
  // The effect was found by FindReferences and may be null if the scene has no object with that
  // tag.
  if (mDressController) mDressController->SetMainCharacterSuitEffect(mSceneMainCharacterSuitEffect);
  mBasicDressStartPrepared = false;
  GameAdPlacements::InitAdReward();
}

void GameMainController::ProcessBackKey() {
  // A scene that already plays behind the covering panel must not start a second switch.
  if (mGameStatus != GameStatus::Play || !mSceneSwitchTransitionFinished || !mCurrSceneManager) return;
  mCurrSceneManager->ProcessBackEvent();
}

void GameMainController::OnPause(bool paused) {
  if (paused) {
    // Saved at once, because a mobile system may end a paused app without another call.
    if (mData) mData->SaveRecord();
  } else if (mPluginManager) {
    mPluginManager->CleanLocalNotifications();
  }
}

// One switch for all sound: the dress effects, the music source, the current scene and the click
// sounds under the screen root.
void GameMainController::SetMusicIsOn(bool on) {
  // A repeated call with the same value must not restart the tune.
  if (on == ZuliGlobalDefs::Settings_MusicIsOn()) return;
  ZuliGlobalDefs::SetSettings_MusicIsOn(on);
  // The dress controller takes a disabled flag, hence the negation.
  if (mDressController) mDressController->SetDressSoundEffectDisabled(!on);
  if (mMusicSource) {
    if (on) {
      mMusicSource->Play();
    } else {
      mMusicSource->Stop();
    }
  }
  if (mCurrSceneManager) mCurrSceneManager->SwitchSceneSound(on);
  if (mScreenRootTrans) {
    for (const auto& sound : mScreenRootTrans->Object().GetComponentsInChildren<ClickSound>(Among::All)) {
      sound->SetEnabled(on);
    }
  }
}

bool GameMainController::BgMusicIsPlaying(const GameBgMusicContentInfo* entry) const {
  if (!mMusicSource || !mMusicSource->Clip() || !entry) return false;
  // Compares names and not objects, so another entry with the same tune also counts. A stopped
  // source gives false even when the clip matches.
  return mMusicSource->Clip()->Name() == entry->BgMusicName() && mMusicSource->IsPlaying();
}

// Handles three cases: an unusable request is ignored, the current tune is adjusted in place, and
// a new tune replaces the old clip. The volume is set in both of the latter.
void GameMainController::PlayBgMusic(const std::shared_ptr<const GameBgMusicContentInfo>& entry, bool pIsLooped) {
  if (!entry || !mMusicSource || entry->BgMusicName().empty() || !mMusicSource->Enabled()) return;
  mMusicSource->SetVolume(entry->BgMusicVolum());
  const bool musicIsOn = ZuliGlobalDefs::Settings_MusicIsOn();
  if (entry->BgMusicName() == mCurrBgMusicName) {
    // A request for the current tune without looping just ends the loop; the tune is not restarted
    // and plays to its end.
    if (mMusicSource->Loop() && !pIsLooped) {
      mMusicSource->SetLoop(false);
      return;
    }
    mMusicSource->SetLoop(true);
    if (!mMusicSource->IsPlaying() && musicIsOn) mMusicSource->Play();
    return;
  }
  if (const auto held = mMusicSource->Clip()) {
    // Detached before it is unloaded, so the source does not hold a clip whose data is gone. The
    // local handle keeps the object valid for the call.
    mMusicSource->SetClip(nullptr);
    Resources().Unload(held.get());
  }
  mGameBgMusinContentInfo = entry;
  mCurrBgMusicName = entry->BgMusicName();
  const auto clip = Resources().Find<Sound>(mCurrBgMusicName);
  if (!clip) return;
  mMusicSource->SetLoop(pIsLooped);
  mMusicSource->SetClip(clip);
  // With music off the clip is still set, so that SetMusicIsOn(true) has something to play.
  if (musicIsOn) mMusicSource->Play();
}

void GameMainController::StopBgMusic() {
  // The clip and the current name stay, so asking for the same tune again starts it without
  // loading it anew.
  if (mMusicSource) mMusicSource->Stop();
}

void GameMainController::ScreenFadeMask(Color pToColor, float pDuration) {
  // Returns at once; the fade runs as a routine over the given time.
  if (mScreenMask) StartRoutine(mScreenMask->FadeMask(pToColor, pDuration));
}

void GameMainController::RequestCleanAssets() {
  if (Object().IsActiveInHierarchy()) StartRoutine(ZuliGlobalDefs::CleanUnusedAssets());
}

// Showing waits in a routine until the shelf is available, while hiding moves it at once. Several
// shows can be waiting together, so all their handles are kept.
void GameMainController::ShowOrHideAppShelf(bool pIsShowAppShelf) {
  if (!mNewMoreAppObj) return;
  if (pIsShowAppShelf) {
    // Drops finished routines, so that repeated shows do not make the list grow.
    std::erase_if(mShowAppShelf, [](const RunningRoutine& routine) { return !routine.IsRunning(); });
    mShowAppShelf.push_back(StartRoutine(ShowAppShelfProgress()));
    return;
  }
  // Every show still waiting, not only the last one: a scene left before the shelf came must not bring it later.
  for (const RunningRoutine& routine : mShowAppShelf) routine.Stop();
  mShowAppShelf.clear();
  MoveTo(TransOf(mNewMoreAppObj), kShelfHidden, Space::Local, kShelfHideSeconds, Ease::InBack);
}

Routine GameMainController::ShowAppShelfProgress() {
  // After one frame it polls once a frame with no time limit; hiding the shelf ends the wait.
  co_await NextFrame();
  while (!GameAdPlacements::IsAppShelfLocationSucceed()) co_await EndOfFrame();
  // Checked again, as the object may have gone during the wait.
  if (mNewMoreAppObj) MoveTo(TransOf(mNewMoreAppObj), kShelfShown, Space::Local, kShelfShowSeconds, Ease::OutElastic);
}

void GameMainController::OnAppShelfButtonClicked() {
  if (GameAdPlacements::AppShelfLocationIsReady(kAppShelfLocation)) GameAdPlacements::AppShelfShow(kAppShelfLocation);
}

void GameMainController::WantEndGame() {
  // The flag keeps a second prompt from opening while one is on screen.
  if (mGameQuitIsProcessing || !mPluginManager) return;
  // Saved before the prompt, so the progress is stored whichever answer comes.
  if (mData) mData->SaveRecord();
  mGameQuitIsProcessing = true;
  auto prompt =
      mPluginManager->AlertViewShow(Localized("txt_prompt_title_info"), Localized("txt_prompt_info_quit_game"),
                                    Localized("txt_prompt_exit_button_yes"), Localized("txt_prompt_exit_button_no"),
                                    [this](bool cancelled) { AskForGameQuitPromptFinished(cancelled); });
  StartRoutine(std::move(prompt));
}

void GameMainController::AskForGameQuitPromptFinished(bool pQuitCancelled) {
  if (pQuitCancelled) {
    // Cleared on cancel so that the player can ask to quit again. On a confirmed quit it stays
    // set, which blocks another prompt during the exit.
    mGameQuitIsProcessing = false;
    return;
  }
  if (mPluginManager) mPluginManager->Clean();
  QuitApplication();
}

void GameMainController::ResetHints() {
  // An empty list hides every icon and starts no layout.
  if (mGesturePanel) mGesturePanel->ResetShowedGestureTypes({});
}

// Changes the caller's list: a gesture already used in this scene becomes None, which the panel
// skips. The list keeps its length, so three types with the second one used come back with None in
// the middle.
void GameMainController::GesturePromptResetIcons(GameSceneId pSceneId, std::vector<ZuliGestureType>& pGestureTypes) {
  if (!mData) return;
  for (auto& type : pGestureTypes) {
    if (mData->GestureIconIsUsed(pSceneId, type)) type = ZuliGestureType::None;
  }
  if (mGesturePanel) mGesturePanel->ResetShowedGestureTypes(pGestureTypes);
}

void GameMainController::GesturePromptGestureUsed(GameSceneId pSceneId, ZuliGestureType pGestureType) {
  if (mGesturePanel) mGesturePanel->HideGestureIcon(pGestureType);
  // Recorded for this scene, so that GesturePromptResetIcons can leave the hint out next time.
  if (mData) mData->GestureIconUsed(pSceneId, pGestureType);
}

}  // namespace glimmora
