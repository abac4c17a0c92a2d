/*
 * Checks the shared game data: its fixed tables of music, categories, poses and red carpet clips,
 * the popularity scores of a run, and the stored record with its version and used hints. Tests
 * reach it through the fixture, which initialises it on first use, so a test that needs its own
 * device or state folder must install that first. Scores build up inside one test, and later
 * expectations count on the calls before them. Records are read back through a second store on the
 * same file to tell what was written from what is only in memory.
 */
#include "ZuliCommon/DressOrganization/ZuliDressAssetManager.h"
#include "ZuliCommon/GlobalCommon/ZuliUIWidgetData.h"
#include "engine/assets/KeyValueStore.h"
#include "game/services/FakeDevice.h"
#include "game/shell/GameData.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using ZuliCommon::DressOrganization::ZuliDressAssetManager;

class GameDataTest : public WorldTest {
 protected:
  // Initialises on the first call only, so repeated calls within a test keep the scores and drawn
  // poses gathered so far. The flag belongs to the fixture, which GoogleTest builds anew for each
  // test.
  GameData& Data() {
    auto& data = GameData::SharedData();
    if (!mInited) data.Init();
    mInited = true;
    return data;
  }

 private:
  bool mInited = false;
};

TEST_F(GameDataTest, EveryMusicSlotHasItsOneTuneAtFullVolume) {
  const std::pair<GameBgMusicType, const char*> slots[] = {
      {GameBgMusicType::MainAndMiniGame, "main_and_mini_game_music_the-frisky-disco"},
      {GameBgMusicType::MapAndHome, "map_and_home_music_weekend-foray"},
      {GameBgMusicType::Spa, "spa_music_the-bright-side"},
      {GameBgMusicType::DressUpAndMakeUpAndStore, "dressup_makeup_and_store_music_fresh-air"},
      {GameBgMusicType::CinemaAndPhotoStudio, "cinema_and_photo_studio_music_the-sultry-lounge"},
      {GameBgMusicType::AwardAnimFlow, "Award_Bg_1"},
      {GameBgMusicType::AwardPlayFlow, "Award_Bg_2"},
  };
  for (const auto& [type, name] : slots) {
    const auto entry = Data().BgMusicResourceName(type);
    ASSERT_TRUE(entry) << name;
    EXPECT_EQ(entry->BgMusicName(), name);
    EXPECT_EQ(entry->BgMusicVolum(), 1.f);
    // Compares the pointers: a repeated lookup hands out the same record, not an equal copy.
    EXPECT_EQ(entry, Data().BgMusicResourceName(type));
  }
  EXPECT_FALSE(Data().BgMusicResourceName(static_cast<GameBgMusicType>(7)));
}

TEST_F(GameDataTest, CategoryLookupsAnswerTheirTables) {
  auto& data = Data();
  EXPECT_EQ(data.GetCategoryName(GameDressSubCategory::Earrings), "earrings");
  // The enum lookup and the lookups by string don't cover the same names: this value has no name
  // here, yet the string "cotton_bud" has makeup rules in the rows below.
  EXPECT_EQ(data.GetCategoryName(GameDressSubCategory::cotton_bud), "");
  EXPECT_EQ(data.GetCategoryName(GameDressSubCategory::foundation), "");
  EXPECT_EQ(data.GetCategoryName(GameDressSubCategory::steam), "steam");
  // A category without a table answers null, not an empty table, so callers have to check before
  // they read it.
  EXPECT_EQ(data.DressUISubCategoryInfos(GameDressMainCategory::Non), nullptr);
  const auto* skins = data.DressUISubCategoryInfos(GameDressMainCategory::Skins);
  ASSERT_NE(skins, nullptr);
  ASSERT_EQ(skins->size(), 1u);
  EXPECT_EQ(skins->begin()->first, GameDressSubCategory::Skin);
  EXPECT_EQ(data.DressUISubCategoryInfos(GameDressMainCategory::Dressup)->size(), 13u);
  EXPECT_EQ(data.DressCategoryStepOrders(), std::vector{GameDressMainCategory::Dressup});

  EXPECT_EQ(data.GetDressColorSliderPalette("hair"), "lumo_dress_up_color_slider_hair");
  // A category without a palette of its own, an empty name and an unknown one all end at the
  // default palette.
  for (const char* name : {"tops", "", "cuke"}) {
    EXPECT_EQ(data.GetDressColorSliderPalette(name), "lumo_dress_up_color_slider_default") << name;
  }
  EXPECT_EQ(data.GetDressMakeUpIndex(""), 0);
  EXPECT_EQ(data.GetDressMakeUpIndex("cleanser"), 5);
  EXPECT_EQ(data.GetDressMakeUpIndex("eyeline"), 4);
  EXPECT_EQ(data.GetDressMakeUpPropName(""), "");
  EXPECT_EQ(data.GetDressMakeUpPropName("rouge"), "Prop/blushbrush");
  EXPECT_EQ(data.GetDressMakeUpPropName("perfume"), "Prop/perfume");

  // The expected answers of four separate lookups for one category name. The flags are
  // independent: "hat" can be cleaned and recoloured, "tops" only recoloured, and "cotton_bud" is
  // makeup that also erases. An empty name gets false from all four.
  struct Row {
    const char* name;
    bool cleaned, makeup, erases, recolours;
  };
  const Row rows[] = {
      {"hat", true, false, false, true},
      {"tops", false, false, false, true},
      {"facepainting", true, false, false, false},
      {"cotton_bud", false, true, true, false},
      {"cleanser", false, true, false, false},
      {"steam", false, false, false, false},
      {"", false, false, false, false},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(data.DressUICategoryAllowCleaned(row.name), row.cleaned) << row.name;
    EXPECT_EQ(data.DressUICategoryAllowMakeup(row.name), row.makeup) << row.name;
    EXPECT_EQ(data.DressUICategoryMakeupEaseMode(row.name), row.erases) << row.name;
    EXPECT_EQ(data.GetDressSupportChangeColor(row.name), row.recolours) << row.name;
    EXPECT_FALSE(data.DressUICategoryAllowOnceMakeup(row.name));
  }
}

