#pragma once

#include <array>
#include <memory>
#include <string>

#include "ZuliCommon/SceneManagement/ZuliSceneRoleAnimationFlowController.h"
#include "game/shell/GameSceneManagerBase.h"
#include "game/show/GameCupIntroRows.h"
#include "game/show/GameCupLane.h"
#include "game/show/GameCupResultsBoard.h"
#include "game/show/GameCupRules.h"
#include "game/show/GameSceneStartPose.h"

namespace glimmora {

class Atlas;
class GameData;
class Label;
class Renderer;
class SkinnedMeshRenderer;
class Slider;
class Sprite;
class TextureWidget;
class ZuliRoleIdleAnimationPlayer;
class ZuliRoleIdleAnimPlayerData;

namespace ZuliCommon::DressOrganization {
class ZuliDressController;
}

// The award contest: the heroine between two randomly dressed rivals on a stage. An intro shows the three
// contestants' popularity, a 30-second tap game decides the scores, a board ranks them with stars, and the winner
// gets the trophy before the game goes back to the map. The scene keeps the flow; the intro's rows, the lane and the
// board are collaborators, and the rules are plain functions.
class GameCupSceneManager final : public GameSceneManagerBase {
 public:
  enum class PlayStatus : std::int32_t { None, AnimFlow, GameFlow, StateFlow, SwitchMode };

  static constexpr int kPlayer = 0;
  static constexpr int kFirstRival = 1;
  static constexpr int kSecondRival = 2;

  // The running contest, or null.
  static Ref<GameCupSceneManager> SharedCupSceneController();

  void SetMainController(IZuliSceneManagerController* controller) override;
  bool ProcessBackEvent() override;
  void PlayEnd() override;
  void Describe(Fields& fields) override;

  PlayStatus Status() const { return mPlayStatus; }
  float SignsMoveSpeed() const { return mSignsMoveSpeed; }
  const GameCupRules::Scores& Scores() const { return mCharacterScoreValues; }
  const GameCupRules::Scores& StartingScores() const { return mCharacterTempScoreValues; }
  const std::array<std::string, 3>& Names() const { return mCharacterNames; }
  int MaxScoreIndex() const { return mMaxScoreIndex; }
  int GameTimeValue() const { return mGameTimeValue; }
  bool IsCanClickAgain() const { return mIsCanClickAgain; }
  const Ref<SceneObject>& Rival(int index) const { return mRivals.at(index - 1); }

  // Appends a sign to the queue; nothing before the queue exists.
  void SetSignQueue(const Ref<GameMusicSignController>& sign);
  // The centre tap on the remembered sign, while the game runs.
  void GetTapSignMessage(const Ref<GameMusicSignController>& sign);
  // Scores a tap on a sign of that kind at that place on the lane.
  void CheckPositionAddScore(Vec3 localPosition, std::string_view kind);
  // Finds the leader, moves the crown when it changes and answers the leader's score.
  float GetMaxScoreValue();
  void OnTipClicked();

  // Plays a sound on the heroine's source; every use in the contest plays it once, over what the source plays.
  void PlayAnimFlowAudio(const std::string& clipName, bool looped = false, bool once = true);
  // Grows the object to 1.6 times and back.
  Routine ChangeLabelsScaleEffect(Ref<Transform> target);

  // Scene settings
  std::string cupLevelName = "MusicGame";
  std::shared_ptr<Template> rivalTemplate;
  float mSignsMoveSpeed = 0.8f;
  std::string mAwardReadyGoAudioResName = "1.5";
  std::string mAwardTapSucceedAudioResName = "1.6";
  std::string mAwardRankAppearAudioResName = "1.7";
  std::string mAwardStarAppearAudioResName = "1.8";
  std::string mAwardFailedAudioResName = "1.9";
  std::string mAwardWinAudioResName = "1.10";
  std::string mAwardWinCheerAudioResName = "1.11";
  std::string mAwardScoreAddingAudioResName = "1.12";
  std::string mAwardScoreEndAudioResName = "1.13";
  std::string mAwardTimeCutDownAudioResName = "1.14";
  std::string mAwardTapScoreReduceAudioResName = "1.15";
  std::string mCharacterWinCheerAudioResName = "3.3";
  std::string mCharacterAwardKissAudionResName = "3.8";

 protected:
  void Init() override;
  void Clean() override;
  void InitSceneElementTypes() override;
  void InitSceneGestureTypes() override;
  bool AllowSceneTouch() override { return false; }
  void RecordInitSceneInfos() override;
  void ResumeInitSceneInfos() override;
  void InitContent() override;
  void CleanContent() override;
  void InitUI() override;
  void CleanUI() override;
  void PlayUpdate() override;
  bool ProcessButtonClick(const IGameUIButtonIdentifier& button) override;

 private:
  using IdleSet = std::shared_ptr<ZuliRoleIdleAnimPlayerData>;

