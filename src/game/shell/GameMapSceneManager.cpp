/*
 * Runs the map scene: a click on a place's button zooms the map panel toward it and then asks for
 * that place's scene, while the back key asks for the title. `mPlayStatus` ties this together:
 * touches and the back key count only in `Play`, so the zoom and the parental gate shut them out
 * by setting another status before they first wait. A separate component drives two limousine
 * pictures to and fro and shares no state with the scene manager.
 */
#include "game/shell/GameMapSceneManager.h"

#include "ZuliCommon/GlobalCommon/ZuliUITransitionPlayer.h"
#include "engine/assets/Fields.h"
#include "engine/ui/SpriteAnimation.h"
#include "game/services/GamePluginManager.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/shell/GameMainSceneManager.h"
#include "game/shell/GameUISpriteIDButton.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliUITransitionPlayer;

// Doubles as the test for place buttons: `ProcessButtonClick` enters whatever scene comes back
// unless it is `Non`, so a button given a case here gets the zoom and the switch with no further
// code.
GameSceneId GameMapSceneManager::PlaceOf(GameButtonId button) {
  switch (button) {
    case GameButtonId::Map_Role:
      return GameSceneId::Role;
    case GameButtonId::Map_SPA:
      return GameSceneId::Spa;
    case GameButtonId::Map_Makeup:
      return GameSceneId::MakeUp;
    case GameButtonId::Map_Dressup:
      return GameSceneId::Dress;
    case GameButtonId::Map_RedCarpet:
      return GameSceneId::RedCarpet;
    case GameButtonId::Map_Photo:
      return GameSceneId::Photo;
    default:
      return GameSceneId::Non;
  }
}

void GameMapSceneManager::Describe(Fields& fields) {
  GameSceneManagerBase::Describe(fields);
  fields.Add("backgroundResourceName", backgroundResourceName);
}

void GameMapSceneManager::InitSceneElementTypes() {
  GameSceneManagerBase::InitSceneElementTypes();
  mOwnedSceneElementTypes |= SceneElementType::UI;
}

void GameMapSceneManager::InitSceneGestureTypes() {
  GameSceneManagerBase::InitSceneGestureTypes();
  mValidGestureTypes |= ZuliGestureType::Tap | ZuliGestureType::Drag | ZuliGestureType::Pinch;
}

void GameMapSceneManager::InitUI() {
  GameSceneManagerBase::InitUI();
  if (!mUiRootTrans) return;
  ShowSceneBackground(mUiRootTrans, backgroundResourceName);
  auto& root = mUiRootTrans->Object();
  for (const auto& button : root.GetComponentsInChildren<GameUISpriteIDButton>()) {
    if (button->ButtonId() == GameButtonId::Main_ForParents) {
      mForParentsButton = button;
      button->Object().SetActive(false);
    }
    WireButton(*button, true);
  }
  mMusicButton = root.GetComponentInChildren<GameUISwitchSpriteIDButton>();
  if (mMusicButton) {
    WireButton(*mMusicButton, true);
    mMusicButton->Object().SetActive(false);
  }
  mSceneTransPlayer = root.GetComponentInChildren<ZuliUITransitionPlayer>();
  if (mSceneTransPlayer) {
    // Subscribed before `Appear`, so that the announcement cannot come before there is a listener.
    mSceneTransPlayer->onUIAppeared.Add(this, &GameMapSceneManager::OnSceneTransitionAppeared);
    mSceneTransPlayer->Appear();
  }
}

void GameMapSceneManager::CleanUI() {
  if (mUiRootTrans) {
    if (mMusicButton) WireButton(*mMusicButton, false);
    // `Among::All` also reaches hidden buttons, such as the parents' button when the scene closes
    // before the panel has appeared.
    for (const auto& button : mUiRootTrans->Object().GetComponentsInChildren<GameUISpriteIDButton>(Among::All)) {
      WireButton(*button, false);
    }
  }
  GameSceneManagerBase::CleanUI();
}