TEST_F(GameDataTest, SetsAreSharedSoTheirPoolIsToo) {
  auto& data = Data();
  const auto& first = data.CharacterDressPoseAnimPlayerData();
  ASSERT_EQ(first, data.CharacterDressPoseAnimPlayerData());
  EXPECT_EQ(first->SpecialAnimDatas().size(), 5u);
  EXPECT_EQ(first->BasicAnimData(), nullptr);
  EXPECT_EQ(data.CharacterMakeupPoseAnimPlayerData()->BasicAnimData()->AnimName(), "SPA_008");
  // Drawing a clip takes it out of the pool of those not played yet. The draw goes through one
  // reference and the count through a fresh lookup: 5 clips less 1 leaves 4, which a copied set
  // would not show.
  ASSERT_TRUE(first->NextAnimData(true));
  EXPECT_EQ(data.CharacterDressPoseAnimPlayerData()->NotPlayedAnimDatas().size(), 4u);

  // The photo poses are a list of their own that holds the very same clip records.
  EXPECT_EQ(data.CharacterPhotoPoseAnimPlayerData()->SpecialAnimDatas(), first->SpecialAnimDatas());
  EXPECT_NE(data.CharacterPhotoPoseAnimPlayerData(), first);
  EXPECT_EQ(data.mCharacterPain->AnimAudioData()->AudioResourceName(), "3.7");
  EXPECT_FALSE(data.mCharacterPain->AnimAudioData()->AudioIsLoop());
  EXPECT_EQ(data.mCharacterBasicIdleAnimData, nullptr);
  EXPECT_EQ(data.CharacterCupLosePlayerData()->SpecialAnimDatas().size(), 4u);
}

TEST_F(GameDataTest, TheWardrobeLearnsItsCategoriesEffectsAndPoses) {
  // Called for its side effect: initialising the game data also fills the wardrobe's asset
  // manager, which is all that the rest of the test looks at.
  Data();
  const auto& store = ZuliDressAssetManager::SharedManager();
  EXPECT_TRUE(store.AllAssetDataInited());
  const auto& categories = store.DressUICategoryDatas();
  ASSERT_EQ(categories.size(), 28u);
  const auto& necklace = categories.at("necklace");
  // One wardrobe entry can stand for several categories; the necklace entry covers the earrings
  // too.
  EXPECT_EQ(necklace->Categories, (std::vector<std::string>{"necklace", "earrings"}));
  // The entry holds its button data by a base type, so the cast also checks that the picker got
  // the framed kind of button.
  const auto spa = std::dynamic_pointer_cast<const ZuliCommon::GlobalCommon::ZuliUIFrameSpriteButtonData>(
      categories.at("picker")->UIItemData);
  ASSERT_TRUE(spa);
  EXPECT_EQ(spa->sprite, "lumo_spa_btn_cotton_bud");
  EXPECT_EQ(spa->frameNormalSprite, "lumo_spa_btn_bg");
  EXPECT_EQ(spa->frameSelectedSprite, "spa_on");
  // The same set, not a copy, so a pose drawn through the wardrobe is also gone from the pool that
  // the game data hands out.
  EXPECT_EQ(store.RoleAvailableIdleAnimPlayerData(), GameData::SharedData().CharacterDressPoseAnimPlayerData());
}

