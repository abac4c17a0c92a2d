/*
 * Tests how the asset store links a catalogue, loads the bundles that lie beside its packs and
 * frees them again. The DressAssetStore fixture keeps the catalogue in memory: a test edits its
 * JSON, then LinkCatalogue writes the files, loads the packs and links them. Edits made after that
 * no longer reach the store. Broken data are checked twice, by the count of a log line and by the
 * link that stays null.
 */
#include <gmock/gmock.h>

#include "BundleFiles.h"
#include "DressTest.h"
#include "ZuliCommon/DressOrganization/ZuliDressAssetHelper.h"
#include "engine/render/Image.h"

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

std::string Png() {
  // The iterator pair copies the zero bytes of the PNG too, which a C string would cut off.
  const Bytes png = EncodePng(Image(2, 2, {255, 255, 255, 255}));
  return {png.begin(), png.end()};
}

Bytes TextureBundle(const std::string& name) { return BundleBytes(name, {{name + ".png", Png()}}); }

// The shader's name has a slash that a file name cannot carry, so both are given: Glimmora/Fabric
// travels in Glimmora_Fabric.
Bytes MaterialBundle(const std::string& file, const std::string& shader) {
  return BundleBytes(file, {{file + ".material.json", json{{"shader", shader}}.dump()}});
}

Bytes ModelBundle(const std::string& name) {
  return RecordBundle(name, json{{"type", "ZuliDressModelHolder"}, {"model", "mesh"}, {"boneNames", {"a"}}}.dump());
}

class DressAssetStore : public DressTest {
 protected:
  void WriteCatalogue() {
    catalogue.Write([this](const std::string& path, const Bytes& bytes) { WriteFile(path, bytes); });
  }
  ZuliDressStyleCategoryItemData* Item(const std::string& category, const std::string& name) {
    auto* data = Store().StyleCategoryData(category);
    if (!data || !data->ItemDatas.contains(name)) return nullptr;
    return dynamic_cast<ZuliDressStyleCategoryItemData*>(data->ItemDatas.at(name).get());
  }
  void LinkCatalogue() {
    WriteCatalogue();
    // A failed ASSERT leaves just this helper, so the test itself goes on with packs that are not
    // linked.
    ASSERT_TRUE(LoadPacks());
    Store().CreatePackDataRelationships();
  }

  TestCatalogue catalogue;
};

// Three links are set before the catalogue is written: one suit for both the tee and the cap, and
// a slot on the cap's asset.
TEST_F(DressAssetStore, LinksItemsToTheirModelsSlotsAndSuits) {
  catalogue.style["items"][0]["inSuits"] = {"sunny"};
  catalogue.style["items"][2]["inSuits"] = {"sunny"};
  catalogue.models["assets"][2]["linkedSlot"] = "tops";
  LinkCatalogue();
  const auto* tee = Item("tops", "tee");
  ASSERT_TRUE(tee);
  EXPECT_EQ(tee->linkedModelItemInfo->name, "tee");
  EXPECT_EQ(tee->linkedAssetItemInfo->name, "tee");
  EXPECT_EQ(tee->linkedSlotItemInfo->name, "tops");
  EXPECT_EQ(tee->linkedIconPackBundleData->PackId(), 1);
  // The asset's own slot comes before the category's, which the hat's category lacks.
  EXPECT_EQ(Item("hat", "cap")->linkedSlotItemInfo->name, "tops");
  ASSERT_EQ(tee->linkedSuitDatas.size(), 1);
  // The pointers are compared, not the names: both items must refer to one suit object.
  EXPECT_EQ(tee->linkedSuitDatas[0], Item("hat", "cap")->linkedSuitDatas[0]);
  EXPECT_EQ(Store().SkinCategoryData()->ItemDatas.size(), 1);
  EXPECT_EQ(Store().DressRandomInitSkinItemData()->Name(), "skin_peach");
  const auto outfit = Store().DressRandomInitStyleItemDatas();
  EXPECT_THAT(std::vector<std::string>({outfit.begin()->first, std::next(outfit.begin())->first}),
              testing::ElementsAre("tee", "cap"));
}