void GameMapSceneManager::OnSceneTransitionAppeared(ZuliUITransitionPlayer& /*pPanel*/) {
  if (mForParentsButton) mForParentsButton->Object().SetActive(true);
  if (mMusicButton) mMusicButton->Object().SetActive(true);
  mPlayStatus = PlayStatus::Play;
}

void GameMapSceneManager::PlayStart() {
  GameSceneManagerBase::PlayStart();
  mPlayStatus = PlayStatus::Play;
  if (!mGameMainController) return;
  mGameMainController->PlayBgMusic(GameData::SharedData().BgMusicResourceName(GameBgMusicType::MapAndHome), true);
  mGameMainController->ShowOrHideAppShelf(true);
}

void GameMapSceneManager::PlayEnd() {
  if (HasEndedPlay()) return;
  mPlayStatus = PlayStatus::None;
  GameSceneManagerBase::PlayEnd();
}

bool GameMapSceneManager::AllowUITouch() {
  return mPlayStatus == PlayStatus::Play && GameSceneManagerBase::AllowUITouch();
}

bool GameMapSceneManager::ProcessSceneDragAfterBase(const DragGesture& gesture) {
  // The base gets the first go, and a drag it takes is not reported. Other drags are reported
  // once, as they end, but count as handled in every phase.
  if (GameSceneManagerBase::ProcessSceneDragAfterBase(gesture)) return true;
  if (gesture.phase == GesturePhase::Ended && mGameMainController) {
    mGameMainController->GesturePromptGestureUsed(GameSceneId::Map, ZuliGestureType::Drag);
  }
  return true;
}

bool GameMapSceneManager::ProcessScenePinchAfterBase(const PinchGesture& gesture) {
  if (GameSceneManagerBase::ProcessScenePinchAfterBase(gesture)) return true;
  if (gesture.phase == GesturePhase::Ended && mGameMainController) {
    mGameMainController->GesturePromptGestureUsed(GameSceneId::Map, ZuliGestureType::Pinch);
  }
  return true;
}

bool GameMapSceneManager::ProcessBackEvent() {
  if (GameSceneManagerBase::ProcessBackEvent()) return true;
  if (mPlayStatus != PlayStatus::Play) return false;
  LeaveFor(GameSceneId::Main);
  return true;
}

bool GameMapSceneManager::ProcessButtonClick(const IGameUIButtonIdentifier& button) {
  const auto plugins = GamePluginManager::ShareManager();
  const GameSceneId place = PlaceOf(button.ButtonId());
  if (place != GameSceneId::Non) {
    // The click arrives as the identifier interface; the cast reaches the component side of the
    // same object. Should it fail, the zoom runs without a button and heads for zero.
    const auto* widget = dynamic_cast<const Component*>(&button);
    StartRoutine(TransitionEnterScene(place, widget ? Ref<Transform>(&widget->Trans()) : nullptr));
    return true;
  }
  switch (button.ButtonId()) {
    case GameButtonId::Main_ForParents:
      // The lambda holds its own copy of `plugins`, because the routine goes on after this call
      // has returned.
      StartRoutine(VerifyParentalGateAndProcessAction([plugins] { plugins->ShowForParents(); }));
      return true;
    case GameButtonId::Main_TermsOfUse:
      StartRoutine(VerifyParentalGateAndProcessAction([plugins] { plugins->ShowTermsOfUse(); }));
      return true;
    default:
      return GameSceneManagerBase::ProcessButtonClick(button);
  }
}

