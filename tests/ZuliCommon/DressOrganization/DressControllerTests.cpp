/*
 * Tests the dress controller on characters with a rig: what a change pulls along, skins, shadows,
 * icons and the release of bundles. A change takes two steps: Prepare calls queue items, and once
 * the controller reports their bundles ready, an update puts them on or takes them off. The
 * controller keeps a record for each character and works on the selected one, so the order in
 * which a test dresses its characters matters. Several tests count the item bundles in use to show
 * that what was taken is given back.
 */
#include <gmock/gmock.h>

#include "WardrobeTest.h"
#include "ZuliCommon/DressOrganization/ZuliDressClashes.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "ZuliCommon/SceneManagement/ZuliSceneObjectShadow.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Field.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

using DressController = WardrobeTest;

// Whatever an item holds of the store's item bundles.
int HeldItemBundles(ZuliDressAssetManager& store) {
  // Bundles are counted, not their uses: a texture that three items share counts once. Equal
  // counts therefore mean equally many bundles in use, not equally many users.
  int held = 0;
  const auto count = [&](const auto& table) {
    for (const auto& [name, ref] : table) held += ref->HasUsingDatas() ? 1 : 0;
  };
  count(store.LoadedModelBundleDatas());
  count(store.LoadedMaterialBundleDatas());
  count(store.LoadedTextureBundleDatas());
  return held;
}

TEST_F(DressController, WaitsForTheGamesSettingsAndTakesAStepAFrame) {
  ZuliDressController& engine = *controller;
  ZuliDressAssetManager& store = Store();
  // The store's five loads are done first, so that the frames counted below measure only the
  // controller's own steps.
  for (auto step : {&ZuliDressAssetManager::GlobalDataProgress, &ZuliDressAssetManager::StylePackDatasProgress,
                    &ZuliDressAssetManager::SkinPackDatasProgress, &ZuliDressAssetManager::SlotPackDatasProgress,
                    &ZuliDressAssetManager::ModelPackDatasProgress}) {
    ASSERT_TRUE(RunUntil([&] { return (store.*step)() >= 1; }, 5));
  }
  engine.PrepareDressDatas();
  int frames = 0;
  // The limit of 20 frames turns a controller that does not get ready into a failed check instead
  // of an endless loop.
  while (!engine.AllsDressDataPrepareIsReady() && frames < 20) {
    RunFrames();
    ++frames;
  }
  EXPECT_EQ(frames, 5);
  // The linked data are one half of the total and the basic outfit is the other: 0.5 here, 1 once
  // the outfit is ready as well.
  EXPECT_FLOAT_EQ(engine.BasicDressPrepareTotalProgress(), 0.5f);
  EXPECT_EQ(Logged("- ZuliDressMainController: Basic Data is Ready."), 1);
  // The catalogue is linked once.
  engine.PrepareDressDatas();
  EXPECT_TRUE(engine.AllsDressDataPrepareIsReady());

  // Without a character the call is logged, and the linked data stay ready.
  engine.PrepareBasicDress();
  EXPECT_EQ(Logged("ZuliDressMainController->PrepareBasicDress: main character not be set !"), 1);
  EXPECT_TRUE(engine.AllsDressDataPrepareIsReady());
  const auto heroine = MakeCharacter("heroine");
  engine.SetDressCharacter(heroine, "character");
  engine.PrepareBasicDress();
  ASSERT_TRUE(RunUntil([&] { return engine.AllBasicDressPrepareIsReady(); }, 10));
  EXPECT_FLOAT_EQ(engine.BasicDressPrepareTotalProgress(), 1);
  // Once everything is loaded, one frame is enough.
  engine.PrepareBasicDress();
  RunFrames();
  EXPECT_TRUE(engine.AllBasicDressPrepareIsReady());
}

