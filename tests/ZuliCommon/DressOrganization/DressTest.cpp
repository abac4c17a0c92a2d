/*
 * Builds the surroundings in which the dress store can load packs from disk, and a small catalogue
 * to load. A test fills a TestCatalogue, changes its JSON if it needs to, and passes WriteFile to
 * Write, which puts the bundles below the streaming folder. LoadPacks then asks the store for its
 * progress, frame by frame, until each step is done. The records name each other by plain strings,
 * so a name changed in one of them has to be changed in the others too.
 */
#include "DressTest.h"

#include <chrono>
#include <thread>

#include "BundleFiles.h"
#include "engine/assets/Files.h"
#include "engine/assets/FolderSource.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Device.h"

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

// Has no behaviour; it gives the download routines a component to run on.
struct Host final : Component {};

}  // namespace

// The folders come from mFolder, which is ready before this body runs. The host is spawned into
// the world that WorldTest has set up, and has to be set before a test starts a download.
DressTest::DressTest(int screenHeight) : WorldTest(1366, screenHeight) {
  DeviceFacts facts;
  facts.platform = Platform::Android;
  facts.streamingFolder = StreamingFolder();
  facts.cacheFolder = CacheFolder();
  InstallDevice(std::make_unique<Device>(facts));
  Resources().Mount(std::make_shared<FolderSource>(GLIMMORA_SOURCE_FOLDER "/content/boot"));
  ZuliAssetRefData::SetRoutineHost(Spawn<Host>("downloads"));
}

void DressTest::WriteFile(const std::string& path, const Bytes& bytes) {
  // A leading slash marks an absolute path, which is used unchanged; any other path is put below
  // the streaming folder.
  WriteWholeFile(path.starts_with('/') ? path : StreamingFolder() + "/" + path, bytes);
}

void DressTest::WriteRecord(const std::string& path, const json& record) {
  WriteFile(path, RecordBundle(StemOf(path), record.dump()));
}

// The condition is tested before the clock, so one that already holds succeeds even with a limit
// of 0 seconds. The sleep gives other threads time to work between frames; frames alone could run
// through long before a download ends.
bool DressTest::RunUntilReal(const std::function<bool()>& done, float seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    RunFrames();
  }
  return true;
}

bool DressTest::LoadPacks(ZuliDressAssetManager& store, float seconds) {
  const std::vector<std::function<float()>> steps{
      [&] { return store.GlobalDataProgress(); }, [&] { return store.StylePackDatasProgress(); },
      [&] { return store.SkinPackDatasProgress(); }, [&] { return store.SlotPackDatasProgress(); },
      [&] { return store.ModelPackDatasProgress(); }};
  // The time limit holds for each step, so the default of 5 seconds allows up to 25 in all. A step
  // that runs out of time ends the loading, and the later ones are not asked.
  for (const auto& step : steps) {
    if (!RunUntilReal([&] { return step() >= 1; }, seconds)) return false;
  }
  return true;
}

// The three items cover different cases. The tee and the gown clash: their categories link to the
// slot records "tops" and "dress", which both hold layer value 1 in slot 9. The cap's category
// links to no slot. Empty lists are written as json::array(), since bare braces would not make an
// array.
TestCatalogue::TestCatalogue() {
  index = {{"type", "ZuliDressGlobalInfo"},
           {"stylePackBaseUrl", ""},
           {"stylePackInfos", {Entry(1, "everyday")}},
           {"modelPackBaseUrl", ""},
           {"modelPackInfos", {Entry(1, "wardrobe")}},
           {"skinPackBaseUrl", ""},
           {"skinPackInfos", {Entry(1, "skins")}},
           {"slotPackBaseUrl", ""},
           {"slotPackInfos", {Entry(1, "slots")}},
           {"bgBaseUrl", ""},
           {"bgInfos", {Entry(1, "bg_garden")}},
           {"categoryInfos", {Category("tops", "tops", 3), Category("dress", "dress", 8), Category("hat", "")}}};
  style = {
      {"type", "ZuliDressStylePackInfo"},
      {"iconAtlases", {"icons_tops"}},
      {"items", {StyleItem(1, "tee", "tops", true), StyleItem(2, "gown", "dress"), StyleItem(3, "cap", "hat", true)}},
      {"prioBgs", {"bg_garden"}},
      {"modelPacks", {"wardrobe"}}};
  skins = {{"type", "ZuliDressSkinPackInfo"},
           {"iconAtlases", json::array()},
           {"items", {{{"name", "skin_peach"}, {"icon", ""}, {"iconInUiAtlas", ""}, {"isBasic", true}}}}};
  // Layer 0 of the chest and the waist.
  slots = {{"type", "ZuliDressSlotPackInfo"}, {"items", {Slot("tops", {{9, 1}}), Slot("dress", {{9, 1}, {10, 1}})}}};
  models = {{"type", "ZuliDressModelPackInfo"},
            {"items",
             {ModelItem("tee", "Glimmora/Fabric", {"tee_print", "tee_fold"}), ModelItem("gown", "Glimmora/Fabric", {}),
              ModelItem("cap", "Glimmora/Fabric", {})}},
            {"assets", {Asset("tee"), Asset("gown"), Asset("cap")}}};
}