// Five entries are broken, and each yields its own log line. The brackets name pack and item: the
// ghost is item 4 of pack 1, hence [1-4]. Linking goes on after a broken entry, so the later ones
// are reported too.
TEST_F(DressAssetStore, ReportsBrokenLinksAndLeavesThemEmpty) {
  auto& items = catalogue.style["items"];
  items.push_back(TestCatalogue::StyleItem(4, "ghost", "capes"));
  items.push_back(TestCatalogue::StyleItem(5, "orphan", "tops"));
  items.back()["modelPack"] = "nowhere";
  items.push_back(TestCatalogue::StyleItem(6, "hollow", "tops"));
  items.back()["modelItem"] = "nothing";
  catalogue.index["categoryInfos"].push_back(TestCatalogue::Category("tops", ""));
  catalogue.index["categoryInfos"].push_back(TestCatalogue::Category("cape", "shoulders"));
  LinkCatalogue();
  const std::string store = "ZuliCommon.DressOrganization.ZuliDressAssetManager->CreatePackDataRelationships: ";
  EXPECT_EQ(Logged(store + "style item data for [1-4]  can NOT add to category data [capes]!"), 1);
  EXPECT_EQ(Logged(store + "style item data for [1-5]  can NOT link to model pack [nowhere]!"), 1);
  EXPECT_EQ(Logged(store + "style item data for [1-6]  can NOT link to model item [wardrobe, nothing]!"), 1);
  EXPECT_EQ(Logged(store + "category info [tops] already EXISTS in mStyleCategoryDatas!"), 1);
  EXPECT_EQ(Logged(store + "category data [cape] can NOT link to slot [shoulders]!"), 1);
  // An unknown model pack does not cost the item its place in the category, but without the pack
  // it gets no slot either.
  const auto* orphan = Item("tops", "orphan");
  ASSERT_TRUE(orphan);
  EXPECT_FALSE(orphan->linkedModelPackBundleData);
  EXPECT_FALSE(orphan->linkedSlotItemInfo);
  // An item that cannot be worn has nothing to wait for.
  EXPECT_EQ(Store().StyleItemProgress(*orphan, "skin_peach"), 1);
}

// One record of each of three kinds is spoilt: a slot, a model item and a model asset. Each loss
// is logged once and turns up as a null link on whatever referred to it, while the gown and the
// tee themselves stay.
TEST_F(DressAssetStore, LeavesOutRecordsThatBreakTheRulesAndNamesThem) {
  catalogue.slots["items"][0]["slotLayerMaskCodes"] = {1, 2, 3};
  catalogue.models["items"][1]["materialInfo"]["skinNames"] = {"skin_peach"};
  catalogue.models["assets"][0]["OffsetLinkAsset"] = {"cap"};
  LinkCatalogue();
  EXPECT_EQ(Logged("ZuliDressSlotItemInfo->Load: record [tops] of [slots] is left out"), 1);
  EXPECT_EQ(Logged("ZuliDressModelItemInfo->Load: record [gown] of [wardrobe] is left out: skinNames and "
                   "skinPropertyInfos differ in length"),
            1);
  EXPECT_EQ(Logged("ZuliDressModelAssetInfo->Load: record [tee] of [wardrobe] is left out"), 1);
  EXPECT_FALSE(Item("dress", "gown")->linkedModelItemInfo);
  EXPECT_FALSE(Item("tops", "tee")->linkedAssetItemInfo);
  EXPECT_EQ(Store().StyleCategoryData("tops")->LinkedSlotItemInfo, nullptr);
}

// Pack 2 lists the tee of pack 1 again in the same category, and the gown under another one. The
// tee is merged into the existing item, which keeps the icons of pack 1; the gown is refused and
// logged as [2-2], item 2 of pack 2.
TEST_F(DressAssetStore, TwoPacksThatListOneItemShareItAndAnItemNameKeepsToOneCategory) {
  json gala = catalogue.style;
  gala["items"] = {TestCatalogue::StyleItem(1, "tee", "tops"), TestCatalogue::StyleItem(2, "gown", "hat")};
  gala["items"][0]["inSuits"] = {"evening"};
  catalogue.index["stylePackInfos"].push_back(TestCatalogue::Entry(2, "gala"));
  WriteRecord("assetbundles/styles/gala.infab", gala);
  LinkCatalogue();
  const auto* tee = Item("tops", "tee");
  EXPECT_EQ(Store().StyleCategoryData("tops")->ItemDatas.size(), 1);
  EXPECT_EQ(tee->linkedIconPackBundleData->PackId(), 1);
  EXPECT_EQ(tee->linkedSuitDatas.size(), 1);
  EXPECT_FALSE(Item("hat", "gown"));
  EXPECT_EQ(Logged("style item data for [2-2] is left out: [gown] is already an item of category [dress]!"), 1);
}

