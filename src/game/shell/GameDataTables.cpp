// The tables of the game data, each built as one table.
#include "ZuliCommon/DressOrganization/ZuliDressAssetManager.h"
#include "ZuliCommon/GlobalCommon/ZuliUIWidgetData.h"
#include "game/shell/GameData.h"

namespace glimmora {

using ZuliCommon::DressOrganization::ZuliDressAssetManager;
using ZuliCommon::DressOrganization::ZuliUIDressStyleCategoryData;
using ZuliCommon::GlobalCommon::ZuliUIFrameSpriteButtonData;
using Mode = ZuliRoleIdleAnimPlayerData::AnimSwitchMode;
using Sub = GameDressSubCategory;
using Flow = GameRedCarpetFlowClipType;

namespace {

// Each tune in InitMusic carries this volume in its entry. GameMainController::PlayBgMusic sets
// the source to the entry's volume on each accepted request.
constexpr float kMusicVolume = 1;

// A clip with an optional sound that does not loop.
ZuliRoleIdleAnim Clip(const std::string& name, const std::string& sound = {}) {
  // Stays empty when no sound name is given, so a silent clip holds no audio data at all.
  // Clip("Walk_001") passes an empty optional, while Clip("dress_001", "3.1") passes a sound named
  // 3.1 with looping off.
  std::optional<ZuliRoleIdleAnimAudioData> audio;
  if (!sound.empty()) audio.emplace(sound, false);
  // The clip is const and shared, so several lists can hold the same object and none of them can
  // change it for the others.
  return std::make_shared<const ZuliRoleIdleAnimData>(name, std::move(audio));
}

// Builds one idle set from a basic clip, which may be null, and a list of special clips, which may
// be empty. The list comes by value, so a later change to a member list does not reach a set
// already built from it; the clips themselves stay shared. The last two constructor arguments are
// null for every set made here.
GameData::IdleAnimSet Set(Mode mode, float probability, ZuliRoleIdleAnim basic, GameData::IdleAnimList specials) {
  return std::make_shared<ZuliRoleIdleAnimPlayerData>(mode, probability, std::move(basic), std::move(specials), nullptr,
                                                      nullptr);
}

// Used for both the focus path and the camera path of a red carpet row, which differ just in path
// name and ease.
ZuliSceneRoleAnimFlowFollowInfo ByPath(const std::string& path, Ease ease) {
  return std::make_shared<const ZuliSceneRoleAnimFlowFollowInfoByPath>(path, ease);
}

// A flow type's one sequence of one flow clip: candidate steps, each with clip names in role order.
struct FlowRow {
  Flow type;
  // The position of a name within its step decides the role. In {"carpetPOSS_006",
  // "map_Limo_CloseDoor"} the first role gets carpetPOSS_006 and the second map_Limo_CloseDoor, so
  // swapping the names would swap the roles. The two wall rows name a single role.
  std::vector<std::vector<std::string>> candidates;
  // One focus path serves all candidate steps of the row.
  std::string focusPath;
  Ease focusEase;
  // The camera path belongs to the flow clip as a whole, not to a single step.
  std::string cameraPath;
  Ease cameraEase;
  // Lower and upper count, handed on unchanged to the flow clip. In the rows below, the upper
  // count does not exceed the number of candidates: the pose row has five candidates with 3 and 5,
  // the others have one candidate with 1 and 1.
  int countMin;
  int countMax;
};

// The table of UI categories that the wardrobe shows: name, icon, normal frame, selected frame.
struct CategoryRow {
  // Also the first entry in the category list of the button, so it must match the names used in
  // InitDressCategories letter for letter.
  const char* name;
  const char* icon;
  // Null means that the icon name also serves as the normal frame.
  const char* normalFrame;
  const char* selectedFrame;
};

}  // namespace

// Safe to repeat: the map is emptied first and then gets one list for each row of the table.
void GameData::InitMusic() {
  const std::pair<GameBgMusicType, const char*> tunes[] = {
      {GameBgMusicType::MainAndMiniGame, "main_and_mini_game_music_the-frisky-disco"},
      {GameBgMusicType::MapAndHome, "map_and_home_music_weekend-foray"},
      {GameBgMusicType::Spa, "spa_music_the-bright-side"},
      {GameBgMusicType::DressUpAndMakeUpAndStore, "dressup_makeup_and_store_music_fresh-air"},
      {GameBgMusicType::CinemaAndPhotoStudio, "cinema_and_photo_studio_music_the-sultry-lounge"},
      {GameBgMusicType::AwardAnimFlow, "Award_Bg_1"},
      {GameBgMusicType::AwardPlayFlow, "Award_Bg_2"},
  };
  mBgMusicResNamess.clear();
  for (const auto& [type, name] : tunes) {
    // The map holds a list of tunes for each type, and each list gets exactly one entry here.
    // Assigning through the key means that a second row with the same type would replace the first
    // instead of adding to it.
    mBgMusicResNamess[type] = {std::make_shared<const GameBgMusicContentInfo>(name, kMusicVolume)};
  }
}

// Fills the single clips and the pose lists. It must run before InitCharacterSets, which copies
// these lists into its sets and would otherwise copy empty or outdated ones.
void GameData::InitCharacterClips() {
  // No basic idle clip exists, so code that reads this member must accept null. The dress, photo
  // and red carpet sets have a null basic clip as well.
  mCharacterBasicIdleAnimData = nullptr;
  mCharacterMakeupIdleAnimData = Clip("SPA_008");
  mCharacterWalkAnimData = Clip("Walk_001");
  mCharacterAwardAnimData = Clip("award_001");
  mCharacterBow = Clip("SPAOperation_001");
  mCharacterReBow = Clip("SPAOperation_002");
  mCharacterLookUp = Clip("SPAOperation_003");
  mCharacterReLookUp = Clip("SPAOperation_004");
  mCharacterClosedEyes = Clip("SPAOperation_005");
  mCharacterOpenEyes = Clip("SPAOperation_006");
  // Of the SPAOperation clips, this one and the next two carry a sound; the others are silent.
  mCharacterPain = Clip("SPAOperation_007", "3.7");
  mCharacterSmell = Clip("SPAOperation_008", "3.6");
  mCharacterLeftORRight = Clip("SPAOperation_0001", "3.2");
  mCharacterOpenEyeAfterSteam = Clip("SPAOperation_0003");
  mCharacterCloseEyeAfterSteam = Clip("SPAOperation_0002");

  // The order of a pose list is kept in the sets built from it, so it matters wherever a set uses
  // a one-by-one mode.
  mCharacterDressPoseAnimDatas = {Clip("dress_001", "3.1"), Clip("dress_002", "3.2"), Clip("dress_003", "3.3"),
                                  Clip("dress_004", "3.4"), Clip("dress_005", "3.5")};
  mCharacterMakeupPoseAnimDatas = {Clip("SPA_001", "3.2"), Clip("SPA_002", "3.1"), Clip("SPA_003", "3.5"),
                                   Clip("SPA_004"),        Clip("SPA_005", "3.4"), Clip("SPA_006"),
                                   Clip("SPA_007")};
  mCharacterSpaEyePoseAnimDatas = {Clip("SPA_006")};
  mCharacterCarpetPoseAnimDatas = {Clip("carpetPOSS_001"), Clip("carpetPOSS_002"), Clip("carpetPOSS_003"),
                                   Clip("carpetPOSS_004"), Clip("carpetPOSS_005"), Clip("carpetPOSS_006")};
  // A copy of the dress list, so it must come after that list is filled. Both lists then point to
  // the same five clip objects, but adding a pose to one later does not add it to the other.
  mCharacterPhotoPoseAnimDatas = mCharacterDressPoseAnimDatas;
  mCharacterGetOffAnimDatas = {Clip("carpetShow_001")};
  // Four entries from two clip names, in the order 0010, 0011, 0011, 0010. The repeats are part of
  // the sequence that InitCharacterSets gives to the lose set with its one-by-one mode, so the
  // list must not be reduced to unique names.
  mCharacterLoseAnimDatas = {Clip("award_0010"), Clip("award_0011"), Clip("award_0011"), Clip("award_0010")};
}

// Combines the clips and lists of InitCharacterClips into sets, each with its own mode and
// probability. Running it again makes new set objects; whoever still holds an old set keeps the
// old one.
void GameData::InitCharacterSets() {
  mCharacterDressPoseAnimPlayerData = Set(Mode::SpecialRandomDifferently, 0.4f, nullptr, mCharacterDressPoseAnimDatas);
  // The basic clip is a new object with the same name as mCharacterMakeupIdleAnimData, not that
  // object itself, so the two match by name and not by pointer. The eye set below does the same.
  mCharacterMakeupPoseAnimPlayerData =
      Set(Mode::SpecialRandomDifferently, 0.5f, Clip("SPA_008"), mCharacterMakeupPoseAnimDatas);
  mCharacterSpaEyeAnimPlayerData =
      Set(Mode::SpecialRandomDifferently, 0.8f, Clip("SPA_008"), mCharacterSpaEyePoseAnimDatas);
  mCharacterPhotoPoseAnimPlayerData = Set(Mode::SpecialRandomDifferently, 0.8f, nullptr, mCharacterPhotoPoseAnimDatas);
  // With an empty special list, the basic clip is all this set contains. The cup idle and cup
  // award sets follow the same pattern, also with a probability of -1.
  mCharacterFreeWalkAnimPlayerData = Set(Mode::SpecialOneByOneOnce, -1, Clip("Walk_001"), {});
  // The six carpet poses feed three sets: this one with 0.1, the one-by-one set below with 1, and
  // the cup pose set with 1. A change to the pose list therefore shows up in all three.
  mCharacterRedCarpetAnimPlayerData = Set(Mode::SpecialRandomDifferently, 0.1f, nullptr, mCharacterCarpetPoseAnimDatas);
  mCharacterRedCarpetPoseOneByOneData = Set(Mode::SpecialOneByOne, 1, nullptr, mCharacterCarpetPoseAnimDatas);
  mCharacterRedCarpetGetOffData = Set(Mode::SpecialOneByOne, 1, nullptr, mCharacterGetOffAnimDatas);
  // A standing clip of its own, so that whoever takes the set eases out of her pose.
  mCharacterCupIdelAnimPlayerData = Set(Mode::SpecialOneByOneOnce, -1, Clip("SPA_008"), {});
  mCharacterCupPoseAnimPlayerData = Set(Mode::SpecialRandomDifferently, 1, nullptr, mCharacterCarpetPoseAnimDatas);
  mCharacterCupAwardAnimPlayerData = Set(Mode::SpecialOneByOneOnce, -1, Clip("award_001"), {});
  mCharacterCupLoseAnimPlayerData = Set(Mode::SpecialOneByOne, 1, nullptr, mCharacterLoseAnimDatas);
  // The reverse pattern: a single special clip at probability 1 and no basic clip. The signing set
  // below is built alike.
  mFansSignInAnimPlayerData = Set(Mode::SpecialOneByOneOnce, 1, nullptr, {Clip("sign_in")});
  mFansSigningAnimPlayerData = Set(Mode::SpecialOneByOneOnce, 1, nullptr, {Clip("signing")});
}

void GameData::InitPimplesAndSceneNames() {
  // Positions are fractions from 0 to 1, each a whole number of 512ths: 0.431640625 is 221/512 and
  // 0.15625 is 80/512. Such values are exact in a float, so no rounding creeps in.
  mRandPimplePos = {{{0.431640625f, 0.15625f},
                     {0.390625f, 0.2421875f},
                     {0.5546875f, 0.234375f},
                     {0.296875f, 0.251953125f},
                     {0.26953125f, 0.306640625f},
                     {0.505859375f, 0.306640625f},
                     {0.58203125f, 0.296875f},
                     {0.412109375f, 0.359375f},
                     {0.392578125f, 0.51171875f},
                     {0.47265625f, 0.53125f}}};
  // Resets every flag, so whatever was set before this call is lost.
  mIsCanEaserPimple.fill(false);
  // Names are not unique: RedCarpet and MusicGame both read "Cinema Scene". A name can therefore
  // not be turned back into one scene id.
  mSceneName = {{GameSceneId::Main, ""},
                {GameSceneId::Role, "Zuli's Home Scene"},
                {GameSceneId::Spa, "Spa Scene"},
                {GameSceneId::MakeUp, "MakeUp Scene"},
                {GameSceneId::Dress, "DressUp Scene"},
                {GameSceneId::RedCarpet, "Cinema Scene"},
                {GameSceneId::Photo, "Photo Scene"},
                {GameSceneId::MusicGame, "Cinema Scene"},
                {GameSceneId::Map, ""}};
}

// Pairs each subcategory with its text name, grouped by main category. The text names are the keys
// that the tables in InitDressCategorySets and RegisterWardrobeConfiguration use, so a renamed
// category must change in all of them.
void GameData::InitDressCategories() {
  mDressCategoryStepInfos.clear();
  mDressCategoryStepInfos[GameDressMainCategory::Dressup] = {
      {Sub::Tops, "tops"},         {Sub::Dress, "dress"},         {Sub::Pants, "pants"},
      {Sub::Skirt, "skirt"},       {Sub::Stockings, "stockings"}, {Sub::Hair, "hair"},
      {Sub::Necklace, "necklace"}, {Sub::Earrings, "earrings"},   {Sub::Hat, "hat"},
      {Sub::Scarf, "scarf"},       {Sub::Glasses, "glasses"},     {Sub::Package, "package"},
      {Sub::Shoes, "shoes"}};
  // The spelling "eyebrows_shap" is a key shared with the wardrobe table, where it also forms part
  // of the icon names; correcting it in one place would break the match.
  mDressCategoryStepInfos[GameDressMainCategory::Makeup] = {{Sub::eyeshadow, "eyeshadow"},
                                                            {Sub::eyeline, "eyeline"},
                                                            {Sub::eyelash, "eyelash"},
                                                            {Sub::eyebrows_shap, "eyebrows_shap"},
                                                            {Sub::lipstick, "lipstick"},
                                                            {Sub::lip_gloss, "lip_gloss"},
                                                            {Sub::pupil, "pupil"},
                                                            {Sub::rouge, "rouge"},
                                                            {Sub::facepainting, "facepainting"}};
  mDressCategoryStepInfos[GameDressMainCategory::Spa] = {
      {Sub::cleanser, "cleanser"}, {Sub::mask, "mask"},           {Sub::picker, "picker"},  {Sub::steam, "steam"},
      {Sub::ball_pen, "ball_pen"}, {Sub::concealer, "concealer"}, {Sub::perfume, "perfume"}};
  // Skins has a single step, and its name has no row in the wardrobe table.
  mDressCategoryStepInfos[GameDressMainCategory::Skins] = {{Sub::Skin, "skin"}};
  // The order lists Dressup alone; the other three main categories have step data but no place in
  // this order.
  mDressCategoryStepOrders = {GameDressMainCategory::Dressup};
}

// Fills the lookup tables that are keyed by category name instead of by enum. Each assignment
// replaces the whole table, so the method can run again without leaving old entries behind.
void GameData::InitDressCategorySets() {
  mDressAllowCleanUICategories = {"hat", "necklace", "earrings", "package", "scarf", "glasses", "facepainting"};
  // These eleven names are exactly the keys of mDressMakeUpIndex below, so a name added here needs
  // an index there too.
  mDressAllowMakuupCategories = {"lip_gloss", "rouge",      "eyeshadow", "lipstick", "eyeline", "mask",
                                 "picker",    "cotton_bud", "concealer", "ball_pen", "cleanser"};
  mDressOnceMakeUpCategories = {};
  // A subset of the makeup names above, all four from the group that is numbered with mask and
  // cleanser.
  mDressMakeUpEaseMode = {"picker", "cotton_bud", "concealer", "ball_pen"};
  // The numbers form two separate runs: 0 to 4 for lip_gloss to eyeline, and 0 to 5 for mask to
  // cleanser. An index is unique just within its run, as lip_gloss and mask both have 0, so it
  // cannot identify a category without knowing the group.
  mDressMakeUpIndex = {{"lip_gloss", 0}, {"rouge", 1},    {"eyeshadow", 2}, {"lipstick", 3},
                       {"eyeline", 4},   {"mask", 0},     {"picker", 1},    {"cotton_bud", 2},
                       {"concealer", 3}, {"ball_pen", 4}, {"cleanser", 5}};
  // Covers the eleven indexed names plus steam and perfume, which have a prop but no index.
  mDressMakeUpPropName = {
      {"lip_gloss", "Prop/lip_gloss"}, {"rouge", "Prop/blushbrush"},      {"eyeshadow", "Prop/eyeshadowbrush"},
      {"lipstick", "Prop/lipsticks"},  {"eyeline", "Prop/eyeliner"},      {"mask", "Prop/mask"},
      {"picker", "Prop/picker"},       {"cotton_bud", "Prop/cotton_bud"}, {"concealer", "Prop/concealer"},
      {"ball_pen", "Prop/ball_pen"},   {"cleanser", "Prop/cleanser"},     {"steam", "Prop/steam"},
      {"perfume", "Prop/perfume"}};
  mDressSupportChangeColorCategories = {"tops", "dress", "pants", "skirt", "stockings", "shoes", "hair", "hat"};
  mDressColorSliderDefaultPalette = "lumo_dress_up_color_slider_default";
  // Hair is the one category with a palette of its own. The other seven that support a colour
  // change, such as tops, have no entry, so a lookup must expect a miss.
  mDressColorSliderPalettes = {{"hair", "lumo_dress_up_color_slider_hair"}};
}

// Hands the wardrobe tables to the shared asset manager and changes nothing in GameData itself.
// InitCharacterSets must have run before, because the dress pose set is passed on at the end. Each
// run adds all the categories to the manager once more.
void GameData::RegisterWardrobeConfiguration() const {
  // The seven spa rows share this normal frame and the selected frame below, so their buttons
  // differ by icon alone.
  static constexpr char kSpaFrame[] = "lumo_spa_btn_bg";
  static constexpr char kSpaSelected[] = "spa_on";
  // Rows are added to the manager from top to bottom, so moving a row changes the order of the
  // calls.
  static constexpr CategoryRow kCategories[] = {
      {"tops", "dress_up_btn_kind_tops", nullptr, "dress_up_btn_kind_tops_s"},
      {"dress", "dress_up_btn_kind_dresses", nullptr, "dress_up_btn_kind_dresses_s"},
      {"pants", "dress_up_btn_kind_pants", nullptr, "dress_up_btn_kind_pants_s"},
      {"skirt", "dress_up_btn_kind_skirts", nullptr, "dress_up_btn_kind_skirts_s"},
      {"stockings", "dress_up_btn_kind_stocking", nullptr, "dress_up_btn_kind_stocking_s"},
      {"hair", "dress_up_btn_kind_hair", nullptr, "dress_up_btn_kind_hair_s"},
      {"hat", "dress_up_btn_kind_hat", nullptr, "dress_up_btn_kind_hat_s"},
      {"necklace", "dress_up_btn_kind_necklace", nullptr, "dress_up_btn_kind_necklace_s"},
      {"scarf", "dress_up_btn_kind_scarf", nullptr, "dress_up_btn_kind_scarf_s"},
      {"glasses", "dress_up_btn_kind_glasses", nullptr, "dress_up_btn_kind_glasses_s"},
      {"package", "dress_up_btn_kind_package", nullptr, "dress_up_btn_kind_package_s"},
      {"shoes", "dress_up_btn_kind_shoes", nullptr, "dress_up_btn_kind_shoes_s"},
      {"eyeshadow", "make_up_btn_kind_eyeshadow", nullptr, "make_up_btn_kind_eyeshadow_s"},
      {"eyeline", "make_up_btn_kind_eyeline", nullptr, "make_up_btn_kind_eyeline_s"},
      {"eyelash", "make_up_btn_kind_eyelash", nullptr, "make_up_btn_kind_eyelash_s"},
      {"eyebrows_shap", "make_up_btn_kind_eyebrows_shap", nullptr, "make_up_btn_kind_eyebrows_shap_s"},
      {"lipstick", "make_up_btn_kind_lipstick", nullptr, "make_up_btn_kind_lipstick_s"},
      {"lip_gloss", "make_up_btn_kind_lip_gloss", nullptr, "make_up_btn_kind_lip_gloss_s"},
      {"pupil", "make_up_btn_kind_pupil", nullptr, "make_up_btn_kind_pupil_s"},
      {"rouge", "make_up_btn_kind_rouge", nullptr, "make_up_btn_kind_rouge_s"},
      {"facepainting", "dress_up_btn_kind_Painting", nullptr, "dress_up_btn_kind_Painting_s"},
      {"ball_pen", "lumo_spa_btn_ball_pen", kSpaFrame, kSpaSelected},
      {"cleanser", "lumo_spa_btn_cleanser", kSpaFrame, kSpaSelected},
      {"concealer", "lumo_spa_btn_concealer", kSpaFrame, kSpaSelected},
      {"mask", "lumo_spa_btn_mask", kSpaFrame, kSpaSelected},
      {"perfume", "lumo_spa_btn_perfume", kSpaFrame, kSpaSelected},
      {"picker", "lumo_spa_btn_cotton_bud", kSpaFrame, kSpaSelected},
      {"steam", "lumo_spa_btn_steam", kSpaFrame, kSpaSelected},
  };
  auto& store = ZuliDressAssetManager::SharedManager();
  for (const auto& row : kCategories) {
    // For tops the normal frame is null, so the icon dress_up_btn_kind_tops is used twice, with
    // dress_up_btn_kind_tops_s as the selected frame. For mask the icon is lumo_spa_btn_mask, the
    // normal frame lumo_spa_btn_bg and the selected frame spa_on.
    auto button = std::make_shared<const ZuliUIFrameSpriteButtonData>(
        row.icon, row.normalFrame ? row.normalFrame : row.icon, row.selectedFrame);
    // The earrings have no button of their own.
    std::vector<std::string> categories{row.name};
    // The necklace button ends up with two categories, necklace and earrings, while each other
    // button has just the one it is named after.
    if (categories.front() == "necklace") categories.emplace_back("earrings");
    // The button and the list are moved into the category data, so neither may be used after this
    // call.
    store.AddUICategoryData(
        std::make_shared<ZuliUIDressStyleCategoryData>(row.name, std::move(button), std::move(categories)));
  }

  // This map keeps the order of insertion, so the order of the names below survives; a std::map
  // would sort them by name.
  tsl::ordered_map<std::string, bool> byDressing;
  for (const char* name : {"tops", "pants", "skirt", "shoes", "dress", "stockings", "necklace", "earrings", "scarf",
                           "glasses", "package", "hat"}) {
    // All twelve categories start as false. Hair is not among them, although it has a button
    // above.
    byDressing[name] = false;
  }
  // The map is moved away here and must not be read afterwards.
  store.InitLightEffectCategoryConfigurationDatas(std::move(byDressing), {"tops", "pants", "skirt"});
  // Passes the set that InitCharacterSets built at that time. If the sets are rebuilt later, this
  // method must run again for the manager to get the new one.
  store.InitRoleAnimationConfigurationDatas(mCharacterDressPoseAnimPlayerData);
}

// Turns each row of the local table into one flow clip and stores it under its flow type. A row
// combines its candidate steps, one focus path, one camera path and the two counts.
void GameData::InitRedCarpetFlows() {
  const std::vector<FlowRow> rows = {
      {Flow::RedCarpet_CarEnter,
       {{"", "map_Limo_CarEnter"}},
       "camera_focus_1_CarEnter",
       Ease::OutQuint,
       "camera_motion_1_CarEnter",
       Ease::OutQuint,
       1,
       1},
      {Flow::RedCarpet_OpenDoor,
       {{"", "map_Limo_OpenDoor"}},
       "camera_focus_1_OpenCarDoor",
       Ease::Linear,
       "camera_motion_1_OpenCarDoor",
       Ease::Linear,
       1,
       1},
      {Flow::RedCarpet_GotoffCar,
       {{"carpetShow_001", ""}},
       "camera_focus_1_CharacterGotoffCar",
       Ease::OutQuad,
       "camera_motion_1_CharacterGotoffCar",
       Ease::OutQuad,
       1,
       1},
      {Flow::RedCarpet_CloseDoor,
       {{"carpetPOSS_006", "map_Limo_CloseDoor"}},
       "camera_focus_1_ClosedCarDoor",
       Ease::Linear,
       "camera_motion_1_ClosedCarDoor",
       Ease::Linear,
       1,
       1},
      {Flow::RedCarpet_ShowPose,
       {{"carpetPOSS_001", ""},
        {"carpetPOSS_002", ""},
        {"carpetPOSS_003", ""},
        {"carpetPOSS_004", ""},
        {"carpetPOSS_005", ""}},
       "camera_focus_1_ShowPose",
       Ease::Linear,
       "camera_motion_1_ShowPose",
       Ease::Linear,
       3,
       5},
      {Flow::WallSignIn,
       {{"Signature_001"}},
       "camera_focus_1_WallSignIn",
       Ease::Linear,
       "camera_motion_1_WallSignIn",
       Ease::Linear,
       1,
       1},
      {Flow::WallSigning,
       {{"Signature_002"}},
       "camera_focus_1_WallSigning",
       Ease::Linear,
       "camera_motion_1_WallSigning",
       Ease::InQuart,
       1,
       1},
  };
  mSceneAnimFlowInfos.clear();
  for (const auto& row : rows) {
    // Created once for each row and shared by its steps, so the five candidates of the pose row
    // all follow the same focus object.
    const auto focus = ByPath(row.focusPath, row.focusEase);
    std::vector<ZuliSceneRoleAnimClipInfo> steps;
    // One step for each candidate: five for RedCarpet_ShowPose and one for each other row.
    for (const auto& clips : row.candidates) steps.emplace_back(clips, focus, 0.f);
    // The camera path goes in as a list of one. The steps are moved, so the vector is spent after
    // this line.
    ZuliSceneRoleAnimFlowClipInfo clip(std::move(steps), {ByPath(row.cameraPath, row.cameraEase)}, row.countMin,
                                       row.countMax);
    // The type is the key, so two rows with the same type would not add up; the later one would
    // replace the earlier.
    mSceneAnimFlowInfos[row.type] = {{std::move(clip)}};
  }
}

// The names are plain text and do not go through Localized, so they read the same in every
// language. The assignment replaces the list, so a second run adds no duplicates.
void GameData::InitNpcNames() {
  mCharacterNpcNames = {"Amy",   "Angelina", "Anne", "Ava",   "Emma",   "Isabella", "Jennifer", "Judi",
                        "Julia", "Mania",    "Mary", "Sally", "Sandra", "Sara",     "Sophie"};
}

}  // namespace glimmora