// The path equals the name and has no folder or extension. Write uses fixed file names such as
// styles/everyday.infab, so an entry with a new name needs a bundle of that name as well.
json TestCatalogue::Entry(int id, const std::string& name, bool embedded, int version) {
  return {{"id", id}, {"name", name}, {"version", version}, {"path", name}, {"embedded", embedded}};
}

json TestCatalogue::Category(const std::string& name, const std::string& slot, int weight) {
  return {{"name", name},    {"weight", weight}, {"linkedSlot", slot},         {"focusPos", {0, 0, 0}},
          {"focusScale", 1}, {"focusAngle", 0},  {"specAnims", json::array()}, {"optionalProbability", 0}};
}

// Slots run from 0 to 31, and a larger number would write past the list. Slots 9 and 10 give the
// mask 512 + 1024 = 1536; slot 31 gives a negative code. A slot listed twice keeps its last layer.
json TestCatalogue::Slot(const std::string& name, std::vector<std::pair<int, int>> slotLayers) {
  std::vector<int> layers(32, 0);
  std::uint32_t mask = 0;
  for (const auto& [slot, layer] : slotLayers) {
    layers[slot] = layer;
    mask |= 1U << slot;
  }
  return {{"name", name}, {"slotMaskCode", static_cast<std::int32_t>(mask)}, {"slotLayerMaskCodes", layers}};
}

// The name also serves as icon and as model item, so the "wardrobe" pack needs a model item of the
// same name. The atlas follows from the category: "tops" gives "icons_tops".
json TestCatalogue::StyleItem(int id, const std::string& name, const std::string& category, bool basic) {
  return {{"name", name},
          {"icon", name},
          {"iconInUiAtlas", "icons_" + category},
          {"isBasic", basic},
          {"id", id},
          {"category", category},
          {"modelPack", "wardrobe"},
          {"modelItem", name},
          {"inSuits", json::array()},
          {"specAnims", json::array()},
          {"addiAnim", ""}};
}

// Names, textures and levels are parallel lists of equal length. For tee_print and tee_fold the
// properties are _Tex0 and _Tex1, each with level 1. The one colour is there even without
// textures.
json TestCatalogue::Properties(const std::vector<std::string>& textures) {
  std::vector<std::string> properties;
  for (size_t i = 0; i < textures.size(); ++i) properties.push_back("_Tex" + std::to_string(i));
  return {{"texturePropertys", properties},
          {"textures", textures},
          {"textureAnisoLevels", std::vector<int>(textures.size(), 1)},
          {"colorePropertys", {"_Color"}},
          {"coloreValues", {{255, 128, 0, 255}}},
          {"floatPropertys", json::array()},
          {"floatValues", json::array()}};
}

// The asset has the name of the item, so the pack needs an Asset of that name too.
json TestCatalogue::ModelItem(const std::string& name, const std::string& shader,
                              const std::vector<std::string>& textures) {
  return {{"name", name},
          {"assetName", name},
          {"materialInfo",
           {{"shaderName", shader},
            {"commonPropertyInfo", Properties(textures)},
            {"skinNames", json::array()},
            {"skinPropertyInfos", json::array()}}}};
}

// An asset worn on another one links to that asset and is marked as additional. Without wornOn,
// "tee" links to "source/tee" and is not.
json TestCatalogue::Asset(const std::string& name, const std::string& slot, const std::string& wornOn) {
  return {{"name", name},
          {"linkedAsset", wornOn.empty() ? "source/" + name : wornOn},
          {"linkedSlot", slot},
          {"isAdditional", !wornOn.empty()},
          {"Offsets", json::array()},
          {"OffsetLinkAsset", json::array()}};
}

// Changes nothing in the catalogue, so a test can alter a record and write again to the same
// paths. The contents of modelFolder are passed on as they are, not wrapped in a record bundle.
void TestCatalogue::Write(const std::function<void(const std::string&, const Bytes&)>& write) const {
  const auto record = [&](const std::string& path, const json& value) {
    write("assetbundles/" + path, RecordBundle(StemOf(path), value.dump()));
  };
  record("infos/global_info.infab", index);
  record("styles/everyday.infab", style);
  record("skins/skins.infab", skins);
  record("slots/slots.infab", slots);
  record("models/wardrobe.modab", models);
  for (const auto& [file, bytes] : modelFolder) write("assetbundles/models/" + file, bytes);
}

}  // namespace glimmora::ZuliCommon::DressOrganization
