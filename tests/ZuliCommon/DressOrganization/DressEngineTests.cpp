/*
 * Runs the dress controller on a small catalogue that each test alters before starting, to check
 * items that cannot be shown, lose their mesh, share one or carry settings of their own. Starting
 * writes the catalogue to files, registers the settings, waits for the data and puts the basic
 * items on a doll; later changes go through the same cycle of prepare, wait and update. The tests
 * then compare the worn items, their renderers and the bundles in the store, where a bundle that
 * nobody holds is expected to be gone. The last test covers the functions that narrow the idle
 * clips and needs no controller.
 */
#include <gmock/gmock.h>

#include "BundleFiles.h"
#include "DressTest.h"
#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/DressOrganization/ZuliDressIdleAnimations.h"
#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ZipSource.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

// The two literals are joined by the compiler, so the build has to define the folder as a quoted
// string.
const std::string kShare = GLIMMORA_BUILD_FOLDER "/share/glimmora";

// What the picture shows is irrelevant: the tests look only at whether a texture arrives and how
// it is set up.
std::string PngText() { return TextOf(EncodePng(Image(2, 2, {255, 255, 255, 255}))); }

// A baked model bundle of the wardrobe, under another name.
Bytes BakedModel(const std::string& item) {
  // The baked file has to be in the build's share folder, because the result of the read is
  // dereferenced directly.
  return *ReadWholeFile(kShare + "/streaming/assetbundles/models/" + item + ".modab");
}

// The engine on a small catalogue of its own, without the game's settings unless a test registers them.
class DressEngine : public DressTest {
 protected:
  DressEngine() {
    Resources().Mount(std::make_shared<ZipSource>(kShare + "/expansion/main.1.org.glimmora.game.obb"));
    controller = SceneObject::Create("dress controller")->AddComponent<ZuliDressController>();
    catalogue.models["items"][0]["materialInfo"]["commonPropertyInfo"] = TestCatalogue::Properties();
    catalogue.modelFolder["Glimmora_Fabric.matab"] =
        BundleBytes("Glimmora_Fabric", {{"Glimmora_Fabric.material.json", R"({"shader": "Glimmora/Fabric"})"}});
    // Real baked models stand behind the tee and the gown. The cap gets none here, so the tests
    // that need to see it add one before Start().
    catalogue.modelFolder["tee.modab"] = BakedModel("body");
    catalogue.modelFolder["gown.modab"] = BakedModel("dress_party");
  }

  // Empty and null settings are enough, as the controller waits for them to be registered and not
  // for any content. Without this step PrepareDressDatas() leaves the status at Non.
  void Register() {
    Store().AddUICategoryData(
        std::make_shared<ZuliUIDressStyleCategoryData>("tops", nullptr, std::vector<std::string>{"tops"}));
    Store().InitLightEffectCategoryConfigurationDatas({}, {});
    Store().InitRoleAnimationConfigurationDatas(nullptr);
  }
  // The catalogue is written out here, so a test has to make its changes before this call. Files
  // and settings must be in place before the data is prepared, and the character must be set
  // before its basic dress. Either wait can run out, and the result is then false.
  bool Start() {
    catalogue.Write([this](const std::string& path, const Bytes& bytes) { WriteFile(path, bytes); });
    Register();
    controller->PrepareDressDatas();
    if (!RunUntil([&] { return controller->AllsDressDataPrepareIsReady(); }, 5)) return false;
    const auto doll = SceneObject::Create("doll");
    Resources().Load<Model>("heroine")->BuildBelow(*doll);
    controller->SetDressCharacter(doll->Trans(), "character");
    controller->PrepareBasicDress();
    if (!RunUntil([&] { return controller->AllBasicDressPrepareIsReady(); }, 5)) return false;
    controller->UpdateStyleItems(false, false, true);
    return true;
  }
  // An unknown name throws from at(), while an entry of another type gives null.
  ZuliDressStyleCategoryItemData* Item(const std::string& category, const std::string& name) {
    return dynamic_cast<ZuliDressStyleCategoryItemData*>(Store().StyleCategoryData(category)->ItemDatas.at(name).get());
  }
  // False only if the item does not get ready in time. An item that cannot be shown also counts as
  // ready, so true does not mean that it is worn; StyleItemIsDressed() tells that.
  bool Wear(ZuliDressStyleCategoryItemData* item) {
    controller->PrepareAddStyleItem(item->Name(), item);
    if (!RunUntil([&] { return controller->AllWillAddedStyleItemsIsReady(); }, 5)) return false;
    controller->UpdateStyleItems(false, false, true);
    return true;
  }