TEST_F(DressController, PutsTheBasicOutfitOnTheRig) {
  ASSERT_TRUE(PrepareData());
  const auto heroine = MakeCharacter("heroine");
  ASSERT_TRUE(DressBasic(heroine));
  EXPECT_THAT(Worn(), testing::UnorderedElementsAreArray(BasicOutfit()));
  const auto& renderers = controller->DressedSytleItemLinkedRenderers();
  // The eyebrows are painted on the face's mesh.
  EXPECT_EQ(renderers.at(Basic("eyebrows_shap")), renderers.at("face"));
  const auto& body = *renderers.at("body");
  EXPECT_EQ(body.Object().Name(), "body");
  EXPECT_EQ(body.Trans().Parent(), heroine);
  ASSERT_FALSE(body.Bones().empty());
  // Each bone of the mesh was found on this rig; a null here would stand for a bone that the rig
  // lacks.
  for (const auto& bone : body.Bones()) EXPECT_TRUE(bone);
  EXPECT_EQ(body.Bones().front()->Object().Name(), "character Pelvis");
  // Every renderer has a material of its own, with the skin's tone.
  EXPECT_NE(body.SharedMaterial(), renderers.at("face")->SharedMaterial());
  // The face's object also carries the brows, yet the look-up names the item that owns the mesh.
  EXPECT_EQ(controller->GetDressStyleCategoryItemData(&renderers.at("face")->Object())->Name(), "face");
  EXPECT_TRUE(controller->CurrSkinItemData());
  EXPECT_EQ(controller->CurrSkinItemData()->Name(), "skin_peach");
  EXPECT_TRUE(controller->CurrSkinItemData()->IsUsedByStyleItem("body"));
  EXPECT_FALSE(controller->DressPriorityBackgroundNames()->empty());
}

TEST_F(DressController, ADressTakesOffTheTopAndSkirtAndTheBasicsComeBack) {
  ASSERT_TRUE(PrepareData());
  ASSERT_TRUE(DressBasic(MakeCharacter("heroine")));
  controller->PrepareAddStyleItem("dress_party", Item("dress_party"));
  // The dress alone was queued; the update itself takes off the top and the skirt that clash with
  // it, along with the skirt's renderer.
  ASSERT_TRUE(Apply());
  EXPECT_THAT(Worn(), Contains("dress_party"));
  EXPECT_THAT(Worn(), Not(Contains(Basic("tops"))));
  EXPECT_THAT(Worn(), Not(Contains(Basic("skirt"))));
  EXPECT_FALSE(controller->DressedSytleItemLinkedRenderers().contains(Basic("skirt")));

  controller->PrepareRemoveStyleItem("dress_party", Item("dress_party"));
  ASSERT_TRUE(Apply());
  EXPECT_THAT(Worn(), testing::UnorderedElementsAreArray(BasicOutfit()));
  // A basic item taken off with nothing in its place stays on.
  controller->PrepareRemoveStyleItem(Basic("shoes"), Item(Basic("shoes")));
  ASSERT_TRUE(Apply());
  EXPECT_THAT(Worn(), Contains(Basic("shoes")));
  controller->PrepareRemoveStyleItem(Basic("shoes"), Item(Basic("shoes")));
  // Without the refill nothing replaces the shoes, so the same removal now takes effect.
  ASSERT_TRUE(Apply(false, false));
  EXPECT_THAT(Worn(), Not(Contains(Basic("shoes"))));
  // Taken out of the queue before the update, an item is not put on.
  controller->PrepareAddStyleItem("boots_rain", Item("boots_rain"));
  controller->removePrepareAddStyleItem("boots_rain");
  ASSERT_TRUE(Apply(false, false));
  EXPECT_THAT(Worn(), Not(Contains("boots_rain")));
}

TEST_F(DressController, AMakeUpItemGoesWithTheFaceItSitsOn) {
  ASSERT_TRUE(PrepareData());
  ASSERT_TRUE(DressBasic(MakeCharacter("heroine")));
  controller->PrepareAddStyleItem("lipstick_cherry", Item("lipstick_cherry"));
  ASSERT_TRUE(Apply());
  const auto& renderers = controller->DressedSytleItemLinkedRenderers();
  EXPECT_EQ(renderers.at("lipstick_cherry"), renderers.at("face"));
  // Only the face is queued for removal. The lipstick and the brows are painted on its mesh and
  // have no renderer of their own, so they go too.
  controller->PrepareRemoveStyleItem("face", Item("face"));
  ASSERT_TRUE(Apply(false, false));
  EXPECT_THAT(Worn(), Not(Contains("lipstick_cherry")));
  EXPECT_THAT(Worn(), Not(Contains(Basic("eyebrows_shap"))));
  // With the refill on, the face and its basic brows come back, but not the lipstick.
  ASSERT_TRUE(Apply());
  EXPECT_THAT(Worn(), IsSupersetOf({std::string("face"), Basic("eyebrows_shap")}));
  EXPECT_THAT(Worn(), Not(Contains("lipstick_cherry")));
}

