/*
 * Runs the scene in which the player adjusts the character with sliders and drags.
 * SetMainController fetches the character's transforms and idle player, Init adds the dress
 * controller and the shared game data, and the background, content and UI hooks then build on
 * these. PlayStart opens the scene to input by setting mPlayStatus, and PlayEnd closes it again. A
 * drag passes through mDrag, which turns the character or reports a nod; the idle player is
 * switched off for the nod and comes back after the returning clip.
 */
#include "game/dress/GameRoleSceneManager.h"

#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/ui/ClickSound.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextureWidget.h"
#include "game/dress/GameBackdropEdges.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/shell/GameUISpriteIDButton.h"
#include "game/shell/UISceneRoot.h"

namespace glimmora {

using ZuliCommon::DressOrganization::ZuliDressController;
using ZuliCommon::GlobalCommon::ZuliGlobalDefs;

namespace {

constexpr Vec3 kCharacterRootPlace{0.2f, -3.2f, 0};
constexpr Vec3 kCharacterRootScale{6, 6, 6};

}  // namespace

// The strip is converted from UI units to pixels: on a 2048 by 1536 screen it is 1536 / 768 * 376
// = 752 pixels wide and starts at x 1296. It is measured here once and not updated when the screen
// size changes.
GameRoleSceneManager::GameRoleSceneManager() {
  const auto width = static_cast<float>(World::Current().ScreenWidth());
  const auto height = static_cast<float>(World::Current().ScreenHeight());
  const float strip = height / kUiRootHeight * kSliderStripUnits;
  uiRect = {width - strip, 0, strip, height};
}

void GameRoleSceneManager::Describe(Fields& fields) {
  GameSceneManagerBase::Describe(fields);
  fields.Add("backgroundResourceName", backgroundResourceName);
}

void GameRoleSceneManager::SetMainController(IZuliSceneManagerController* controller) {
  GameSceneManagerBase::SetMainController(controller);
  // Without a game controller the transforms and the idle player stay unset, which is why the
  // later methods test each of them before use.
  if (!mGameMainController) return;
  mCharacterRootTrans = mGameMainController->SceneCharacterRootTrans();
  mCharacterTrans = mGameMainController->SceneCharacterTrans();
  mCharacterAnimationPlayer =
      mCharacterTrans ? mCharacterTrans->Object().GetComponentInChildren<ZuliRoleIdleAnimationPlayer>(Among::All)
                      : nullptr;
}

void GameRoleSceneManager::Init() {
  GameSceneManagerBase::Init();
  mDressController = ZuliDressController::SharedController();
  // InitContent, InitUI, PlayStart and the drag handling read mData without a null test, so Init
  // has to run before them.
  mData = &GameData::SharedData();
  if (mCharacterRootTrans) mCharacterRootTrans->Object().SetActive(true);
  if (mCharacterTrans) mCharacterTrans->Object().SetActive(true);
}

void GameRoleSceneManager::InitSceneElementTypes() {
  GameSceneManagerBase::InitSceneElementTypes();
  // The types are added to those of the base class, not put in their place.
  mOwnedSceneElementTypes |= SceneElementType::UI | SceneElementType::Content | SceneElementType::Background;
}

void GameRoleSceneManager::InitBackgroundDistance() {
  GameSceneManagerBase::InitBackgroundDistance();
  // The division works on the distance that the base call leaves, so it has to come second.
  mBackgroundDistance /= GameBackdropEdges::kDistanceShare;
}

void GameRoleSceneManager::InitBackground() {
  GameSceneManagerBase::InitBackground();
  mBackgroundEdges.Show(GenerateBackgroundUiTexture(GameBackdropEdges::kScale, 0, nullptr, backgroundResourceName),
                        mMainCamera);
}

void GameRoleSceneManager::CleanBackground() {
  // The edges go before the base background, the reverse of the order in which InitBackground sets
  // them up.
  mBackgroundEdges.Clean();
  GameSceneManagerBase::CleanBackground();
}

void GameRoleSceneManager::InitContent() {
  GameSceneManagerBase::InitContent();
  if (mDressController) {
    mDressController->UpdateStyleItems(true, true, true);
    mDressController->StopCharacterIdleAnimation(false);
  }
  if (mCharacterAnimationPlayer) {
    mCharacterAnimationPlayer->UpdateAnimationDatas(mData->CharacterMakeupPoseAnimPlayerData(), true, true);
  }
  if (!mCharacterRootTrans) return;
  // The root comes from the main controller, not from this scene, so CleanContent has to undo
  // whatever is set on it here.
  mCharacterRootTrans->SetPosition(kCharacterRootPlace);
  mCharacterRootTrans->SetLocalScale(kCharacterRootScale);
}

void GameRoleSceneManager::CleanContent() {
  if (mDressController) mDressController->StopCharacterIdleAnimation(true);
  if (mCharacterTrans) mCharacterTrans->Object().SetActive(false);
  if (mCharacterRootTrans) {
    // Position and scale are put back to neutral values; otherwise the enlarged, shifted placing
    // of this scene would stay on the root after it.
    mCharacterRootTrans->SetPosition(kZero);
    mCharacterRootTrans->SetLocalScale(kOne);
    mCharacterRootTrans->Object().SetActive(false);
  }
  GameSceneManagerBase::CleanContent();
}

void GameRoleSceneManager::InitUI() {
  GameSceneManagerBase::InitUI();
  if (!mUiRootTrans) return;
  auto& root = mUiRootTrans->Object();
  root.SetName("UI Root (2D) - Role");
  const auto container = root.GetComponentInChildren<UIRootRoleContainer>(Among::All);
  // Cleared first, so that a UI without the container or its slider panel leaves an empty list and
  // no sliders of an earlier UI.
  mUiSliders.clear();
  if (container && container->panelSlider) mUiSliders = container->panelSlider->GetComponentsInChildren<Slider>();
  const bool music = ZuliGlobalDefs::Settings_MusicIsOn();
  for (const auto& button : root.GetComponentsInChildren<GameUISpriteIDButton>()) {
    WireButton(*button, true);
    if (const auto sound = button->GetComponent<ClickSound>()) sound->SetEnabled(music);
  }
  // Stops at the shorter of the two lists: with eight sliders and six stored values, the last two
  // sliders keep the value they came with.
  for (size_t i = 0; i < mUiSliders.size() && i < mData->mUisliderValue.size(); ++i) {
    mUiSliders[i]->SetValue(mData->mUisliderValue[i]);
  }
  if (mGameMainController) {
    std::vector<ZuliGestureType> hints{ZuliGestureType::Drag, ZuliGestureType::Pinch};
    mGameMainController->GesturePromptResetIcons(GameSceneId::Role, hints);
  }
}

void GameRoleSceneManager::PlayStart() {
  GameSceneManagerBase::PlayStart();
  if (mGameMainController) {
    mGameMainController->PlayBgMusic(mData->BgMusicResourceName(GameBgMusicType::MapAndHome), true);
  }
  // Set last, after the base start and the music. Until then AllowUITouch and AllowSceneTouch
  // refuse input and the scene's own back handling does nothing.
  mPlayStatus = PlayStatus::DressPlay;
}

void GameRoleSceneManager::PlayEnd() {
  // Input is closed before the base class begins its own ending.
  mPlayStatus = PlayStatus::None;
  GameSceneManagerBase::PlayEnd();
}

void GameRoleSceneManager::InitSceneGestureTypes() {
  GameSceneManagerBase::InitSceneGestureTypes();
  mValidGestureTypes |= ZuliGestureType::Tap | ZuliGestureType::Drag | ZuliGestureType::Pinch;
}

bool GameRoleSceneManager::AllowSceneTouch() {
  LogInfo("mPlayStatus is:{}", mPlayStatus == PlayStatus::DressPlay ? "DressPlay" : "None");
  // The status is tested first, so the base class is not asked at all outside play.
  return mPlayStatus == PlayStatus::DressPlay && GameSceneManagerBase::AllowSceneTouch();
}

bool GameRoleSceneManager::ProcessSceneTapAfterBase(const TapGesture& gesture) {
  // The base call is made for its effects only; its result is dropped and the tap counts as
  // handled.
  GameSceneManagerBase::ProcessSceneTapAfterBase(gesture);
  return true;
}

bool GameRoleSceneManager::ProcessSceneDragAfterBase(const DragGesture& gesture) {
  if (GameSceneManagerBase::ProcessSceneDragAfterBase(gesture)) return true;
  // A position inside the slider strip returns before mDrag sees it, so moving a slider does not
  // also turn the character.
  if (uiRect.Contains(gesture.position)) return false;
  switch (gesture.phase) {
    case GesturePhase::Started:
      mDrag.Began(gesture.deltaMove);
      break;
    case GesturePhase::Updated: {
      if (!mCharacterTrans) break;
      // Most of the work of a drag is here: mDrag gets the transform to turn and the horizontal
      // move, and answers with a nod only when a clip is to start.
      const auto nod = mDrag.Updated(*mCharacterTrans, gesture.deltaMove.x);
      if (nod == GameTurnOrNodDrag::Nod::None) break;
      if (mCharacterAnimationPlayer) {
        // The idle player is stopped and disabled so that its clips do not replace the nod. It
        // stays off until PalyOperationAnimation enables it.
        mCharacterAnimationPlayer->StopAnimation();
        mCharacterAnimationPlayer->SetEnabled(false);
      }
      const auto& clip = nod == GameTurnOrNodDrag::Nod::LookUp ? mData->mCharacterLookUp : mData->mCharacterBow;
      if (clip) PlayClip(clip->AnimName());
      break;
    }
    case GesturePhase::Ended: {
      if (mGameMainController) mGameMainController->GesturePromptGestureUsed(GameSceneId::Role, ZuliGestureType::Drag);
      const auto back = mDrag.Ended();
      // The returning clip needs both a direction from Ended and a nod that was played; a drag
      // that only turned the character ends here.
      if (back == GameTurnOrNodDrag::Nod::None || !mDrag.NodPlayed()) break;
      const auto& clip = back == GameTurnOrNodDrag::Nod::LookUp ? mData->mCharacterReLookUp : mData->mCharacterReBow;
      if (clip) StartRoutine(PalyOperationAnimation(clip->AnimName()));
      break;
    }
    default:
      break;
  }
  return true;
}

void GameRoleSceneManager::PlayClip(const std::string& clip) {
  if (!mCharacterTrans) return;
  if (const auto animation = mCharacterTrans->Object().GetComponentInChildren<Animation>()) animation->Play(clip);
}

// Plays the way back from a bow or a look-up, then lets the idle clips go on.
Routine GameRoleSceneManager::PalyOperationAnimation(std::string clip) {
  // The routine owns its copy of the name, because it is suspended below and a reference could
  // outlive the caller's string.
  PlayClip(clip);
  const auto animation = mCharacterTrans ? mCharacterTrans->Object().GetComponentInChildren<Animation>() : nullptr;
  const float seconds = animation ? animation->ClipLength(clip) : 0;
  // Waits for the clip's length, so the idle clips do not cut it short. Without an Animation the
  // wait is zero and they resume at once.
  co_await Seconds(seconds);
  if (!mCharacterAnimationPlayer) co_return;
  mCharacterAnimationPlayer->SetEnabled(true);
  mCharacterAnimationPlayer->SwitchAnimation(true);
}

bool GameRoleSceneManager::ProcessBackEvent() {
  if (GameSceneManagerBase::ProcessBackEvent()) return true;
  // Outside play the event is reported as unhandled, so it cannot start a second departure once
  // the status is back at None.
  if (mPlayStatus != PlayStatus::DressPlay) return false;
  LeaveFor(GameSceneId::Map);
  return true;
}

bool GameRoleSceneManager::ProcessButtonClick(const IGameUIButtonIdentifier& button) {
  switch (button.ButtonId()) {
    case GameButtonId::Role_Reset:
      // Reset goes through the sliders alone; the stored values in mData are not written here.
      for (const auto& slider : mUiSliders) slider->SetValue(RandomFloat());
      return true;
    case GameButtonId::Common_Next:
      LeaveFor(GameSceneId::Spa);
      return true;
    default:
      return GameSceneManagerBase::ProcessButtonClick(button);
  }
}

}  // namespace glimmora