  TestCatalogue catalogue;
  Ref<ZuliDressController> controller;
};

TEST_F(DressEngine, WaitsUntilTheGameHasRegisteredItsSettings) {
  controller->PrepareDressDatas();
  EXPECT_EQ(controller->CurrPrepareStatus(), ZuliDressController::DressPrepareStatus::Non);
  EXPECT_EQ(Logged("ZuliDressMainController->PrepareDressDatas:"), 1);
  EXPECT_FALSE(controller->DressPriorityBackgroundNames());
  // A second engine leaves the first in charge.
  const auto second = SceneObject::Create("another")->AddComponent<ZuliDressController>();
  RunFrames();
  // The reference turns false once its component is gone: the second controller has removed
  // itself, and the shared one is still the first.
  EXPECT_FALSE(second);
  EXPECT_EQ(ZuliDressController::SharedController(), controller);
}

TEST_F(DressEngine, AnItemThatCannotBeShownIsNotPutOnAndTheRestGoesOn) {
  // The cap's link to its model is broken; the gown's bundle holds no model.
  catalogue.style["items"][2]["modelItem"] = "nothing";
  // This bundle can be read, but its holder names a model that is not inside. The fault appears
  // only after loading, whereas the cap's broken link is already in the catalogue.
  catalogue.modelFolder["gown.modab"] =
      RecordBundle("gown", R"({"type": "ZuliDressModelHolder", "model": "missing", "boneNames": []})");
  ASSERT_TRUE(Start());
  EXPECT_THAT(controller->CurrStyleItemDatas(), testing::SizeIs(1));  // the tee; the cap could not be shown
  EXPECT_GE(Logged("[Style Update] dress item [cap] is not put on: it has no model to show it."), 1);
  // The gown would take the tee off, but as it cannot be put on it takes nothing off either.
  ASSERT_TRUE(Wear(Item("dress", "gown")));
  EXPECT_EQ(Logged("[Style Update] dress item [gown] is not put on: its bundle holds no model [gown]."), 1);
  EXPECT_EQ(Logged("remove dress item"), 0);
  EXPECT_TRUE(controller->StyleItemIsDressed("tee"));
  EXPECT_FALSE(controller->StyleItemIsDressed("gown"));
  // Nothing of it is held, so the clean-up let it go.
  EXPECT_FALSE(Store().LoadedModelBundleDatas().contains("gown"));
}

TEST_F(DressEngine, TakingOffAnItemWhoseMeshIsGoneStillGivesBackWhatItHeld) {
  // The cap needs a model so that it is really worn and holds the shared material after the tee
  // has gone.
  catalogue.modelFolder["cap.modab"] = BakedModel("hair_long_waves");
  catalogue.models["items"][0]["materialInfo"]["commonPropertyInfo"] =
      TestCatalogue::Properties({"tee_print", "tee_fold"});
  catalogue.modelFolder["tee_print.texab"] = BundleBytes("tee_print", {{"tee_print.png", PngText()}});
  catalogue.modelFolder["tee_fold.texab"] = BundleBytes("tee_fold", {{"tee_fold.png", PngText()}});
  ASSERT_TRUE(Start());
  const auto tee = controller->DressedSytleItemLinkedRenderers().at("tee");
  ASSERT_TRUE(Store().LoadedTextureBundleDatas().at("tee_print")->HasUsingDatas());
  // Destroys the mesh at once while the controller still lists the tee as worn. What the tee holds
  // can then no longer be found through its mesh, and the removal has to release it all the same.
  DestroyNow(Ref<SceneObject>(&tee->Object()));
  controller->PrepareRemoveStyleItem("tee", Item("tops", "tee"));
  controller->UpdateStyleItems(false, false, false);
  EXPECT_FALSE(controller->StyleItemIsDressed("tee"));
  for (const char* texture : {"tee_print", "tee_fold"})
    EXPECT_FALSE(Store().LoadedTextureBundleDatas().contains(texture));
  EXPECT_FALSE(Store().LoadedModelBundleDatas().contains("tee"));
  // The cap still holds the material that both use.
  ASSERT_TRUE(Store().LoadedMaterialBundleDatas().contains("Glimmora/Fabric"));
  controller->PrepareRemoveStyleItem("cap", Item("hat", "cap"));
  controller->UpdateStyleItems(false, false, false);
  // With the tee and the cap both off, the last holder of the material is gone and its bundle goes
  // too.
  EXPECT_FALSE(Store().LoadedMaterialBundleDatas().contains("Glimmora/Fabric"));
}

