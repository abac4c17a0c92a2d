#pragma once

#include "game/show/GameRedCarpetStation.h"

namespace glimmora {

class Collider;
class Renderer;
class ZuliSceneRoleAnimationFlowController;

// The photo call: a random pose before the photographers, their flashes and an automatic photo. +5.
class GameSceneContentInteractionPlayRedCarpetRandomPose final : public GameRedCarpetStation {
 public:
  void Describe(Fields& fields) override;

  Vec3 cameraFocusOffset = kZero;
  std::string mhotoFlasherResourceName = "photo_flashers_onces";
  std::string mPhotoAreaName;

 protected:
  Routine Perform() override;

 private:
  Ref<Transform> mCameraTempPos;
};

// The fans' autographs: the player drags a fan's pen to her sheet, and the signature is written. +5.
class GameSceneContentInteractionFansSign final : public GameRedCarpetStation {
 public:
  static constexpr Vec3 kPenEndPosition{-0.00237f, -0.000658f, 0.02784f};
  static constexpr Vec3 kPenEndEuler{-58.935f, -41.226f, 36.83797f};

  void Describe(Fields& fields) override;
  void CleanRes() override { fansSignTemplate = nullptr; }

  std::shared_ptr<Template> fansSignTemplate;
  Vec3 cameraPos = kZero;
  Vec3 cameraFocusPos = kZero;
  std::string mSignName;

 protected:
  Routine Perform() override;
  float PauseBeforeWalkCheck() const override { return 0.1f; }

 private:
  static void SetColliderEnabled(const Ref<Collider>& collider, bool enabled);
};

// The signing wall: the heroine signs the sponsor wall in two scripted flows while photographers flash. +12.
class GameSceneContentInteractionWallSign final : public GameRedCarpetStation {
 public:
  void Describe(Fields& fields) override;
  void CleanRes() override;
  void Abort() override;
  void OnAnimFlowEnd() { mAnimFlowIsPlaying = false; }

  std::string penBindBoneName =
      "character/character Pelvis/character Spine/character Spine1/character Neck/character R Clavicle/"
      "character R UpperArm/character R Forearm/character R Hand";
  std::shared_ptr<Template> penTemplate;
  std::shared_ptr<Template> signingTemplate;
  std::string mFlasherResName = "photo_flashers_onces";
  std::string mWallSignName;
  Ref<SceneObject> mExcalationObj;

 protected:
  Routine Perform() override;
  bool IsWallSign() const override { return true; }

 private:
  // Plays one flow drawn from the type's sequences and answers at once; `mAnimFlowIsPlaying` tells its end.
  void PlayFlow(int type);
  Ref<Transform> PenBone() const;

  Ref<ZuliSceneRoleAnimationFlowController> mFlow;
  bool mAnimFlowIsPlaying = false;
};

}  // namespace glimmora
