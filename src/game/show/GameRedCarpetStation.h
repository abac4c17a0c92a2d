#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/show/GameSceneContentInteraction.h"

namespace glimmora {

class GameData;
class GameRedCarpetSceneManger;
class Material;
class Template;
class ZuliRoleIdleAnimationPlayer;

// The signature being written: 30 frames of a sheet of 4 columns and 8 rows, one every 1/15 s, stopping on the last.
class SignatureSheet {
 public:
  static constexpr int kColumns = 4;
  static constexpr int kLastStep = 29;
  static constexpr Vec2 kFrameScale{0.25f, 0.125f};
  static constexpr float kFrameSeconds = 1.f / 15;

  // Moves on by a frame's time; answers the texture offset.
  Vec2 Advance(float seconds);
  Vec2 Offset() const { return mOffset; }
  int Step() const { return mStep; }

 private:
  float mTime = 0;
  int mStep = 0;
  int mRowEnd = kColumns;
  float mNextTime = kFrameSeconds;
  Vec2 mOffset{0, 0};
};

// What the three stations of the carpet share: the manager they report to, their kind, the opening steps that
// wait for the walk, the photographers' flashes, the signature sheet, the camera's close-up and its return, and the
// end that hands the walk back. A station runs once the heroine reaches it after its own marker was tapped.
//
// When play ends, `Abort` stops the station where it is and takes away what it made.
class GameRedCarpetStation : public GameSceneContentInteraction {
 public:
  void OnTriggerAreaEnter() override;
  // Stops the station's routines, destroys what it made and gives the heroine back her pose.
  virtual void Abort();
  bool IsFinished() const { return pIsFinished; }

  void Describe(Fields& fields) override;

  GameRedCarpetExclamationType mExType = GameRedCarpetExclamationType::None;
  Vec3 mCharacterPurposePosEurlarAngel = kZero;

 protected:
  void OnWake() override;
  // Waits until the station's own routine has finished, and a frame more.
  Routine ProcessInteraction() override;
  // The station's own scene, after the opening steps.
  virtual Routine Perform() = 0;
  virtual bool IsWallSign() const { return false; }
  virtual float PauseBeforeWalkCheck() const { return 0; }

  // The flashes of the photographers, as a child of the camera; `takePhoto` shoots after the last one.
  Routine Flashes(std::string resourceName, bool takePhoto);
  // Plays the sheet on the material while the test holds.
  Routine PlaySignature(std::shared_ptr<Material> material, std::function<bool()> goesOn);
  static void StartSignature(Material& material);

  // Makes the camera a child of the given parent, noting where it and the heroine's root stand in the world.
  void HoldCamera(const Ref<Transform>& parent);
  // Puts both back and hangs the camera under the heroine's root again.
  void ReturnCamera();
  // The root's heading at the station's end, the finished mark, and the walk handed back.
  void Finish();
  // Ends a station that could not play its scene as if it had: the camera and the heroine come back, and the carpet
  // goes on to the next marker.
  void GiveBack();
  // Something the station made, to go when it is aborted.
  Ref<SceneObject> Own(Ref<SceneObject> object);
  Ref<ZuliRoleIdleAnimationPlayer> HeroinePlayer() const;
  Ref<Transform> CameraTrans() const;

  Ref<GameRedCarpetSceneManger> mRedCarpetSceneController;
  GameData* mData = nullptr;
  bool pIsFinished = false;

 private:
  Routine ProcessInteractionImdiate();
  // The opening steps; answers whether this station goes on.
  Routine Approach(std::shared_ptr<bool> goesOn);

  RunningRoutine mRun;
  std::vector<Ref<SceneObject>> mMade;
  bool mHoldsCamera = false;
  Vec3 mCameraPosition = kZero;
  Quat mCameraRotation = kNoRotation;
  Vec3 mRootPosition = kZero;
  Quat mRootRotation = kNoRotation;
};

}  // namespace glimmora