TEST_F(DressEngine, GivesEachTextureTheAnisotropicLevelOfItsRecipe) {
  catalogue.modelFolder["cap.modab"] = BakedModel("hair_long_waves");
  json properties = TestCatalogue::Properties({"tee_print", "tee_fold"});
  // Levels and textures are matched by position: 8 belongs to tee_print, which lands in _Tex0, and
  // 2 to tee_fold in _Tex1.
  properties["textureAnisoLevels"] = {8, 2};
  catalogue.models["items"][0]["materialInfo"]["commonPropertyInfo"] = properties;
  catalogue.modelFolder["tee_print.texab"] = BundleBytes("tee_print", {{"tee_print.png", PngText()}});
  catalogue.modelFolder["tee_fold.texab"] = BundleBytes("tee_fold", {{"tee_fold.png", PngText()}});
  ASSERT_TRUE(Start());
  const auto& material = *controller->DressedSytleItemLinkedRenderers().at("tee")->SharedMaterial();
  EXPECT_EQ(material.GetTexture("_Tex0")->AnisoLevel(), 8);
  EXPECT_EQ(material.GetTexture("_Tex1")->AnisoLevel(), 2);
}

TEST_F(DressEngine, MovesAnItemThatIsWornWithAnother) {
  // Offsets are matched by position with the linked assets. Since the tee is worn, its entry
  // applies and the cap's material gets (0, 0.02, 0, 0).
  catalogue.models["assets"][2]["OffsetLinkAsset"] = {"tee"};
  catalogue.models["assets"][2]["Offsets"] = {{0, 0.02, 0, 0}};
  catalogue.modelFolder["cap.modab"] = BakedModel("hair_long_waves");
  ASSERT_TRUE(Start());
  const auto& renderers = controller->DressedSytleItemLinkedRenderers();
  EXPECT_EQ(renderers.at("cap")->SharedMaterial()->GetVector("_PosOffset"), Vec4(0, 0.02f, 0, 0));
  EXPECT_EQ(renderers.at("tee")->SharedMaterial()->GetColor("_Color"), ToColor({255, 128, 0, 255}));
}

TEST_F(DressEngine, AdditionalItemsMoveToTheMeshThatReplacesTheirMain) {
  auto& styles = catalogue.style["items"];
  // The cap is no longer basic, so Start() leaves it off and tee_print can take the hat category.
  styles[2]["isBasic"] = false;
  styles.push_back(TestCatalogue::StyleItem(4, "tee_red", "tops"));
  styles.push_back(TestCatalogue::StyleItem(5, "tee_print", "hat"));
  auto& models = catalogue.models["items"];
  models.push_back(TestCatalogue::ModelItem("tee_red", "Glimmora/Fabric", {}));
  // Another item on the same asset as the tee. Additional items are tied to the asset and not to
  // the item, so they can pass from one to the other.
  models.back()["assetName"] = "tee";
  models.push_back(TestCatalogue::ModelItem("tee_print", "Glimmora/Fabric", {"print"}));
  // Names the tee as the main asset: tee_print brings no mesh of its own and is drawn on the
  // renderer of whichever item shows the tee.
  catalogue.models["assets"].push_back(TestCatalogue::Asset("tee_print", "", "tee"));
  catalogue.modelFolder["print.texab"] = BundleBytes("print", {{"print.png", PngText()}});
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Wear(Item("hat", "tee_print")));
  // Held by reference, so the checks after the next change read the renderers as they are then.
  const auto& renderers = controller->DressedSytleItemLinkedRenderers();
  EXPECT_EQ(renderers.at("tee_print"), renderers.at("tee"));
  ASSERT_TRUE(renderers.at("tee")->SharedMaterial()->GetTexture("_Tex0"));

  ASSERT_TRUE(Wear(Item("tops", "tee_red")));
  EXPECT_FALSE(controller->StyleItemIsDressed("tee"));
  EXPECT_TRUE(controller->StyleItemIsDressed("tee_print"));
  // The tee's mesh has been replaced, so the additional item must point to the new renderer. Its
  // print has to be set on that material as well and stay in use.
  EXPECT_EQ(renderers.at("tee_print"), renderers.at("tee_red"));
  EXPECT_TRUE(renderers.at("tee_red")->SharedMaterial()->GetTexture("_Tex0"));
  EXPECT_TRUE(Store().LoadedTextureBundleDatas().at("print")->HasUsingDatas());

  // Taking off the main item takes the additional one along, as no mesh is left to show it, and
  // its texture is released.
  controller->PrepareRemoveStyleItem("tee_red", Item("tops", "tee_red"));
  controller->UpdateStyleItems(false, false, false);
  EXPECT_FALSE(controller->StyleItemIsDressed("tee_print"));
  EXPECT_FALSE(Store().LoadedTextureBundleDatas().contains("print"));
}