TEST_F(DressController, FindsOnlyTheBonesThatTheCharacterHas) {
  ASSERT_TRUE(PrepareData());
  const auto heroine = MakeCharacter("heroine");
  // A rig without its clips, which would miss the bone too.
  DestroyNow(Ref<Component>(heroine->Object().GetComponent<Animation>()));
  // The bones are looked up while dressing, so the rig has to lose its toe before that.
  DestroyNow(Ref<SceneObject>(&heroine->FindDescendant("character R Toe0")->Object()));
  ASSERT_TRUE(DressBasic(heroine));
  const auto& body = *controller->DressedSytleItemLinkedRenderers().at("body");
  // A missing bone keeps its place in the list as null. Were it left out, the bones after it would
  // move up by one and no longer match the mesh's bind poses, which are paired with them by index.
  ASSERT_EQ(body.Bones().size(), body.SharedMesh()->bindPoses.size());
  EXPECT_EQ(std::ranges::count(body.Bones(), Ref<Transform>()), 1);
  EXPECT_TRUE(body.Bones().front());
  Shot();
}

TEST_F(DressController, SwitchesTheSkinOfTheItemsThatHaveSettingsForIt) {
  ASSERT_TRUE(PrepareData());
  ASSERT_TRUE(DressBasic(MakeCharacter("heroine")));
  const auto& renderers = controller->DressedSytleItemLinkedRenderers();
  // Colour, material and count are copied before the switch, because renderers is a live view of
  // the table and shows the new materials afterwards.
  const Color peach = renderers.at("body")->SharedMaterial()->GetColor("_Color");
  const auto blouse = renderers.at(Basic("tops"))->SharedMaterial();
  const int held = HeldItemBundles(Store());
  auto* cocoa =
      dynamic_cast<ZuliDressSkinCategoryItemData*>(Store().SkinCategoryData()->ItemDatas.at("skin_cocoa").get());
  controller->PrepareSwitchSkin(cocoa);
  ASSERT_TRUE(RunUntil([&] { return controller->AllWillSwitchSkinItemsIsReady(); }, 5));
  controller->UpdateDressSkin();
  EXPECT_TRUE(controller->StyleItemIsSkinned("skin_cocoa"));
  EXPECT_NE(renderers.at("body")->SharedMaterial()->GetColor("_Color"), peach);
  // The blouse has no settings for this skin, so it keeps the very same material object.
  EXPECT_EQ(renderers.at(Basic("tops"))->SharedMaterial(), blouse);
  // The face's new material still carries the brows.
  EXPECT_EQ(renderers.at(Basic("eyebrows_shap")), renderers.at("face"));
  // The cocoa skin's bundles take the place of the peach skin's, so the number in use must come
  // out equal; a higher one would mean that the old skin was not given back.
  EXPECT_EQ(HeldItemBundles(Store()), held);
}

