#pragma once

#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "support/RenderTest.h"
#include "support/TempFolder.h"

namespace glimmora::ZuliCommon::DressOrganization {

// The baked wardrobe and the heroine's rig, as the game streams them, with the dressing engine in place and the
// game's settings registered.
class WardrobeTest : public RenderTest {
 protected:
  WardrobeTest();

  ZuliDressAssetManager& Store() { return ZuliDressAssetManager::SharedManager(); }
  // The heroine's rig, with "character" as its root bone.
  Ref<Transform> MakeCharacter(const std::string& name);
  // Loads and links the catalogue.
  bool PrepareData();
  // Selects the character and puts the basic outfit on it.
  bool DressBasic(const Ref<Transform>& character);
  ZuliDressStyleCategoryItemData* Item(const std::string& name);
  // Waits for what the queue needs, then applies it as the dress-up scene does.
  bool Apply(bool showEffects = false, bool addBasic = true);
  std::vector<std::string> Worn() const;
  // The run's basic outfit, and its item of a category.
  std::vector<std::string> BasicOutfit() const;
  std::string Basic(const std::string& category) const;

  Ref<ZuliDressController> controller;

 private:
  TempFolder mCache;
};

}  // namespace glimmora::ZuliCommon::DressOrganization
