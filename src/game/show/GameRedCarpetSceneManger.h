#pragma once

#include <array>
#include <vector>

#include "game/shell/GameSceneManagerBase.h"
#include "game/show/GameSceneContentInteraction.h"
#include "game/show/GameSceneStartPose.h"

namespace glimmora {

class Animation;
class Atlas;
class AudioSource;
class GameColorfulFireworkPlayer;
class GameData;
class GameScreenshotCapture;
class NavigationAgent;
class ZuliRoleIdleAnimationPlayer;
class ZuliRoleIdleAnimPlayerData;
class ZuliSceneObjectShadow;

namespace ZuliCommon::DressOrganization {
class ZuliDressController;
}

// The red carpet: the limousine's arrival under a flying camera, then a free walk on which the player taps markers,
// the heroine walks to them and the stations there play and score. The arrow's marker leads to the award contest.
//
// Its flow is here and in GameRedCarpetSceneMangerPlay.cpp (the arrival, walks, taps, drags, buttons, the photo).
// The stations (GameRedCarpetStation.h) call back through the public members. When play ends, every routine of the
// scene and of its stations stops and gives back the camera, the heroine and the screen mask.
class GameRedCarpetSceneManger final : public GameSceneManagerBase {
 public:
  enum class PlayStatus : std::int32_t { None, EnterFlow, FreeWalk, SwitchMode, SignFlow };

  static constexpr int kMarkerCount = 3;
  static constexpr LayerMask kMarkerLayers = 0x3000;

  // The registered manager, or null.
  static Ref<GameRedCarpetSceneManger> SharedRedCarpetSceneController();

  bool IsPlaying() const { return mPlayStatus != PlayStatus::None; }
  bool InteractionIsProcessing() const { return mInteractionIsProcessing; }
  bool IsScreenshotCapturing() const { return mIsScreenshotCapturing; }
  int ExclamationIndex() const { return mExclamationIndex; }

  // What the stations use
  GameRedCarpetExclamationType mCurExclamationType = GameRedCarpetExclamationType::None;
  Ref<GameSceneContentInteractionDatas> mCurInteractionData;
  float mRemainingDistanceValue = 0;
  bool mIsDragPenFinished = false;
  void StartInteraction(const Ref<SceneObject>& pObj);
  // Gives back an interaction that a station began and did not play, when no other station will end it.
  void EndUnplayedInteraction() { mInteractionIsProcessing = false; }
  void StopNavMeshAgent();
  void ResetNavMeshAgent(bool pIsWallSign);
  void TakePhotoProgress(bool isSave);
  void GoToAwardScene();
  // Sets the heroine's idle set; one without a clip lets her ease into standing.
  void GiveIdleSet(const std::shared_ptr<ZuliRoleIdleAnimPlayerData>& set, bool isSpecial);

  void SetMainController(IZuliSceneManagerController* controller) override;
  void PlayEnd() override;
  bool ProcessBackEvent() override;
  bool AllowUITouch() override { return true; }
  void Describe(Fields& fields) override;

  std::string sceneLevelName = "RedCarpet";
  std::string photoFlasherResourceName = "photo_flashers";
  std::string screenshotCaptureTemplateName = "common_screenshot_capture";
  std::string mPhotoFlasherAudioResName = "1.4";
  std::string mTapArrawAudioResName = "2.1";
  std::string mCharacterWaveAudioResName = "3.1";
  std::shared_ptr<Template> mTapArrawEffectTemplate;
  std::shared_ptr<Template> mTapExcalationEffectTemplate;

 protected:
  void Init() override;
  void Clean() override;
  void InitSceneElementTypes() override;
  void ProcessWhenSceneInited() override;
  void RecordInitSceneInfos() override;
  void ResumeInitSceneInfos() override;
  bool IsSceneReadyForInitialization() override;
  void InitUI() override;
  void CleanUI() override;
  void InitContent() override;
  void CleanContent() override;
  void PlayUpdate() override;
  void InitSceneGestureTypes() override;
  bool AllowSceneTouch() override;
  bool ProcessSceneTapAfterBase(const TapGesture& gesture) override;
  bool ProcessSceneDragAfterBase(const DragGesture& gesture) override;
  bool ProcessButtonClick(const IGameUIButtonIdentifier& button) override;

 private:
  void ReleaseUIAtlas();
  void TakeRegistry();
  void SetUpHeroine();
  void PlaceCamera(Vec3 localPosition, Vec3 localEuler);

  // The arrival and the walk, in GameRedCarpetSceneMangerPlay.cpp
  Routine SwitchToEnterFlowMode();
  Routine StartFlasher();
  Routine SwitchToFreeWalkMode();
  Routine TapInteraction(Ref<GameSceneContentInteractionDatas> pInterActionData);
  // The billboard's store page, behind the parental gate when it is on; the billboard waits while the gate shows.
  Routine ShowAd();
  void TapInteractionProgress(const Ref<GameSceneContentInteractionDatas>& pActionData);
  void MoveCharacterRootToPosition(Vec3 pPos);
  void PlayAnimFlowAudio(const std::string& pAudioResName, bool pIsLooped, bool pIsOnece);
  void StopFlasher();
  void OnScreenshotProcessFinished();
  // Ends every routine of the scene and of its stations, and puts back what they moved.
  void StopAllFlows();

  PlayStatus mPlayStatus = PlayStatus::None;
  GameData* mData = nullptr;
  Ref<Transform> mCharacterRootTrans;
  Ref<Transform> mCharacterTrans;
  Ref<Transform> mSceneRootTrans;
  Ref<ZuliSceneObjectShadow> mCharacterShadow;
  Ref<ZuliRoleIdleAnimationPlayer> mCharacterAnimationPlayer;
  Ref<ZuliCommon::DressOrganization::ZuliDressController> mDressController;
  GameSceneStartPose mStartPose;
  Ref<NavigationAgent> mCharacterRootAgent;
  bool mCharacterIsWalking = false;
  Ref<SceneObject> mEnvironmentRootObj;
  bool mInteractionIsProcessing = false;
  std::vector<Ref<GameSceneContentInteraction>> mSceneInteractions;
  Ref<SceneObject> mPhotoFlasherObject;
  Ref<GameScreenshotCapture> mGameScreenshotCapture;
  bool mIsScreenshotCapturing = false;
  Quat mFreeWalkRotation = kNoRotation;
  Ref<SceneObject> mCameraMoveParent;
  Ref<SceneObject> mCameraFocus;
  Ref<SceneObject> mCar;
  Ref<Transform> mCurDragedTempTrans;
  float mTempDragPosX = 0;
  float mTempDragPosY = 0;
  float mTempDragPosZ = 0;
  std::vector<Ref<GameColorfulFireworkPlayer>> mGameColorfulFireworkPlayers;
  Ref<SceneObject> mArrawObj;
  Ref<SceneObject> mSignWallObj;
  std::array<Ref<SceneObject>, kMarkerCount> mExclamationObjs{};
  std::shared_ptr<Atlas> mInsAtlas;
  int mExclamationIndex = 0;
  bool mIsCanFlasher = false;

  RunningRoutine mEnterFlow;
  RunningRoutine mFreeWalkSwitch;
  RunningRoutine mTapInteraction;
  bool mMaskIsFading = false;
};

// The pen's next local position for a drag of (dx, dy) pixels, kept inside its box; pure so that a test can walk it.
Vec3 DraggedPenPosition(Vec3 position, Vec2 move);
// The pen has reached the fan's sheet.
bool PenDragIsFinished(Vec3 position);

}  // namespace glimmora
