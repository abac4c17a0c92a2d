#pragma once

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ZuliCommon/SceneManagement/ZuliGestureType.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimPlayerData.h"
#include "ZuliCommon/SceneManagement/ZuliSceneRoleAnimFlowClipInfo.h"
#include "game/shell/GameBgMusicContentInfo.h"
#include "game/shell/GameSceneId.h"

namespace glimmora {

class Texture;

enum class GameDressMainCategory { Non, Dressup, Makeup, Skins, Spa };

// clang-format off
enum class GameDressSubCategory {
  Non, Tops, Dress, Pants, Skirt, Stockings, Shoes, Hair, Necklace, Earrings, Package, Scarf, Skin, Hat, Glasses,
  foundation, eyeshadow, eyeline, eyelash, eyebrows_shap, eyebrows_effect, lipstick, lip_gloss, pupil, rouge,
  facepainting, ball_pen, cleanser, concealer, cotton_bud, mask, perfume, picker, steam, cuke,
};
// clang-format on

enum class GameRedCarpetFlowClipType {
  None,
  RedCarpet_CarEnter,
  RedCarpet_OpenDoor,
  RedCarpet_GotoffCar,
  RedCarpet_CloseDoor,
  RedCarpet_ShowPose,
  WallSignIn,
  WallSigning,
};

// The game's one data object: every table of the game, built in code by `Init`, the popularity that a run earns, the
// stored record and a few slots of run state that scenes fill. Tables are read-only after `Init`; records handed out
// are shared, so an idle set carries its play state to whoever is given it next.
class GameData {
 public:
  using IdleAnimSet = std::shared_ptr<ZuliRoleIdleAnimPlayerData>;
  using IdleAnimList = std::vector<ZuliRoleIdleAnim>;
  using SubCategoryNames = tsl::ordered_map<GameDressSubCategory, std::string>;
  using FlowSequences = std::vector<std::vector<ZuliSceneRoleAnimFlowClipInfo>>;

  static constexpr int RECORD_VERSION = 1;  // NOLINT(readability-identifier-naming)
  static constexpr int kPimpleCount = 10;
  static constexpr int kSliderCount = 8;
  static constexpr float kSliderDefault = 0.5f;

  // The world's one instance, made at first use.
  static GameData& SharedData();

  GameData();

  // Builds every table, registers the wardrobe's settings and loads the record. Once in a run.
  void Init();

  // Music
  std::shared_ptr<const GameBgMusicContentInfo> BgMusicResourceName(GameBgMusicType pMusicType) const;

  // Characters
  static std::string CharacterRootBoneName() { return "character"; }
  const IdleAnimSet& CharacterDressPoseAnimPlayerData() const { return mCharacterDressPoseAnimPlayerData; }
  const IdleAnimSet& CharacterMakeupPoseAnimPlayerData() const { return mCharacterMakeupPoseAnimPlayerData; }
  const IdleAnimSet& CharacterSpaEyeAnimPlayerData() const { return mCharacterSpaEyeAnimPlayerData; }
  const IdleAnimSet& CharacterPhotoPoseAnimPlayerData() const { return mCharacterPhotoPoseAnimPlayerData; }
  const IdleAnimSet& CharacterFreeWalkAnimPlayerData() const { return mCharacterFreeWalkAnimPlayerData; }
  const IdleAnimSet& CharacterRedCarpetAnimPlayerData() const { return mCharacterRedCarpetAnimPlayerData; }
  const IdleAnimSet& CharacterRedCarpetOneByOnePlayerData() const { return mCharacterRedCarpetPoseOneByOneData; }
  const IdleAnimSet& CharacterRedCarpetGetOffData() const { return mCharacterRedCarpetGetOffData; }
  const IdleAnimSet& CharacterCupIdelAnimPlayerData() const { return mCharacterCupIdelAnimPlayerData; }
  const IdleAnimSet& CharacterCupPoseAnimPlayerData() const { return mCharacterCupPoseAnimPlayerData; }
  const IdleAnimSet& CharacterCupAwardPlayerData() const { return mCharacterCupAwardAnimPlayerData; }
  const IdleAnimSet& CharacterCupLosePlayerData() const { return mCharacterCupLoseAnimPlayerData; }
  const IdleAnimSet& FansSignInAnimPlayerData() const { return mFansSignInAnimPlayerData; }
  const IdleAnimSet& FansSigningAnimPlayerData() const { return mFansSigningAnimPlayerData; }
  const std::vector<std::string>& CharacterNpcNames() const { return mCharacterNpcNames; }