// An item's progress is made up of 0.6 for the textures, 0.1 for the material and 0.3 for the
// model. With two textures, one of them loaded gives 0.6 * 1/2 = 0.3.
TEST_F(DressAssetStore, LoadsAnItemTexturesFirstThenItsMaterialThenItsModel) {
  catalogue.modelFolder["tee_print.texab"] = TextureBundle("tee_print");
  catalogue.modelFolder["Glimmora_Fabric.matab"] = MaterialBundle("Glimmora_Fabric", "Glimmora/Fabric");
  catalogue.modelFolder["tee.modab"] = ModelBundle("tee");
  LinkCatalogue();
  const auto& tee = *Item("tops", "tee");
  const auto progress = [&] { return Store().StyleItemProgress(tee, "skin_peach"); };
  EXPECT_EQ(progress(), 0);
  RunFrames(3);
  EXPECT_FLOAT_EQ(progress(), 0.3f);
  EXPECT_FALSE(Store().LoadedMaterialBundleDatas().contains("Glimmora/Fabric"));
  // The fold texture is missing until now, which held the progress at 0.3 and kept the material
  // from being loaded. It is written straight to disk, since the catalogue was written out before.
  WriteFile("assetbundles/models/tee_fold.texab", TextureBundle("tee_fold"));
  EXPECT_TRUE(RunUntil([&] { return progress() >= 0.6f; }, 1));
  EXPECT_FLOAT_EQ(progress(), 0.6f);
  EXPECT_FALSE(Store().LoadedModelBundleDatas().contains("tee"));
  // Stopping at the first value above 0.6 catches the material's step to 0.7 before the model
  // arrives.
  EXPECT_TRUE(RunUntil([&] { return progress() > 0.6f; }, 1));
  EXPECT_FLOAT_EQ(progress(), 0.7f);
  EXPECT_TRUE(RunUntil([&] { return progress() >= 1; }, 1));
  // Item bundles lie beside their pack and keep its version.
  EXPECT_EQ(Store().LoadedMaterialBundleDatas().at("Glimmora/Fabric")->Url(),
            StreamingFolder() + "/assetbundles/models/Glimmora_Fabric.matab");
  EXPECT_EQ(Store().LoadedModelBundleDatas().at("tee")->Version(), -1);
}

// The bundle arrives, but its record is a model holder where pack info is expected. The pack
// therefore counts as downloaded with no info, and asking for an atlas neither succeeds nor starts
// a load.
TEST_F(DressAssetStore, AnIconPackWithoutItsRecordHasNoAtlasLoaded) {
  WriteFile("odd/icons.infab", RecordBundle("icons", R"({"type": "ZuliDressModelHolder"})"));
  ZuliDressIconPackBundleRefData pack(Store(), "file://" + StreamingFolder() + "/odd/icons.infab", -1, 9);
  ASSERT_TRUE(RunUntil([&] { return pack.IsDownloaded(); }, 1));
  EXPECT_EQ(Logged("->ObtainDatasFromWWW: url[file://" + StreamingFolder() + "/odd/icons.infab] holds no pack info."),
            1);
  EXPECT_FALSE(pack.IconPackInfo());
  EXPECT_FALSE(pack.IsUiAtlasLoaded("icons_tops"));
  EXPECT_FALSE(Store().LoadedUiAtlasBundleDatas().contains("icons_tops"));
}

// Loaded and in use are two things: a loaded texture is dropped by the clean-up unless UseTexture
// holds it, and UnuseTexture ends that hold.
TEST_F(DressAssetStore, CleansOnlyItemBundlesThatNobodyUses) {
  catalogue.modelFolder["tee_print.texab"] = TextureBundle("tee_print");
  catalogue.modelFolder["tee_fold.texab"] = TextureBundle("tee_fold");
  LinkCatalogue();
  auto& pack = *Item("tops", "tee")->linkedModelPackBundleData;
  ASSERT_TRUE(RunUntil([&] { return pack.IsTextureLoaded("tee_print") && pack.IsTextureLoaded("tee_fold"); }, 1));
  EXPECT_FALSE(pack.UseTexture("nothing"));
  ASSERT_TRUE(pack.UseTexture("tee_print"));
  Store().CleanAllUnusedModelDatas();
  EXPECT_TRUE(Store().LoadedTextureBundleDatas().contains("tee_print"));
  EXPECT_FALSE(Store().LoadedTextureBundleDatas().contains("tee_fold"));
  pack.UnuseTexture("tee_print");
  Store().CleanAllUnusedModelDatas();
  EXPECT_TRUE(Store().LoadedTextureBundleDatas().empty());
  // The pack itself stays loaded for the whole run.
  EXPECT_FALSE(pack.CleanAllUnusedDatas());
}