TEST_F(GameDataTest, RedCarpetFlowsHaveOneSequenceOfOneClip) {
  auto& data = Data();
  EXPECT_EQ(data.AvailabelRoleAnimFlowClipInfos(GameRedCarpetFlowClipType::None), nullptr);
  // The result is a list of sequences, each a list of clips, hence the two steps to reach one
  // clip. A flow type without clips gives null instead.
  const auto* poses = data.AvailabelRoleAnimFlowClipInfos(GameRedCarpetFlowClipType::RedCarpet_ShowPose);
  ASSERT_NE(poses, nullptr);
  ASSERT_EQ(poses->size(), 1u);
  ASSERT_EQ(poses->front().size(), 1u);
  const auto& clip = poses->front().front();
  ASSERT_EQ(clip.RoleAnimationInfos().size(), 5u);
  EXPECT_EQ(clip.RoleAnimationInfos()[2].Animations(), (std::vector<std::string>{"carpetPOSS_003", ""}));
  ASSERT_EQ(clip.CameraFollowInfos().size(), 1u);
  // The count is drawn at random on each call, so it is sampled twenty times. Both ends, 3 and 5,
  // are allowed; the test doesn't demand that each value turns up.
  for (int draw = 0; draw < 20; ++draw) {
    const int count = clip.RoleAnimationRandomPlayCount();
    EXPECT_TRUE(count >= 3 && count <= 5) << count;
  }
  const auto& signing = data.AvailabelRoleAnimFlowClipInfos(GameRedCarpetFlowClipType::WallSigning)->front().front();
  // Follow infos are held by a base type, and only the variant that follows a path has the path
  // and easing read below.
  const auto* camera = dynamic_cast<const ZuliSceneRoleAnimFlowFollowInfoByPath*>(signing.CameraFollowInfos()[0].get());
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->FollowPath(), "camera_motion_1_WallSigning");
  EXPECT_EQ(camera->FollowEasyType(), Ease::InQuart);
  EXPECT_EQ(data.CharacterNpcNames().size(), 15u);
  EXPECT_EQ(data.mUisliderValue[7], 0.5f);
}

TEST_F(GameDataTest, SpaToolsAndMakeUpCategoriesScoreOnceInARun) {
  auto& data = Data();
  // A spa tool is worth 6 points, and the second "mask" adds nothing because the category has
  // scored already.
  data.AddPopularValue(GameSceneId::Spa, "mask");
  data.AddPopularValue(GameSceneId::Spa, "mask");
  EXPECT_EQ(data.GetScenePopularValue(GameSceneId::Spa), 6);
  EXPECT_EQ(Logged("[ PopularValue: 6 ]category-mask has added."), 1);

  // The dress scene can't be scored this way: the call only logs a hint. It doesn't use the
  // category up either, since "eyeshadow" still earns its 5 points from the make-up scene next.
  // The logged 11 is the running total, 6 + 5.
  data.AddPopularValue(GameSceneId::Dress, "eyeshadow");
  EXPECT_EQ(Logged("Call UpdateDressPopularValue() instead."), 1);
  data.AddPopularValue(GameSceneId::MakeUp, "eyeshadow");
  EXPECT_EQ(data.GetScenePopularValue(GameSceneId::MakeUp), 5);
  EXPECT_EQ(Logged("[ PopularValue: 11 ]category-eyeshadow successfully added."), 1);

  // A spa tool that the make-up scene reports scores the make-up points.
  data.AddPopularValue(GameSceneId::MakeUp, "steam");
  EXPECT_EQ(data.GetScenePopularValue(GameSceneId::MakeUp), 10);
  // None of these three calls scores: "hat" is no spa tool, and the map and the red carpet take no
  // points through this method. The total stays at 6 for the spa and 10 for make-up.
  data.AddPopularValue(GameSceneId::Spa, "hat");
  data.AddPopularValue(GameSceneId::Map, "picker");
  data.AddPopularValue(GameSceneId::RedCarpet, "picker");
  EXPECT_EQ(data.TotalPopularValues(), 16);
  EXPECT_EQ(data.GetScenePopularValue(GameSceneId::Map), 0);
}

