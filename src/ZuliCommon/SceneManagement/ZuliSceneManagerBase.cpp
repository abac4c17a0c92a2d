/*
 * Takes one scene through its life, from waiting for the controller through entry, play and exit
 * to the end, with `OnFrame` handling one status per frame. The scene's elements (background,
 * content, UI) are bits in masks: the owned mask says what the scene has, and the transition
 * routines add bits to the shown or hidden mask. The controller has to be set before the scene
 * starts; it supplies the camera and the root transforms, says when the scene may move on, and is
 * told of each entry and exit.
 */
#include "ZuliCommon/SceneManagement/ZuliSceneManagerBase.h"

#include <utility>

#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/GlobalCommon/ZuliPlatformSpecialSettings.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/Names.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/ClickSound.h"
#include "engine/ui/TextureWidget.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliGlobalDefs;
using ZuliCommon::GlobalCommon::ZuliPlatformSpecialSettings;
using Element = ZuliSceneManagerBase::SceneElementType;
using Status = ZuliSceneManagerBase::SceneStatus;

namespace {

constexpr float kBackgroundFillRatio = 0.5f;
constexpr float kBackgroundWidgetSide = 2;

void SetColliderEnabled(const Ref<Transform>& root, bool enabled) {
  if (!root) return;
  if (const auto collider = root->Object().GetComponent<Collider>()) collider->SetEnabled(enabled);
}

}  // namespace

void ZuliSceneManagerBase::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("uiRootObjectTemplate", uiRootObjectTemplate);
  fields.Add("sceneBackgroundObjectTemplate", sceneBackgroundObjectTemplate);
}

// Keeps the controller twice: as the interface to call, and as a `Tracked` reference that tells
// whether it still lives. A controller whose class does not derive from `Tracked` makes the cast
// null and so counts as absent. Passing null clears both, while the camera and the roots keep
// their earlier values.
void ZuliSceneManagerBase::SetMainController(IZuliSceneManagerController* controller) {
  mMainController = controller;
  mMainControllerLife = dynamic_cast<const Tracked*>(controller);
  if (!controller) return;
  mMainCamera = controller->SceneMainCamera();
  mContentRootTrans = controller->SceneContentRootTrans();
  mBackgroundRootTrans = controller->SceneBackgroundRootTrans();
}

// Gives null once the controller is gone, so ask again after running other code instead of keeping
// the raw pointer.
IZuliSceneManagerController* ZuliSceneManagerBase::MainController() const {
  return mMainControllerLife ? mMainController : nullptr;
}

// True only when all bits of the second argument are in the first: 0b011 contains 0b001 but not
// 0b101. `None` is contained in every set.
bool ZuliSceneManagerBase::ContainElementCategory(SceneElementType pTypes, SceneElementType pSpecialCategory) {
  return (static_cast<int>(pTypes) & static_cast<int>(pSpecialCategory)) == static_cast<int>(pSpecialCategory);
}

void ZuliSceneManagerBase::OnStart() { Init(); }

void ZuliSceneManagerBase::Init() {
  if (!MainController()) {
    LogError("{}({})->Init: I need a Main Controller!!", TypeName(typeid(*this)), Object().Name());
    Destroy(Ref<Component>(this));
    return;
  }
  InitSceneElementTypes();
  InitSceneGestureTypes();
  InitSceneGestureMaps();
  // Derived from the map that the call above sets up, so it has to follow it. The background check
  // below likewise relies on the element types set first.
  mPriorityGestureMaps = PriorityMapOf(mInferiorityGestureMaps);
  if (ContainElementCategory(mOwnedSceneElementTypes, Element::Background)) InitBackgroundDistance();
}

void ZuliSceneManagerBase::InitSceneElementTypes() {
  mOwnedSceneElementTypes = Element::None;
  mHidedSceneElementTypes = Element::None;
  mShowedSceneElementTypes = Element::None;
}