// One texture and one background carry names that climb out of their folders. Both are skipped and
// the rest stays usable: the tee still reaches full progress and bg_garden is still listed.
TEST_F(DressAssetStore, NamesFromTheCatalogueNeverLeaveTheirFolder) {
  catalogue.models["items"][0]["materialInfo"]["commonPropertyInfo"]["textures"] = {"../../secret", "tee_fold"};
  catalogue.modelFolder["tee_fold.texab"] = TextureBundle("tee_fold");
  catalogue.index["bgInfos"].push_back(TestCatalogue::Entry(2, "bg_escape"));
  catalogue.index["bgInfos"].back()["path"] = "../../../etc/passwd";
  catalogue.modelFolder["Glimmora_Fabric.matab"] = MaterialBundle("Glimmora_Fabric", "Glimmora/Fabric");
  catalogue.modelFolder["tee.modab"] = ModelBundle("tee");
  LinkCatalogue();
  const auto& tee = *Item("tops", "tee");
  EXPECT_TRUE(RunUntil([&] { return Store().StyleItemProgress(tee, "") >= 1; }, 1));
  EXPECT_FALSE(Store().LoadedTextureBundleDatas().contains("../../secret"));
  // Reported once, though the progress was asked for again and again while waiting.
  EXPECT_EQ(Logged("->ItemBundle: [../../secret] is no name of a bundle beside"), 1);
  EXPECT_FALSE(tee.linkedModelPackBundleData->UseTexture("../../secret"));
  EXPECT_FALSE(Store().BackgroundBundleDatas().contains("bg_escape"));
  EXPECT_TRUE(Store().BackgroundBundleDatas().contains("bg_garden"));
}

TEST(DressAssetHelper, FindsTheFolderBesideAPack) {
  namespace helper = ZuliDressAssetHelper;
  const std::vector<std::pair<std::string, std::string>> cases{
      {"/data/assetbundles/models/wardrobe.modab", "/data/assetbundles/models"},
      {"file:///data//assetbundles/models/wardrobe.modab", "file:///data/assetbundles/models"},
      {"http://127.0.0.1:8080/cdn//models/wardrobe.modab", "http://127.0.0.1:8080/cdn/models"},
      {"https://cdn.example/models/v2/wardrobe.modab", "https://cdn.example/models/v2"},
  };
  for (const auto& [url, folder] : cases) EXPECT_EQ(helper::FolderOfBundleUrl(url), folder) << url;
  EXPECT_EQ(helper::MaterialBundleFile("Glimmora/Soft Skin"), "Glimmora_Soft_Skin.matab");
  // Blanks and other scripts are names like any other; what could climb out of the folder is not.
  for (const char* path : {"tee", "sub/tee_2.v1", "Glimmora_Fabric.matab", "robe d'été", "连衣裙", "..tee", "a?b"}) {
    EXPECT_TRUE(helper::IsSafeBundlePath(path)) << path;
  }
  // Refused are empty, single-dot and double-dot parts, backslashes, control characters and whole
  // addresses. Above, ..tee passes because its dots are only the start of a longer name.
  for (const char* path : {"", "..", "a/../b", "./a", "a/", "/etc/passwd", "a//b", "a\\b", "..\\b", "http://x/y",
                           "a\nb", "a\tb", "a\x7f"}) {
    EXPECT_FALSE(helper::IsSafeBundlePath(path)) << path;
  }
  // The length is given because a plain literal would end at the zero byte and be tested as the
  // single letter before it.
  EXPECT_FALSE(helper::IsSafeBundlePath(std::string_view("a\0b", 3)));
  // Below a web address the path is escaped, below a folder it stays as it is.
  EXPECT_EQ(helper::AddressBelow("https://cdn.example/models/", "robe été%2e.modab"),
            "https://cdn.example/models/robe%20%C3%A9t%C3%A9%252e.modab");
  EXPECT_EQ(helper::AddressBelow("file:///data/models/", "robe été.modab"), "file:///data/models/robe été.modab");
}

