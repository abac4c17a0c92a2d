#pragma once

#include "ZuliCommon/SceneManagement/IZuliSceneManagerController.h"
#include "ZuliCommon/SceneManagement/ZuliGestureType.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Gestures.h"

namespace glimmora {

class Template;
class TextureWidget;

// The root of every scene: it takes the scene through its life cycle, one step a frame, builds and cleans its UI,
// content and background in a fixed order, and passes it the gestures while it plays. A main controller makes it,
// sets `SetMainController` before its first frame, and destroys it once it has ended.
//
// Overrides of the virtual operations call the base first (the clean-ups last).
class ZuliSceneManagerBase : public Component {
 public:
  enum class SceneStatus { None, SceneInit, SceneEnter, ScenePlay, SceneResume, SceneExit, SceneEnd };
  enum class SceneElementType { None = 0, UI = 1, Content = 2, Background = 4 };

  // Takes the controller's camera and roots. The controller must be a component.
  virtual void SetMainController(IZuliSceneManagerController* controller);
  IZuliSceneManagerController* MainController() const;

  SceneStatus Status() const { return mSceneStatus; }
  // Content and background outlive the scene's end.
  bool IsSceneRetained() const { return mIsSceneRetained; }
  void SetIsSceneRetained(bool retained) { mIsSceneRetained = retained; }
  bool IsSceneResumed() const { return mIsSceneResumed; }
  const Ref<Transform>& UiRootTrans() const { return mUiRootTrans; }

  // Leaves play. The scene names the next one to the controller first. Ignored once the scene has left play, so that
  // a second end cannot start a second switch. Asked before play has started, it is kept and honoured right after the
  // scene has entered: the switch that brings the scene in waits for that entry.
  virtual void PlayEnd();
  // The scene has started playing: its entry has been told to the controller, or is being told.
  bool HasStartedPlay() const { return mSceneStatus >= SceneStatus::ScenePlay; }
  // The scene has left play (or is being taken down) and will not play again.
  bool HasEndedPlay() const { return mSceneStatus >= SceneStatus::SceneResume; }
  // Whether the scene handled the back key.
  virtual bool ProcessBackEvent() { return false; }
  // Switches every click sound under the scene's UI root.
  virtual void SwitchSceneSound(bool pEnabled);

  void Describe(Fields& fields) override;

 protected:
  // Before play has started, keeps an end of play for the moment the scene has entered and answers true: the caller
  // ends nothing now.
  bool PutOffEndUntilEntered() {
    if (HasStartedPlay()) return false;
    mPlayEndIsPending = true;
    return true;
  }
  virtual void Init();
  // On destruction: a scene that has not ended cleans all it owns.
  virtual void Clean();
  virtual void InitSceneElementTypes();
  virtual void ProcessWhenSceneInited();
  virtual void RecordInitSceneInfos();
  virtual void ResumeInitSceneInfos();
  virtual bool IsSceneReadyForInitialization();
  virtual bool IsSceneReadyForPlay();
  virtual bool IsSceneReadyForExit();
  virtual Routine SceneResume();
  virtual void InitUI();
  virtual void CleanUI();
  virtual Routine UITransition(bool pShow);
  virtual void InitContent() {}
  virtual void CleanContent() {}
  virtual Routine ContentTransition(bool pShow);
  virtual void InitBackground();
  virtual void CleanBackground();
  virtual Routine BackgroundTransition(bool pShow);
  virtual void InitBackgroundDistance();
  virtual void PlayStart();
  virtual void PlayUpdate() {}
  virtual void InitSceneGestureTypes() { mValidGestureTypes = ZuliGestureType::None; }
  virtual void InitSceneGestureMaps() { mInferiorityGestureMaps = {}; }
  // The touch did not land on the UI.
  virtual bool AllowSceneTouch();