void ZuliSceneManagerBase::OnFrame() {
  // Without a controller the scene stays in its present status.
  if (!MainController()) return;
  switch (mSceneStatus) {
    case Status::None:
      // Only the status changes here; the set-up itself runs on the next frame.
      if (IsSceneReadyForInitialization()) mSceneStatus = Status::SceneInit;
      break;
    case Status::SceneInit:
      StepEntering();
      break;
    case Status::SceneEnter:
      // The controller's consent is not enough: each owned element must also have reported itself
      // shown.
      if (IsSceneReadyForPlay() && mShowedSceneElementTypes == mOwnedSceneElementTypes) {
        PlayStart();
        if (auto* controller = MainController()) controller->OnSceneDidEnter(*this);
        // A pending end is carried out only now, so the controller hears of the entry before the
        // scene starts to leave. The flag is cleared before the call, so the end runs once.
        if (std::exchange(mPlayEndIsPending, false)) PlayEnd();
      }
      break;
    case Status::ScenePlay:
      PlayUpdate();
      break;
    case Status::SceneResume:
      if (mIsSceneResumed) StepExiting();
      break;
    case Status::SceneExit:
      if (mOwnedSceneElementTypes == mHidedSceneElementTypes && IsSceneReadyForExit()) {
        CleanScene();
        // Set before the controller is told, so that a `Clean` called from its handler returns at
        // once and does not clean a second time.
        mSceneStatus = Status::SceneEnd;
        if (auto* controller = MainController()) controller->OnSceneDidExit(*this);
      }
      break;
    case Status::SceneEnd:
      break;
  }
}

void ZuliSceneManagerBase::StepEntering() {
  InitScene();
  mSceneStatus = Status::SceneEnter;
  MainController()->OnSceneWillEnter(*this);
  // `InitScene` has just marked all owned elements hidden, so each of the three that the scene
  // owns gets its transition.
  if (ContainElementCategory(mHidedSceneElementTypes, Element::Background)) StartRoutine(BackgroundTransition(true));
  if (ContainElementCategory(mHidedSceneElementTypes, Element::Content)) StartRoutine(ContentTransition(true));
  if (ContainElementCategory(mHidedSceneElementTypes, Element::UI)) StartRoutine(UITransition(true));
}

void ZuliSceneManagerBase::StepExiting() {
  mSceneStatus = Status::SceneExit;
  MainController()->OnSceneWillExit(*this);
  // A retained scene leaves its background and content standing; only its UI goes through the exit
  // transition.
  if (!mIsSceneRetained) {
    if (ContainElementCategory(mShowedSceneElementTypes, Element::Background)) {
      StartRoutine(BackgroundTransition(false));
    }
    if (ContainElementCategory(mShowedSceneElementTypes, Element::Content)) StartRoutine(ContentTransition(false));
  }
  if (ContainElementCategory(mShowedSceneElementTypes, Element::UI)) StartRoutine(UITransition(false));
}

void ZuliSceneManagerBase::InitScene() {
  // Must come before `InitBackground`, which changes the background root's transform;
  // `ResumeInitSceneInfos` later puts the recorded values back.
  RecordInitSceneInfos();
  if (!mIsSceneRetained) {
    if (ContainElementCategory(mOwnedSceneElementTypes, Element::Background)) InitBackground();
    if (ContainElementCategory(mOwnedSceneElementTypes, Element::Content)) InitContent();
  }
  if (ContainElementCategory(mOwnedSceneElementTypes, Element::UI)) InitUI();
  if (mOwnedSceneElementTypes == Element::None) {
    LogWarning("{}({})->InitScene: NOTHING scene elements is initialized!!", TypeName(typeid(*this)), Object().Name());
  }
  // Comes after `InitUI`, because the sound switch looks for its targets under the UI root made
  // there.
  ProcessWhenSceneInited();
  mHidedSceneElementTypes = mOwnedSceneElementTypes;
  mShowedSceneElementTypes = Element::None;
}

// Takes things down in the reverse order of `InitScene`. The roots get their recorded places back
// last, for a retained scene too.
void ZuliSceneManagerBase::CleanScene() {
  if (ContainElementCategory(mOwnedSceneElementTypes, Element::UI)) CleanUI();
  if (!mIsSceneRetained) {
    if (ContainElementCategory(mOwnedSceneElementTypes, Element::Content)) CleanContent();
    if (ContainElementCategory(mOwnedSceneElementTypes, Element::Background)) CleanBackground();
  }
  ResumeInitSceneInfos();
}