TEST_F(GameDataTest, TheDressScoreFollowsTheOutfitAndStationsScoreOnce) {
  auto& data = Data();
  // The dress score is worked out afresh from the list passed in, not added up over calls. An
  // empty outfit gives 30 and each entry 3 more, repeated ones included: four entries make 30 + 12
  // = 42, and three bring it back down to 39.
  data.UpdateDressPopularValue({});
  EXPECT_EQ(data.GetScenePopularValue(GameSceneId::Dress), 30);
  data.UpdateDressPopularValue({"glasses", "hat", "tops", "hat"});
  EXPECT_EQ(data.GetScenePopularValue(GameSceneId::Dress), 42);
  data.UpdateDressPopularValue({"glasses", "hat", "tops"});
  EXPECT_EQ(data.GetScenePopularValue(GameSceneId::Dress), 39);

  // A station scores the points passed with it, once per name. The repeat and the empty name add
  // nothing, so the red carpet stays at 12.
  data.AddRedCarpetPopularValue("sponsor wall", 12);
  data.AddRedCarpetPopularValue("sponsor wall", 12);
  data.AddRedCarpetPopularValue("", 5);
  // A station named like a category that scored already earns nothing.
  data.AddPopularValue(GameSceneId::Spa, "perfume");
  data.AddRedCarpetPopularValue("perfume", 5);
  EXPECT_EQ(data.GetScenePopularValue(GameSceneId::RedCarpet), 12);
  EXPECT_EQ(data.TotalPopularValues(), 39 + 12 + 6);
}

TEST_F(GameDataTest, AFreshInstallationWritesTheRecordVersion) {
  TempFolder home;
  DeviceFacts facts;
  facts.stateFolder = home.Path();
  // Must come before the first Data() call, because initialising loads the record from the
  // installed device's state folder.
  InstallFake(facts);
  auto& data = Data();
  // -1 stands for no stored version, which counts both as a changed version and as a new
  // installation.
  EXPECT_EQ(data.LoadedRecordVersion(), -1);
  EXPECT_TRUE(data.RecordVersionIsChanged());
  EXPECT_TRUE(data.RecordIsNewInstalled());
  // Reads the file through a store of its own: the version is on disk already, although the test
  // has not called SaveRecord.
  EXPECT_EQ(KeyValueStore(home / "store.json").GetInt("record_version"), 1);

  // The second load finds the version that the first one wrote, so both flags drop again.
  data.LoadRecord();
  EXPECT_FALSE(data.RecordVersionIsChanged());
  EXPECT_FALSE(data.RecordIsNewInstalled());
}

TEST_F(GameDataTest, AnOtherStoredVersionIsReplaced) {
  auto& data = GameData::SharedData();
  // An older and a newer version are treated alike: both are overwritten with 1 and reported as
  // changed. Having a stored value at all is what rules out a new installation.
  for (const int stored : {0, 2}) {
    Store().SetInt("record_version", stored);
    data.LoadRecord();
    EXPECT_TRUE(data.RecordVersionIsChanged()) << stored;
    EXPECT_FALSE(data.RecordIsNewInstalled()) << stored;
    EXPECT_EQ(Store().GetInt("record_version"), 1);
  }
}

TEST_F(GameDataTest, UsedHintsAreStoredAndOutliveTheRun) {
  TempFolder home;
  DeviceFacts facts;
  facts.stateFolder = home.Path();
  InstallFake(facts);
  auto& data = Data();
  EXPECT_FALSE(data.GestureIconIsUsed(GameSceneId::Map, ZuliGestureType::Pinch));
  // Marks the hint in memory only. The lookup sees it at once, while the file still answers 0
  // until SaveRecord writes it.
  data.GestureIconUsed(GameSceneId::Map, ZuliGestureType::Pinch);
  EXPECT_TRUE(data.GestureIconIsUsed(GameSceneId::Map, ZuliGestureType::Pinch));
  EXPECT_FALSE(data.GestureIconIsUsed(GameSceneId::Map, ZuliGestureType::Drag));
  EXPECT_EQ(KeyValueStore(home / "store.json").GetInt("Map_Pinch"), 0);
  data.SaveRecord();
  EXPECT_EQ(KeyValueStore(home / "store.json").GetInt("Map_Pinch"), 1);
  // Keys are the scene and gesture names joined by an underscore. They are what the stored file
  // holds, so another format would no longer find hints saved under the old keys.
  EXPECT_EQ(GameData::GestureIconKey(GameSceneId::Role, ZuliGestureType::Drag), "Role_Drag");
}

}  // namespace
}  // namespace glimmora