TEST(DressIdleAnimations, NarrowTheSpecialClipsToWhatEveryItemAsksFor) {
  using Names = std::vector<std::string>;
  // No value means that an item asks for nothing in particular. If that holds for every item, the
  // result has no value either.
  EXPECT_FALSE(CommonSpecialAnimationNames({std::nullopt, std::nullopt}));
  // Items without a wish are passed over. From a, b, c and c, a the common names are a and c, in
  // the order of the first list.
  EXPECT_EQ(CommonSpecialAnimationNames({Names{"a", "b", "c"}, std::nullopt, Names{"c", "a"}}), (Names{"a", "c"}));
  // After a and b nothing is left, and the third list must not bring a back. An empty result is
  // different from no value here.
  EXPECT_EQ(CommonSpecialAnimationNames({Names{"a"}, Names{"b"}, Names{"a"}}), Names{});

  std::vector<ZuliRoleIdleAnim> clips;
  for (const char* name : {"pose_1", "pose_2", "pose_3"}) clips.push_back(std::make_shared<ZuliRoleIdleAnimData>(name));
  const ZuliRoleIdleAnimPlayerData available(ZuliRoleIdleAnimPlayerData::AnimSwitchMode::SpecialOneByOne, 0.4f, nullptr,
                                             clips, nullptr, nullptr);
  const auto names = [](const std::shared_ptr<ZuliRoleIdleAnimPlayerData>& set) {
    Names found;
    for (const auto& clip : set->SpecialAnimDatas()) found.push_back(clip->AnimName());
    return found;
  };
  EXPECT_EQ(names(NarrowedIdleAnimSet(available, std::nullopt)), (Names{"pose_1", "pose_2", "pose_3"}));
  // For the narrowing, an empty list has the same effect as no value: all clips stay. Items whose
  // wishes have nothing in common therefore end up with the full set.
  EXPECT_EQ(names(NarrowedIdleAnimSet(available, Names{})), (Names{"pose_1", "pose_2", "pose_3"}));
  // The order follows the names asked for, not the order of the available clips.
  EXPECT_EQ(names(NarrowedIdleAnimSet(available, Names{"pose_3", "pose_1"})), (Names{"pose_3", "pose_1"}));
  // A name that matches no clip leaves the special clips empty instead of falling back to all of
  // them. The switch mode and probability are still carried over.
  const auto narrowed = NarrowedIdleAnimSet(available, Names{"twirl"});
  EXPECT_TRUE(narrowed->SpecialAnimDatas().empty());
  EXPECT_EQ(narrowed->SwitchMode(), ZuliRoleIdleAnimPlayerData::AnimSwitchMode::SpecialOneByOne);
  EXPECT_FLOAT_EQ(narrowed->SwitchProbability(), 0.4f);
}

}  // namespace
}  // namespace glimmora::ZuliCommon::DressOrganization