TEST_F(DressController, ALongRandomRunNeverWearsClashesAndForgettingReleasesEverything) {
  ASSERT_TRUE(PrepareData());
  std::vector<Ref<Transform>> characters;
  for (const char* name : {"heroine", "copy", "rival"}) {
    characters.push_back(MakeCharacter(name));
    ASSERT_TRUE(DressBasic(characters.back()));
  }
  std::vector<ZuliDressStyleCategoryItemData*> items;
  for (const auto& [name, category] : Store().StyleCategoryDatas()) {
    for (const auto& [itemName, item] : category->ItemDatas) {
      items.push_back(dynamic_cast<ZuliDressStyleCategoryItemData*>(item.get()));
    }
  }
  // A fixed seed makes the 150 changes repeat, so the step named in a failure can be reached
  // again.
  SeedRandom(7);
  for (int change = 0; change < 150; ++change) {
    controller->SetDressCharacter(RandomPick(characters), "");
    for (int pick = RandomInt(1, 4); pick > 0; --pick) {
      ZuliDressStyleCategoryItemData* item = RandomPick(items);
      // What is worn is queued to come off, what is not is queued to go on. Nothing is applied
      // yet, so an item picked twice in one round is queued the same way twice.
      if (controller->StyleItemIsDressed(item->Name())) {
        controller->PrepareRemoveStyleItem(item->Name(), item);
      } else {
        controller->PrepareAddStyleItem(item->Name(), item);
      }
    }
    // At steps 0, 10 and so on up to 140, 15 times in all, a drawn outfit is queued on top of the
    // single picks.
    if (change % 10 == 0) controller->PrepareRandomStyleItems();
    ASSERT_TRUE(Apply(change % 3 == 0, RandomInt(0, 4) > 0));
    const auto& worn = controller->CurrStyleItemDatas();
    for (const auto& [a, first] : worn) {
      for (const auto& [b, second] : worn) {
        ASSERT_TRUE(a == b || StyleItemIsCompatible(*first, *second)) << a << " and " << b << " at " << change;
      }
      // An additional item may be worn without a renderer, so just the others are looked up; at()
      // throws if one has no entry.
      if (!first->IsAdditional()) {
        EXPECT_TRUE(controller->DressedSytleItemLinkedRenderers().at(a)) << a;
      }
    }
  }
  // Shows that the run did hold bundles; without this the zero below would prove nothing.
  EXPECT_GT(HeldItemBundles(Store()), 0);
  for (const auto& character : characters) controller->CleanDressCharacter(character);
  EXPECT_EQ(HeldItemBundles(Store()), 0);
  // The empty tables show that the bundles were dropped, not merely left without a user.
  EXPECT_TRUE(Store().LoadedModelBundleDatas().empty());
  EXPECT_TRUE(Store().LoadedTextureBundleDatas().empty());
  // The one that was selected is selected again, with a fresh record that wears nothing.
  for (const auto& character : characters) {
    EXPECT_EQ(controller->KnowsCharacter(*character), character == controller->CharacterTrans());
  }
  EXPECT_TRUE(controller->CurrStyleItemDatas().empty());
}

TEST_F(DressController, ForgettingACopyLeavesTheHeroineAsSheWas) {
  ASSERT_TRUE(PrepareData());
  const auto heroine = MakeCharacter("heroine");
  const auto copy = MakeCharacter("copy");
  ASSERT_TRUE(DressBasic(copy));
  // The heroine is dressed last and so is the selected one: forgetting the copy must change
  // neither the selection nor her renderers.
  ASSERT_TRUE(DressBasic(heroine));
  const auto body = controller->DressedSytleItemLinkedRenderers().at("body");
  controller->CleanDressCharacter(copy);
  EXPECT_EQ(controller->CharacterTrans(), heroine);
  EXPECT_EQ(controller->DressedSytleItemLinkedRenderers().at("body"), body);
  EXPECT_THAT(Worn(), testing::UnorderedElementsAreArray(BasicOutfit()));
  RunFrames();
  EXPECT_EQ(copy->ChildCount(), 1);  // only the rig's root bone is left
}

}  // namespace
}  // namespace glimmora::ZuliCommon::DressOrganization

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

TEST_F(DressController, ACharacterDestroyedWhileDressedGivesBackWhatItWore) {
  ASSERT_TRUE(PrepareData());
  const auto copy = MakeCharacter("copy");
  ASSERT_TRUE(DressBasic(copy));
  ASSERT_GT(HeldItemBundles(Store()), 0);
  // No CleanDressCharacter here: the controller has to notice by itself that the character is
  // gone, drop the selection and release the bundles.
  Destroy(Ref<SceneObject>(&copy->Object()));
  RunFrames(2);
  EXPECT_EQ(HeldItemBundles(Store()), 0);
  EXPECT_FALSE(controller->CharacterTrans());
  // With no character selected the update has nothing to dress; getting past this call is the
  // check.
  controller->UpdateStyleItems(true, true, true);
}

