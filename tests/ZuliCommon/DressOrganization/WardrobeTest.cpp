/*
 * Runs the dress controller on the content found in the build folder, for tests that need real
 * clothes on a figure. The constructor installs the device, mounts the content and registers the
 * settings. A test then calls PrepareData, makes a character and passes it to DressBasic; items
 * queued on the controller later are put on by Apply. Each of these waits for the controller to
 * report that it is ready, and returns false if that takes too long.
 */
#include "WardrobeTest.h"

#include "ZuliCommon/Components.h"
#include "ZuliCommon/GlobalCommon/ZuliUIWidgetData.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimPlayerData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FolderSource.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ZipSource.h"
#include "engine/platform/Device.h"
#include "engine/render/Model.h"

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

// Nothing here writes this folder, so it has to be filled before the tests run.
const std::string kShare = GLIMMORA_BUILD_FOLDER "/share/glimmora";

// Gives the store the settings that are not read from the packs. The group "pants" covers two
// categories, pants and skirt; the other groups cover one each, and all share one button.
void RegisterSettings(ZuliDressAssetManager& store) {
  const auto button = std::make_shared<GlobalCommon::ZuliUIFrameSpriteButtonData>("icon", "frame", "frame_pressed");
  const std::vector<std::pair<std::string, std::vector<std::string>>> dressGroups{
      {"tops", {"tops"}},           {"dress", {"dress"}}, {"pants", {"pants", "skirt"}}, {"shoes", {"shoes"}},
      {"stockings", {"stockings"}}, {"hair", {"hair"}},   {"necklace", {"necklace"}},    {"scarf", {"scarf"}},
      {"package", {"package"}},     {"hat", {"hat"}},     {"glasses", {"glasses"}},      {"earrings", {"earrings"}}};
  for (const auto& [name, categories] : dressGroups) {
    store.AddUICategoryData(std::make_shared<ZuliUIDressStyleCategoryData>(name, button, categories));
  }
  OrderedMap<std::string, bool> light;
  for (const char* category :
       {"tops", "pants", "skirt", "shoes", "dress", "stockings", "necklace", "scarf", "package"}) {
    light.emplace(category, false);
  }
  store.InitLightEffectCategoryConfigurationDatas(light, {"tops", "pants", "skirt"});
  std::vector<ZuliRoleIdleAnim> poses;
  for (const char* pose : {"dress_001", "dress_002", "dress_003", "dress_004", "dress_005"}) {
    poses.push_back(std::make_shared<ZuliRoleIdleAnimData>(pose));
  }
  store.InitRoleAnimationConfigurationDatas(std::make_shared<ZuliRoleIdleAnimPlayerData>(
      ZuliRoleIdleAnimPlayerData::AnimSwitchMode::SpecialRandomDifferently, 0.4f, nullptr, poses, nullptr, nullptr));
}

}  // namespace

// The streaming folder is the shared content itself, while anything cached goes to a folder of the
// test's own. Both sources are mounted here, before a derived fixture can load a model in its
// member initialisers.
WardrobeTest::WardrobeTest() : RenderTest(400, 600) {
  DeviceFacts facts;
  facts.platform = Platform::Android;
  facts.streamingFolder = kShare + "/streaming";
  facts.cacheFolder = mCache.Path();
  InstallDevice(std::make_unique<Device>(facts));
  RegisterStudioComponents(Shared<ComponentRegistry>());
  Resources().Mount(std::make_shared<FolderSource>(kShare + "/boot"));
  Resources().Mount(std::make_shared<ZipSource>(kShare + "/expansion/main.1.org.glimmora.game.obb"));
  controller = SceneObject::Create("dress controller")->AddComponent<ZuliDressController>();
  RegisterSettings(Store());
}

// The name applies only to the scene object; the model is the same for every character.
Ref<Transform> WardrobeTest::MakeCharacter(const std::string& name) {
  const auto object = SceneObject::Create(name);
  Resources().Load<Model>("heroine")->BuildBelow(*object);
  return object->Trans();
}

// Starts the loading and runs the world until the controller has its data. Call it before
// DressBasic.
bool WardrobeTest::PrepareData() {
  controller->PrepareDressDatas();
  return RunUntil([&] { return controller->AllsDressDataPrepareIsReady(); }, 10);
}

// The character is set first, then its basic clothes are prepared, and they are put on only when
// all are ready. On a timeout nothing is put on, though the character stays set.
bool WardrobeTest::DressBasic(const Ref<Transform>& character) {
  controller->SetDressCharacter(character, "character");
  controller->PrepareBasicDress();
  if (!RunUntil([&] { return controller->AllBasicDressPrepareIsReady(); }, 10)) return false;
  controller->UpdateStyleItems(true, true, true);
  return true;
}

// Searches the categories in the store's order and takes the first that holds the name. The result
// is null if none does or if the entry is of another type. The store keeps ownership, so the
// caller must not delete it.
ZuliDressStyleCategoryItemData* WardrobeTest::Item(const std::string& name) {
  for (const auto& [category, data] : Store().StyleCategoryDatas()) {
    if (data->ItemDatas.contains(name)) {
      return dynamic_cast<ZuliDressStyleCategoryItemData*>(data->ItemDatas.at(name).get());
    }
  }
  return nullptr;
}

// Puts on what was queued on the controller, once all of it is ready; on a timeout the outfit is
// left unchanged.
bool WardrobeTest::Apply(bool showEffects, bool addBasic) {
  if (!RunUntil([&] { return controller->AllWillAddedStyleItemsIsReady(); }, 10)) return false;
  controller->UpdateStyleItems(showEffects, false, addBasic);
  return true;
}

std::vector<std::string> WardrobeTest::Worn() const {
  std::vector<std::string> names;
  for (const auto& [name, item] : controller->CurrStyleItemDatas()) names.push_back(name);
  return names;
}

// Reads the controller's initial items, whereas Worn reads the current ones, so a test can compare
// the two after a change.
std::vector<std::string> WardrobeTest::BasicOutfit() const {
  std::vector<std::string> names;
  for (const auto& [name, item] : controller->InitStyleItemDatas()) names.push_back(name);
  return names;
}

// Gives the first initial item of the category, or an empty string if the basic outfit has none.
std::string WardrobeTest::Basic(const std::string& category) const {
  for (const auto& [name, item] : controller->InitStyleItemDatas()) {
    if (item->StyleItemInfo().category == category) return name;
  }
  return {};
}

}  // namespace glimmora::ZuliCommon::DressOrganization
