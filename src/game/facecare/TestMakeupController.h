#pragma once

#include <memory>
#include <vector>

#include "ZuliCommon/MakeupSalon/ZuliMakeupPaintKit.h"
#include "engine/core/Component.h"

namespace glimmora {

class Material;
class MeshCollider;
class ZuliMakeupShowerhead;
struct FingerMotionEvent;

// The make-up test bench that paints with the raw finger, on a target with a mesh collider. It adds an erase mode
// that a spray rinses the mask off with, a turntable for the character and a reset of the current layer.
class TestMakeupController final : public Component {
 public:
  enum class MakeupStepType { Mask, EyeBrow, EyeShadow, EyeLine, LipStick, LipGloss, Rouge };

  struct MakeupStepData {
    MakeupStepType stepType = MakeupStepType::Mask;
    std::string stepName;
    int layerId = 0;
    std::shared_ptr<Texture> brushMask;
    std::shared_ptr<Texture> eraseMask;
    std::shared_ptr<Texture> canvasMask;
    std::shared_ptr<Texture> patternMask;
    ZuliMakeupPattern::FillMode patternFillMode = ZuliMakeupPattern::FillMode::CanvasArea;
  };

  // The eye steps see through the lashes.
  static constexpr float kSeeThroughLashAlpha = 0.3f;

  void Describe(Fields& fields) override;

  void SwitchMakeupStep(int index);
  void SwitchEraseMode(bool erase);
  ZuliCommon::MakeupSalon::ZuliMakeupPaintKit* MakeupKit() const { return mMakeupKit.get(); }
  int CurrentStepIndex() const { return mCurrMakeupStepIndex; }
  bool IsMaking() const { return mIsMaking; }

  Ref<SceneObject> makeupTarget;
  std::vector<MakeupStepData> makeupStepDatas;
  Ref<SceneObject> eyeLash;
  Ref<SceneObject> characterRootTrans;
  Ref<ZuliMakeupShowerhead> showerhead;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnOverlay() override;

 private:
  const MakeupStepData* CurrentStep() const;
  bool IsMaskStep() const;
  void HandleOnFinger(const FingerMotionEvent& event);
  void MoveShowerhead(const Ray& ray) const;
  void OnShowerCollision(Bounds box);
  void SetShowerBound(bool bound);
  void SetRotation(float angle);

  std::unique_ptr<ZuliCommon::MakeupSalon::ZuliMakeupPaintKit> mMakeupKit;
  int mCurrMakeupStepIndex = 0;
  Ref<MeshCollider> mTargetCollider;
  bool mIsMaking = false;
  std::shared_ptr<Material> eyeLashMaterial;
  float mCharacterRotationAngle = 0;
  bool mShowerBound = false;
};

// Plays its object's particles while the screen is touched.
class PerfumeTest final : public Component {
 protected:
  void OnFrame() override;
};

}  // namespace glimmora
