#pragma once

#include <memory>
#include <string>

#include "game/dress/GameBackdropEdges.h"
#include "game/shell/GameSceneManagerBase.h"

namespace glimmora {

class Atlas;
class GameData;

namespace ZuliCommon::DressOrganization {
class ZuliDressAssetManager;
class ZuliDressController;
}  // namespace ZuliCommon::DressOrganization

// What the spa and the make-up table share: the heroine close up before a background picture whose edges stay in
// view, the wardrobe's controller and store, the device's UI atlas, and a scene that is built only once her basic
// outfit is ready.
class GameFaceCareSceneManager : public GameSceneManagerBase {
 public:
  void SetMainController(IZuliSceneManagerController* controller) override;
  void Describe(Fields& fields) override;

  std::string backgroundResourceName;
  std::string needMatchedUIAtlasResourceName = "uiatlas_makeup_makeup";

 protected:
  // Where her root stands, and how large, while nothing is in close-up.
  static constexpr Vec3 kCharacterRootPlace{0.13f, -3.2f, 0};
  static constexpr Vec3 kCharacterRootScale{6, 6, 6};

  explicit GameFaceCareSceneManager(std::string background);

  void Init() override;
  bool IsSceneReadyForInitialization() override;
  void InitSceneElementTypes() override;
  void InitSceneGestureMaps() override;
  void InitBackgroundDistance() override;
  void InitBackground() override;
  void CleanBackground() override;
  bool ProcessScenePinchAfterBase(const PinchGesture& gesture) override;

  // Names the UI root and gives its sprites that have no atlas the device's one.
  void PrepareUIRoot(const std::string& name);
  // Keeps the background's edge lines in view after her root moved.
  void FitToBackgroundEdges();
  // Whether a ray from the main camera through the screen point hits one of the object's own colliders.
  bool HitsObject(const Ref<SceneObject>& object, Vec2 screenPosition) const;
  // Depth first, the object itself included.
  static Ref<SceneObject> FirstWithMorphs(SceneObject& root);

  GameData* mData = nullptr;
  Ref<ZuliCommon::DressOrganization::ZuliDressController> mDressController;
  ZuliCommon::DressOrganization::ZuliDressAssetManager* mDressAssetManager = nullptr;
  Ref<Transform> mCharacterRootTrans;
  Ref<Transform> mCharacterTrans;
  Ref<Transform> mPropRootTrans;
  GameBackdropEdges mBackgroundEdges;
  std::shared_ptr<Atlas> mNeedMatchedUIAtlas;
};

}  // namespace glimmora
