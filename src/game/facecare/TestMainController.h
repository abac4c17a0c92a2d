#pragma once

#include <memory>
#include <vector>

#include "ZuliCommon/MakeupSalon/ZuliMakeupPaintKit.h"
#include "ZuliCommon/SceneManagement/IZuliSceneManagerController.h"
#include "ZuliCommon/SceneManagement/ZuliSceneManagerBase.h"

namespace glimmora {

class Field;
class MeshCollider;
class TestMakeupScene;

// The make-up test bench that paints through the scene framework's taps and drags: it stands in for the game's main
// controller, makes a scene manager of its own and binds a kit to its target. Its steps come from its level.
class TestMainController final : public Component, public IZuliSceneManagerController {
 public:
  struct MakeupStepData {
    std::string stepName;
    int layerId = 0;
    std::shared_ptr<Texture> brushMask;
    std::shared_ptr<Texture> paintMask;
    std::shared_ptr<Texture> patternMask;
    ZuliMakeupPattern::FillMode patternFillMode = ZuliMakeupPattern::FillMode::CanvasArea;
  };

  void Describe(Fields& fields) override;

  // Ignores an index outside the steps.
  void SwitchMakeupStep(int index);
  int CurrentStepIndex() const { return mCurrMakeupStepIndex; }
  ZuliCommon::MakeupSalon::ZuliMakeupPaintKit* MakeupKit() const { return mMakeupKit.get(); }
  static bool IsInsideUI(Vec2 screenPoint);

  void OnSceneWillEnter(ZuliSceneManagerBase& /*scene*/) override {}
  void OnSceneDidEnter(ZuliSceneManagerBase& /*scene*/) override {}
  void OnSceneWillExit(ZuliSceneManagerBase& /*scene*/) override {}
  void OnSceneDidExit(ZuliSceneManagerBase& /*scene*/) override {}
  Ref<TapRecognizer> GestureTapRecognizer() override { return mTapRecognizer; }
  Ref<DragRecognizer> GestureDragRecognizer() override { return mDragRecognizer; }
  Ref<PinchRecognizer> GesturePinchRecognizer() override { return mPinchRecognizer; }
  Ref<SwipeRecognizer> GestureSwipeRecognizer() override { return mSwipeRecognizer; }
  Ref<DragRecognizer> GestureTwoFingerDragRecognizer() override { return mTwoFingerDragRecognizer; }
  Ref<FingerDownDetector> GestureFingerDownRecognizer() override { return nullptr; }
  Ref<Transform> SceneContentRootTrans() override;
  Ref<Transform> SceneBackgroundRootTrans() override { return nullptr; }
  Ref<Transform> SceneUIRootTrans() override { return nullptr; }
  Ref<Camera> SceneMainCamera() override;
  bool IsReadyForSceneInit() override { return true; }
  bool IsReadyForScenePlay() override { return true; }
  bool IsReadyForSceneExit() override { return true; }
  bool MusicIsOn() override;
  void SetMusicIsOn(bool on) override;

  Ref<SceneObject> sceneContentRootTrans;
  Ref<SceneObject> makeupTarget;
  std::vector<MakeupStepData> makeupStepDatas;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnOverlay() override;

 private:
  std::unique_ptr<ZuliCommon::MakeupSalon::ZuliMakeupPaintKit> mMakeupKit;
  int mCurrMakeupStepIndex = 0;
  Ref<TapRecognizer> mTapRecognizer;
  Ref<DragRecognizer> mDragRecognizer;
  Ref<DragRecognizer> mTwoFingerDragRecognizer;
  Ref<PinchRecognizer> mPinchRecognizer;
  Ref<SwipeRecognizer> mSwipeRecognizer;
};

// The bench's scene: a tap on the target paints one stamp, a drag that starts on it paints a stroke, and a drag
// that starts beside it turns the content root.
class TestMakeupScene final : public ZuliSceneManagerBase {
 public:
  void SetMainController(IZuliSceneManagerController* controller) override;
  void SetMakeupKit(ZuliCommon::MakeupSalon::ZuliMakeupPaintKit* kit) { mMakeupKit = kit; }
  ZuliCommon::MakeupSalon::ZuliMakeupPaintKit* MakeupKit() const { return mMakeupKit; }

 protected:
  void Clean() override { ZuliSceneManagerBase::Clean(); }
  void InitSceneGestureTypes() override;
  void InitSceneGestureMaps() override;
  bool ProcessSceneTapAfterBase(const TapGesture& gesture) override;
  bool ProcessSceneDragAfterBase(const DragGesture& gesture) override;

 private:
  // The texture coordinate where the camera's ray through the point hits the kit's target; none elsewhere.
  std::optional<Vec2> HitOnTarget(Vec2 screenPoint) const;

  TestMainController* mGameController = nullptr;
  ZuliCommon::MakeupSalon::ZuliMakeupPaintKit* mMakeupKit = nullptr;
  bool mIsMakeuping = false;
  bool mIsDraging = false;
};

// The bench target's mesh collider, made of its mesh when the target has none.
Ref<MeshCollider> BenchTargetCollider(SceneObject& target);

// Reads a bench level's list of paint steps.
std::vector<TestMainController::MakeupStepData> ReadBenchSteps(const Field& field);

}  // namespace glimmora