// At `SceneEnd` the cleaning has already run in `OnFrame`. In any other status, retention is
// dropped first, so that background and content are cleaned along with the UI.
void ZuliSceneManagerBase::Clean() {
  if (mSceneStatus == Status::SceneEnd) return;
  mIsSceneRetained = false;
  CleanScene();
}

void ZuliSceneManagerBase::ProcessWhenSceneInited() {
  if (auto* controller = MainController()) SwitchSceneSound(controller->MusicIsOn());
}

// Records local values, so that restoring them does not undo a move of the parent.
void ZuliSceneManagerBase::RecordInitSceneInfos() {
  if (mContentRootTrans) {
    mContentRootOriginPos = mContentRootTrans->LocalPosition();
    mContentRootOriginScale = mContentRootTrans->LocalScale();
  }
  if (mBackgroundRootTrans) {
    mBackgroundRootOriginPos = mBackgroundRootTrans->LocalPosition();
    mBackgroundRootOriginScale = mBackgroundRootTrans->LocalScale();
  }
}

void ZuliSceneManagerBase::ResumeInitSceneInfos() {
  if (mContentRootTrans) {
    mContentRootTrans->SetLocalPosition(mContentRootOriginPos);
    mContentRootTrans->SetLocalScale(mContentRootOriginScale);
  }
  if (mBackgroundRootTrans) {
    mBackgroundRootTrans->SetLocalPosition(mBackgroundRootOriginPos);
    mBackgroundRootTrans->SetLocalScale(mBackgroundRootOriginScale);
  }
}

bool ZuliSceneManagerBase::IsSceneReadyForInitialization() {
  auto* controller = MainController();
  return controller && controller->IsReadyForSceneInit();
}

bool ZuliSceneManagerBase::IsSceneReadyForPlay() {
  auto* controller = MainController();
  return controller && controller->IsReadyForScenePlay();
}

bool ZuliSceneManagerBase::IsSceneReadyForExit() {
  auto* controller = MainController();
  return controller && controller->IsReadyForSceneExit();
}

// `OnFrame` holds the scene in `SceneResume` until this flag is set; without it the exit would not
// begin.
Routine ZuliSceneManagerBase::SceneResume() {
  mIsSceneResumed = true;
  co_await NextFrame();
}

// Adds the element's bit without any visible transition. For a scene that owns content and UI, the
// shown mask grows from none to content to both, at which point it equals the owned mask and play
// can start.
Routine ZuliSceneManagerBase::MarkElement(SceneElementType element, bool pShow) {
  (pShow ? mShowedSceneElementTypes : mHidedSceneElementTypes) |= element;
  co_await NextFrame();
}

Routine ZuliSceneManagerBase::UITransition(bool pShow) { return MarkElement(Element::UI, pShow); }

Routine ZuliSceneManagerBase::ContentTransition(bool pShow) { return MarkElement(Element::Content, pShow); }

Routine ZuliSceneManagerBase::BackgroundTransition(bool pShow) { return MarkElement(Element::Background, pShow); }

void ZuliSceneManagerBase::InitUI() {
  if (!uiRootObjectTemplate || !ContainElementCategory(mOwnedSceneElementTypes, Element::UI)) return;
  auto* controller = MainController();
  const auto parent = controller ? controller->SceneUIRootTrans() : nullptr;
  const auto root =
      ZuliGlobalDefs::AddChild(parent ? Ref<SceneObject>(&parent->Object()) : nullptr, uiRootObjectTemplate);
  if (!root) {
    LogWarning("{}->InitUI: instance ui root failed!", TypeName(typeid(*this)));
    return;
  }
  mUiRootTrans = &root->Trans();
}

void ZuliSceneManagerBase::CleanUI() {
  if (mUiRootTrans) Destroy(Ref<SceneObject>(&mUiRootTrans->Object()));
  // With the reference cleared, a further `CleanUI` or `SwitchSceneSound` finds nothing to do.
  mUiRootTrans = nullptr;
}