  // Each gesture goes to the after-base handler, and to the before-base one only when that answers false.
  virtual bool ProcessSceneTapAfterBase(const TapGesture& /*gesture*/) { return false; }
  virtual bool ProcessSceneTapBeforeBase(const TapGesture& /*gesture*/) { return true; }
  virtual bool ProcessScenePress(const FingerDownEvent& /*event*/) { return false; }
  virtual bool ProcessSceneDragAfterBase(const DragGesture& /*gesture*/) { return false; }
  virtual bool ProcessSceneDragBeforeBase(const DragGesture& /*gesture*/) { return true; }
  virtual bool ProcessSceneTwoFingerDragAfterBase(const DragGesture& /*gesture*/) { return false; }
  virtual bool ProcessSceneTwoFingerDragBeforeBase(const DragGesture& /*gesture*/) { return true; }
  virtual bool ProcessScenePinchAfterBase(const PinchGesture& /*gesture*/) { return false; }
  virtual bool ProcessScenePinchBeforeBase(const PinchGesture& /*gesture*/) { return true; }
  virtual bool ProcessSceneSwipeAfterBase(const SwipeGesture& /*gesture*/) { return false; }
  virtual bool ProcessSceneSwipeBeforeBase(const SwipeGesture& /*gesture*/) { return true; }

  void InitScene();
  void CleanScene();
  // A texture widget of 2 by 2 under the background root, showing the device-matched texture of that name cropped to
  // fill it. The template defaults to `sceneBackgroundObjectTemplate`.
  Ref<TextureWidget> GenerateBackgroundUiTexture(Vec3 scale, int depth, std::shared_ptr<Template> objectTemplate,
                                                 const std::string& textureName);
  static bool ContainElementCategory(SceneElementType pTypes, SceneElementType pSpecialCategory);
  bool IsGestureActive(ZuliGestureType gesture) const { return mActiveGestureTypes.IsActive(gesture); }

  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override { Clean(); }

  IZuliSceneManagerController* mMainController = nullptr;
  SceneStatus mSceneStatus = SceneStatus::None;
  SceneElementType mOwnedSceneElementTypes = SceneElementType::None;
  SceneElementType mHidedSceneElementTypes = SceneElementType::None;
  SceneElementType mShowedSceneElementTypes = SceneElementType::None;
  Ref<Camera> mMainCamera;
  Ref<Transform> mContentRootTrans;
  Ref<Transform> mBackgroundRootTrans;
  std::shared_ptr<Template> uiRootObjectTemplate;
  Ref<Transform> mUiRootTrans;
  std::shared_ptr<Template> sceneBackgroundObjectTemplate;
  float mBackgroundDistance = 0;
  Vec3 mContentRootOriginPos = kZero;
  Vec3 mContentRootOriginScale = kOne;
  Vec3 mBackgroundRootOriginPos = kZero;
  Vec3 mBackgroundRootOriginScale = kOne;
  ZuliGestureType mValidGestureTypes = ZuliGestureType::None;
  ZuliGestureInferiorityMap mInferiorityGestureMaps;
  ZuliGesturePriorityMap mPriorityGestureMaps;
  ZuliActiveGestures mActiveGestureTypes{mInferiorityGestureMaps, mPriorityGestureMaps};

 private:
  // The gesture handlers are subscribed exactly while the scene plays.
  void WireGestures(bool subscribe);
  void OnSceneTap(const TapGesture& gesture);
  void OnSceneSwipe(const SwipeGesture& gesture);
  void OnSceneDrag(const DragGesture& gesture);
  void OnSceneTwoFingerDrag(const DragGesture& gesture);
  void OnScenePinch(const PinchGesture& gesture);
  void OnScenePress(const FingerDownEvent& event);
  // Admits a continuous gesture's phase; answers whether to hand it on.
  bool AdmitPhase(ZuliGestureType gesture, GesturePhase phase, Vec2 position);

  void StepEntering();
  void StepExiting();
  Routine MarkElement(SceneElementType element, bool pShow);

  Ref<const Tracked> mMainControllerLife;
  bool mIsSceneRetained = false;
  bool mIsSceneResumed = false;
  // An end of play asked before play started.
  bool mPlayEndIsPending = false;
};

constexpr ZuliSceneManagerBase::SceneElementType operator|(ZuliSceneManagerBase::SceneElementType a,
                                                           ZuliSceneManagerBase::SceneElementType b) {
  return static_cast<ZuliSceneManagerBase::SceneElementType>(static_cast<int>(a) | static_cast<int>(b));
}
inline ZuliSceneManagerBase::SceneElementType& operator|=(ZuliSceneManagerBase::SceneElementType& a,
                                                          ZuliSceneManagerBase::SceneElementType b) {
  return a = a | b;
}

}  // namespace glimmora