  // Dress UI: the categories of each step group, and the sets they belong to. Empty names are in no set.
  const SubCategoryNames* DressUISubCategoryInfos(GameDressMainCategory pMainCategory) const;
  const std::vector<GameDressMainCategory>& DressCategoryStepOrders() const { return mDressCategoryStepOrders; }
  bool DressUICategoryAllowCleaned(const std::string& pUICategoryName) const;
  bool DressUICategoryAllowMakeup(const std::string& pUICategoryName) const;
  bool DressUICategoryAllowOnceMakeup(const std::string& pUICategoryName) const;
  bool DressUICategoryMakeupEaseMode(const std::string& pUICategoryName) const;
  // 0 for the empty name and for a name outside the table.
  int GetDressMakeUpIndex(const std::string& pUICategoryName) const;
  // Empty for the empty name and for a name outside the table.
  std::string GetDressMakeUpPropName(const std::string& pUICategoryName) const;
  bool GetDressSupportChangeColor(const std::string& pUICategoryName) const;
  std::string GetDressColorSliderPalette(const std::string& pUICategoryName) const;
  // From the first group that holds it; empty when none does.
  std::string GetCategoryName(GameDressSubCategory pSubCategory) const;

  // Red carpet
  static std::string RedCarpetCarRootBoneName() { return "limo_002"; }
  static std::string RedCarpetInitCameraFollowPath() { return "camera_motion_1_CarEnter"; }
  static std::string RedCarpetInitCameraFocusPath() { return "camera_focus_1_CarEnter"; }
  // Null for a type without flows.
  const FlowSequences* AvailabelRoleAnimFlowClipInfos(GameRedCarpetFlowClipType pClipType) const;

  // Popularity: each spa tool, make-up category and red-carpet station scores once in a run.
  void AddPopularValue(GameSceneId pSceneId, const std::string& pUICategoryName);
  void AddRedCarpetPopularValue(const std::string& pInteractionName, int pPopularValue);
  // The dress-up score follows the outfit: one catalogue category name for each worn item.
  void UpdateDressPopularValue(const std::vector<std::string>& pDressCategorys);
  int GetScenePopularValue(GameSceneId pSceneId) const;
  int TotalPopularValues() const;

  // The stored record
  void LoadRecord();
  // Writes out what the store holds.
  void SaveRecord();
  bool RecordVersionIsChanged() const { return mLoadedRecordVersion != RECORD_VERSION; }
  bool RecordIsNewInstalled() const { return mLoadedRecordVersion < 0; }
  int LoadedRecordVersion() const { return mLoadedRecordVersion; }
  // The hint flags of each scene's gestures, written out with the next save.
  void GestureIconUsed(GameSceneId pSceneId, ZuliGestureType pGestureType);
  bool GestureIconIsUsed(GameSceneId pSceneId, ZuliGestureType pGestureType) const;
  static std::string GestureIconKey(GameSceneId pSceneId, ZuliGestureType pGestureType);

  // Clips that scenes play directly
  ZuliRoleIdleAnim mCharacterBasicIdleAnimData;
  ZuliRoleIdleAnim mCharacterMakeupIdleAnimData;
  ZuliRoleIdleAnim mCharacterWalkAnimData;
  ZuliRoleIdleAnim mCharacterAwardAnimData;
  ZuliRoleIdleAnim mCharacterBow;
  ZuliRoleIdleAnim mCharacterReBow;
  ZuliRoleIdleAnim mCharacterLookUp;
  ZuliRoleIdleAnim mCharacterReLookUp;
  ZuliRoleIdleAnim mCharacterClosedEyes;
  ZuliRoleIdleAnim mCharacterOpenEyes;
  ZuliRoleIdleAnim mCharacterPain;
  ZuliRoleIdleAnim mCharacterSmell;
  ZuliRoleIdleAnim mCharacterLeftORRight;
  ZuliRoleIdleAnim mCharacterOpenEyeAfterSteam;
  ZuliRoleIdleAnim mCharacterCloseEyeAfterSteam;