  // Set-up, in GameCupSceneManager.cpp
  void InitUiDatas();
  void InitNames();
  void InitStartingScores();
  void WireButtons(bool wire);
  Ref<SkinnedMeshRenderer> FindCurDressedStyleMeshRenderer(const std::string& categoryName) const;
  void HideBag();
  void CleanAssets();
  void CloseTip();
  void GiveSet(int contestant, const IdleSet& set, bool special);
  void GiveAllSet(const IdleSet& set);
  void PlaceCamera(Vec3 position, Vec3 euler);
  void ShowBeam(float x);
  void SetScoreLabels(int contestant);
  void StartAward();
  void StartReplay();

  // The intro, in GameCupSceneManagerIntro.cpp
  Routine CharacterRandomDress();
  Routine DressRival(int index);
  Routine SwitchToAnimFlowMode();
  Routine PresentContestant(int contestant, int previous);
  // One contestant's score rows, from the first one's arrival to the last one's leaving.
  Routine CharacterPropertyLabelsEffect(int contestant);

  // The game, in GameCupSceneManagerGame.cpp
  Routine SwitchToPlayMode();
  Routine BindRolesToCharacterBone();
  void InitCharactersScoreLabelsAndCrown();
  Routine ShowTip();
  Routine GameTimeAutoReduce(int serial);
  Routine StartCreatSign(int serial);
  Routine FirstNPCScoreAuroReduce(int serial) { return RivalScoreAutoAdd(kFirstRival, serial); }
  Routine SeconNPCScoreAuroReduce(int serial) { return RivalScoreAutoAdd(kSecondRival, serial); }
  Routine RivalScoreAutoAdd(int contestant, int serial);
  Routine CharacterScoreAutoCheck(int serial);
  Routine ShowReadyGo();
  bool TimeIsUp() const { return mGameTimeValue <= 0; }
  // Whether the game that started a routine is still the one that runs.
  bool IsGame(int serial) const { return serial == mGameSerial && !TimeIsUp(); }

  // The results, in GameCupSceneManagerResults.cpp
  Routine SwitchToStateFlowMode();
  Routine InitFinalMenuData();
  Routine FinalAwardFlow();

  PlayStatus mPlayStatus = PlayStatus::None;
  GameData* mData = nullptr;
  Ref<Transform> mCharacterRootTrans;
  Ref<Transform> mCharacterTrans;
  Ref<Transform> mSceneRotTrans;
  Ref<ZuliCommon::DressOrganization::ZuliDressController> dressController;
  std::vector<ZuliAnimationFlowRole> mAnimFlowRoles;
  std::array<Ref<ZuliRoleIdleAnimationPlayer>, 3> mCharacterAnimPlayers;
  std::array<Ref<SceneObject>, 2> mRivals;
  GameSceneStartPose mStartPose;

  std::array<Ref<Label>, 3> mCharacterPlayScoreLabels;
  GameCupRules::Scores mCharacterScoreValues{};
  GameCupRules::Scores mCharacterTempScoreValues{};
  GameCupRules::Scores mCharacterSpaScoreValues{};
  GameCupRules::Scores mCharacterMakeUpScoreValues{};
  GameCupRules::Scores mCharacterDressScoreValues{};
  std::array<Ref<Sprite>, 3> mCharacterNameSprites;
  std::array<std::string, 3> mCharacterNames;
  Ref<SceneObject> mGameReadyObj;
  Ref<SceneObject> mGameGoUIObj;
  Ref<TextureWidget> mGameVotingTimeObj;
  Ref<SceneObject> mScoreParentObj;
  Ref<SceneObject> mScoreParentBGObj;
  Ref<SceneObject> mCameraMoveParent;
  Ref<SceneObject> mCameraFocus;
  Ref<SceneObject> mLightBeam;
  Ref<SceneObject> mGameCupObj;
  float mScoreLimit = GameCupRules::kScoreLimit;
  Ref<ParticleSystem> mAddCrownParticle;
  Ref<Transform> mWinnerSpriteTrans;
  Ref<Slider> mGameTimeSlider;
  float mGameTImeLimit = 30;
  Ref<TextureWidget> mTipsObj;
  Ref<SkinnedMeshRenderer> mBags;
  Ref<TextureWidget> mAwardsObj;
  Ref<SceneObject> mTryReplayObj;
  Ref<SceneObject> mFinalOkObj;
  std::vector<Ref<TextureWidget>> mUITextures;
  std::vector<Ref<Label>> mUILabels;
  std::vector<Ref<Sprite>> mUISprites;
  std::shared_ptr<Atlas> mUnlodAtlas;
  bool mIsCameraAnimation = false;
  int mGameTimeValue = 0;
  int mMaxScoreIndex = kPlayer;
  bool mIsStartPlay = false;
  bool mIsCanClickAgain = false;
  int mGameSerial = 0;

  GameCupIntroRows mIntroRows;
  GameCupLane mLane;
  GameCupResultsBoard mBoard;
};

}  // namespace glimmora
