/*
 * Answers lookups in the game's tables and runs the steps that fill them. Tables are filled once
 * by `Init`, and the record is loaded last; before that, the lookups find nothing and return their
 * fallbacks. Pointers returned from here lead into the tables themselves, so they rely on the
 * tables staying unchanged afterwards.
 */
#include "game/shell/GameData.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace glimmora {

GameData& GameData::SharedData() { return Shared<GameData>(); }

// The sliders start at 0.5 here, so they are usable even before `Init`.
GameData::GameData() : mRecordVersionKey("record_version") { mUisliderValue.fill(kSliderDefault); }

void GameData::Init() {
  InitMusic();
  InitCharacterClips();
  InitCharacterSets();
  InitPimplesAndSceneNames();
  InitDressCategories();
  InitDressCategorySets();
  InitPopularity();
  RegisterWardrobeConfiguration();
  InitRedCarpetFlows();
  InitNpcNames();
  LoadRecord();
}

// Null when the type has no entry or an empty list, so callers must test the result. With several
// tunes each call draws again, and two calls for one type may differ.
std::shared_ptr<const GameBgMusicContentInfo> GameData::BgMusicResourceName(GameBgMusicType pMusicType) const {
  const auto found = mBgMusicResNamess.find(pMusicType);
  if (found == mBgMusicResNamess.end() || found->second.empty()) return nullptr;
  const auto& entries = found->second;
  if (entries.size() == 1) return entries.front();
  return RandomPick(entries);
}

// Null for a group without categories; otherwise a pointer to the stored map, not a copy.
const GameData::SubCategoryNames* GameData::DressUISubCategoryInfos(GameDressMainCategory pMainCategory) const {
  const auto found = mDressCategoryStepInfos.find(pMainCategory);
  return found == mDressCategoryStepInfos.end() ? nullptr : &found->second;
}

bool GameData::DressUICategoryAllowCleaned(const std::string& pUICategoryName) const {
  return Contains(mDressAllowCleanUICategories, pUICategoryName);
}

bool GameData::DressUICategoryAllowMakeup(const std::string& pUICategoryName) const {
  return Contains(mDressAllowMakuupCategories, pUICategoryName);
}

bool GameData::DressUICategoryAllowOnceMakeup(const std::string& pUICategoryName) const {
  return Contains(mDressOnceMakeUpCategories, pUICategoryName);
}

bool GameData::DressUICategoryMakeupEaseMode(const std::string& pUICategoryName) const {
  return Contains(mDressMakeUpEaseMode, pUICategoryName);
}

// A result of 0 does not tell a missing name from an entry that holds 0.
int GameData::GetDressMakeUpIndex(const std::string& pUICategoryName) const {
  const auto found = mDressMakeUpIndex.find(pUICategoryName);
  return found == mDressMakeUpIndex.end() ? 0 : found->second;
}

std::string GameData::GetDressMakeUpPropName(const std::string& pUICategoryName) const {
  const auto found = mDressMakeUpPropName.find(pUICategoryName);
  return found == mDressMakeUpPropName.end() ? std::string() : found->second;
}

bool GameData::GetDressSupportChangeColor(const std::string& pUICategoryName) const {
  return !pUICategoryName.empty() &&
         std::find(mDressSupportChangeColorCategories.begin(), mDressSupportChangeColorCategories.end(),
                   pUICategoryName) != mDressSupportChangeColorCategories.end();
}

// A name without a palette of its own, the empty one included, gets the default palette.
std::string GameData::GetDressColorSliderPalette(const std::string& pUICategoryName) const {
  const auto found = mDressColorSliderPalettes.find(pUICategoryName);
  return found == mDressColorSliderPalettes.end() ? mDressColorSliderDefaultPalette : found->second;
}

// Groups are searched in the order they were inserted, so a sub-category listed in two groups gets
// its name from the earlier one.
std::string GameData::GetCategoryName(GameDressSubCategory pSubCategory) const {
  for (const auto& [group, names] : mDressCategoryStepInfos) {
    const auto found = names.find(pSubCategory);
    if (found != names.end()) return found->second;
  }
  return {};
}

// The outer list holds alternative or successive sequences as stored; null means the type is not
// in the table, which differs from an empty list.
const GameData::FlowSequences* GameData::AvailabelRoleAnimFlowClipInfos(GameRedCarpetFlowClipType pClipType) const {
  const auto found = mSceneAnimFlowInfos.find(pClipType);
  return found == mSceneAnimFlowInfos.end() ? nullptr : &found->second;
}

}  // namespace glimmora