// Zooms the map panel toward the chosen place: each frame a growing share of what is left, so it starts gently and
// settles well before the time constant.
Routine GameMapSceneManager::TransitionEnterScene(GameSceneId pEnterSceneId, Ref<Transform> pButton) {
  mPlayStatus = PlayStatus::Animationing;
  if (mGameMainController) mGameMainController->ShowOrHideAppShelf(false);
  // For a button directly under the panel at (300, -120, 0) the panel heads for (-300, 120, 0),
  // which brings the button to the origin once the scale is one.
  const Vec3 target = pButton ? -pButton->LocalPosition() : kZero;
  const Ref<Transform> panel = mSceneTransPlayer ? Ref<Transform>(&mSceneTransPlayer->Trans()) : nullptr;
  // With no panel, or one already at scale one, the loop is skipped and the scene is left at once.
  for (float passed = 0; panel && !Near(panel->LocalScale(), kOne);) {
    passed += FrameTime();
    // At 50 frames a second the first share is 0.02 / 4 = 0.005 and the fiftieth is 0.25; by then
    // under 0.2 percent of the way is left. After four seconds the share would be one, which puts
    // the panel exactly on its target.
    const float share = Clamp01(passed / kZoomSeconds);
    panel->SetLocalScale(Lerp(panel->LocalScale(), kOne, share));
    panel->SetLocalPosition(Lerp(panel->LocalPosition(), target, share));
    co_await EndOfFrame();
  }
  LeaveFor(pEnterSceneId);
}

Routine GameMapSceneManager::VerifyParentalGateAndProcessAction(std::function<void()> pAction) {
  // Tested before the status changes, so an empty action neither opens the gate nor blocks
  // touches.
  if (!pAction) co_return;
  mPlayStatus = PlayStatus::VerifyParentalGate;
  // The gate reports through this shared flag. It starts false, so the action runs only if the
  // flag was set by the time the gate is done; either way the scene then returns to `Play`.
  const auto passed = std::make_shared<bool>(false);
  Routine gate = GamePluginManager::ShareManager()->PassParentalGate(passed);
  co_await gate;
  if (*passed) pAction();
  mPlayStatus = PlayStatus::Play;
}

void GameMapLimoController::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("limoObject01", limoObject01);
  fields.Add("limoObject02", limoObject02);
}

// The two starting positions are the ends of the route. They are read before the routine starts,
// because `Drive` overwrites the pictures' positions. With either picture missing, nothing is
// hidden or moved.
void GameMapLimoController::OnStart() {
  if (!limoObject01 || !limoObject02) return;
  limoObject01->SetActive(false);
  limoObject02->SetActive(false);
  mPosition1 = limoObject01->Trans().LocalPosition();
  mPosition2 = limoObject02->Trans().LocalPosition();
  StartRoutine(LimoAutoMove());
}

// The two take turns, beginning with the first; each rests for a while where it arrived.
Routine GameMapLimoController::LimoAutoMove() {
  // The first picture goes from position 1 to position 2 and rests there for 3 seconds; then the
  // second appears at position 2, the first is hidden, and the second drives back to position 1.
  // An arrived picture thus stays visible until the next leg begins.
  for (bool first = true;; first = !first) {
    const Ref<SceneObject> driving = first ? limoObject01 : limoObject02;
    const Ref<SceneObject> resting = first ? limoObject02 : limoObject01;
    if (!driving || !resting) co_return;
    driving->SetActive(true);
    resting->SetActive(false);
    const Vec3 from = first ? mPosition1 : mPosition2;
    const Vec3 to = first ? mPosition2 : mPosition1;
    Routine leg = Drive(driving, from, to);
    co_await leg;
    // Later legs play their frames once.
    if (const auto frames = driving->GetComponent<SpriteAnimation>()) frames->SetLoop(false);
    co_await Seconds(kRestSeconds);
  }
}

Routine GameMapLimoController::Drive(Ref<SceneObject> limo, Vec3 from, Vec3 to) {
  limo->Trans().SetLocalPosition(from);
  if (const auto frames = limo->GetComponent<SpriteAnimation>()) frames->Restart();
  // `moved` counts seconds, so at 0.25 a second the picture is halfway after 2 and a leg takes
  // about 4, however far apart the ends are. Interpolating from `from`, not from the current
  // position, keeps the speed even.
  for (float moved = 0; limo && !Near(limo->Trans().LocalPosition(), to);) {
    moved += FrameTime();
    limo->Trans().SetLocalPosition(Lerp(from, to, moved * kLegSpeed));
    co_await EndOfFrame();
  }
}

}  // namespace glimmora