TEST_F(DressController, AnswersTheScenesQuestionsAboutTheOutfit) {
  ASSERT_TRUE(PrepareData());
  ASSERT_TRUE(DressBasic(MakeCharacter("heroine")));
  const auto* tops = Store().DressUICategoryData("tops");
  // The basic outfit takes no slot of the category's step.
  EXPECT_EQ(controller->CollectDressedUICategorySlotInfo(tops).slotMaskCode, 0);
  controller->PrepareAddStyleItem("top_sequins", Item("top_sequins"));
  controller->PrepareAddStyleItem("skirt_tutu", Item("skirt_tutu"));
  controller->PrepareAddStyleItem("boots_stage", Item("boots_stage"));
  ASSERT_TRUE(Apply());
  // The skirt and the boots are worn as well but add nothing to this category, so the mask is that
  // of the top alone.
  EXPECT_EQ(controller->CollectDressedUICategorySlotInfo(tops).slotMaskCode,
            Item("top_sequins")->linkedSlotItemInfo->slotMaskCode);
  // Three gala items outweigh the everyday basics.
  const auto* gala =
      dynamic_cast<const ZuliDressStylePackInfo*>(Item("top_sequins")->linkedIconPackBundleData->IconPackInfo());
  EXPECT_EQ(controller->DressPriorityBackgroundNames(), gala->prioBgs);
  EXPECT_TRUE(controller->StyleItemIsDressed("boots_stage"));
  EXPECT_EQ(controller->CurrStyleItemData("boots_stage"), Item("boots_stage"));
  controller->PrepareRemoveStyleItemsByUICategory(tops);
  ASSERT_TRUE(Apply(false, false));
  EXPECT_FALSE(controller->StyleItemIsDressed("top_sequins"));
  EXPECT_TRUE(controller->StyleItemIsDressed("skirt_tutu"));
}

TEST_F(DressController, LoadsTheIconsOfACategoryAtOnce) {
  ASSERT_TRUE(PrepareData());
  const auto* pants = Store().DressUICategoryData("pants");
  // The first question answers no and starts the loads. The pants category covers skirts too, so
  // this one call requests two atlases.
  EXPECT_FALSE(controller->UiCategoryIconUiAtlasesIsReady(pants));
  EXPECT_TRUE(Store().LoadedUiAtlasBundleDatas().contains("icons_pants"));
  EXPECT_TRUE(Store().LoadedUiAtlasBundleDatas().contains("icons_skirt"));
  EXPECT_TRUE(RunUntil([&] { return controller->UiCategoryIconUiAtlasesIsReady(pants); }, 2));
  auto* jeans = Item("pants_jeans");
  // This use keeps the atlas through the clean-up below, while the skirts' atlas, loaded but
  // unused, is dropped.
  const auto atlas = jeans->linkedIconPackBundleData->UseUiAtlas("icons_pants");
  ASSERT_TRUE(atlas);
  EXPECT_TRUE(atlas->Find("pants_jeans"));
  Store().CleanAllUnusedUiAtlasDatas();
  EXPECT_TRUE(Store().LoadedUiAtlasBundleDatas().contains("icons_pants"));
  EXPECT_FALSE(Store().LoadedUiAtlasBundleDatas().contains("icons_skirt"));
  jeans->linkedIconPackBundleData->UnuseUiAtlas("icons_pants");
  Store().CleanAllUnusedUiAtlasDatas();
  EXPECT_TRUE(Store().LoadedUiAtlasBundleDatas().empty());
}

TEST_F(DressController, DrawsARandomOutfitForARival) {
  ASSERT_TRUE(PrepareData());
  const auto heroine = MakeCharacter("heroine");
  const auto rival = MakeCharacter("rival");
  ASSERT_TRUE(DressBasic(heroine));
  // Dressed last, the rival is the selected character, for whom the outfit is drawn.
  ASSERT_TRUE(DressBasic(rival));
  const auto basicSkinOfRival = controller->CurrSkinItemData();
  SeedRandom(3);
  controller->PrepareRandomStyleItems();
  // An item that she already wears must not be queued again.
  for (const auto& [name, item] : controller->WillAddedStyleItemDatas())
    EXPECT_FALSE(controller->StyleItemIsDressed(name));
  EXPECT_FALSE(controller->WillRemovedStyleItemDatas().empty());
  ASSERT_TRUE(RunUntil([&] { return controller->AllWillAddedStyleItemsIsReady(); }, 10));
  controller->UpdateStyleItems(false, true, true);
  // Whatever was drawn, the body, face and pupils stay, and the draw leaves the skin alone.
  EXPECT_THAT(Worn(), IsSupersetOf({std::string("body"), std::string("face"), Basic("pupil")}));
  EXPECT_EQ(controller->CurrSkinItemData(), basicSkinOfRival);
  controller->SetDressCharacter(heroine, "");
  EXPECT_THAT(Worn(), testing::UnorderedElementsAreArray(BasicOutfit()));
}

}  // namespace
}  // namespace glimmora::ZuliCommon::DressOrganization

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