  // The spa's pimples: texture coordinates (u, v) on the face, and whether each may be wiped away yet.
  std::array<std::array<float, 2>, kPimpleCount> mRandPimplePos{};
  std::array<bool, kPimpleCount> mIsCanEaserPimple{};
  // Analytics names; empty for scenes without a timed event.
  tsl::ordered_map<GameSceneId, std::string> mSceneName;
  // The character room's sliders, kept for the run.
  std::array<float, kSliderCount> mUisliderValue{};
  IdleAnimSet mCharacterCupIdelAnimPlayerData;
  IdleAnimSet mCharacterCupPoseAnimPlayerData;
  std::vector<std::string> mCharacterNpcNames;

  // Run state that scenes fill
  std::shared_ptr<Texture> mMakeupTexture;
  float mInterstitialsFinishedTime = 0;

 private:
  using NameSet = tsl::ordered_set<std::string>;

  void InitMusic();
  void InitCharacterClips();
  void InitCharacterSets();
  void InitPimplesAndSceneNames();
  void InitDressCategories();
  void InitDressCategorySets();
  void InitPopularity();
  void RegisterWardrobeConfiguration() const;
  void InitRedCarpetFlows();
  void InitNpcNames();

  static bool Contains(const NameSet& set, const std::string& name) { return !name.empty() && set.contains(name); }

  tsl::ordered_map<GameBgMusicType, std::vector<std::shared_ptr<const GameBgMusicContentInfo>>> mBgMusicResNamess;

  IdleAnimList mCharacterDressPoseAnimDatas;
  IdleAnimList mCharacterMakeupPoseAnimDatas;
  IdleAnimList mCharacterSpaEyePoseAnimDatas;
  IdleAnimList mCharacterCarpetPoseAnimDatas;
  IdleAnimList mCharacterGetOffAnimDatas;
  IdleAnimList mCharacterPhotoPoseAnimDatas;
  IdleAnimList mCharacterLoseAnimDatas;

  IdleAnimSet mCharacterDressPoseAnimPlayerData;
  IdleAnimSet mCharacterMakeupPoseAnimPlayerData;
  IdleAnimSet mCharacterSpaEyeAnimPlayerData;
  IdleAnimSet mCharacterPhotoPoseAnimPlayerData;
  IdleAnimSet mCharacterFreeWalkAnimPlayerData;
  IdleAnimSet mCharacterRedCarpetAnimPlayerData;
  IdleAnimSet mCharacterRedCarpetPoseOneByOneData;
  IdleAnimSet mCharacterRedCarpetGetOffData;
  IdleAnimSet mCharacterCupAwardAnimPlayerData;
  IdleAnimSet mCharacterCupLoseAnimPlayerData;
  IdleAnimSet mFansSignInAnimPlayerData;
  IdleAnimSet mFansSigningAnimPlayerData;

  tsl::ordered_map<GameDressMainCategory, SubCategoryNames> mDressCategoryStepInfos;
  std::vector<GameDressMainCategory> mDressCategoryStepOrders;
  NameSet mDressAllowCleanUICategories;
  NameSet mDressAllowMakuupCategories;
  NameSet mDressOnceMakeUpCategories;
  NameSet mDressMakeUpEaseMode;
  tsl::ordered_map<std::string, int> mDressMakeUpIndex;
  tsl::ordered_map<std::string, std::string> mDressMakeUpPropName;
  std::vector<std::string> mDressSupportChangeColorCategories;
  std::string mDressColorSliderDefaultPalette;
  tsl::ordered_map<std::string, std::string> mDressColorSliderPalettes;

  tsl::ordered_map<GameRedCarpetFlowClipType, FlowSequences> mSceneAnimFlowInfos;

  tsl::ordered_map<GameSceneId, int> mScenePopularValues;
  tsl::ordered_map<std::string, bool> mDressAddPopularValueCategories;
  tsl::ordered_map<std::string, int> mDressCategoryPopularValue;

  std::string mRecordVersionKey;
  int mLoadedRecordVersion = -1;
};

}  // namespace glimmora