void ZuliSceneManagerBase::InitBackgroundDistance() {
  if (!mMainCamera || !mContentRootTrans) return;
  const int middleX = ScreenWidth() / 2;
  const int middleY = ScreenHeight() / 2;
  const Ray ray = mMainCamera->ScreenRay({static_cast<float>(middleX), static_cast<float>(middleY)});
  // The ray through the middle of the screen meets the content root's depth at (content z - origin
  // z) / direction z, and the background goes twice as far. With the camera at z -10, the content
  // at z 0 and a direction z of 1, that is 2 * 10 / 1 = 20. The direction must have a z part other
  // than zero.
  mBackgroundDistance = 2 * (mContentRootTrans->Position().z - ray.origin.z) / ray.direction.z;
}

// Uses the distance that `Init` worked out, so that step has to come first. The collider stays
// enabled until `CleanBackground` switches it off.
void ZuliSceneManagerBase::InitBackground() {
  if (!mBackgroundRootTrans || !mMainCamera) return;
  ZuliGlobalDefs::AdjustTransformToFillCameraViewArea(*mBackgroundRootTrans, *mMainCamera, mBackgroundDistance,
                                                      kBackgroundFillRatio);
  SetColliderEnabled(mBackgroundRootTrans, true);
}

void ZuliSceneManagerBase::CleanBackground() { SetColliderEnabled(mBackgroundRootTrans, false); }

// Without a template of its own, the call falls back on `sceneBackgroundObjectTemplate`. It gives
// null when there is no template, background root or widget. A texture that cannot be loaded still
// gives a widget, only without a picture.
Ref<TextureWidget> ZuliSceneManagerBase::GenerateBackgroundUiTexture(Vec3 scale, int depth,
                                                                     std::shared_ptr<Template> objectTemplate,
                                                                     const std::string& textureName) {
  if (!objectTemplate) objectTemplate = sceneBackgroundObjectTemplate;
  if (!objectTemplate || !mBackgroundRootTrans) return nullptr;
  const auto object = ZuliGlobalDefs::AddChild(&mBackgroundRootTrans->Object(), objectTemplate);
  if (!object) return nullptr;
  object->Trans().SetLocalScale(scale);
  auto widget = object->GetComponent<TextureWidget>();
  if (!widget) return nullptr;
  // Drops whatever picture the template carries, so it does not show when the name is empty or the
  // load fails.
  widget->SetMainTexture(nullptr);
  widget->SetDepth(depth);
  widget->SetSize({kBackgroundWidgetSide, kBackgroundWidgetSide});
  if (!textureName.empty()) {
    if (auto texture = ZuliPlatformSpecialSettings::LoadResourceMatchDevice<Texture>(textureName)) {
      widget->SetMainTexture(std::move(texture));
      ZuliGlobalDefs::NormalizeUITextureUVRect(*widget, false);
    }
  }
  return widget;
}

void ZuliSceneManagerBase::PlayStart() {
  WireGestures(true);
  mSceneStatus = Status::ScenePlay;
}

void ZuliSceneManagerBase::PlayEnd() {
  // Ending before the entry would leave the switch that brings this scene in waiting for it for ever.
  if (PutOffEndUntilEntered()) return;
  // A second end would send the scene back into another switch.
  if (HasEndedPlay()) return;
  // Gestures go first, so the scene no longer takes them while it is leaving.
  WireGestures(false);
  mSceneStatus = Status::SceneResume;
  // A retained scene counts as resumed at once and starts its exit on a following frame; otherwise
  // the routine sets the flag. The assignment comes before the routine starts, since it would
  // otherwise wipe out a flag that the routine had already set.
  mIsSceneResumed = mIsSceneRetained;
  if (!mIsSceneRetained) StartRoutine(SceneResume());
}

void ZuliSceneManagerBase::SwitchSceneSound(bool pEnabled) {
  // Before `InitUI` has made a root, or after `CleanUI`, there are no sounds to switch.
  if (!mUiRootTrans) return;
  for (const auto& sound : mUiRootTrans->Object().GetComponentsInChildren<ClickSound>(Among::All)) {
    sound->SetEnabled(pEnabled);
  }
}

}  // namespace glimmora