// Two packs in different folders each have a material of the same name beside them. Materials are
// kept by name for the whole store, so the pack that asks first decides the folder and version for
// both.
TEST_F(DressAssetStore, SharesOneMaterialBundleBetweenPacksFromTheFirstFolder) {
  catalogue.index["modelPackInfos"].push_back(TestCatalogue::Entry(2, "extra", false, 7));
  catalogue.index["modelPackBaseUrl"] = "file://" + StreamingFolder() + "/remote/";
  catalogue.style["items"].push_back(TestCatalogue::StyleItem(4, "tank", "tops"));
  catalogue.style["items"].back()["modelPack"] = "extra";
  catalogue.style["items"].back()["modelItem"] = "tee";
  WriteRecord("remote/extra.modab", catalogue.models);
  WriteFile("remote/Glimmora_Fabric.matab", MaterialBundle("Glimmora_Fabric", "Unlit/Texture"));
  catalogue.modelFolder["Glimmora_Fabric.matab"] = MaterialBundle("Glimmora_Fabric", "Glimmora/Fabric");
  LinkCatalogue();
  auto* local = Item("tops", "tee")->linkedModelPackBundleData;
  auto* remote = Item("tops", "tank")->linkedModelPackBundleData;
  ASSERT_NE(local, remote);
  EXPECT_EQ(remote->Url(), "file://" + StreamingFolder() + "/remote/extra.modab");
  EXPECT_EQ(remote->Version(), 7);
  // The remote pack has to ask first; the local one then finds the material loaded without taking
  // the copy in its own folder.
  ASSERT_TRUE(RunUntil([&] { return remote->IsMaterialLoaded("Glimmora/Fabric"); }, 1));
  EXPECT_TRUE(local->IsMaterialLoaded("Glimmora/Fabric"));
  ASSERT_EQ(Store().LoadedMaterialBundleDatas().size(), 1);
  const auto& ref = *Store().LoadedMaterialBundleDatas().at("Glimmora/Fabric");
  // The base address was built from two slashes and a folder that starts with a third. Here the
  // third is written out and cut from the folder, so both spell the same address.
  EXPECT_EQ(ref.Url(), "file:///" + StreamingFolder().substr(1) + "/remote/Glimmora_Fabric.matab");
  EXPECT_EQ(ref.Version(), 7);
  // Whatever the bundle holds, the material takes the application's shader of its name.
  const auto material = local->UseMaterial("Glimmora/Fabric");
  ASSERT_TRUE(material);
  EXPECT_EQ(material->GetShader()->Name(), "Glimmora/Fabric");
}

class DressAssetStoreLowEnd : public DressTest {
 protected:
  // One below the 600 pixels from which the full backgrounds are taken, so this is the largest
  // size that gets the small ones.
  DressAssetStoreLowEnd() : DressTest(599) {}
};

TEST_F(DressAssetStoreLowEnd, TakesTheSmallBackgrounds) {
  TestCatalogue catalogue;
  catalogue.index["bgInfos"].push_back(TestCatalogue::Entry(2, "bg_far", false, 4));
  // Only the address and version of bg_far are checked, so nothing has to answer there. bg_garden
  // keeps the local folder and version -1 despite this base address.
  catalogue.index["bgBaseUrl"] = "http://127.0.0.1:1/bgs/";
  catalogue.Write([this](const std::string& path, const Bytes& bytes) { WriteFile(path, bytes); });
  ASSERT_TRUE(RunUntil([&] { return Store().GlobalDataProgress() >= 1; }, 1));
  const auto& backgrounds = Store().BackgroundBundleDatas();
  EXPECT_EQ(backgrounds.at("bg_garden")->Url(), StreamingFolder() + "/assetbundles/bgs/bg_garden_1x.texab");
  EXPECT_EQ(backgrounds.at("bg_garden")->Version(), -1);
  EXPECT_EQ(backgrounds.at("bg_far")->Url(), "http://127.0.0.1:1/bgs/bg_far_1x.texab");
  EXPECT_EQ(backgrounds.at("bg_far")->Version(), 4);
}

TEST_F(DressAssetStore, TakesTheFullBackgroundsFrom600PixelsOn) {
  WriteCatalogue();
  ASSERT_TRUE(RunUntil([&] { return Store().GlobalDataProgress() >= 1; }, 1));
  EXPECT_EQ(Store().BackgroundBundleDatas().at("bg_garden")->Url(),
            StreamingFolder() + "/assetbundles/bgs/bg_garden.texab");
}

}  // namespace
}  // namespace glimmora::ZuliCommon::DressOrganization