TEST_F(DressController, AHatSitsOnEachHair) {
  ASSERT_TRUE(PrepareData());
  ASSERT_TRUE(DressBasic(MakeCharacter("heroine")));
  const auto* crown = Item("hat_crown");
  ASSERT_TRUE(crown);
  // The asset keeps two lists that belong together by position: if the hair is the second entry of
  // OffsetLinkAsset, the difference is 1 and Offsets.at(1) is its offset. A hair that is not
  // listed gives the length of the links, where at() throws unless Offsets is longer.
  const auto offsetFor = [&](const std::string& hair) {
    const auto& links = crown->linkedAssetItemInfo->OffsetLinkAsset;
    return crown->linkedAssetItemInfo->Offsets.at(std::ranges::find(links, hair) - links.begin());
  };
  const auto hatOffset = [&] {
    return controller->DressedSytleItemLinkedRenderers().at("hat_crown")->SharedMaterial()->GetVector("_PosOffset");
  };
  controller->PrepareAddStyleItem("hat_crown", Item("hat_crown"));
  ASSERT_TRUE(Apply());
  EXPECT_EQ(hatOffset(), offsetFor("hair_long_waves"));
  // Another hair moves the hat that is already on.
  controller->PrepareAddStyleItem("hair_bob", Item("hair_bob"));
  ASSERT_TRUE(Apply());
  EXPECT_EQ(hatOffset(), offsetFor("hair_bob"));
}

}  // namespace
}  // namespace glimmora::ZuliCommon::DressOrganization

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

TEST_F(DressController, GivesEachCharacterAShadowThatShowsOnceDressed) {
  // The template has to be set before the character is selected, because the shadow is made at
  // that moment.
  controller->SetShadowTemplate(std::make_shared<Template>(
      std::make_unique<Document>("shadow.json", R"({"name": "shadow", "components": {"MeshRenderer": {}}})")));
  ASSERT_TRUE(PrepareData());
  const auto heroine = MakeCharacter("heroine");
  controller->SetDressCharacter(heroine, "character");
  const auto shadow = heroine->Object().GetComponentInChildren<ZuliSceneObjectShadow>();
  ASSERT_TRUE(shadow);
  EXPECT_EQ(shadow->followingRootTrans, heroine->Find("character"));
  const auto renderer = shadow->Object().GetComponent<Renderer>();
  EXPECT_FALSE(renderer->Enabled());
  // Selecting her again makes no second shadow.
  controller->SetDressCharacter(heroine, "character");
  EXPECT_EQ(heroine->Object().GetComponentsInChildren<ZuliSceneObjectShadow>().size(), 1);
  controller->PrepareBasicDress();
  ASSERT_TRUE(RunUntil([&] { return controller->AllBasicDressPrepareIsReady(); }, 10));
  controller->UpdateStyleItems(false, false, true);
  EXPECT_TRUE(renderer->Enabled());
  const auto player = heroine->Object().GetComponent<ZuliRoleIdleAnimationPlayer>();
  // Forgetting the selected character selects it again, with a fresh record: nothing worn, a new idle player and a
  // new shadow, which follows no bone.
  controller->CleanDressCharacter(heroine);
  RunFrames();
  // Both references turn false once their objects are destroyed, so these checks show that the old
  // shadow and player are gone and not reused.
  EXPECT_FALSE(shadow);
  EXPECT_FALSE(player);
  EXPECT_EQ(controller->CharacterTrans(), heroine);
  EXPECT_TRUE(controller->KnowsCharacter(*heroine));
  EXPECT_TRUE(controller->CurrStyleItemDatas().empty());
  EXPECT_TRUE(heroine->Object().GetComponent<ZuliRoleIdleAnimationPlayer>());
  const auto fresh = heroine->Object().GetComponentInChildren<ZuliSceneObjectShadow>();
  ASSERT_TRUE(fresh);
  EXPECT_FALSE(fresh->followingRootTrans);
}

}  // namespace
}  // namespace glimmora::ZuliCommon::DressOrganization
